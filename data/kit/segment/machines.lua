-- Level objects that move or switch by themselves.
local hazards = require "kit.segment.hazards"
local jumps = require "kit.segment.jumps"
local look = require "kit.segment.look"

local machines = { items = {} }
local items = machines.items

-- Options: by (how far), move (the direction), speed or seconds, phase (0 to 2).
local function patrol(options, by)
  return MovingPlatform {
    type = options.move or "VERTICAL", moveOffset = options.by or by, speed = options.speed, startOffset = options.phase,
    UseCustomTime = options.seconds ~= nil, CustomTime = options.seconds,
  }
end

-- Notices every racer who passes, however high.
local function sensor()
  return BoxCollider { isTrigger = true, center = { 0, 10 }, size = { 3, 20 } }
end

-- The deadly part of an object that stands at x, y.
local function deadly_part(site, name, x, y, fields)
  local part = hazards.volume(site, name, x, y, fields)
  part.position = nil
  return part
end

--- A moving platform, 8 wide. Besides the options of `patrol`: energy (it throws back whoever hits it from below).
function items.platform(x, y, options)
  return function(site)
    site:add("Obstacles", object(options.energy and "PlatformEnergy" or "Platform") {
      position = { x, y }, scale = 4 / 3, tag = "LevelGround", layer = "Ground",
      look.sprite(options.energy and "objects/platform_energy" or site:art "platform", "prop"),
      BoxCollider { center = { 0, -0.3 }, size = { 6, 0.6 } },
      patrol(options, 2),
    })
  end
end

--- A spiked column that stamps on the road from under a roof. Racers cannot brake, so its sides only hold them up.
function items.crusher(x, options)
  return function(site)
    local y = site:surface(x) + 7.5
    local tips = deadly_part(site, "Tips", x, y - 0.1, { width = 1.2, height = 0.5 })
    tips.position = { 0, -0.1 }
    site:add("Obstacles", object "Crusher" {
      position = { x, y }, layer = "Ground",
      look.sprite("objects/Column_Spikes_Egypt", "sunken"),
      BoxCollider { center = { 0, 4 }, size = { 3, 8 } },
      patrol(options, -7.2),
      tips,
    })
  end
end

--- A spinning spiked log that patrols from `up` above the surface.
function items.saw(x, up, options)
  return function(site)
    local y = site:surface(x) + up
    local reach = options.move == "HORIZONTAL" and options.by or 0
    site:add("Obstacles", object "Saw" {
      position = { x, y }, layer = "Obstacles",
      object "Picture" { position = { 0, 1.4 }, look.sprite("objects/lever_spiked_log", "obstacle"), look.spin(-5) },
      site:deadly({ x, y }, x - 2, x + reach + 2, { width = 2.8, height = 2.8 }),
      patrol(options, 6),
    })
  end
end

--- A burner that the leader lights for everyone behind.
function items.fire(x)
  return function(site)
    local y = site:surface(x)
    local flames = deadly_part(site, "Flames", x, y, { width = 2.6, height = 3.8, DamageType = "WEAPON_FIRE" })
    table.insert(flames, object "Picture" {
      position = { 0, 0.6 }, look.sprite("objects/fire_jet", "prop"), look.sway("Scale", { 0.9, 1.1, 1 }, 0.12),
    })
    site:add("Obstacles", object "FireTrap" {
      position = { x, y },
      look.sprite("objects/fire_trap", "obstacle"), sensor(),
      FireTrap { triggerDelay = 1, killBox = "Flames", sparksParticle = "Sparks" },
      flames,
      object "Sparks" {
        position = { 0, 0.7 },
        ParticleEmitter {
          sprite = "particles/spark", sortingOrder = look.order("obstacle", 1), loop = true, rate = 36, area = { 2.4, 0 },
          spread = 40, speed = { 5, 11 }, gravity = { 0, -12 }, lifetime = { 0.3, 0.7 }, size = { 0.4, 0.8 },
          alignToVelocity = true, colorOverLife = { "#fff4b0", "#ff9020", "#ff301000" },
        },
      },
    })
    jumps.over(site, x)
  end
end

--- A stack of ice blocks: a wall to all but a juggernaut.
function items.ice(x, count, options)
  return function(site)
    site:keep_clear(x - 2, x + 2)
    for level = 0, (count or 1) - 1 do
      site:add("Obstacles", object "IceBlock" {
        position = { x, site:surface(x) + 3 * level - 0.1 },
        look.sprite("objects/ice_block", "obstacle"),
        BoxCollider { isTrigger = true, center = { 0, 1.5 }, size = { 5, 3.6 } },
        IceBlock {},
        object "Solid" { tag = "LevelGround", layer = "Ground", BoxCollider { center = { 0, 1.5 }, size = { 3, 3 } } },
      })
    end
    jumps.over(site, x, options)
  end
end

--- A sarcophagus: every racer who passes opens it for the next, or shuts it.
function items.sarcophagus(x, options)
  return function(site)
    local y = site:surface(x)
    site:add("Obstacles", object "Sarcophagus" {
      position = { x, y }, sensor(),
      Sarcophagus {
        openCloseAfterTime = 0.6, openGO = "Open", closedGO = "Closed", obstacleTrigger = "Mummy", obstacleCollider = "Mummy",
      },
      object "Closed" { look.sprite("objects/sarcophagus_closed", "prop") },
      object "Open" { active = false, look.sprite("objects/sarcophagus_open", "obstacle") },
      deadly_part(site, "Mummy", x, y, { width = 2.3, height = 3.8 }),
    })
    jumps.over(site, x, options)
  end
end

--- A geyser that freezes. `pause` is the time between eruptions.
function items.geyser(x, pause)
  return function(site)
    site:keep_clear(x - 2.5, x + 2.5)
    site:add("Obstacles", object "Geyser" {
      position = { x, site:surface(x) },
      look.sprite("objects/geyser", "obstacle"),
      BoxCollider { isTrigger = true, center = { 0, 2.75 }, size = { 2, 5.5 } },
      Geiser { TriggerTime = pause },
    })
    jumps.over(site, x, { chance = 0.7 })
  end
end

local function scarab(x, seconds)
  local function frame(number, shown)
    return { active = { { 0, shown }, { 0.5, not shown } } }, object("Step" .. number) {
      look.sprite("objects/scarab_" .. number, "obstacle"),
    }
  end
  local first_track, first = frame(1, true)
  local second_track, second = frame(2, false)
  local walk = { seconds = seconds, loop = true, bones = { Step1 = first_track, Step2 = second_track } }
  return object "Scarab" {
    position = { x, 0 }, first, second, Animator { controller = { states = { walk = { clip = walk } } } },
  }
end

--- A swarm that comes out of its mound at x and runs at the racers for `distance`, over level ground.
function items.scarabs(x, distance, pause)
  return function(site)
    local y = site:surface(x)
    site:add("Obstacles", object "Scarabs" {
      position = { x, y },
      look.sprite("objects/scarab_mound", "prop"),
      Scarabs {
        moveTransform = "Swarm", spriteContainer = "Beetles", m_endPosition = { -distance, 0 }, moveTime = distance / 4,
        spawnTime = 1, waitTime = pause or 0.5,
      },
      object "Burrow" { position = { -distance, 0 }, look.sprite("objects/scarab_mound", "prop") },
      object "Swarm" {
        object "Beetles" {
          layer = "Obstacles",
          site:deadly({ x, y }, x - distance - 2, x + 2, { width = 4.2, height = 1.1 }),
          scarab(-1.5, 0.2), scarab(0, 0.24), scarab(1.5, 0.18),
        },
      },
    })
    jumps.over(site, x - distance / 2)
  end
end

return machines
