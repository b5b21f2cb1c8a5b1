"""Mistakes on the command line, and the driver's own verdicts."""
import json
import signal
import subprocess
from pathlib import Path

from scenario import BUILD, Scenario, main


class CommandLine(Scenario):
    def run_program(self, *command):
        return subprocess.run([BUILD / command[0], *command[1:]], capture_output=True, text=True, timeout=120)

    def test_a_mistake_gives_one_line_that_names_it(self):
        (self.folder / "file").touch()
        cases = [
            (["--fly"], "--fly"),
            (["--size", "huge"], "--size"),
            (["--size", "0x0"], "--size"),
            (["--platform", "toaster"], "--platform"),
            (["--scene", "Nowhere"], "Nowhere"),
            (["--server", "http://trevalon.example"], "http://trevalon.example"),
            (["--data-dir", self.folder / "file" / "saves"], "file/saves"),
            (["--arg", "seed"], "--arg"),
        ]
        for options, named in cases:
            with self.subTest(options):
                program = "trevalon-drive" if options[0] == "--arg" else "trevalon"
                script = [self.folder / "file"] if program == "trevalon-drive" else []
                result = self.run_program(program, *script, "--headless", *options)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn(named, result.stderr)

    def test_a_console_that_goes_away_stops_nothing(self):
        (self.folder / "script.lua").write_text("wait(3)")
        game = subprocess.Popen([BUILD / "trevalon-drive", self.folder / "script.lua", "--headless", "--fast"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        game.stdout.close()
        self.assertEqual(game.wait(timeout=120), 0)

    def test_sigterm_ends_the_game_even_inside_a_script_without_bounds(self):
        (self.folder / "script.lua").write_text("print('looping') while true do end")
        game = self.spawn("game", [BUILD / "trevalon-drive", self.folder / "script.lua", "--headless", "--fast"])
        game.wait_for_line("looping")
        game.process.send_signal(signal.SIGTERM)
        self.assertEqual(game.process.wait(timeout=60), 1, game.output())
        self.assertIn("the game is quitting", game.output())

    def test_the_driver_fails_with_the_reason(self):
        scenes = self.folder / "content" / "Scenes"
        scenes.mkdir(parents=True)
        (scenes / "Empty.lua").write_text('return object "Empty" {}')
        (scenes / "Faulty.lua").write_text('return object "Faulty" { SpriteRenderer { sprite = "no/such" } }')
        (scenes / "Broken.lua").write_text('return object "Broken" {')
        (scenes / "Endless.lua").write_text('while true do end')
        cases = [
            ("Empty", "wait(1)", None),
            ("Empty", "assert(false, 'not so')", "not so"),
            ("Empty", "wait_event('NEVER', 1)", "the event NEVER"),
            ("Empty", "tap('Button_Nothing')", "Cannot tap Button_Nothing"),
            ("Faulty", "wait(1)", "Scenes/Faulty.lua"),
            ("Broken", "wait(1)", "Scenes/Broken.lua:1:"),
            ("Endless", "wait(1)", "Scenes/Endless.lua: the script ran too long"),
        ]
        for scene, source, reason in cases:
            with self.subTest(source):
                (self.folder / "script.lua").write_text(source)
                result = self.run_program("trevalon-drive", self.folder / "script.lua", "--headless", "--fast",
                                          "--mount", scenes.parent, "--scene", scene)
                self.assertEqual(result.returncode, 1 if reason else 0, result.stderr)
                self.assertIn(reason or "", result.stderr)
                if scene != "Empty":
                    self.assertNotIn("traceback", result.stderr)

    def test_an_installed_copy_is_on_the_desktop_and_both_programs_tell_its_version(self):
        release = Path(__file__).parents[2] / "data" / "Versions" / "ANDROID.txt"
        version = json.loads(release.read_text())["version"]
        prefix = self.folder / "installed"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, capture_output=True, timeout=300)

        entry = (prefix / "share" / "applications" / "trevalon.desktop").read_text()
        self.assertIn(f"Exec={prefix}/bin/trevalon\n", entry)
        self.assertIn("Icon=trevalon\n", entry)
        icons = prefix / "share" / "icons" / "hicolor"
        self.assertTrue((icons / "scalable" / "apps" / "trevalon.svg").is_file())
        self.assertTrue((icons / "256x256" / "apps" / "trevalon.png").is_file())
        for program in ["trevalon", "trevalon-server"]:
            with self.subTest(program):
                result = subprocess.run([prefix / "bin" / program, "--version"], capture_output=True, text=True,
                                        timeout=60)
                self.assertEqual((result.returncode, result.stdout), (0, f"{program} {version}\n"))


main()
