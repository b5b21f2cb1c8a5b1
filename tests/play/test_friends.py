"""Two players on one server."""
# processes: 3
import re

import scenario


class Friends(scenario.Scenario):
    def test_two_players_befriend_chat_and_race(self):
        server = self.start_server()
        players = [self.start("two_friends", player=name, server=server) for name in ("host", "guest")]
        standings = {re.search(r"standings: (.*)", output)[1] for output in self.finish_all(players)}
        self.assertEqual(len(standings), 1, standings)


if __name__ == "__main__":
    scenario.main()
