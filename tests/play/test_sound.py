"""The player's sound switches."""
import scenario


class Sound(scenario.Scenario):
    def test_the_switches_silence_their_groups_and_survive_a_restart(self):
        for expect in ("on", "off", "on"):
            self.play("sound_switches", expect=expect, fast=True)


if __name__ == "__main__":
    scenario.main()
