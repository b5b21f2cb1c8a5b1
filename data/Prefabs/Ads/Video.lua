return require("kit.house_ads").timed("AdVideo", {
  seconds = 5, world = "egypt", heroes = { "cleo", "anubis", "imhotep", "farah" },
  slogan = "house_ad_heroes", hint = "house_ad_keep_watching",
})
