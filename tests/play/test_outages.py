"""The game or the server dies without warning, and is started again."""
# processes: 2
import json
import random
import re
import time

import scenario

# A kill comes a random moment after one of these has been printed.
MOMENTS = ["", "Logging using", "Welcome user", "found: ", "buying: ", "buying: ", "acknowledged: "]

# What the hoarder buys: coins for diamonds, a silver gear pack and a card pack, and what each gives.
COIN_PACK = 5000
START_COINS = 100
GEAR_PACK_PRICE, GEAR_PACK_GEAR, GEAR_PACK_CARDS = 700, 2, 3
CARD_PACK_PRICE, CARD_PACK_CARDS = 150, 3
FIRST_GEAR, FIRST_GEAR_CARDS = 1, 2


def purchases(held, gifts):
    """How many of each purchase the holdings account for, or a reason why they account for none."""
    items, rewards = held["items"], held["rewards"]
    coin_packs, card_packs = items.get("coins_huge", 0), items.get("booster_pack_3", 0)
    bought = [hero for hero in held["heroes"] if hero not in gifts]
    heroes = sum(held["heroes"][hero]["coins"] for hero in bought)
    first_gear = rewards.get("first_gear", 0)
    unpaid = START_COINS * rewards.get("start_reward", 0) + COIN_PACK * coin_packs - CARD_PACK_PRICE * card_packs
    unpaid -= heroes + items["coins"]
    gear_packs, rest = divmod(unpaid, GEAR_PACK_PRICE)
    cards = FIRST_GEAR_CARDS * first_gear + GEAR_PACK_CARDS * gear_packs + CARD_PACK_CARDS * card_packs
    if rest or gear_packs < 0:
        return f"{unpaid} coins are spent on nothing"
    if held["gear"] != FIRST_GEAR * first_gear + GEAR_PACK_GEAR * gear_packs:
        return f"{gear_packs} gear packs for {held['gear']} gear"
    if held["cards"] != cards:
        return f"{held['cards']} cards where {cards} were paid for"
    if any(held["slots"].get(hero.replace("character_", ""), 0) != 1 for hero in bought):
        return f"bought heroes without their one slot: {held['slots']}"
    return coin_packs + card_packs + gear_packs + len(bought) + first_gear


class Outages(scenario.Scenario):
    def assert_nothing_was_lost(self, printed):
        """Every state that the game showed or the server acknowledged pays for all its goods, and no acknowledged
        purchase is lost or made twice."""
        lines = re.findall(r"(?m)^(found|acknowledged|buying): (\{.*\}|\S+)(?: as (\S+))?\n", printed)
        states = [(verb, json.loads(text), player) for verb, text, player in lines if verb != "buying"]
        self.assertTrue(states and states[0][0] == "found", printed[-4000:])
        # The first hero is a gift: the first start that reaches the home screen holds it, and every state after.
        gifts = set(states[0][1]["heroes"])
        self.assertEqual(len(gifts), 1, f"the first hero is not one gift: {states[0][1]}")
        self.assertIn(states[0][1]["hero"], gifts, "the player races with a hero they do not own")
        players, acknowledged, in_flight, offers = set(), None, 0, 0
        for verb, text, player in lines:
            if verb == "buying":
                in_flight += 1
                continue
            held = json.loads(text)
            self.assertLessEqual(gifts, set(held["heroes"]), f"{verb}: the gift is lost: {text}")
            if held["offers"]:
                offers += 1
                continue
            count = purchases(held, gifts)
            self.assertIsInstance(count, int, f"{verb}: {count}\n{text}")
            if verb == "found":
                players.add(player)
                if acknowledged is not None:
                    self.assertGreaterEqual(count, acknowledged, f"an acknowledged purchase was lost: {text}")
                    self.assertLessEqual(count, acknowledged + in_flight, f"a purchase was made twice: {text}")
            acknowledged, in_flight = count, 0
        self.assertEqual(len(players), 1, players)
        self.assertEqual(len(set(re.findall(r"Welcome user: (\S+)\n", printed))), 1)
        self.assertGreater(acknowledged, 0)
        self.assertLess(offers, len(states) // 2, "too many states were left unchecked for a bought offer")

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
        return printed

    def test_a_game_killed_in_hero_select_keeps_the_choice_or_the_hero(self):
        """A new player's game dies just as hero select opens, or while the gift is on its way."""
        for delay in [0, 0.03, 0.06, 0.1, 0.15, 0.2]:
            with self.subTest(delay=delay):
                self.setUp()
                game = self.start("hoarder", options=["--seed", 1])
                game.wait_for_line("Welcome user")
                time.sleep(delay)
                game.kill_while_alive()
                printed = game.output() + "\0"
                game = self.start("hoarder", options=["--seed", 2])
                game.wait_for_line("acknowledged: ")
                game.kill_while_alive()
                self.assert_nothing_was_lost(printed + game.output())

    @staticmethod
    def report_kills(outputs):
        """With -V: what the kills interrupted. A kill after "buying" and before "acknowledged" met a purchase."""
        interrupted, kills = {}, 0
        for output in outputs:
            for life in output.split("\0")[:-1]:
                kills += 1
                last = re.findall(r"(?m)^(buying: \S+|acknowledged: |found: )", life)
                if last and last[-1].startswith("buying"):
                    kind = last[-1].split()[1]
                    interrupted[kind] = interrupted.get(kind, 0) + 1
        acknowledged = sum(output.count("acknowledged: ") for output in outputs)
        print(f"{kills} kills, {sum(interrupted.values())} in a purchase {interrupted}, {acknowledged} acknowledged")

    def test_a_killed_game_loses_nothing(self):
        self.report_kills([self.kill_games(5, seed=1)])

    def test_long_a_killed_game_loses_nothing(self):
        outputs = []
        for seed in range(10):
            with self.subTest(seed=seed):
                self.setUp()
                outputs.append(self.kill_games(10, seed))
        self.report_kills(outputs)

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
        print(f"{times} kills of the server, {game.output().count('acknowledged: ')} acknowledged purchases")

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
