local model = include "Prefabs/Inventory/tiger"
model.id = "Pet_Tiger"
return model
