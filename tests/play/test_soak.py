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


if __name__ == "__main__":
    scenario.main()
