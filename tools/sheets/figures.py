"""The heroes, each with all five faces, and the pets, put together on the game's own skeletons."""

import math
import re
from functools import partial

from PIL import Image

from . import DATA

BONE = re.compile(r'name = "(\w+)", parent = "(\w*)", x = (-?\d+), y = (-?\d+), part = "(\w+)", order = (\d+)')
PIXELS_PER_UNIT = 128
BACKGROUND = "#9fd8d8"
FACES = ("happy", "confident", "evil", "dead")
# Degrees that a bone is turned on its parent.
HERO_POSE = {"arm_left": 22, "forearm_left": 24, "arm_right": -24, "forearm_right": 36, "hip_left": 12, "leg_left": -12,
             "hip_right": -6, "leg_right": -6, "foot_right": 12}
PET_POSE = {"arm_left": 10, "forearm_left": -10, "hip_right": -14, "leg_right": 14}


def sheets(art):
    hero, pet = (BONE.findall(rows) for rows in (DATA / "kit/skeletons.lua").read_text().split("pet = {"))
    yield "figures-heroes", partial(grid, art, "heroes", (680, 540), partial(draw_hero, art, hero))
    yield "figures-pets", partial(grid, art, "pets", (560, 360), partial(draw_pet, art, pet))


def grid(art, kind, cell, draw, columns=3):
    folders = sorted({id.rpartition("/")[0] for id in art.ids(f"{kind}/")})
    width, height = cell
    sheet = Image.new("RGBA", (width * columns, height * math.ceil(len(folders) / columns)), BACKGROUND)
    for index, folder in enumerate(folders):
        draw(sheet, folder, index % columns * width, (index // columns + 1) * height - 20)
    return sheet


def draw_hero(art, bones, sheet, folder, left, ground):
    assemble(art, bones, HERO_POSE, sheet, folder, left + 190, ground)
    for index, face in enumerate(FACES):
        for part in ("head", f"face_{face}"):
            art.draw(sheet, f"{folder}/{part}", left + 430 + index % 2 * 160, ground - 270 + index // 2 * 220, 88)


def draw_pet(art, bones, sheet, folder, left, ground):
    assemble(art, bones, PET_POSE, sheet, folder, left + 270, ground)


def assemble(art, bones, pose, sheet, folder, root_x, root_y):
    places, parts = {"": (root_x, root_y, 0)}, []
    for name, parent, x, y, part, order in bones:
        parent_x, parent_y, degrees = places[parent]
        offset = complex(int(x), int(y)) * 1j ** (degrees / 90)
        places[name] = (parent_x + offset.real, parent_y - offset.imag, degrees + pose.get(name, 0))
        parts.append((int(order), f"{folder}/{part}", *places[name]))
    for _, id, x, y, degrees in sorted(parts):
        if id in art.sprites:
            art.draw(sheet, id, x, y, PIXELS_PER_UNIT, degrees)
