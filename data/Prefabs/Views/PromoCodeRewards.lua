local ui = require "kit.ui"
local progress = require "kit.progress"

return progress.popup("PromoCodeRewards", { rewardsPanel = "Rewards", rewardsContainer = "RewardList" }, {
  progress.emblem("Gift", "ui/icon_gift"),
  ui.label "Text_Description" { look = "gold", font = 64, h = 90, wrap = false, literal = true },
  progress.rewards(520),
}, 150)
