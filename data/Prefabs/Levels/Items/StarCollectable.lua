local look = require "kit.segment.look"

return object "StarCollectable" {
  object "Picture" { position = { 0, 1 }, scale = 0.85, look.sprite("objects/star", "pickup") },
}
