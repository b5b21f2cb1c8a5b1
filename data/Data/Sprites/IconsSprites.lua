return require "kit.sprites" "icons"
