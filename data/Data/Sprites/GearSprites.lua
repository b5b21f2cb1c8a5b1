return require "kit.sprites" "gear"
