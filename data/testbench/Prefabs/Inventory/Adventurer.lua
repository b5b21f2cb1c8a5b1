local model = include "Prefabs/Inventory/dutch"
model.id = "Adventurer"
return model
