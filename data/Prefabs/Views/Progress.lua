local ui = require "kit.ui"
local progress = require "kit.progress"

local view = { rewardsPanel = "Rewards", rewardsContainer = "RewardList", cupIcon = "Cup", leagueIcon = "League" }

local emblem = progress.emblem("Cup", "ui/icon_trophy")
table.insert(emblem, ui.icon "League" { sprite = "ui/icon_leaderboard", size = 150 })

return progress.popup("Progress", view, {
  emblem,
  ui.label "Text_Description" { look = "gold", font = 76, h = 96, wrap = false },
  progress.rewards(),
})
