"""What the contact sheets share: the baked sprites, and a way to place them as the game would."""

import json
import math
from pathlib import Path

from PIL import Image

DATA = Path(__file__).resolve().parents[2] / "data"


class Art:
    """The baked sprites. `sprites` maps each id to its entry of the index."""

    def __init__(self, folder):
        index = json.loads((folder / "index.json").read_text())
        self.sprites = index["sprites"]
        self._pages = [Image.open(folder / page["file"]) for page in index["pages"]]

    def ids(self, prefix=""):
        return sorted(id for id in self.sprites if id.startswith(prefix))

    def image(self, id):
        sprite = self.sprites[id]
        x, y, width, height = sprite["rect"]
        page = self._pages[sprite["page"]]
        if not sprite.get("pieces"):
            return page.crop((x, y, x + width, y + height))
        # A page that holds only what the strips show: the pieces go back to their places.
        image, count = Image.new("RGBA", (width, height)), len(sprite["strips"])
        for first, end, top, rows, left_on_page, top_on_page in sprite["pieces"]:
            left, right = width * first // count, -(-width * end // count)
            block = page.crop((left_on_page, top_on_page, left_on_page + right - left, top_on_page + rows))
            image.paste(block.convert("RGBA"), (left, top))
        return image

    def draw(self, canvas, id, x, y, pixels_per_unit, degrees=0):
        """Draws a sprite on an RGBA canvas with its pivot at pixel (x, y), turned anticlockwise about it."""
        sprite, image = self.sprites[id], self.image(id)
        scale = pixels_per_unit / sprite["ppu"]
        image = image.resize([max(round(side * scale), 1) for side in image.size], Image.LANCZOS)
        pivot_x, pivot_y = (round(value * scale) for value in sprite["pivot"])
        if degrees:
            reach = math.ceil(math.hypot(*image.size) + math.hypot(pivot_x, pivot_y))
            image = image.crop((pivot_x - reach, pivot_y - reach, pivot_x + reach, pivot_y + reach))
            image, pivot_x, pivot_y = image.rotate(degrees, Image.BICUBIC), reach, reach
        canvas.alpha_composite(image, (round(x) - pivot_x, round(y) - pivot_y))
