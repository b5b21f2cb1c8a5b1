return require "kit.sprites" "skills"
