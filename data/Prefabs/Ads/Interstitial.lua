return require("kit.house_ads").timed("AdInterstitial", {
  seconds = 3, world = "snow", heroes = { "bryn", "ragnar", "cro", "dutch" }, slogan = "house_ad_friends",
})
