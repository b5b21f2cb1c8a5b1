#include "game/race/RaceArt.h"

#include "engine/app/Loop.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/core/Helpers.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Themes.h"
#include "game/shell/views/LoadingScreen.h"

namespace Trevalon {
namespace {

/// Pictures of a world that a race shows only at its start and its end, each on a page of its own: kept all race,
/// their pages would stay on the graphics card for a minute undrawn. The portal's leaves once it is behind.
constexpr std::string_view kPortal = "portal";
constexpr std::string_view kFinishLine = "finish_line";
/// About five seconds ahead at a racer's speed, the finish line's page is read in the background and then kept,
/// well before the camera shows it.
constexpr float kFinishLineAheadUnits = 75;

/// The logo that the curtain over a race's start shows until the countdown.
constexpr std::string_view kCurtainSet = "logo";

/// The emblems, medals and currencies of the popups that celebrate a race's progress.
constexpr std::string_view kCelebrationsSet = "celebrations";

/// The finish line's page while the race has yet to keep it.
Texture* finishLinePage = nullptr;

/// A level without a finish line, such as the tutorial's, never shows it.
void KeepFinishLineWhenNear() {
    if (!finishLinePage || !RaceWorld::FinishLine || !RaceWorld::LocalPlayer) return;
    if (RaceWorld::FinishLine->Position().x - RaceWorld::LocalPlayer->GetTransform()->Position().x >
        kFinishLineAheadUnits) {
        return;
    }
    finishLinePage->ReadAhead();
    if (!finishLinePage->IsReadyToUpload()) return;
    std::exchange(finishLinePage, nullptr)->Keep();
}

const LoopHook finishLineHook(Phase::Late, &KeepFinishLineWhenNear);

std::string WorldName(LevelTheme theme) { return Helpers::ToLower(Themes::GetThemeName(theme)); }

/// The pages that a set gathered from the world's folder, such as the lobby's picture of it, are for other screens.
void PreloadWorld(LevelTheme theme) {
    for (const Sprite* sprite : Sprite::InFolder("worlds/" + WorldName(theme))) {
        const std::string name = sprite->Name();
        if (name == kFinishLine) {
            finishLinePage = sprite->page;
        } else if (name != kPortal && sprite->set.empty()) {
            sprite->page->Keep();
        }
    }
}

} // namespace

void PreloadRaceArt(LevelTheme theme) {
    if (Window::IsHeadless()) return;
    // The curtain stays up over the race's first frames: freed with the screen before's pages, its logo's page would be
    // read again at once, and at first at the size of its file.
    if (LoadingScreen::IsVisible) Sprite::PreloadSet(kCurtainSet);
    // The screen before goes first; its pages would otherwise stay beside the race's for seconds.
    Texture::ReleaseUnkept();
    GlyphAtlas::StartAfresh();
    for (const char* folder : {"weapons", "particles"}) Sprite::Preload(folder);
    // A level's objects come on screen at any moment, and large. Those that only one world's levels show are on pages
    // of that world's own.
    Sprite::Preload("objects", Sprite::Shown::LargeAtAnyMoment);
    Sprite::PreloadSet("objects_" + WorldName(theme), Sprite::Shown::LargeAtAnyMoment);
    // Of the menus' folders the race draws a handful of pictures, which the bake puts on pages of their own.
    Sprite::PreloadSet("race");
    Sprite::PreloadSet("race_icons");
    Sprite::PreloadSet("race_and_menus");
    Sprite::PreloadSet("small_in_race", Sprite::Shown::Small);
    PreloadWorld(theme);
    // The race's camera shows its racers and their pets below half the size they are drawn at.
    for (const auto& [id, racer] : RaceWorld::Characters) {
        if (!racer) continue;
        Sprite::Preload("heroes/" + racer->InventoryID(), Sprite::Shown::Small);
        Sprite::Preload("pets/" + racer->Pet->petID, Sprite::Shown::Small);
    }
}

void ReleaseCurtainArt() { Sprite::UnloadSet(kCurtainSet); }

void ReadAheadResultsArt() {
    // Read ahead and never drawn, as when no popup follows, the page goes with the race's others as it ends.
    if (!Window::IsHeadless()) Sprite::ReadAheadSet(kCelebrationsSet);
}

void ReleaseRaceArt() {
    finishLinePage = nullptr;
    // Read ahead for a countdown that may never have been shown.
    Sprite::UnloadSet("countdown");
    Texture::KeepNone();
    Texture::ReleaseUnkept();
    GlyphAtlas::StartAfresh();
}

} // namespace Trevalon
