local ui = require "kit.ui"
local progress = require "kit.progress"

return progress.popup("ProgressQuest", { rewardsPanel = "Rewards", rewardsContainer = "RewardList" }, {
  progress.emblem("Scroll", "ui/icon_quests"),
  ui.label "Text_Description" { look = "gold", font = 38, h = 96 },
  progress.rewards(),
})
