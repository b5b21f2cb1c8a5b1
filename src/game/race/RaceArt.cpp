#include "game/race/RaceArt.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/core/Helpers.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Themes.h"

namespace Trevalon {

void PreloadRaceArt(LevelTheme theme) {
    if (Window::IsHeadless()) return;
    // The screen before goes first; its pages would otherwise stay beside the race's for seconds.
    Texture::ReleaseUnkept();
    for (const char* folder : {"objects", "weapons", "particles", "ui", "icons/skills", "icons/status", "icons/inline"})
        Sprite::Preload(folder);
    // The race's camera shows its racers, and the HUD their portraits, below half the size they are drawn at.
    Sprite::Preload("icons/character", Sprite::Shown::Small);
    Sprite::Preload("worlds/" + Helpers::ToLower(Themes::GetThemeName(theme)));
    for (const auto& [id, racer] : RaceWorld::Characters) {
        if (!racer) continue;
        Sprite::Preload("heroes/" + racer->InventoryID(), Sprite::Shown::Small);
        Sprite::Preload("pets/" + racer->Pet->petID);
    }
}

void ReleaseRaceArt() {
    Texture::KeepNone();
    Texture::ReleaseUnkept();
}

} // namespace Trevalon
