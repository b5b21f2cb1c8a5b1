return require("kit.sound").flat("New_Chat_Message")
