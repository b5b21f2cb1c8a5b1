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
    for (const char* folder : {"objects", "weapons", "particles"}) Sprite::Preload(folder);
    // Of the menus' folders the race draws a handful of pictures, which the bake puts on pages of their own.
    Sprite::PreloadSet("race");
    Sprite::PreloadSet("race_and_menus");
    Sprite::Preload("worlds/" + Helpers::ToLower(Themes::GetThemeName(theme)));
    // The race's camera shows its racers and their pets below half the size they are drawn at.
    for (const auto& [id, racer] : RaceWorld::Characters) {
        if (!racer) continue;
        Sprite::Preload("heroes/" + racer->InventoryID(), Sprite::Shown::Small);
        Sprite::Preload("pets/" + racer->Pet->petID, Sprite::Shown::Small);
    }
}

void ReleaseRaceArt() {
    Texture::KeepNone();
    Texture::ReleaseUnkept();
}

} // namespace Trevalon
