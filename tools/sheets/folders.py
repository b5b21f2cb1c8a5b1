"""One sheet per top folder of data/art, and per world: every sprite above its name."""

from collections import defaultdict
from functools import partial

from PIL import Image, ImageDraw

WIDTH = 2000
LARGEST = (480, 240)
GAP = 12
LABEL_HEIGHT = 14
BACKGROUND = "#66788c"


def sheets(art):
    folders = defaultdict(list)
    for id in art.ids():
        path = id.split("/")
        depth = 2 if path[0] == "worlds" else 1
        folders["-".join(path[:depth])].append((id, "/".join(path[depth:])))
    for name, members in folders.items():
        yield name, partial(draw, art, members)


def draw(art, members):
    places, x, y, bottom = [], GAP, GAP, 0
    for id, label in members:
        image = art.image(id)
        image.thumbnail(LARGEST, Image.LANCZOS)
        width = max(image.width, 6 * len(label))
        if x + width > WIDTH:
            x, y = GAP, bottom
        places.append((image, label, x, y))
        x, bottom = x + width + GAP, max(bottom, y + image.height + LABEL_HEIGHT + GAP)
    sheet = Image.new("RGBA", (WIDTH, bottom), BACKGROUND)
    for image, label, x, y in places:
        sheet.alpha_composite(image, (x, y))
        ImageDraw.Draw(sheet).text((x, y + image.height + 2), label, "white")
    return sheet
