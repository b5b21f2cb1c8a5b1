"""The test scenes and the tools of docs/tools.md."""
# processes: 3
import os
from pathlib import Path

from PIL import Image

from scenario import Scenario, main

SCENES = sorted(file.stem for file in (Path(__file__).parents[2] / "data/Scenes").glob("*.lua") if file.stem != "Main")


class Tools(Scenario):
    def setUp(self):
        super().setUp()
        # The recorder writes below the working folder.
        self.addCleanup(os.chdir, os.getcwd())
        os.chdir(self.folder)

    def play_scene(self, scene):
        return self.play("scenes", player=scene, options=["--scene", scene, "--seed", 1], scene=scene)

    def test_every_scene_starts_and_obeys_its_controls(self):
        for scene in SCENES:
            with self.subTest(scene):
                self.play_scene(scene)

    def test_the_recorder_saves_true_transparency(self):
        self.play_scene("ScreenshotRecorder")
        (file,) = (self.folder / "Screenshots").iterdir()
        self.assertRegex(file.name, r"^\d{18}shot\.png$")
        picture = Image.open(file)
        self.assertEqual(picture.getpixel((0, 0)), (0, 0, 0, 0))
        self.assertEqual(picture.getpixel((640, 360))[3], 255)
        # The hero's outline is dark, and stays so where it is half covered: no backdrop has bled into it.
        edge = [red for red, _, _, alpha in picture.getdata() if 100 < alpha < 156]
        self.assertGreater(len(edge), 100)
        self.assertLess(sorted(edge)[len(edge) // 2], 80)

    def test_two_games_meet_in_the_skill_room(self):
        server = self.start_server()
        games = [self.start("skill_room", player=name, server=server, options=["--scene", "Test_Skills"]) for name in "ab"]
        for game in games:
            game.finish()


main()
