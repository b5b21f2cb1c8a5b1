return require "kit.sprites" "tutorial"
