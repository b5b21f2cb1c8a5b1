-- The records of the scene LuaFrameworkDemo.
defineBuiltInTypesObject {
  myBool = true, myInt = 42, myFloat = 1.5, myString = "Trevalon", myByte = 200, myDecimal = 19.99,
  myIntArray = { 1, 2, 3 },
  myDictionaryListArray = { laps = { { 1, 2 }, { 3 } } },
}

defineEngineTypesObject {
  myColor = { 1, 0.5, 0, 1 }, myColor32 = { 255, 128, 0, 255 }, myRect = { 0, 0, 16, 9 },
  myVector2 = { 1, 2 }, myVector3 = { 1, 2, 3 }, myVector4 = { 1, 2, 3, 4 },
  myVector3Array = { { 0, 7, 0 } },
  myColorList = { { 0, 0, 1, 1 } },
  myRectDictionary = { podium = { 40, 0, 6, 3 } },
}

defineEnemies {
  dragon = {
    health = 500, flying = true,
    attacks = { fire = { power = 80, cooldown = 4.5 }, bite = { power = 25, cooldown = 1 } },
  },
}
