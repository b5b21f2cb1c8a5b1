local bench = require "kit.bench"
local ui = require "kit.ui"

return bench.scene {
  Test_Economy { diamondsText = "Text_Diamonds" },
  keys = { F1 = "GiveDiamonds", F2 = "BuyPotion" },
  log = true,
  hint = "F1: give 10 diamonds    F2: buy a potion for 15",
  controls = ui.currency "Diamonds" { icon = "ui/icon_diamond", text = "0", top = 130 },
}
