"""Each world as the race camera would show it: on the course, at the start and at the finish."""

from functools import partial

from PIL import Image

SIZE = (1920, 1080)
PIXELS_PER_UNIT = SIZE[1] / 15.36
# The game enlarges the background with the screen's width, from 1 at 4:3.
BACKGROUND_SCALE = SIZE[0] / SIZE[1] / (4 / 3)
GROUND_Y = 800
LAYERS = ("clouds", "far", "mid", "near", "canopy")

# Sprites, back to front, in units from the left edge and above the ground. A name stands for the first sprite of the
# world that begins with it, or else for a whole id.
VIEWS = {
    "race": [
        ("decor_large", 3, 0),
        ("decor_medium", 23.5, 0),
        ("decor_small", 7, 0),
        ("decor_xsmall", 19, 0),
        ("obstacle_small", 14.5, 0),
        ("obstacle_xsmall", 26, 0),
        ("platform", 21, 7),
        ("objects/weapon_orb", 21, 8.3),
        ("objects/speed_pad", 9, 0),
        *(("objects/star", 14.5 + 2 * step, 6.5 - 0.6 * step * step) for step in range(-2, 3)),
    ],
    "ends": [
        ("portal_centre", 6, 3.6),
        ("portal", 6, 0),
        ("portal_eyes", 6, 8.8),
        ("objects/portal_light_red", 4.69, 6.81),
        ("objects/portal_light_amber", 6, 6.81),
        ("finish_line", 16.2, 0),
        ("podium_2", 22, 0),
        ("podium_1", 25.5, 0),
    ],
}


def sheets(art):
    for world in sorted({id.split("/")[1] for id in art.ids("worlds/")}):
        for view, things in VIEWS.items():
            yield f"frame-{world}-{view}", partial(draw, art, f"worlds/{world}/", things)


def repeat(art, frame, id, x, y, pixels_per_unit):
    sprite = art.sprites[id]
    width = round(sprite["rect"][2] / sprite["ppu"] * pixels_per_unit)
    for left in range(x, frame.width, width):
        art.draw(frame, id, left, y, pixels_per_unit)


def draw(art, world, things):
    frame = Image.new("RGBA", SIZE)
    centre_x, centre_y = SIZE[0] // 2, SIZE[1] // 2
    art.draw(frame, world + "sky", centre_x, centre_y, PIXELS_PER_UNIT * BACKGROUND_SCALE)
    for number, layer in enumerate(LAYERS):
        for id in art.ids(f"{world}layer_{layer}"):
            repeat(art, frame, id, -400 * (number - 1) ** 2, centre_y, PIXELS_PER_UNIT * BACKGROUND_SCALE)
    for strip in ("ground_fill", "ground_lip"):
        repeat(art, frame, world + strip, 0, GROUND_Y, PIXELS_PER_UNIT)
    for name, x, y in things:
        for id in (art.ids(world + name) or art.ids(name))[:1]:
            art.draw(frame, id, x * PIXELS_PER_UNIT, GROUND_Y - y * PIXELS_PER_UNIT, PIXELS_PER_UNIT)
    return frame
