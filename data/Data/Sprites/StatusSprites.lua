return require "kit.sprites" "status"
