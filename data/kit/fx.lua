-- Particle effects. An effect is a list of layers, back to front, and a layer is one emitter:
--
--   return fx.effect "AxeHit" { fx.flash { size = 3 }, fx.sparks { burst = 12, color = fx.GOLD } }
--
-- A layer takes any ParticleEmitter field over those of its kind, with sprites named within art/particles/, and also
-- `at` (its place), `squash` (its height over its width, for what lies on the ground) and `behind` (the racers).
-- With `rate` it is a stream in place of a burst, and endless unless it has a `duration`.
--
-- Races are run against bright skies, where added light washes out. So layers are painted, in full colours.
local fx = {
  GOLD = "#ffd23e", EMBER = "#ff7a1f", ICE = "#8fe3ff", MAGIC = "#b86bff", POISON = "#8fdc2e", SPIRIT = "#7fe8ff",
  DUST = "#e8cfa0", PARTY = { "#ff5d73", "#ffd23e", "#4fe08a", "#4fc3ff", "#c77dff" },

  -- For sizeOverLife.
  POP = { 0.3, 1, 1, 0.85, 0.55, 0 }, SWELL = { 0.15, 0.62, 0.85, 0.95, 1 }, SHRINK = { 1, 0.75, 0 },
  -- For colorOverLife.
  FADE = { "#ffffff", "#ffffff", "#ffffff00" }, BREATHE = { "#ffffff00", "#ffffff", "#ffffff", "#ffffff00" },
}

--- In front of the level and behind every racer.
fx.BEHIND_RACERS = -3000
local IN_FRONT_OF_WEAPONS = 20
local SMOKE = { "smoke_1", "smoke_2", "smoke_3" }

local function kind(name, defaults)
  return function(own)
    local layer = { name = name, burst = 1, duration = 0.05 }
    for field, value in pairs(defaults) do layer[field] = value end
    if own.rate then layer.burst, layer.duration, layer.loop = 0, 1, not own.duration end
    for field, value in pairs(own) do layer[field] = value end
    return layer
  end
end

--- One picture that stays where it is.
fx.emblem = kind("Emblem", { lifetime = 0.5, sizeOverLife = fx.SWELL, colorOverLife = fx.FADE })
fx.glow = kind("Glow", { sprite = "glow", lifetime = 0.35, colorOverLife = fx.FADE })
fx.flash = kind("Flash", { sprite = "burst", lifetime = 0.16, rotation = { 0, 360 }, sizeOverLife = { 0.6, 1, 0.9, 0.3 } })
fx.ring = kind("Ring", { sprite = "ring", lifetime = 0.35, sizeOverLife = fx.SWELL, colorOverLife = fx.FADE })
fx.puffs = kind("Puffs", {
  sprites = SMOKE, lifetime = { 0.4, 0.65 }, drag = 5, gravity = { 0, 3 }, rotation = { -30, 30 }, spin = { -60, 60 },
  sizeOverLife = fx.POP,
})
fx.sparks = kind("Sparks", {
  sprite = "spark", lifetime = { 0.2, 0.4 }, speed = { 10, 18 }, drag = 5, size = { 0.8, 1.4 }, alignToVelocity = true,
  sizeOverLife = fx.SHRINK,
})
fx.sparkles = kind("Sparkles", {
  sprite = "sparkle", lifetime = { 0.35, 0.65 }, speed = { 4, 9 }, drag = 4, size = { 0.5, 1 }, spin = { -120, 120 },
  sizeOverLife = fx.POP,
})
--- Solid things that are thrown up and fall.
fx.debris = kind("Debris", {
  lifetime = { 0.6, 0.9 }, speed = { 8, 15 }, spread = 130, gravity = { 0, -38 }, size = { 0.5, 0.9 },
  rotation = { 0, 360 }, spin = { -500, 500 }, sizeOverLife = { 1, 1, 1, 1, 0 },
})
--- Light things that drift upwards.
fx.motes = kind("Motes", {
  lifetime = { 0.6, 0.9 }, speed = { 1.5, 3.5 }, spread = 50, sway = 0.25, size = { 0.5, 0.9 }, sizeOverLife = fx.POP,
})
fx.flames = kind("Flames", {
  sprite = "flame", lifetime = { 0.3, 0.5 }, speed = { 2, 5 }, spread = 30, size = { 0.9, 1.6 }, sizeOverLife = fx.POP,
})

local function sprite_id(name) return name:find("/") and name or "particles/" .. name end

local NOT_FOR_THE_EMITTER = { name = true, at = true, squash = true, behind = true, sprite = true, sprites = true }

local function layer_object(layer, index, effect)
  local emitter = {
    sortingLayer = layer.behind and "Default" or effect.over or "Foreground",
    sortingOrder = (layer.behind and fx.BEHIND_RACERS or IN_FRONT_OF_WEAPONS) + index + (effect.order or 0),
    sprite = layer.sprite and sprite_id(layer.sprite),
    worldSpace = effect.worldSpace,
  }
  for field, value in pairs(layer) do
    if not NOT_FOR_THE_EMITTER[field] then emitter[field] = value end
  end
  if layer.sprites then
    emitter.sprites = {}
    for i, name in ipairs(layer.sprites) do emitter.sprites[i] = sprite_id(name) end
  end
  return object(layer.name) { position = layer.at or effect.at, scale = { 1, layer.squash or 1 }, ParticleEmitter(emitter) }
end

--- Beside its layers an effect may have `at` and `worldSpace` for all of them, `over = "Overlay"` to show over the
--- screens, `order` to add to their sorting orders, and `with`, a list of further components and objects.
function fx.effect(name)
  return function(effect)
    -- Without an emitter of its own, however idle, the root would keep a short effect out of the pool for two seconds.
    local root = object(name) { ParticleEmitter { duration = 0, lifetime = 0 }, effect.with or {} }
    for index, layer in ipairs(effect) do root[#root + 1] = layer_object(layer, index, effect) end
    return root
  end
end

return fx
