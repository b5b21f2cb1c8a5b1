"""Quests, achievements and leagues, across restarts."""
import json
import re
import sqlite3

import scenario


def facts(printed):
    return dict(re.findall(r"^(quests|races|new days|top|friends|place): (.*)$", printed, re.MULTILINE))


class Quests(scenario.Scenario):
    def database(self):
        return sqlite3.connect(next(self.folder.rglob("server.db")))

    def account(self):
        with self.database() as database:
            return database.execute("SELECT id, profile FROM users ORDER BY created_at DESC").fetchone()

    def balances(self):
        return json.loads(self.account()[1])["economy"]["items"]

    def test_races_pay_once_across_a_restart_and_a_new_day_draws_anew(self):
        # Each session ends where it stands: the first one on the results of its last race.
        played = facts(self.play("quests", plays=True, options=["--seed", 1]))
        self.assertEqual(played["races"], "3, claimed 1")
        self.assertIn("quest_play_race_title=2", played["quests"])
        paid = self.balances()

        self.assertEqual(facts(self.play("quests")), {**played, "new days": "0"})
        self.assertEqual(self.balances(), paid)

        tomorrow = facts(self.play("quests", hours_later=23))
        self.assertEqual(tomorrow["new days"], "1")
        self.assertEqual(re.findall(r"=(\d+)", tomorrow["quests"]), ["0", "0", "0"])

    def test_the_league_screen_shows_the_top_ten_the_friends_and_the_place(self):
        self.play("quests")
        player, saved = self.account()
        profile = json.loads(saved)
        profile["analytics"]["games_played"] = 5
        rivals = [(f"R{n}", 40 - n, 0) for n in range(1, 13)] + [("Star", 900, 9)]
        with self.database() as database:
            database.execute("UPDATE users SET profile = ? WHERE id = ?", (json.dumps({**profile, "league_points": 5}), player))
            for name, points, league in rivals:
                record = json.dumps({**profile, "league_points": points, "league_id": league})
                database.execute("INSERT INTO users (id, username, created_at, profile) VALUES (?, ?, 0, ?)", (name, name, record))
            for friend in ("R12", "Star"):
                database.executemany("INSERT INTO friends VALUES (?, ?, 2)", [(player, friend), (friend, player)])

        shown = facts(self.play("leagues"))
        self.assertEqual(shown, {"top": "R1 R2 R3 R4 R5 R6 R7 R8 R9 R10", "place": "13", "friends": "Star R12 you"})


if __name__ == "__main__":
    scenario.main()
