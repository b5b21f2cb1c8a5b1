#!/usr/bin/python3
"""Turns the SVG files under DATA/art into texture pages and an index under BAKED/art.

Usage: bake_art.py DATA BAKED

One SVG is one sprite; its id is its path without the extension. The root element's width and height are the baked
pixels, and it may carry:

    data-pivot="x y"       pixels from the top left (default: the centre)
    data-ppu="64"          pixels per world unit
    data-border="l t r b"  nine-slice borders in pixels
    data-tile="true"       the picture repeats, so it gets a texture of its own
    data-opaque="true"     the picture has no transparent pixel, so it can be drawn without blending
    data-round="true"      the picture looks the same however it is turned about its middle, such as a round dot, so
                           that what turns it may draw it upright; it is square, with its pivot in the middle
    data-strips-only="true"  the picture is drawn only by sprite renderers, which draw a picture of a page of its own
                           strip by strip, and never as a mesh or in the UI, such as a background layer: its page holds
                           only the parts of its strips that show, where that makes it smaller enough

DATA/art/sets.txt may gather pictures of several folders on pages of their own, apart from the rest of their folders,
so that a screen that draws only those keeps only their pages. A line "[name]" opens a set; each line after it is a
picture's id, or the start of ids followed by "*"; "#" starts a comment. A picture named by its id belongs to the set
that names it, also when another takes it in by the start of its id.

Sprites and pages are cached by content under $XDG_CACHE_HOME/trevalon/art, which every build folder shares and which
can be deleted at any time between builds.
"""

import hashlib
import io
import itertools
import json
import math
import os
import re
import shutil
import subprocess
import sys
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path
from uuid import uuid4
from xml.etree import ElementTree

from PIL import Image, ImageFilter, ImageOps

PAGE_SIZE = 2048
# Even, so that sprites lie on whole pixels of the half-size page too and keep two pixels of margin there.
MARGIN = 4
# A sprite of this many pixels would crowd the others off an atlas.
OWN_PAGE_AREA = 640 * 640
# The game leaves out the empty parts of a large sprite in upright strips of about this width, and paints the solid
# parts of one that has a page to itself without blending, so that they hide what is behind.
STRIP_WIDTH = 12
# A page of one picture that is drawn only in strips holds only what they show, each group of neighbouring strips with
# an apron of the picture's own texels around it, when that makes the page at least this much smaller. The apron is as
# wide as the margin: what the game reads around a strip, when it remakes the page at half the size up to its file's,
# or filters it, or its half copy, stays within it.
PIECES_SAVING = 0.1
APRON = MARGIN
# Groups of this many strips are tried, in columns of the page of each multiple of the step in height; a group is cut
# only where both parts keep at least this many rows, as each cut costs the picture a seam and two aprons.
GROUP_STRIPS = (4, 6, 8, 10, 12, 16)
COLUMN_STEP = 8
SMALLEST_CUT = 24
# What the game pays to paint a picture's rectangles piece by piece, for each piece, in texels of the page: a piece's
# seams and its own rectangles cost the software rasteriser about as much as painting this many more.
PIECE_COST = 1500
# A sprite on an atlas is drawn in strips when it is at least this large and they leave out this much of it.
STRIPPED_AREA = 96 * 96
STRIPPED_SAVING = 0.15
# A sprite on an atlas at least this large names the largest upright rectangles of it that are solid, as far around as
# filtering reaches, so that the game leaves out what they hide, such as the sky behind a statue: at most this many,
# each at least this large, sought in squares of this many texels.
HIDING_SIDE = 64
HIDING_MOST = 3
HIDING_STEP = 4
# A sprite on an atlas that is drawn whole, such as a particle that turns, is drawn as a polygon around the pixels it
# shows when that leaves out this much of its rectangle; a corner cut that leaves out less than its share is not made.
OUTLINED_SAVING = 0.1
CORNER_CUT_SAVING = 0.02
# Cuts are tried at every multiple of this angle, while the polygon has fewer corners than this.
CUT_DEGREES = 15
OUTLINE_CORNERS = 8
# How far beyond a pixel that shows filtering can reach, in pixels of the file: a texel of the half page is two pixels
# wide and is read up to half a texel beyond itself, and a copy made smaller than the file reaches less far.
OUTLINE_MARGIN = 2.5
DEFAULT_PPU = 64
# Atlas pages are tried at this many widths, evenly from their widest cell up to a whole page, and as many heights, and
# with the sprites in each of these orders (largest, longest side, tallest first); the least room that holds the most
# sprites is kept.
PAGE_SIDES = 16
PACKING_ORDERS = (
    lambda sprite: (-sprite.cell[0] * sprite.cell[1], sprite.id),
    lambda sprite: (-max(sprite.cell), -min(sprite.cell), sprite.id),
    lambda sprite: (-sprite.cell[1], -sprite.cell[0], sprite.id),
)
# Their subfolders are each on pages of their own: a world's are never on screen with another's, and a screen shows
# only some of the heroes and pets, such as the home screen its player's one.
SPLIT_FOLDERS = {"worlds", "heroes", "pets"}
SETS = "sets.txt"

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "trevalon" / "art"
RECIPE = hashlib.sha1(Path(__file__).read_bytes()).hexdigest()


class BadPicture(Exception):
    pass


@dataclass
class Sprite:
    id: str
    key: str
    width: int
    height: int
    pivot: list
    ppu: float
    border: list
    tile: bool
    opaque: bool
    strips_only: bool = False
    round: bool = False
    set: str = ""

    @property
    def raster(self):
        return CACHE / f"{self.key}.png"

    @property
    def group(self):
        if self.set:
            return self.set
        folders = self.id.split("/")[:-1] or ["art"]
        return "-".join(folders[:2] if folders[0] in SPLIT_FOLDERS else folders[:1])

    @property
    def cell(self):
        """The room it takes on an atlas."""
        return tuple(side + side % 2 + 2 * MARGIN for side in (self.width, self.height))

    @property
    def stands_alone(self):
        return self.tile or self.width * self.height >= OWN_PAGE_AREA or max(self.cell) > PAGE_SIZE


@dataclass
class Page:
    name: str
    set: str
    alone: bool = False
    width: int = 0
    height: int = 0
    places: list = field(default_factory=list)  # (sprite, x, y) of each sprite's own top left pixel
    # For a page of one picture that holds only its strips: each group of neighbouring strips that lies apart.
    pieces: list = field(default_factory=list)

    @property
    def key(self):
        places = [(sprite.key, x, y) for sprite, x, y in self.places]
        return digest(repr((self.alone, places, [piece.key for piece in self.pieces])).encode())


@dataclass
class Piece:
    """The rows [top, top + height) of the strips [first, end) of a picture, which lie together on its page: (x, y) is
    where the top left of that block lies there, with an apron of the picture's own texels around it."""

    first: int
    end: int
    top: int
    height: int
    x: int = 0
    y: int = 0

    @property
    def key(self):
        return (self.first, self.end, self.top, self.height, self.x, self.y)


def digest(content):
    return hashlib.sha1(RECIPE.encode() + content).hexdigest()


@contextmanager
def replacing(path):
    """Gives a scratch path that becomes `path` in one step, so that a concurrent bake never sees half a file."""
    scratch = path.with_name(f".{uuid4().hex}.tmp")
    try:
        yield scratch
        scratch.replace(path)
    finally:
        scratch.unlink(missing_ok=True)


def save(image, path):
    with replacing(path) as scratch:
        image.save(scratch, "PNG", compress_level=2)


def numbers(root, name, count, default=None):
    text = root.get(name)
    if text is None and default is not None:
        return default
    words = (text or "").removesuffix("px").replace(",", " ").split()
    if len(words) != count or not all(re.fullmatch(r"-?(\d+\.?\d*|\.\d+)", word) for word in words):
        raise BadPicture(f'{name} must be {count} number{"s" if count > 1 else ""}, not "{text or ""}"')
    return [int(value) if value.is_integer() else value for value in map(float, words)]


def load_sprite(art, path):
    """Reads one SVG file and sees to it that its pixels are in the cache."""
    source = path.read_bytes()
    try:
        root = ElementTree.fromstring(source)
    except ElementTree.ParseError as error:
        raise BadPicture(error) from error
    width, height = (round(numbers(root, side, 1)[0]) for side in ("width", "height"))
    if not (0 < width <= PAGE_SIZE and 0 < height <= PAGE_SIZE):
        raise BadPicture(f"{width}x{height} does not fit a page of {PAGE_SIZE}x{PAGE_SIZE}")
    sprite = Sprite(
        id=path.relative_to(art).with_suffix("").as_posix(),
        key=digest(source),
        width=width,
        height=height,
        pivot=numbers(root, "data-pivot", 2, [width / 2, height / 2]),
        ppu=numbers(root, "data-ppu", 1, [DEFAULT_PPU])[0],
        border=numbers(root, "data-border", 4, [0, 0, 0, 0]),
        tile=root.get("data-tile") == "true",
        opaque=root.get("data-opaque") == "true",
        strips_only=root.get("data-strips-only") == "true",
        round=root.get("data-round") == "true",
    )
    if sprite.ppu <= 0:
        raise BadPicture("data-ppu must be above zero")
    if sprite.round and (width != height or sprite.pivot != [width / 2, height / 2]):
        raise BadPicture("a round picture is square, with its pivot in the middle")
    if not sprite.raster.exists():
        save(rasterise(source, width, height), sprite.raster)
    return sprite


def rasterise(source, width, height):
    result = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=source, capture_output=True)
    if result.returncode != 0:
        raise BadPicture(" ".join(result.stderr.decode(errors="replace").split()))
    return bleed(Image.open(io.BytesIO(result.stdout)).convert("RGBA"))


def bleed(image):
    """Gives transparent pixels the colour of what is near, or filtering would draw a dark fringe round the sprite."""
    alpha = image.getchannel("A")
    if alpha.getextrema()[0] > 0 or image.size == (1, 1):
        return image
    surroundings = bleed(image.reduce(2)).resize(image.size, Image.NEAREST)
    result = Image.composite(image, surroundings, alpha.point(lambda value: 255 if value else 0))
    result.putalpha(alpha)
    return result


def extrude(sprite):
    """The sprite's cell, with its outermost pixels stretched across the margin."""
    width, height = sprite.cell
    right, bottom = MARGIN + sprite.width, MARGIN + sprite.height
    cell = Image.new("RGBA", sprite.cell)
    cell.paste(Image.open(sprite.raster), (MARGIN, MARGIN))
    for edge, margin in (
        ((MARGIN, 0, MARGIN + 1, height), (0, 0, MARGIN, height)),
        ((right - 1, 0, right, height), (right, 0, width, height)),
        ((0, MARGIN, width, MARGIN + 1), (0, 0, width, MARGIN)),
        ((0, bottom - 1, width, bottom), (0, bottom, width, height)),
    ):
        cell.paste(cell.crop(edge).resize((margin[2] - margin[0], margin[3] - margin[1]), Image.NEAREST), margin)
    return cell


def pack(group, sprites):
    """Lays sprites on atlas pages, each page as small as the search finds, opening pages as they fill. Shelves, tallest
    first, are one more candidate, so that a group never takes more pages, or more room, than they would."""
    pages, rest = [], sorted(sprites, key=lambda sprite: sprite.id)
    while rest:
        page = Page(f"{group}-{len(pages)}", rest[0].set)
        page.places, rest = fill_page(rest)
        page.width = max(x + sprite.cell[0] for sprite, x, y in page.places) - MARGIN
        page.height = max(y + sprite.cell[1] for sprite, x, y in page.places) - MARGIN
        pages.append(page)
    return min(pages, shelve(group, sprites), key=lambda found: (len(found), sum(p.width * p.height for p in found)))


def fill_page(sprites):
    """([(sprite, x, y)], sprites left over) of the page that takes the most of the sprites' room, and of those the
    smallest. The sprites are laid in a few orders, each across pages of a few widths and down pages of a few heights,
    since each way suits some mixes of sizes better than the others."""
    best, best_score = None, None
    for turned, order in itertools.product((False, True), PACKING_ORDERS):
        ordered = sorted(sprites, key=order)
        sides = [sprite.cell[::-1] if turned else sprite.cell for sprite in ordered]
        widest = max(width for width, _ in sides)
        # Even, as every cell's side is, so that the page's full width can be filled.
        widths = {widest + (PAGE_SIZE - widest) * step // (PAGE_SIDES - 1) // 2 * 2 for step in range(PAGE_SIDES)}
        for width in sorted(widths):
            corners = [corner and (corner[::-1] if turned else corner) for corner in fit(sides, width)]
            placed = [(sprite, corner) for sprite, corner in zip(ordered, corners) if corner]
            right = max((x + sprite.cell[0] for sprite, (x, y) in placed), default=0)
            bottom = max((y + sprite.cell[1] for sprite, (x, y) in placed), default=0)
            score = -sum(sprite.cell[0] * sprite.cell[1] for sprite, _ in placed), right * bottom
            if best_score is None or score < best_score:
                best, best_score = (ordered, corners), score
    ordered, corners = best
    places = [(sprite, corner[0] + MARGIN, corner[1] + MARGIN) for sprite, corner in zip(ordered, corners) if corner]
    return places, [sprite for sprite, corner in zip(ordered, corners) if not corner]


def fit(cells, width):
    """The top left corner of each (width, height) cell in a bin `width` by PAGE_SIZE, or None where it does not fit.
    Each goes where its bottom edge is nearest the top, then leftmost. The free room is kept as every largest empty
    rectangle, (left, top, right, bottom), so that a cell can go into any hole that the cells before it left, not only
    at the end of a row."""
    free, corners = [(0, 0, width, PAGE_SIZE)], []
    for cell_width, cell_height in cells:
        spots = [(y + cell_height, x) for x, y, x2, y2 in free if cell_width <= x2 - x and cell_height <= y2 - y]
        if not spots:
            corners.append(None)
            continue
        bottom, left = min(spots)
        top, right = bottom - cell_height, left + cell_width
        corners.append((left, top))
        kept, cut = [], []
        for room in free:
            x, y, x2, y2 = room
            if x >= right or x2 <= left or y >= bottom or y2 <= top:
                kept.append(room)
                continue
            if x < left:
                cut.append((x, y, left, y2))
            if x2 > right:
                cut.append((right, y, x2, y2))
            if y < top:
                cut.append((x, y, x2, top))
            if y2 > bottom:
                cut.append((x, bottom, x2, y2))
        # No rectangle that was left whole lies inside another or inside a piece, so only the pieces need weeding: one
        # inside another rectangle goes, and of two alike the later.
        pieces = []
        for number, piece in enumerate(cut):
            x, y, x2, y2 = piece
            earlier, later = itertools.chain(kept, cut[:number]), cut[number + 1 :]
            if not any(a <= x and b <= y and x2 <= c and y2 <= d for a, b, c, d in earlier) and not any(
                a <= x and b <= y and x2 <= c and y2 <= d and (a, b, c, d) != piece for a, b, c, d in later
            ):
                pieces.append(piece)
        free = kept + pieces
    return corners


def shelve(group, sprites):
    """Lays sprites on shelves, tallest first, opening pages as they fill."""
    pages, shelves = [], []
    for sprite in sorted(sprites, key=lambda sprite: (-sprite.cell[1], sprite.id)):
        width, height = sprite.cell
        shelf = next((shelf for shelf in shelves if shelf["x"] + width <= PAGE_SIZE), None)
        if shelf is None:
            page = next((page for page in pages if page.height + height <= PAGE_SIZE), None)
            if page is None:
                page = Page(f"{group}-{len(pages)}", sprite.set)
                pages.append(page)
            shelf = {"page": page, "x": 0, "y": page.height}
            shelves.append(shelf)
            page.height += height
        page = shelf["page"]
        page.places.append((sprite, shelf["x"] + MARGIN, shelf["y"] + MARGIN))
        shelf["x"] += width
        page.width = max(page.width, shelf["x"])
    return pages


def strip_columns(width, count, first, end):
    """The columns of the picture that the strips [first, end) cover, as the game draws them."""
    return width * first // count, -(-width * end // count)


def strip_rows(height, strip):
    """The rows of the picture, from its top, between a strip's bottom and its top."""
    return round(height * (1 - strip[3])), round(height * (1 - strip[0]))


def groups(sprite, found, size):
    """Each `size` neighbouring strips that show anything, as one block from the top of the highest to the bottom of
    the lowest: [first, end, left, width, top, bottom]."""
    count, found_groups = len(found), []
    for first in range(0, count, size):
        end = min(first + size, count)
        rows = [strip_rows(sprite.height, strip) for strip in found[first:end] if strip[3] > strip[0]]
        if rows:
            left, right = strip_columns(sprite.width, count, first, end)
            found_groups.append([first, end, left, right - left, min(row[0] for row in rows), max(row[1] for row in rows)])
    return found_groups


def stack(found_groups, page_height):
    """Stacks the groups in columns of the page, each with its apron, cutting one that reaches the bottom of a column
    to go on at the top of the next; returns the pieces and the size of the page."""
    found_pieces, x, y, column_width = [], 0, page_height, 0
    for first, end, left, width, top, bottom in found_groups:
        while top < bottom:
            room = page_height - y - 2 * APRON
            if room < min(SMALLEST_CUT, bottom - top):
                x, y, column_width = x + column_width, 0, 0
                room = page_height - 2 * APRON
            height = min(room, bottom - top)
            if height <= 0:
                return None
            found_pieces.append(Piece(first, end, top, height, x + APRON, y + APRON))
            y += height + height % 2 + 2 * APRON
            column_width = max(column_width, width + width % 2 + 2 * APRON)
            top += height
    return found_pieces, (x + column_width, page_height)


def packed(sprite):
    """Of the pages of pieces that the widths of groups and heights of columns tried give, the one that costs least."""
    found, best = strips(sprite), None

    def cost(laid):
        return laid[1][0] * laid[1][1] + PIECE_COST * len(laid[0])

    for size in GROUP_STRIPS:
        found_groups = groups(sprite, found, size)
        tallest = max((bottom - top for *_, top, bottom in found_groups), default=0)
        for page_height in range(COLUMN_STEP, tallest + 2 * APRON + COLUMN_STEP, COLUMN_STEP):
            laid = stack(found_groups, page_height)
            if laid and (best is None or cost(laid) < cost(best)):
                best = laid
    return best


def page_alone(sprite):
    name = sprite.id.replace("/", ".")
    laid = packed(sprite) if sprite.strips_only else None
    # A picture that shows nothing has no pieces, and keeps its page as it is.
    if laid and laid[0] and laid[1][0] * laid[1][1] <= (1 - PIECES_SAVING) * sprite.width * sprite.height:
        return Page(name, sprite.set, True, *laid[1], [(sprite, 0, 0)], laid[0])
    return Page(name, sprite.set, True, sprite.width, sprite.height, [(sprite, 0, 0)])


def lay_out(sprites):
    pages, groups = [], defaultdict(list)
    for sprite in sprites:
        if sprite.stands_alone:
            pages.append(page_alone(sprite))
        else:
            groups[sprite.group].append(sprite)
    return pages + [page for group, members in groups.items() for page in pack(group, members)]


def read_sets(path):
    """[(set, id or start of ids, whether it is a start)] in the order written."""
    found, current = [], None
    for number, line in enumerate(path.read_text().splitlines() if path.exists() else [], 1):
        line = line.split("#")[0].strip()
        if not line:
            continue
        if re.fullmatch(r"\[[a-z0-9_]+\]", line):
            current = line[1:-1]
        elif current is None or not re.fullmatch(r"[a-z0-9_./-]+\*?", line, re.IGNORECASE):
            raise BadPicture(f'line {number}: "{line}" is neither "[set]" nor a picture within one')
        else:
            found.append((current, line.removesuffix("*"), line.endswith("*")))
    return found


def put_in_sets(sprites, sets):
    """Gives each sprite its set; returns the lines that name no picture."""
    unmatched, by_name = [], set()
    # Starts of ids first, so that a picture named by its id can then leave the set that took it in.
    for name, id, is_start in sorted(sets, key=lambda line: not line[2]):
        members = [sprite for sprite in sprites if (sprite.id.startswith(id) if is_start else sprite.id == id)]
        for sprite in members:
            if sprite.set and sprite.set != name and (is_start or sprite.id in by_name):
                raise BadPicture(f'"{sprite.id}" is in both [{sprite.set}] and [{name}]')
            sprite.set = name
            if not is_start:
                by_name.add(sprite.id)
        if not members:
            unmatched.append(id + ("*" if is_start else ""))
    return unmatched


def paint(page):
    """The page at full and at half size."""
    if page.pieces:
        picture = Image.open(page.places[0][0].raster)
        full = Image.new("RGBA", (page.width, page.height))
        count = len(strips(page.places[0][0]))
        for piece in page.pieces:
            left, right = strip_columns(picture.width, count, piece.first, piece.end)
            block = (left - APRON, piece.top - APRON, right + APRON, piece.top + piece.height + APRON)
            full.paste(picture.crop(block), (piece.x - APRON, piece.y - APRON))
        return full, bleed(full.resize((page.width // 2, page.height // 2), Image.BOX))
    if page.alone:
        full = Image.open(page.places[0][0].raster)
        return full, bleed(full.resize((max(page.width // 2, 1), max(page.height // 2, 1)), Image.BOX))
    full = Image.new("RGBA", (page.width, page.height))
    half = Image.new("RGBA", (page.width // 2, page.height // 2))
    for sprite, x, y in page.places:
        cell = extrude(sprite)
        full.paste(cell, (x - MARGIN, y - MARGIN))
        half.paste(bleed(cell.reduce(2)), ((x - MARGIN) // 2, (y - MARGIN) // 2))
    return full, half


def strips(sprite, solid=True):
    """[bottom, solid bottom, solid top, top] of each upright strip, in fractions of the height from the bottom. Without
    `solid` the solid part is left empty, so that the whole strip is blended."""
    alpha = Image.open(sprite.raster).getchannel("A").transpose(Image.FLIP_TOP_BOTTOM)
    holes = alpha.point(lambda value: 0 if value == 255 else 255)
    width, height = alpha.size
    count = max(width // STRIP_WIDTH, 1)
    found = []
    for number in range(count):
        # Filtering reaches a little beyond a strip, so its bounds keep a margin on the safe side.
        box = max(width * number // count - MARGIN, 0), 0, min(width * (number + 1) // count + MARGIN, width), height
        shown = alpha.crop(box).getbbox()
        bottom, top = (max(shown[1] - MARGIN, 0), min(shown[3] + MARGIN, height)) if shown else (0, 0)
        runs = [run.span() for run in re.finditer(b"\0+", bytes(holes.crop(box).getprojection()[1]))] if solid else []
        low, high = max(runs, key=lambda run: run[1] - run[0], default=(0, 0))
        low, high = low + MARGIN if low > 0 else 0, high - MARGIN if high < height else height
        found.append([row / height for row in ((bottom, low, high, top) if low < high else (bottom, top, top, top))])
    return found


def solid_middle(sprite):
    """Whether the middle slice of a nine-sliced sprite, and as far around it as filtering reaches at either size, hides
    all that is behind it, so that the game can paint it without blending."""
    if not any(sprite.border):
        return False
    left, top, right, bottom = (round(side) for side in sprite.border)
    box = left - MARGIN, top - MARGIN, sprite.width - right + MARGIN, sprite.height - bottom + MARGIN
    if min(box[:2]) < 0 or box[2] > sprite.width or box[3] > sprite.height or box[0] >= box[2] or box[1] >= box[3]:
        return False
    return Image.open(sprite.raster).getchannel("A").crop(box).getextrema()[0] == 255


def atlas_strips(sprite):
    """The strips of a sprite on an atlas, when they leave out enough of it to pay for their corners."""
    if sprite.width * sprite.height < STRIPPED_AREA:
        return []
    found = strips(sprite, solid=False)
    shown = sum(top - bottom for bottom, _, _, top in found) / len(found)
    return found if shown <= 1 - STRIPPED_SAVING else []


def hiding_boxes(sprite):
    """[left, bottom, right, top] of the largest upright rectangles of a sprite on an atlas whose every texel, and every
    texel within the margin around it, is solid, in fractions of its size from the bottom left, largest first: each the
    largest that lies apart from those before it and is at least HIDING_SIDE on each side, at most HIDING_MOST."""
    if min(sprite.width, sprite.height) < HIDING_SIDE:
        return []
    alpha = Image.open(sprite.raster).getchannel("A")
    if alpha.getextrema()[1] < 255:
        return []
    # A texel kept here has a solid one at each side within the margin; a square kept below is solid throughout. The
    # edge of the picture is no margin: a texel within it would be filtered with the clear beyond.
    solid = alpha.point(lambda value: 255 if value == 255 else 0).filter(ImageFilter.MinFilter(2 * MARGIN + 1))
    solid = ImageOps.expand(solid.crop((MARGIN, MARGIN, sprite.width - MARGIN, sprite.height - MARGIN)), MARGIN)
    columns, rows = sprite.width // HIDING_STEP, sprite.height // HIDING_STEP
    squares = solid.crop((0, 0, columns * HIDING_STEP, rows * HIDING_STEP)).reduce(HIDING_STEP)
    free = [cell == 255 for cell in squares.getdata()]
    side = -(-HIDING_SIDE // HIDING_STEP)
    found = []
    while len(found) < HIDING_MOST:
        # The largest rectangle under each row's heights of free squares, going down the rows.
        heights, best, largest = [0] * columns, 0, None
        for row in range(rows):
            for column in range(columns):
                heights[column] = heights[column] + 1 if free[row * columns + column] else 0
            stack = []
            for column in range(columns + 1):
                height = heights[column] if column < columns else 0
                start = column
                while stack and stack[-1][1] >= height:
                    start, tall = stack.pop()
                    wide = column - start
                    if wide >= side and tall >= side and wide * tall > best:
                        best, largest = wide * tall, (start, row + 1 - tall, column, row + 1)
                stack.append((start, height))
        if not largest:
            break
        left, top, right, bottom = largest
        for row in range(top, bottom):
            free[row * columns + left : row * columns + right] = [False] * (right - left)
        width, height = sprite.width, sprite.height
        left, top, right, bottom = (cell * HIDING_STEP for cell in largest)
        found.append([left / width, (height - bottom) / height, right / width, (height - top) / height])
    return found


def clip(polygon, a, b, limit):
    """The part of a convex polygon where a * x + b * y <= limit."""
    kept = []
    for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]):
        d1, d2 = limit - a * x1 - b * y1, limit - a * x2 - b * y2
        if d1 >= 0:
            kept.append((x1, y1))
        if (d1 >= 0) != (d2 >= 0):
            t = d1 / (d1 - d2)
            kept.append((x1 + (x2 - x1) * t, y1 + (y2 - y1) * t))
    return kept


def area(polygon):
    return abs(sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(polygon, polygon[1:] + polygon[:1]))) / 2


def outline(sprite):
    """The corners of a convex polygon around every pixel of the sprite that shows and as far beyond as filtering
    reaches, anticlockwise in fractions of the size from the bottom left: its rectangle, narrowed to what shows and
    with its corners cut, the cut that leaves out most first. Empty when that would leave out too little."""
    alpha = Image.open(sprite.raster).getchannel("A").transpose(Image.FLIP_TOP_BOTTOM)
    width, height = alpha.size
    rows = [(y, alpha.crop((0, y, width, y + 1)).getbbox()) for y in range(height)]
    rows = [(y, box[0], box[2]) for y, box in rows if box]
    if not rows:
        return []

    def reach(a, b):
        """How far the pixels that show reach along (a, b), filtering included."""
        return max(a * (high if a > 0 else low) + b * (y + 1 if b > 0 else y) for y, low, high in rows) + OUTLINE_MARGIN * (
            abs(a) + abs(b)
        )

    polygon = [(0, 0), (width, 0), (width, height), (0, height)]
    for a, b in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        polygon = clip(polygon, a, b, reach(a, b))
    cuts = [(math.cos(turn), math.sin(turn)) for turn in (math.radians(step) for step in range(0, 360, CUT_DEGREES))]
    while len(polygon) < OUTLINE_CORNERS:
        saving, cut = max((area(polygon) - area(clip(polygon, a, b, reach(a, b))), (a, b)) for a, b in cuts)
        if saving < CORNER_CUT_SAVING * width * height:
            break
        polygon = clip(polygon, *cut, reach(*cut))
    if area(polygon) > (1 - OUTLINED_SAVING) * width * height:
        return []
    return [[round(x / width, 5), round(y / height, 5)] for x, y in polygon]


def write_page(page, out):
    """Puts the page's two files in `out` and returns its entry of the index."""
    names = f"{page.name}.png", f"{page.name}.half.png"
    cached = CACHE / f"{page.key}.png", CACHE / f"{page.key}.half.png"
    if not all(path.exists() for path in cached):
        for image, path in zip(paint(page), cached):
            save(image, path)
    for path, name in zip(cached, names):
        with replacing(out / name) as scratch:
            shutil.copyfile(path, scratch)
    first = page.places[0][0]
    return {
        "file": names[0],
        "half": names[1],
        "width": page.width,
        "height": page.height,
        "tile": first.tile,
        "opaque": page.alone and first.opaque,
        "set": page.set,
    }


def sprite_entries(pages, pool):
    placed = [(number, page, sprite, x, y) for number, page in enumerate(pages) for sprite, x, y in page.places]
    found = pool.map(lambda place: strips(place[2]) if place[1].alone else atlas_strips(place[2]), placed)
    outlines = pool.map(lambda place: [] if place[1].alone else outline(place[2]), placed)
    solid = pool.map(lambda place: solid_middle(place[2]), placed)
    hiding = pool.map(lambda place: [] if place[1].alone else hiding_boxes(place[2]), placed)
    return {
        sprite.id: {
            "page": number,
            "rect": [x, y, sprite.width, sprite.height],
            "pivot": sprite.pivot,
            "ppu": sprite.ppu,
            "border": sprite.border,
            "strips": sprite_strips,
            "outline": sprite_outline,
            "solid_middle": sprite_solid,
            "hiding": sprite_hiding,
            "round": sprite.round,
            "pieces": [[piece.first, piece.end, piece.top, piece.height, piece.x, piece.y] for piece in page.pieces],
            "apron": APRON,
        }
        for (number, page, sprite, x, y), sprite_strips, sprite_outline, sprite_solid, sprite_hiding in zip(
            placed, found, outlines, solid, hiding
        )
    }


def bake(data, baked):
    """Brings BAKED/art up to date. Bad files are reported and left out; returns whether there were none."""
    art, out = Path(data) / "art", Path(baked) / "art"
    sources = sorted(art.rglob("*.svg"))
    sets_file = art / SETS
    # The bake itself too, so that a change to what it writes bakes again.
    watched = sources + ([sets_file] if sets_file.exists() else []) + [Path(__file__).resolve()]
    state = digest(repr([(str(path), path.stat().st_mtime_ns, path.stat().st_size) for path in watched]).encode())
    stamp, index = out / "stamp", out / "index.json"
    if stamp.exists() and index.exists() and stamp.read_text() == state:
        return True

    for folder in (out, CACHE):
        folder.mkdir(parents=True, exist_ok=True)
    stamp.unlink(missing_ok=True)
    sprites = []
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for path, job in [(path, pool.submit(load_sprite, art, path)) for path in sources]:
            try:
                sprites.append(job.result())
            except BadPicture as error:
                print(f"{path}: error: {error}", file=sys.stderr)
        try:
            unmatched = put_in_sets(sprites, read_sets(sets_file))
        except BadPicture as error:
            print(f"{sets_file}: error: {error}", file=sys.stderr)
            return False
        for id in unmatched:
            print(f'{sets_file}: error: there is no picture "{id}"', file=sys.stderr)
        pages = lay_out(sprites)
        entries = list(pool.map(lambda page: write_page(page, out), pages))
        sprite_index = sprite_entries(pages, pool)

    with replacing(index) as scratch:
        scratch.write_text(json.dumps({"pages": entries, "sprites": sprite_index}))
    wanted = {entry[size] for entry in entries for size in ("file", "half")}
    for path in out.glob("*.png"):
        if path.name not in wanted:
            path.unlink(missing_ok=True)
    if len(sprites) < len(sources) or unmatched:
        return False
    stamp.write_text(state)
    print(f"Baked {len(sprites)} sprites on {len(pages)} pages")
    return True


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("Usage: bake_art.py DATA BAKED")
    sys.exit(0 if bake(*sys.argv[1:]) else 1)
