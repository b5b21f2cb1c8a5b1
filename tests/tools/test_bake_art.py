"""Runs the picture bake on a few tiny files."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake_art.py"


class BakeArt(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "baked" / "art"

    def draw(self, id, colour, side=9, attributes="", painted="100%"):
        path = self.root / "data" / "art" / f"{id}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{side}" height="{side}" {attributes}>'
            f'<rect width="{painted}" height="100%" fill="{colour}"/></svg>'
        )
        return path

    def bake(self, **env):
        result = subprocess.run(
            [sys.executable, BAKE, self.root / "data", self.root / "baked"],
            env=os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")} | env,
            capture_output=True,
            text=True,
        )
        self.index = json.loads((self.out / "index.json").read_text())
        return result

    def pixel(self, id, dx=0, dy=0, size="file"):
        sprite = self.index["sprites"][id]
        x, y = (value // (2 if size == "half" else 1) for value in sprite["rect"][:2])
        with Image.open(self.out / self.index["pages"][sprite["page"]][size]) as page:
            return page.getpixel((x + dx, y + dy))

    def test_filtering_meets_only_the_sprites_own_colour(self):
        self.draw("ui/a", "red")
        self.draw("ui/b", "blue", painted="4")
        self.bake()
        for size, side in (("file", 9), ("half", 5)):
            self.assertEqual(self.pixel("ui/a", side, side, size), (255, 0, 0, 255))
            self.assertEqual(self.pixel("ui/b", -1, -1, size), (0, 0, 255, 255))
            self.assertEqual(self.pixel("ui/b", side - 1, 0, size), (0, 0, 255, 0))

    def test_a_full_page_spills_and_a_tile_stands_alone(self):
        for number in range(10):
            self.draw(f"ui/{number}", f"rgb({number},0,0)", side=600)
        self.draw("ui/tile", "red", attributes='data-tile="true" data-pivot="0 2.5"')
        self.bake()
        self.assertEqual([page["tile"] for page in self.index["pages"]], [True, False, False])
        self.assertEqual(self.index["sprites"]["ui/tile"]["pivot"], [0, 2.5])
        for number in range(10):
            self.assertEqual(self.pixel(f"ui/{number}", 599, 599), (number, 0, 0, 255))

    def draw_sizes(self, sizes):
        for number, (width, height) in enumerate(sizes):
            path = self.root / "data" / "art" / "ui" / f"{number}.svg"
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"><rect width="100%" '
                f'height="100%" fill="red"/></svg>'
            )

    def test_atlas_cells_lie_apart_within_pages_that_they_fill(self):
        # Shelves, tallest first, fill 17% of the first one's page, and put the second on two pages.
        one_tall_many_short = [(41, 401)] + [(99 + 6 * (number % 5), 21) for number in range(40)]
        one_tall_some_wide = [(200, 2000)] + [(600, 300)] * 6
        for sizes, least_fill in ((one_tall_many_short, 0.85), (one_tall_some_wide, 0.9)):
            shutil.rmtree(self.root / "data", ignore_errors=True)
            self.draw_sizes(sizes)
            self.assertEqual(self.bake().returncode, 0)
            self.assertEqual(len(self.index["pages"]), 1, sizes[0])
            page = self.index["pages"][0]
            self.assertLessEqual(max(page["width"], page["height"]), 2048)
            cells = []
            for sprite in self.index["sprites"].values():
                x, y, width, height = sprite["rect"]
                # The margin round each cell, and even sides and corners, so that the half page keeps them whole.
                cell = x - 4, y - 4, x + width + width % 2 + 4, y + height + height % 2 + 4
                self.assertTrue(all(side % 2 == 0 for side in cell), cell)
                self.assertTrue(0 <= cell[0] < cell[2] <= page["width"] and 0 <= cell[1] < cell[3] <= page["height"])
                for left, top, right, bottom in cells:
                    self.assertFalse(cell[0] < right and left < cell[2] and cell[1] < bottom and top < cell[3], cell)
                cells.append(cell)
            filled = sum((right - left) * (bottom - top) for left, top, right, bottom in cells)
            self.assertGreaterEqual(filled / (page["width"] * page["height"]), least_fill, sizes[0])

    def test_the_same_pictures_give_the_same_pages(self):
        self.draw_sizes([(37, 230), (120, 14), (16, 16), (300, 90), (9, 61), (200, 200), (64, 10)] * 3)
        layouts = []
        for seed in ("1", "2"):
            shutil.rmtree(self.root / "baked", ignore_errors=True)
            shutil.rmtree(self.root / "cache", ignore_errors=True)
            self.assertEqual(self.bake(PYTHONHASHSEED=seed).returncode, 0)
            layouts.append(self.index)
        self.assertEqual(layouts[0], layouts[1])

    def test_large_sprites_leave_out_their_empty_strips(self):
        self.draw("ui/small", "red", painted="30%")
        self.draw("ui/narrow", "red", side=200, painted="30%")
        self.draw("ui/full", "red", side=200)
        self.draw("ui/alone", "red", side=800, painted="30%")
        self.bake()
        sprites = self.index["sprites"]
        self.assertEqual(sprites["ui/small"]["strips"], [])
        self.assertEqual(sprites["ui/full"]["strips"], [])
        # On an atlas every strip is blended; alone, the solid middle of a strip is not.
        self.assertEqual(sprites["ui/narrow"]["strips"][0], [0, 1, 1, 1])
        self.assertEqual(sprites["ui/narrow"]["strips"][-1], [0, 0, 0, 0])
        self.assertEqual(sprites["ui/alone"]["strips"][0], [0, 0, 1, 1])
        self.assertEqual(sprites["ui/alone"]["strips"][-1], [0, 0, 0, 0])

    def test_a_nine_sliced_sprite_knows_whether_its_middle_hides_what_is_behind(self):
        border = 'data-border="12 12 12 12"'
        self.draw("ui/solid", "red", side=40, attributes=border)
        self.draw("ui/unsliced", "red", side=40)
        # Clear from 30 pixels on: the middle ends at 28, and filtering reaches 4 beyond it.
        self.draw("ui/clear_near_the_middle", "red", side=40, attributes=border, painted="30")
        self.draw("ui/clear_in_the_border", "red", side=40, attributes=border, painted="34")
        self.bake()
        solid = {id: sprite["solid_middle"] for id, sprite in self.index["sprites"].items()}
        self.assertEqual(
            solid,
            {"ui/solid": True, "ui/unsliced": False, "ui/clear_near_the_middle": False, "ui/clear_in_the_border": True},
        )

    def test_a_large_sprite_on_an_atlas_names_the_solid_rectangles_that_hide_what_is_behind(self):
        self.draw("ui/full", "red", side=200)
        # Solid from the left to 100: filtering reaches 4 beyond what hides, and the picture's own edge is no margin.
        self.draw("ui/half", "red", side=200, painted="50%")
        self.draw("ui/sliver", "red", side=200, painted="30%")
        self.draw("ui/small", "red", side=40)
        self.draw("ui/see_through", "rgba(255,0,0,0.5)", side=200)
        self.draw("ui/alone", "red", side=800)
        # A tall block and, apart from it, a lower one hanging from the top right.
        two = self.root / "data" / "art" / "ui" / "two.svg"
        two.write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">'
            '<rect width="80" height="200" fill="red"/><rect x="120" width="80" height="100" fill="red"/></svg>'
        )
        self.bake()
        hiding = {id: sprite["hiding"] for id, sprite in self.index["sprites"].items()}
        self.assertEqual(
            hiding,
            {
                "ui/full": [[0.02, 0.02, 0.98, 0.98]],
                "ui/half": [[0.02, 0.02, 0.48, 0.98]],
                "ui/two": [[0.02, 0.02, 0.38, 0.98], [0.62, 0.52, 0.98, 0.98]],
                "ui/sliver": [],
                "ui/small": [],
                "ui/see_through": [],
                "ui/alone": [],
            },
        )

    def test_a_sprite_on_an_atlas_is_outlined_around_what_it_shows(self):
        self.draw("ui/full", "red", side=40)
        self.draw("ui/narrow", "red", side=40, painted="25%")
        (self.root / "data" / "art" / "ui" / "round.svg").write_text(
            '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">'
            '<circle cx="20" cy="20" r="11" fill="red"/></svg>'
        )
        self.bake()
        sprites = self.index["sprites"]
        self.assertEqual(sprites["ui/full"]["outline"], [])
        # Ten pixels wide, and two and a half beyond for filtering.
        self.assertEqual(sorted(sprites["ui/narrow"]["outline"]), [[0, 0], [0, 1], [0.3125, 0], [0.3125, 1]])

        corners = [(x * 40, y * 40) for x, y in sprites["ui/round"]["outline"]]
        self.assertLessEqual(len(corners), 8)
        area = sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1])) / 2
        self.assertGreater(area, 0)
        self.assertLess(area, 0.6 * 40 * 40)

        def inside(x, y):
            return all(
                (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1) >= -1e-3
                for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1])
            )

        left, top = self.index["sprites"]["ui/round"]["rect"][:2]
        with Image.open(self.out / self.index["pages"][sprites["ui/round"]["page"]]["file"]) as page:
            alpha = page.crop((left, top, left + 40, top + 40)).getchannel("A").load()
        for row in range(40):
            for column in range(40):
                # The pixel's square, counted from the bottom, with room for filtering on every side.
                bottom = 39 - row
                for x in (column - 2.5, column + 3.5):
                    for y in (bottom - 2.5, bottom + 3.5):
                        self.assertTrue(not alpha[column, row] or inside(x, y), (column, row))

    def draw_hills(self, id, attributes):
        """A layer of hills of many heights under an empty sky, shaded across so that every column differs."""
        path = self.root / "data" / "art" / f"{id}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        hills = "".join(
            f'<rect x="{x}" y="{top}" width="{width}" height="{160 - top}" fill="url(#shade)"/>'
            for x, width, top in ((0, 60, 100), (60, 30, 20), (130, 50, 130), (250, 70, 60), (400, 80, 140))
        )
        path.write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="480" height="160" data-tile="true" {attributes}>'
            '<defs><linearGradient id="shade" x2="1" y2="0.3"><stop offset="0" stop-color="#f04010"/>'
            '<stop offset="1" stop-color="#10a0f0" stop-opacity="0.5"/></linearGradient></defs>'
            f"{hills}</svg>"
        )

    def test_a_layer_drawn_only_in_strips_keeps_only_their_pieces_with_their_neighbours_around(self):
        self.draw_hills("worlds/a/layer", 'data-strips-only="true"')
        self.draw_hills("worlds/a/whole", "")
        self.draw("worlds/a/full", "red", side=160, attributes='data-tile="true" data-strips-only="true"')
        self.bake()
        sprites, pages = self.index["sprites"], self.index["pages"]
        layer, page = sprites["worlds/a/layer"], pages[sprites["worlds/a/layer"]["page"]]
        self.assertEqual(sprites["worlds/a/whole"]["pieces"], [])
        self.assertEqual(sprites["worlds/a/full"]["pieces"], [], "a picture that shows everywhere keeps its page")
        self.assertLessEqual(page["width"] * page["height"], 0.9 * 480 * 160)
        apron, count = layer["apron"], len(layer["strips"])
        self.assertGreaterEqual(apron, 4)

        whole = pages[sprites["worlds/a/whole"]["page"]]
        with Image.open(self.out / page["file"]) as full, Image.open(self.out / whole["file"]) as picture:
            full, picture = full.convert("RGBA"), picture.convert("RGBA")
        cells = []
        for first, end, top, height, x, y in layer["pieces"]:
            left, right = 480 * first // count, -(-480 * end // count)
            self.assertEqual((x % 2, y % 2), (0, 0), "on whole texels of the half page too")
            cell = (x - apron, y - apron, x + right - left + apron, y + height + apron)
            self.assertTrue(cell[0] >= 0 and cell[1] >= 0 and cell[2] <= page["width"] and cell[3] <= page["height"])
            for other in cells:
                self.assertFalse(cell[0] < other[2] and other[0] < cell[2] and cell[1] < other[3] and other[1] < cell[3])
            cells.append(cell)
            # The piece and its apron are the picture's own texels, where the picture has any.
            block = (max(left - apron, 0), max(top - apron, 0), min(right + apron, 480), min(top + height + apron, 160))
            moved = (block[0] - left + x, block[1] - top + y, block[2] - left + x, block[3] - top + y)
            self.assertEqual(list(full.crop(moved).getdata()), list(picture.crop(block).getdata()), (first, top))

        # Every row that a strip shows lies in a piece of its own strips.
        for number, (bottom, _, _, top) in enumerate(layer["strips"]):
            rows = set(range(round(160 * (1 - top)), round(160 * (1 - bottom))))
            for first, end, piece_top, height, *_ in layer["pieces"]:
                if first <= number < end:
                    rows -= set(range(piece_top, piece_top + height))
            self.assertEqual(rows, set(), number)

    def test_a_layer_drawn_only_in_strips_that_shows_nothing_keeps_its_page(self):
        self.draw("worlds/a/empty", "red", side=160, attributes='data-tile="true" data-strips-only="true"', painted="0")
        self.bake()
        sprite = self.index["sprites"]["worlds/a/empty"]
        page = self.index["pages"][sprite["page"]]
        self.assertEqual(sprite["pieces"], [])
        with Image.open(self.out / page["file"]) as file:
            self.assertEqual((page["width"], page["height"]), file.size)

    def test_edits_and_removals_reach_the_pages(self):
        self.draw("ui/a", "red")
        gone = self.draw("pets/b", "red")
        self.bake()
        self.assertEqual(self.bake().stdout, "")
        self.draw("ui/a", "lime")
        gone.unlink()
        self.bake()
        self.assertEqual(self.pixel("ui/a"), (0, 255, 0, 255))
        self.assertEqual(list(self.out.glob("pets*")), [])

    def write_sets(self, text):
        path = self.root / "data" / "art" / "sets.txt"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def test_a_set_gathers_pictures_of_several_folders_on_pages_of_their_own(self):
        for id in ("ui/hud_a", "ui/hud_b", "ui/menu", "icons/skills/a", "icons/shop"):
            self.draw(id, "red")
        self.draw("ui/hud_tile", "red", attributes='data-tile="true"')
        self.write_sets("# the race's\n[race]\nui/hud_*\nicons/skills/a  # a weapon\n[tiles]\nui/hud_tile\n")
        self.bake()
        pages = self.index["pages"]
        page_of = {id: pages[sprite["page"]] for id, sprite in self.index["sprites"].items()}
        self.assertEqual(page_of["ui/hud_a"], page_of["icons/skills/a"])
        self.assertEqual(page_of["ui/hud_a"], page_of["ui/hud_b"])
        self.assertNotEqual(page_of["ui/hud_a"], page_of["ui/menu"])
        self.assertEqual(
            {id: page["set"] for id, page in page_of.items()},
            {"ui/hud_a": "race", "ui/hud_b": "race", "ui/hud_tile": "tiles", "icons/skills/a": "race", "ui/menu": "",
             "icons/shop": ""},
        )
        # The sets are part of what the bake watches.
        self.write_sets("[race]\nui/menu\n")
        self.bake()
        self.assertEqual(self.index["pages"][self.index["sprites"]["ui/menu"]["page"]]["set"], "race")

    def test_each_world_hero_and_pet_has_pages_of_its_own(self):
        ids = ("heroes/ari/head", "heroes/ari/torso", "heroes/bryn/head", "pets/wolf/body", "pets/tiger/body",
               "worlds/jungle/rock", "worlds/snow/rock", "ui/button", "ui/panel")
        for id in ids:
            self.draw(id, "red")
        self.bake()
        page_of = {id: self.index["sprites"][id]["page"] for id in ids}
        self.assertEqual(page_of["heroes/ari/head"], page_of["heroes/ari/torso"])
        self.assertEqual(page_of["ui/button"], page_of["ui/panel"], "the rest of a folder shares its pages")
        for one, other in (("heroes/ari/head", "heroes/bryn/head"), ("pets/wolf/body", "pets/tiger/body"),
                           ("worlds/jungle/rock", "worlds/snow/rock"), ("heroes/ari/head", "pets/wolf/body")):
            self.assertNotEqual(page_of[one], page_of[other], f"{one} beside {other}")

    def test_a_set_that_misses_fails_every_run_with_one_line(self):
        self.draw("ui/a", "red")
        for text, complaint in (
            ("[race]\nui/b\n", 'there is no picture "ui/b"'),
            ("[race]\nui/x*\n", 'there is no picture "ui/x\\*"'),
            ("ui/a\n", 'line 1: "ui/a" is neither'),
            ("[race]\nui/a\n[menus]\nui/a\n", '"ui/a" is in both \\[race\\] and \\[menus\\]'),
            ("[race]\nui/*\n[menus]\nui/a*\n", '"ui/a" is in both \\[race\\] and \\[menus\\]'),
        ):
            self.write_sets(text)
            for result in (self.bake(), self.bake()):
                self.assertEqual(result.returncode, 1, text)
                self.assertRegex(result.stderr, rf"\A\S*sets\.txt: error: {complaint}.*\n\Z")

    def test_a_bad_file_fails_every_run_with_one_line(self):
        self.draw("ui/good", "red")
        for attributes in ("<", 'data-pivot="3"', 'data-ppu="0"', 'data-round="true" data-pivot="0 4.5"'):
            self.draw("ui/bad", "red", attributes=attributes)
            for result in (self.bake(), self.bake()):
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, r"\A\S*bad\.svg: error: .+\n\Z")
            self.assertEqual(list(self.index["sprites"]), ["ui/good"])


if __name__ == "__main__":
    unittest.main()
