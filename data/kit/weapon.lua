-- The parts of the things that skills put into a race.
local weapon = {}

--- A sprite of art/weapons/, in front of the racers. `fields` may place it and add components.
function weapon.picture(name, sprite, order, fields)
  local picture = object(name)(fields or {})
  table.insert(picture, 1, SpriteRenderer { sprite = "weapons/" .. sprite, sortingLayer = "Foreground", sortingOrder = order })
  return picture
end

--- A projectile that hits what comes within `radius` of it. Its root stays unscaled, since a blast grows with it.
function weapon.projectile(id, radius, parts)
  return object(id) { tag = "Weapon", CircleCollider { radius = radius, isTrigger = true }, parts }
end

--- One that lies on the ground, `width` wide and low enough for any jump.
function weapon.laid(id, width, parts)
  return object(id) {
    tag = "DroppedWeapon",
    BoxCollider { center = { 0, 0.35 }, size = { width, 0.9 }, isTrigger = true },
    parts,
  }
end

function weapon.throb(kind, from, to, seconds)
  return TweenAnimation { kind = kind, from = from, to = to, seconds = seconds, ease = "InOutSine", loops = -1, yoyo = true }
end

local SNAP = {
  seconds = 0.25,
  bones = {
    Jaw_Left = { rotation = { { 0, 0 }, { 0.35, -86 }, { 0.6, -72 }, { 1, -80 } } },
    Jaw_Right = { rotation = { { 0, 0 }, { 0.35, 86 }, { 0.6, 72 }, { 1, 80 } } },
  },
}

--- The hunting trap of a world. "RunTrap" snaps it shut. Only its middle is a trigger, so that it closes on the victim.
function weapon.trap(id, world)
  local jaw = "trap_" .. world .. "_jaw"
  return weapon.laid(id, 0.5, {
    Animator {
      controller = {
        states = {
          open = { clip = { seconds = 1, bones = {} }, { to = "shut", when = "RunTrap", fade = 0 } },
          shut = { clip = SNAP },
        },
      },
    },
    object "Jaw_Left" { position = { 0, 0.1 }, weapon.picture("Mirrored", jaw, 0, { scale = { -1, 1 } }) },
    weapon.picture("Jaw_Right", jaw, 0, { position = { 0, 0.1 } }),
    weapon.picture("Base", "trap_" .. world .. "_base", 1),
  })
end

return weapon
