return require "kit.sprites" "backgrounds"
