local bench = require "kit.bench"
local ui = require "kit.ui"

return bench.scene {
  Test_PlayerRanks { gameBalanceData = "Data/GameBalance", achievementData = "Data/Achievements" },
  keys = { F1 = "OnInit" },
  logIn = true, log = true,
  hint = "F1: show the player's rank and arm the button",
  controls = ui.row {
    x = 0, top = 120,
    ui.input "gameCount" { text = "Races", w = 200 },
    ui.input "finishedPlace" { text = "Place, 1 to 4", w = 200 },
    ui.button "finishBtn" { text = "Finish" },
  },
}
