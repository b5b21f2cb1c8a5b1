"""Long stretches of play: by a monkey, and by bots."""
import re

import scenario


class Soak(scenario.Scenario):
    def monkey(self, seed, start, minutes):
        game = self.start("monkey", options=["--seed", seed, "--size", "640x360"], player=f"monkey{seed}", seed=seed,
                          start=start, minutes=minutes, picture=self.folder / "monkey.png")
        game.finish(scenario.LONG_SECONDS)

    def test_a_monkey_meets_the_game(self):
        self.monkey(seed=1, start="boot", minutes=3)

    def test_a_rich_monkey_plays(self):
        self.monkey(seed=2, start="home", minutes=4)

    def test_long_a_monkey_meets_the_game_for_an_hour(self):
        self.monkey(seed=3, start="boot", minutes=60)

    def test_long_a_rich_monkey_plays_for_an_hour(self):
        self.monkey(seed=4, start="home", minutes=60)

    def bot_races(self, races):
        """Gives the size of the heap after each race."""
        printed = self.start("bot_races", options=["--seed", 1], races=races).finish(scenario.LONG_SECONDS)
        print(*re.findall(r"average place.*", printed), sep="\n")
        return {int(race): int(size) for race, size in re.findall(r"heap after race (\d+): (\d+)", printed)}

    def test_bots_race_in_every_world(self):
        self.bot_races(3)

    def test_long_300_bot_races_leave_nothing_behind(self):
        heap = self.bot_races(300)
        # Each level segment is read on its first use and kept; with random levels the last of them come in
        # up to about race 20, so the growth is measured from there.
        self.assertLess(heap[50], heap[20] * 1.05)
        self.assertLess(heap[300], heap[50] * 1.05)

    def test_long_a_tenth_race_leaves_what_a_second_did(self):
        printed = self.start("races_in_a_row", options=["--seed", 1], window="640x360", races=10).finish(
            scenario.LONG_SECONDS)
        held = {int(race): (int(copies), int(size), int(heap), pages) for race, copies, size, heap, pages in
                re.findall(r"held after race (\d+): copies (\d+), copy bytes (\d+), heap (\d+), pages (.*)", printed)}
        self.assertEqual(sorted(held), list(range(1, 11)))
        heap, pages = held[10][2:]
        self.assertEqual(sorted(pages.split(", ")), sorted(held[2][3].split(", ")), "the home screen holds the same pages")
        for race in range(2, 11):
            # No more copies on the graphics card than after the first, the glyphs' pages included.
            self.assertLessEqual(held[race][0], held[1][0], race)
            self.assertLessEqual(held[race][1], held[1][1], race)
        # The level segments are read on their first use and kept, and the last of them come in up to about race 20.
        self.assertLess(heap, held[2][2] + 8 * 2 ** 20)


if __name__ == "__main__":
    scenario.main()
