return require "kit.sprites" "cards"
