"""Races that need several players, or a look at the server afterwards."""
# processes: 5
import json
import re
import sqlite3

import scenario
from lossy_link import LossyLink


class Race(scenario.Scenario):
    def test_the_server_keeps_what_a_win_has_paid(self):
        printed = self.play("race_for_pay", options=["--seed", 1])
        shown = {name: int(value) for name, value in re.findall(r"((?:had|won) \w+): (\d+)", printed)}
        with sqlite3.connect(next(self.folder.rglob("server.db"))) as database:
            kept = json.loads(database.execute("SELECT profile FROM users ORDER BY created_at DESC").fetchone()[0])
        self.assertEqual(kept["xp"], shown["won XP"])
        self.assertEqual(kept["league_points"], shown["won LeaguePoints"])
        self.assertGreaterEqual(kept["economy"]["items"]["coins"], shown["had coins"] + shown["won coins"])

    def test_a_celebration_over_the_results_brings_few_pictures_beside_the_race(self):
        printed = self.play("celebrated_race", options=["--seed", 1], window="640x360")
        held = {when: int(size) for when, size in
                re.findall(r"(over the results|under the celebration): (\d+) bytes", printed)}
        # The race still shows under it, so its pages stay; the menus' pages of icons and widgets would add about half
        # as much again.
        self.assertLess(held["under the celebration"] - held["over the results"], held["over the results"] / 10,
                        printed[printed.find("under the celebration"):])

    def test_a_closed_room_is_tried_three_more_times_and_then_given_up(self):
        server = self.start_server()
        self.finish_all([self.start("late_friend", player=name, server=server) for name in ("guest", "host")])

    def race_of_four(self, server=None, **settings):
        server = server or self.start_server()
        players = [self.start("race_with_others", player=f"p{i}", server=server, **settings) for i in range(1, 5)]
        if "master_dies" in settings:
            master = players.pop(0)
            master.wait_for_line("the moment has come", 300)
            master.kill()
        outcomes = {re.search(r"outcome: (.*)", output)[1] for output in self.finish_all(players)}
        self.assertEqual(len(outcomes), 1, outcomes)

    def test_four_players_see_the_same_level_and_standings(self):
        self.race_of_four()

    def race_on_a_bad_network(self, seed, **settings):
        # Every step of a join may come late or be sent again here, so the room stays open for longer.
        with LossyLink(self.start_server().port, delay=0.15, loss=0.05, seed=seed) as link:
            self.race_of_four(link, lobby_seconds=20, **settings)
        self.assertGreater(link.lost, 0)

    def test_four_players_agree_on_a_bad_network(self):
        self.race_on_a_bad_network(seed=1)

    def test_long_four_players_agree_after_whole_races_on_a_bad_network(self):
        for seed in range(3):
            with self.subTest(seed=seed):
                self.setUp()
                self.race_on_a_bad_network(seed, whole=True)

    def test_long_three_finish_when_the_master_dies_in_the_lobby(self):
        self.race_of_four(master_dies="lobby")

    def test_long_three_finish_when_the_master_dies_while_loading(self):
        self.race_of_four(master_dies="loading")

    def test_three_finish_when_the_master_dies_in_the_race(self):
        self.race_of_four(master_dies="race")


if __name__ == "__main__":
    scenario.main()
