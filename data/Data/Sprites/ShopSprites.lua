return require "kit.sprites" "shop"
