local start, home = require "start", require "home"

start.to_home()
game("Globals.ENABLE_PROMO_CODES = true")
home.press("Button_Settings", "PromoButton", "PromoCodeDialog/Code")
type_text("welcome")
home.press("Button_Submit")
wait_screen("PromoCodeRewards")
wait(1)
print("belongings: " .. home.belongings())
