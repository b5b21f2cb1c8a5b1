return require "kit.sprites" "quests"
