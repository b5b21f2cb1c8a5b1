"""What a test needs when one run of one script is not enough: restarts, a server of its own, several players."""
import os
import random
import re
import socket
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["TREVALON_BUILD"])
SCRIPTS = Path(__file__).parent / "scripts"
LONG_SECONDS = 7000


def free_port():
    """A port free for both TCP and UDP, as the server listens on both. It is taken from below the range that the
    system gives sockets bound to port 0, so that no other test's socket takes it before the server binds it."""
    lowest_given = int(Path("/proc/sys/net/ipv4/ip_local_port_range").read_text().split()[0])
    for port in random.sample(range(1024, lowest_given), min(500, lowest_given - 1024)):
        try:
            with socket.socket() as tcp, socket.socket(type=socket.SOCK_DGRAM) as udp:
                tcp.bind(("127.0.0.1", port))
                udp.bind(("127.0.0.1", port))
                return port
        except OSError:
            continue
    raise AssertionError("no free port below the system's own range")


class Process:
    def __init__(self, command, log, environment=None):
        self.log = log
        with log.open("w") as output:
            self.process = subprocess.Popen([str(word) for word in command], stdout=output, stderr=subprocess.STDOUT,
                                            env={**os.environ, **(environment or {})})

    def output(self):
        return self.log.read_text(errors="replace")

    def finish(self, seconds=540):
        """Waits for a clean end and gives all that was printed."""
        try:
            code = self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            code = "a time-out"
        if code != 0:
            raise AssertionError(f"{self.log.stem} ended with {code}:\n{self.output()[-4000:]}")
        return self.output()

    def wait_for_line(self, pattern, seconds=120, since=0):
        """`since` is a length that the output had before."""
        deadline = time.monotonic() + seconds
        while True:
            has_ended = self.process.poll() is not None
            if found := re.search(pattern, self.output()[since:]):
                return found
            if has_ended or time.monotonic() > deadline:
                raise AssertionError(f"{self.log.stem} never printed {pattern}:\n{self.output()[-4000:]}")
            time.sleep(0.02)

    def kill(self):
        self.process.kill()
        self.process.wait()

    def kill_while_alive(self):
        if self.process.poll() is not None:
            raise AssertionError(f"{self.log.stem} ended by itself:\n{self.output()[-4000:]}")
        self.kill()


class Scenario(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory(prefix="trevalon-scenario-")
        self.addCleanup(scratch.cleanup)
        self.folder = Path(scratch.name)
        self.started = 0

    def spawn(self, name, command, environment=None):
        self.started += 1
        process = Process(command, self.folder / f"{name}-{self.started}.log", environment)
        self.addCleanup(process.kill)
        return process

    def announce(self, mark):
        """Makes the scripts' `announced(mark)` true."""
        (self.folder / "meeting").mkdir(exist_ok=True)
        (self.folder / "meeting" / mark).touch()

    def start_server(self, port=None):
        """A server on its own. Started again with its earlier `port`, it is the same server come back: its port is
        one that no other socket is given meanwhile."""
        wanted = f"127.0.0.1:{port or free_port()}"
        server = self.spawn("server", [BUILD / "trevalon-server", "--data-dir", self.folder / "server", "--listen", wanted])
        found = server.wait_for_line(r"http://127\.0\.0\.1:(\d+)")
        server.url, server.port = found[0], int(found[1])
        return server

    def start(self, script, player="player", server=None, fast=None, window=None, options=(), **arguments):
        """Starts scripts/<script>.lua in the data folder of `player`; keywords become its `args`.

        Only the built-in server can keep up with a fast clock, so with another one the game runs in real time. With a
        `window` size such as "320x180" the game paints each frame in a window of the software renderer that no display
        shows, so that its pages go to that renderer as to a graphics card.
        """
        shown = ["--size", window] if window else ["--headless"]
        command = [BUILD / "trevalon-drive", SCRIPTS / f"{script}.lua", *shown, "--data-dir", self.folder / player]
        command += ["--server", getattr(server, "url", server)] if server else []
        command += ["--fast"] if (not server if fast is None else fast) else []
        for name, value in {"meeting": self.folder / "meeting", "player": player, **arguments}.items():
            command += ["--arg", f"{name}={value}"]
        environment = {"SDL_VIDEODRIVER": "dummy", "SDL_RENDER_DRIVER": "software", "SDL_AUDIODRIVER": "dummy"}
        return self.spawn(player, [*command, *options], environment if window else None)

    def finish_all(self, processes):
        """Like `finish` for each, but waits for all of them, so that a failure shows every player who failed."""
        outputs, failures = [], []
        for process in processes:
            try:
                outputs.append(process.finish())
            except AssertionError as failure:
                failures.append(str(failure))
        if failures:
            raise AssertionError("\n\n".join(failures))
        return outputs

    def play(self, script, **settings):
        """Like `start`, but waits for the script's end and gives what it printed."""
        return self.start(script, **settings).finish()


def main():
    unittest.main()
