-- Every skill of the game. This file holds the phrases that skills are written in; the files in skills/ follow it in
-- the order of their names and see its locals. docs/skills.md explains the rules behind them.
--
-- For scale: a racer is 3 units tall and runs 15.5 units a second, and the screen shows about 27 units.

SKILLS_VERSION = "1" -- The server replaces this with a digest of the whole script.

--- Defines a skill: write `skill`, its id in quotes, and its table.
local function skill(id)
  return function(definition)
    definition.ID = id
    export(definition)
  end
end

--- A skill that is cast at the start and stays for the whole race. A card and a piece of gear that bring the same one
--- do not add up.
local function passive(id)
  return function(definition)
    definition.CastLimit = 1
    skill(id)(definition)
  end
end

--- For a passive that reaches out to rivals: it rests while its racer is a wisp and after the finish.
local OUT_OF_THE_RACE = { MODIFIER_DEAD, MODIFIER_NOT_TARGETABLE }

--- Rivals that no blast, cloud or spell can reach.
local OUT_OF_REACH = { MODIFIER_DEAD, MODIFIER_INVINCIBLE, MODIFIER_INVISIBLE }

--- The height of a racer's middle, as the offset of an area.
local CHEST = { 0, 1.4 }

-- Events ---------------------------------------------------------------------------------------------------------------

--- An event about the caster, from a list that every client runs.
local function emit(event) return { Behaviour = EMIT, Type = event } end

--- An event about the projectile, from its OnCast or OnDeactivate.
local function emit_for_projectile(event) return { Behaviour = EMIT, Type = event, Target = TARGET_PRODUCT } end

--- An event from a list that only one client runs, such as OnTarget. It is sent to the others.
local function announce(event, about) return { Behaviour = EMIT, Type = event, Target = about, IsExplicit = true } end

--- Lets one skill tell the other skills of the same racer what has happened. A signal is a skill that does nothing.
local function signal(name)
  skill(name) { LocalOnly = true, Expire = 0.1 }
  return { Behaviour = CAST, Skill = name }
end

--- Answers a signal, or any skill that is cast on the racer.
local function hears(id, answer) return { Behaviour = FILTER, BehaviourID = id, FilterChance = 100, OnFilter = answer } end

-- Effects --------------------------------------------------------------------------------------------------------------

local function cast(id) return { Behaviour = CAST, Skill = id } end

--- Casts a skill on the target, as if it were the target's own.
local function inflict(id) return { Behaviour = CAST, Skill = id, CastAsTarget = true } end

--- Ends its parent; write it first in its list. Unlike Expire it is not lengthened by the racer's own bonuses, so it
--- suits afflictions. Each tap of the player takes `per_tap` seconds off.
local function lasts(seconds, per_tap)
  return { Behaviour = EXPIRE, Duration = seconds, TapToExpire = per_tap, KillParent = true }
end

--- Holds one tag or a list of them, with an event at the start and one at the end if given.
local function status(tags, started, ended)
  local entry = type(tags) == "table" and { table.unpack(tags) } or { tags }
  entry.Behaviour = ADD_MODIFIER
  entry.OnCast = started and { emit(started) }
  entry.OnDeactivate = ended and { emit(ended) }
  return entry
end

local function speed(factor) return { Behaviour = SPEED, Multiplier = factor } end

local function kill(weapon) return { Behaviour = DAMAGE, Weapon = weapon, RespawnTime = 1.4 } end

--- Defines a burst of speed, and gives its id.
local function burst(id, factor, seconds, event)
  skill(id) {
    Reset = true,
    Expire = seconds,
    OnCast = { speed(factor), { Behaviour = TRAIL }, event and emit(event) },
  }
  return id
end
