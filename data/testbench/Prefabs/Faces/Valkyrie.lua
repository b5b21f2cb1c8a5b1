local model = include "Prefabs/Faces/bryn"
model.id = "Valkyrie"
return model
