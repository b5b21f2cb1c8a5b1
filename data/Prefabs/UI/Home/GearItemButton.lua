return require("kit.home").gearSlot("GearItemButton", true)
