-- The scene Test_Lua runs this again whenever it is saved.
ClearEnemies()
DefineEnemy { name = "Scarab", health = 20, attackPower = 1.5 }
DefineEnemy { name = "Yeti", health = 300, attackPower = 12 }

function LogEnemy(enemy)
  return ("%s: %d health, hits for %.1f"):format(enemy.name, enemy.health, enemy.attackPower)
end

l("The backend is " .. RestAPI.URL)
