local model = include "Prefabs/Faces/dutch"
model.id = "Adventurer"
return model
