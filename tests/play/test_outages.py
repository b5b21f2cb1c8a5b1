"""The game or the server dies without warning, and is started again."""
# processes: 2
import random
import re
import time

import scenario

# A kill comes a random moment after one of these has been printed.
MOMENTS = ["", "Logging using", "Welcome user", "found: ", "acknowledged: ", "acknowledged: "]


class Outages(scenario.Scenario):
    def assert_nothing_was_lost(self, printed):
        players, acknowledged = set(), 0
        for verb, diamonds, player in re.findall(r"(found|acknowledged): (\d+)(?: as (\S+))?\n", printed):
            self.assertGreaterEqual(int(diamonds), acknowledged, printed[-4000:])
            if verb == "found":
                players.add(player)
            else:
                acknowledged = int(diamonds)
        self.assertEqual(len(players), 1, players)
        self.assertEqual(len(set(re.findall(r"Welcome user: (\S+)\n", printed))), 1)
        self.assertGreater(acknowledged, 0)

    def kill_games(self, times, seed):
        """The built-in server dies with each."""
        chance, printed = random.Random(seed), ""
        for moment in [*chance.choices(MOMENTS, k=times), "acknowledged: ", "found: "]:
            game = self.start("hoarder", options=["--seed", chance.randrange(1000)])
            game.wait_for_line(moment)
            time.sleep(chance.uniform(0, 0.3))
            game.kill_while_alive()
            printed += game.output() + "\0"
        self.assert_nothing_was_lost(printed)

    def test_a_killed_game_loses_nothing(self):
        self.kill_games(5, seed=1)

    def test_long_a_killed_game_loses_nothing(self):
        for seed in range(10):
            with self.subTest(seed=seed):
                self.setUp()
                self.kill_games(10, seed)

    def kill_servers(self, times):
        chance, server = random.Random(1), self.start_server()
        game = self.start("hoarder", server=server, fast=True)
        game.wait_for_line("acknowledged: ")
        for _ in range(times):
            time.sleep(chance.uniform(0, 0.5))
            server.kill_while_alive()
            death = len(game.output())
            game.wait_for_line("reloading", since=death)
            server = self.start_server(server.port)
            game.wait_for_line(r"(?s)found: .*acknowledged: ", since=death)
        self.assert_nothing_was_lost(game.output())

    def test_a_killed_server_loses_nothing(self):
        self.kill_servers(3)

    def test_long_a_killed_server_loses_nothing(self):
        self.kill_servers(50)

    def outage(self, during, fast):
        server = self.start_server()
        game = self.start("outage", server=server, fast=fast, during=during)
        game.wait_for_line("please kill the server")
        server.kill()
        self.announce("kill the server")
        game.wait_for_line("please start the server")
        self.start_server(server.port)
        self.announce("start the server")
        game.finish()

    def test_the_server_goes_away_in_a_race(self):
        self.outage("race", fast=False)

    def test_the_server_goes_away_in_a_purchase(self):
        self.outage("purchase", fast=True)


if __name__ == "__main__":
    scenario.main()
