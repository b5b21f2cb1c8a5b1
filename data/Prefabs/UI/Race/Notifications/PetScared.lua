return require("kit.hud").message("Notification_PetScared", "icons/status/icon_status_pet_scare", "#ffb347")
