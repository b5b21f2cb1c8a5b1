local bench = require "kit.bench"

return bench.scene {
  Test_Lua { console = "Enemies" },
  hint = "Edit and save data/testbench/Assets/Resources/remote-settings.lua",
  controls = bench.console("Enemies", { fill = { 8, 68, 8, 8 } }),
}
