-- Every hero and pet. Each has a model in Prefabs/Inventory/ and a price in served/economy.lua.
return {
  CharactertInventories = {
    "dutch", "farah", "mike", "ari", "izel", "irsa", "cleo", "cro", "imhotep", "bryn", "ragnar", "anubis",
  },
  PetInventories = { "wolf", "tiger", "triceratops", "polar_bear", "sphinx", "black_panther" },
}
