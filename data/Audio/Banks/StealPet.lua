return require("kit.sound").flat("StealPet")
