return require "kit.sprites" "achievements"
