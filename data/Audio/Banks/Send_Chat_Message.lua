return require("kit.sound").flat("Send_Chat_Message")
