return require "kit.sprites" "chat"
