-- Test scenes: one component on a TestBench. See docs/tools.md.
local ui = require "kit.ui"

local bench = {}

--- A canvas that is no screen of the game.
function bench.canvas(children)
  return ui.node "Canvas" { size = { 1280, 720 }, Canvas { sortingOrder = 110 }, CanvasScaler {}, children }
end

--- A line of help along the top.
function bench.hint(text)
  return ui.panel { look = "dark", top = 8, left = 8, right = 8, h = 52, ui.label { text = text, font = 22, fill = { 16, 6 } } }
end

--- For text that is written by code.
function bench.console(name, place)
  place.look = "dark"
  place[1] = ui.label(name) { literal = true, align = "top-left", font = 20, fill = 18 }
  return ui.panel(place)
end

--- A hero's body, blank until it is given a model.
function bench.hero(name, y)
  return object(name) { position = { 0, y or -1.7 }, include "Prefabs/Characters/CharacterAnimation" }
end

--- A race camera that no race steers, and the driver of its background.
function bench.race_camera()
  return {
    object "RaceCamera" { position = { 0, 5.68, -20 }, Camera { priority = 1 }, LevelCamera {} },
    object "Parallax" { LevelParallax {} },
  }
end

--- Level ground at y 0.
function bench.track(from, to)
  return require("kit.segment").segment "Jungle_Track" { ground = { { from, 0 }, { to, 0 } } }
end

--- The first entry is the component under test; the others are objects for the world. Options:
---   hint, controls: a line of help, and widgets      log: shows the log
---   logIn, keys: see TestBench                       race: the race camera, in the jungle
---   at, below: the subject's place and children      camera: fields of the plain camera, and `position`
function bench.scene(p)
  local camera = p.camera or {}
  return object(p[1].component) {
    TestBench { subject = "Subject", logIn = p.logIn, keys = p.keys, console = p.log and "Log", parallax = p.race and "Parallax" },
    p.race and bench.race_camera() or object "Camera" {
      position = camera.position, Camera { backgroundColor = "#14464a", orthographicSize = camera.size },
    },
    object "Subject" { active = false, position = p.at, p[1], p.below or false },
    { table.unpack(p, 2) },
    bench.canvas {
      p.hint and bench.hint(p.hint) or false,
      p.log and bench.console("Log", { left = 8, right = 8, bottom = 8, h = 460 }) or false,
      p.controls or false,
    },
  }
end

return bench
