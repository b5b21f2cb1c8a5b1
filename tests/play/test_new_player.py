"""From the first start, by taps alone, to a bought hero in new gear; and what is left of it after a restart."""
import re

import scenario

FIRST_REPORTS = """Action:Registered Action:Language_English Onboarding:Hero Onboarding:TutorialStart
    Onboarding:TutorialBot Onboarding:TutorialPet Onboarding:TutorialWeapon Onboarding:TutorialEnd Stats:LevelLoadTime
    Stats:CardsInRace Action:RaceStarted Action:RaceFinished View:Shop Action:GEAR_ITEM_EQUIPED""".split()


class NewPlayer(scenario.Scenario):
    def belongings_after(self, script):
        return re.search(r"belongings: (.*)", self.play(script, options=["--seed", 1]))[1]

    def test_everything_survives_a_restart(self):
        evening = self.belongings_after("first_evening")
        self.assertIn("CLEO", evening)
        record = "".join(file.read_text() for file in (self.folder / "player" / "analytics").iterdir())
        for name in FIRST_REPORTS:
            self.assertIn(f'"Game:{name}', record)
        self.assertEqual(self.belongings_after("next_morning"), evening)

    def test_the_gifts_of_a_promo_code_are_kept_at_once(self):
        redeemed = self.belongings_after("redeem_and_leave")
        self.assertIn(" 350 10 ", redeemed)
        self.assertEqual(self.belongings_after("next_morning"), redeemed)


scenario.main()
