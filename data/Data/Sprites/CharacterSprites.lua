return require "kit.sprites" "character"
