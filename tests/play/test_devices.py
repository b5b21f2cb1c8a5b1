"""One player on two devices."""
# processes: 3
import json
import re
import shutil

import scenario

SILVER_PACK_PRICE, SILVER_PACK_GEAR, SILVER_PACK_CARDS = 700, 2, 3
CARD_PACK_PRICE, CARD_PACK_CARDS = 150, 3
COIN_PACK_COINS, COIN_PACK_DIAMONDS = 200, 5


def holdings(output):
    return json.loads(re.findall(r"holdings: (\{.*\})", output)[-1])


class Devices(scenario.Scenario):
    def test_two_devices_buying_at_once_both_pay_and_both_keep(self):
        """Each device buys from the view it had before the other's purchase; the account ends with the sum."""
        server = self.start_server()
        before = holdings(self.play("two_devices", player="a", server=server, step="first"))
        shutil.copytree(self.folder / "a", self.folder / "b")
        both = [self.start("two_devices", player=name, server=server, step="both") for name in ("a", "b")]
        self.finish_all(both)
        after = [holdings(self.play("two_devices", player=name, server=server, step="last")) for name in ("a", "b")]

        self.assertEqual(after[0], after[1], "both devices show the same account")
        items, was = after[0]["items"], before["items"]
        self.assertEqual(items["coins"], was["coins"] - SILVER_PACK_PRICE - CARD_PACK_PRICE + COIN_PACK_COINS)
        self.assertEqual(items["diamonds"], was["diamonds"] - COIN_PACK_DIAMONDS)
        self.assertEqual(after[0]["gear"], before["gear"] + SILVER_PACK_GEAR)
        self.assertEqual(after[0]["cards"], before["cards"] + SILVER_PACK_CARDS + CARD_PACK_CARDS)


if __name__ == "__main__":
    scenario.main()
