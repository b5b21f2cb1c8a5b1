"""However a start goes, it ends in a screen or in a dialog."""
# processes: 2
import http.client
import http.server
import json
import random
import re
import threading

from scenario import BUILD, Scenario, free_port, main


def player_in(output):
    return re.search(r"player: (\S+)", output)[1]


def possessions_in(output):
    return re.search(r"owns: (.*)", output)[1]


def truncated(file):
    file.write_bytes(file.read_bytes()[: file.stat().st_size // 2])


def twenty_bytes_changed(file):
    """Spread over the bytes in use, since a change in unused space is no damage."""
    data = bytearray(file.read_bytes())
    used = [at for at, byte in enumerate(data) if byte]
    for change in range(20):
        data[used[len(used) // 40 + change * len(used) // 20]] ^= 0x5A
    file.write_bytes(data)


def garbage(file):
    file.write_bytes(random.Random(7).randbytes(file.stat().st_size))


def empty(file):
    file.write_bytes(b"")


def a_folder(file):
    file.unlink()
    (file / "inside").mkdir(parents=True)


DAMAGES = [truncated, twenty_bytes_changed, garbage, empty, a_folder]


class Boot(Scenario):
    def start_faulty_server(self, server, sound_requests, fault):
        """Passes that many requests on to `server`, and answers all later ones with `fault(handler)`."""
        count = iter(range(1_000_000))

        class Handler(http.server.BaseHTTPRequestHandler):
            def answer(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                if next(count) >= sound_requests:
                    return fault(self)
                connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=30)
                connection.request(self.command, self.path, body, dict(self.headers))
                reply = connection.getresponse()
                self.send(reply.status, reply.read(), {"GG": reply.getheader("GG")})

            def send(self, status, body, headers={}):
                self.send_response(status)
                for name, value in {"Content-Length": len(body), **headers}.items():
                    if value is not None:
                        self.send_header(name, value)
                self.end_headers()
                self.wfile.write(body)

            do_GET = do_POST = do_PUT = answer

            def log_message(self, *_):
                pass

        faulty = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        threading.Thread(target=faulty.serve_forever, daemon=True).start()
        self.addCleanup(faulty.server_close)
        self.addCleanup(faulty.shutdown)
        return f"http://127.0.0.1:{faulty.server_port}"

    def test_a_player_is_kept_online_and_offline(self):
        first = self.play("boot", ends="online")
        second = self.play("boot", ends="online")
        offline = self.play("boot", ends="offline", server=f"http://127.0.0.1:{free_port()}", fast=True)
        self.assertEqual({player_in(second), player_in(offline)}, {player_in(first)})
        self.assertRegex(possessions_in(second), r'"coins":[1-9]')
        self.assertEqual(possessions_in(offline), possessions_in(second))

    def test_a_new_player_reloads_until_the_server_is_there(self):
        port = free_port()
        game = self.start("boot_again", server=f"http://127.0.0.1:{port}")
        game.wait_for_line("waiting for the server")
        self.start_server(port)
        game.finish()

    def test_an_old_build_is_offered_the_update(self):
        versions = self.folder / "old" / "Versions"
        versions.mkdir(parents=True)
        (versions / "ANDROID.txt").write_text('{"version": "0.0.1"}')
        output = self.play("boot", ends="dialog", options=["--mount", versions.parent])
        self.assertIn("dialog: New version available: ", output)

    def test_damaged_files_give_a_clean_start(self):
        damages = {"cut": lambda data: data[: len(data) // 2], "garbled": lambda data: bytes(b ^ 0xA5 for b in data)}
        for name, damage in damages.items():
            with self.subTest(name):
                first = self.play("boot", player=name, ends="online")
                folder = self.folder / name
                for file in folder.rglob("*"):
                    if file.is_file() and file.parent.name != "server":
                        file.write_bytes(damage(file.read_bytes()))
                damaged_user = (folder / "user.json").read_bytes()
                second = self.play("boot", player=name, ends="online")
                self.assertEqual((folder / "user.json.damaged").read_bytes(), damaged_user)
                self.assertNotEqual(player_in(second), player_in(first))
                self.assertNotIn("notice: ", first)
                self.assertIn("notice: Your saved game on this computer was damaged", second)

    def test_a_damaged_save_or_database_costs_the_player_nothing(self):
        for damage in DAMAGES:
            for saved in ["user.json", "server/server.db"]:
                with self.subTest(damage=damage.__name__, file=saved):
                    name = f"{damage.__name__}-{saved.replace('/', '-')}"
                    first = self.play("boot", player=name, ends="online", fast=True)
                    damage(self.folder / name / saved)
                    second = self.play("boot", player=name, ends="online", fast=True)
                    self.assertEqual(player_in(second), player_in(first))
                    self.assertEqual(possessions_in(second), possessions_in(first))
                    self.assertNotIn("notice: ", second)
                    if damage is not empty:
                        self.assertTrue((self.folder / name / f"{saved}.damaged").exists())

    def test_a_refused_sign_up_says_why(self):
        server = self.start_server()
        quota = json.loads((BUILD / "data" / "Settings.json").read_text())["quotas"]["accountsPerAddressPerHour"]
        for _ in range(quota):
            connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=30)
            connection.request("POST", "/user", json.dumps({"inventory": "dutch"}), {"Content-Type": "application/json"})
            self.assertEqual(connection.getresponse().status, 200)
        output = self.play("boot", ends="dialog", server=server)
        self.assertIn("dialog: Too many new accounts from your address", output)

    def test_a_server_that_fails_at_any_request_of_the_boot(self):
        server = self.start_server()
        faults = {
            "garbage": lambda handler: handler.send(200, b"<html>\xff\x00"),
            "empty": lambda handler: handler.send(200, b""),
            "throttled": lambda handler: handler.send(429, b""),
            "dead": lambda handler: None,
        }
        for name, fault in faults.items():
            for sound_requests in range(5):
                with self.subTest(fault=name, after=sound_requests):
                    url = self.start_faulty_server(server, sound_requests, fault)
                    self.play("boot", player=f"{name}{sound_requests}", ends="dialog", server=url, fast=True)


if __name__ == "__main__":
    main()
