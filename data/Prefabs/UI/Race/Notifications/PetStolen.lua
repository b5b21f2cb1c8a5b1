return require("kit.hud").message("Notification_PetStolen", "icons/status/icon_status_pet_steal", "#ff8a6b")
