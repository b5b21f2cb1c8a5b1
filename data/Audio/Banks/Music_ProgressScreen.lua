return require("kit.sound").music("Music_ProgressScreen", { loop = false })
