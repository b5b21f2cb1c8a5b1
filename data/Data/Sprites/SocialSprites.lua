return require "kit.sprites" "social"
