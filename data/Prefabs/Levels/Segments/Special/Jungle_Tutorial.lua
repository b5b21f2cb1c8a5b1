-- The first race. Each lesson is told, then tried on ground that forgives.
local s = require "kit.segment"
local stages = require "kit.segment.stages"

return s.segment "Jungle_Tutorial" {
  ground = {
    { -40, 0 }, { 48, 0 }, { 48, 3 }, { 104, 3 }, { 104, 12 }, { 136, 12 }, { 156, 6 }, { 216, 6 }, { 230, 9 }, { 246, 9 },
    { 262, 4 }, { 560, 4 }, { 560, 20 }, { 580, 20 },
  },
  camera_from = 4,
  s.follow(0, true),
  s.dialog(14, "tutorial_welcome"),

  s.dialog(32, "tutorial_jump"), s.sign(41), s.jump(41),
  s.waterfall(66, 8),
  s.dialog(84, "tutorial_double_jump"), s.sign(93), s.jump(93, { double = 0.42 }),

  s.action(124, "SHOW_STAR_BAR"), s.dialog(128, "tutorial_stars"), s.stars(134, 14),
  s.action(174, "TUTORIAL_ADD_STARS"), s.dialog(192, "tutorial_pet", "TUTORIAL_USE_PET"),
  s.landmark(204, "large_ruin"), s.stars(222, 10), s.waterfall(280, 9), s.boost(296), s.stars(304, 8),

  s.action(380, "TUTORIAL_ADD_BOT"),
  s.action(408, "SHOW_WEAPON_BUTTON"), s.dialog(412, "tutorial_weapon"),
  s.orb(424, { weapon = "skill_homing_arrow", height = 20 }),
  s.dialog(440, "tutorial_shoot", "TUTORIAL_SHOOT_BOT"),

  s.action(490, "DISABLE_JUMPS"), s.torches(502, 512, 528), stages.portal(520), s.action(521.5, "FINISH_TELEPORT"),
  children = { object "StartLocation" { position = { 0, 0.1 } } },
}
