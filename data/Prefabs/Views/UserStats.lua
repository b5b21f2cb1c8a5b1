local ui = require "kit.ui"
local profile = require "kit.profile"

return ui.popup "UserStats" {
  order = 120, w = 980, spacing = 10,
  ui.title "Text_Header" { term = "stats_header", look = "blue" },
  ui.row {
    h = 294,
    ui.column {
      w = 420, spacing = 10,
      profile.fact { sprite = "ui/icon_stats", caption = "Text_KDRatio_Label", term = "stats_kdratio", value = "Text_KDRatio" },
      profile.fact { sprite = "ui/icon_challenge", caption = "Text_Kills_Label", term = "stats_kills", value = "Text_Kills" },
      profile.fact {
        sprite = "ui/icon_skull", caption = "Text_DeathByWeapon_Label", term = "stats_death_weapon", value = "Text_DeathWeapon",
      },
      profile.fact {
        sprite = "ui/icon_warning", caption = "Text_DeathByObstacle_Label", term = "stats_death_obstacle", value = "Text_DeathObstacle",
      },
    },
    profile.places(456),
  },
  ui.label "Text_ComingSoon" { term = "coming_soon", look = "faint", font = 22, h = 30 },
}
