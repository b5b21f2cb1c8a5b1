local ui = require "kit.ui"
local progress = require "kit.progress"

return progress.popup("AchievementUnlocked", { rewardsPanel = "Rewards", rewardsContainer = "RewardList" }, {
  progress.emblem("Medal", "ui/icon_trophy"),
  ui.label "Text_Description" { look = "gold", font = 54, h = 80, wrap = false },
  progress.rewards(),
})
