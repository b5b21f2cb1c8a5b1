return require "kit.sprites" "league"
