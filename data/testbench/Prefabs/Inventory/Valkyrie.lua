local model = include "Prefabs/Inventory/bryn"
model.id = "Valkyrie"
return model
