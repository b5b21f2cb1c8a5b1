local start, home = require "start", require "home"

wait_screen("Shop", 60)
start.clear_home()
print("belongings: " .. home.belongings())
