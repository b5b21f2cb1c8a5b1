return require("kit.ui").button "PromotionPreviewItem" { look = "buy" }
