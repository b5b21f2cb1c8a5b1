/*
 * Checks which texture pages a race keeps on the graphics card, and when it gives them up. The
 * tests preload a world's art, in most cases free whatever no one keeps, and then ask the pages of
 * single sprites whether they are uploaded. What a race can show is gathered from the shipped
 * level data and prefabs, so new content is covered without a change here. The art is shared
 * state, so a test that preloads a race ends by releasing it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <thread>

#include "engine/app/Files.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/scene/Template.h"
#include "game/core/pools/AssetPoolItem.h"
#include "game/level/LevelSegmentList.h"
#include "game/race/RaceArt.h"
#include "game/shell/views/LoadingScreen.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using engine::Assets;
using engine::Bitmap;
using engine::Files;
using engine::ParticleEmitter;
using engine::Search;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Template;
using engine::Texture;
using engine::Window;
using enum LevelTheme;

// The name is also the folder of the world's scenery, so it has to match the data's spelling.
struct World {
    LevelTheme theme;
    const char* name;
};
constexpr World kWorlds[] = {{JUNGLE, "Jungle"}, {EGYPT, "Egypt"}, {SNOW, "Snow"}};

// Takes in inactive objects too, as a race may switch them on later. Renderers and emitters
// without a sprite add null, which the caller removes. A failed assertion marks the test as failed
// but returns only from this helper.
void AddPictures(const Template& prefab, std::set<const Sprite*>& pictures) {
    ASSERT_TRUE(prefab);
    for (const auto& renderer : prefab.Root()->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        pictures.insert(renderer->sprite);
    }
    for (const auto& emitter : prefab.Root()->GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive)) {
        pictures.insert(emitter->sprite);
        pictures.insert(emitter->sprites.begin(), emitter->sprites.end());
    }
}

/// What a race in that world can show, read from the data: its segments, its scenery, and the pooled objects that a
/// race makes, which skills, weapons and pick-ups show in any world.
std::set<const Sprite*> PicturesOfRaces(const World& world) {
    std::set<const Sprite*> pictures;
    const auto catalogue = Assets::Load<LevelSegmentList>("Data/LevelSegmentList");
    for (const auto* list : {&catalogue->m_segments, &catalogue->m_specialSegments}) {
        for (const auto& segment : *list) {
            if (segment.theme == world.theme) AddPictures(Template::Load(segment.prefabPath), pictures);
        }
    }
    // The tutorial's race is in the jungle too.
    if (world.theme == JUNGLE) AddPictures(Template::Load("Prefabs/Levels/Segments/Special/Jungle_Tutorial"), pictures);
    for (const auto& path : Assets::List(std::string("Prefabs/Levels/Scenery/") + world.name)) {
        AddPictures(Template::Load(path), pictures);
    }
    for (const auto& item : Assets::Load<AssetPoolMap>("Data/AssetPoolMap")->data) {
        if (item->category == AssetPoolItemCategory::GAME) AddPictures(Template::Load(item->resourcePath), pictures);
    }
    // Has to come before the next step, which reads each picture's id.
    pictures.erase(nullptr);
    // The rigs show a stand-in hero and pet until they are dressed as the racers, whose pictures the race keeps.
    std::erase_if(pictures, [](const Sprite* picture) {
        return picture->id.starts_with("heroes/") || picture->id.starts_with("pets/");
    });
    return pictures;
}

// A picture counts as kept at either size, since a race may hold the half copy of a page in place
// of the whole one.
bool IsOnAKeptPage(const Sprite* picture) { return picture->page->IsUploaded() || picture->halfPage->IsUploaded(); }

// Gives each test a window to upload to, and a small texture page of its own, whose file is
// written before the test body runs.
class RaceArt : public ::testing::Test {
protected:
    void SetUp() override {
        window.emplace();
        ASSERT_TRUE(Window::Target());
        Bitmap(64, 32, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "race.png");
    }
    void TearDown() override {
        // Released while the window still exists. Left to its destructor, the page would go only
        // after the window is gone.
        page.Release();
        window.reset();
    }

    std::optional<support::DeviceWindow> window;
    Texture page{Files::DataFolder() / "race.png", {64, 32}, false};
};

TEST_F(RaceArt, ARacesPagesLeaveTheGraphicsCardAsItEnds) {
    page.Keep();
    // Frees pages that were not drawn, except kept ones. No test here draws its pages, so whatever
    // is still uploaded afterwards was kept on purpose.
    Texture::ReleaseUndrawn();
    ASSERT_TRUE(page.IsUploaded());

    ReleaseRaceArt();
    EXPECT_FALSE(page.IsUploaded()) << "the next screen's pages would be read beside it";
}

TEST_F(RaceArt, ARaceKeepsOnlyTheHalfCopiesOfWhatItShowsSmallFromTheMenusPages) {
    // The shipped atlas: the map's portraits and the pause button's icon, beside the star bar's star.
    const Sprite* portrait = Sprite::Get("icons/character/icon_character_dutch");
    const Sprite* pause = Sprite::Get("ui/icon_settings");
    const Sprite* star = Sprite::Get("ui/icon_star");
    ASSERT_TRUE(portrait && pause && star);
    PreloadRaceArt(LevelTheme::JUNGLE);
    Texture::ReleaseUndrawn();
    // For both, the half copy must be on the card and the whole page must not. The star is the
    // opposite case, shown at its full size.
    for (const Sprite* small : {portrait, pause}) {
        EXPECT_TRUE(small->halfPage->IsUploaded()) << small->id;
        EXPECT_FALSE(small->page->IsUploaded()) << small->id;
    }
    EXPECT_TRUE(star->page->IsUploaded()) << "the menus' widgets that a race shows at their size stay whole";
    ReleaseRaceArt();
}

TEST_F(RaceArt, EveryPictureThatARacesLevelsOrEffectsCanShowIsOnAPageItKeeps) {
    for (const World& world : kWorlds) {
        const auto pictures = PicturesOfRaces(world);
        // Guards against a wrong path or empty data, with which the loop below would pass without
        // checking anything.
        ASSERT_GT(pictures.size(), 50u) << world.name;
        PreloadRaceArt(world.theme);
        Texture::ReleaseUndrawn();
        for (const Sprite* picture : pictures) {
            // The race reads these two at their own times.
            if (picture->Name() == "portal" || picture->Name() == "finish_line") continue;
            EXPECT_TRUE(IsOnAKeptPage(picture))
                << world.name << ": " << picture->id << " would be read when first shown";
        }
        ReleaseRaceArt();
    }
}

// First collects, for each picture, the worlds that can show it, then preloads each world in turn.
// A picture seen in Egypt alone must be off the card in the jungle and in the snow. One seen in
// two or three worlds is not checked.
TEST_F(RaceArt, ARaceKeepsNoPageForWhatOnlyAnotherWorldShows) {
    // Objects that two worlds show share the page of those that all show.
    std::map<const Sprite*, std::set<LevelTheme>> shownIn;
    for (const World& world : kWorlds) {
        for (const Sprite* picture : PicturesOfRaces(world)) shownIn[picture].insert(world.theme);
    }
    for (const World& world : kWorlds) {
        PreloadRaceArt(world.theme);
        Texture::ReleaseUndrawn();
        for (const auto& [picture, worlds] : shownIn) {
            // Exactly one world shows it, and that is not the one just loaded.
            if (worlds.size() == 1 && !worlds.contains(world.theme)) {
                EXPECT_FALSE(IsOnAKeptPage(picture)) << world.name << " keeps the page of " << picture->id;
            }
        }
        ReleaseRaceArt();
    }
}

TEST_F(RaceArt, TheCountdownsNumbersAreOnAPageThatTheRaceDoesNotKeep) {
    PreloadRaceArt(SNOW);
    Texture::ReleaseUndrawn();
    for (const char* id : {"ui/countdown_3", "ui/countdown_go"}) {
        const Sprite* number = Sprite::Get(id);
        ASSERT_TRUE(number);
        EXPECT_FALSE(IsOnAKeptPage(number)) << id << " would stay on the graphics card all race";
    }
    // Shows that the preload did keep the HUD's art, so the negative checks above do not pass
    // merely because nothing was loaded.
    EXPECT_TRUE(IsOnAKeptPage(Sprite::Get("ui/hud_pet_button")));
    ReleaseRaceArt();
}

// Goes through the atlas's sprites and, for those on the same page as the logo or a speaker,
// requires an id with the given prefix. A speaker may therefore share a page with other tutorial
// icons, but not with the menus' ones.
TEST_F(RaceArt, TheCurtainsLogoAndTheTutorialsSpeakersBringNoOtherPicturesPagesWithThem) {
    // The curtain over a race's start shows the logo, and the tutorial's dialogs their speakers, large: on pages shared
    // with the first screens or the menus' icons, each would bring up to 8.7 MB of other pictures to the race.
    const struct {
        const char* picture;
        const char* pageOnlyFor;
    } cases[] = {{"ui/logo", "ui/logo"},
                 {"icons/tutorial/icon_character_dutch", "icons/tutorial/"},
                 {"icons/tutorial/icon_character_izel", "icons/tutorial/"}};
    const auto everyPicture = Sprite::InFolder("");
    for (const auto& c : cases) {
        const Sprite* picture = Sprite::Get(c.picture);
        ASSERT_TRUE(picture) << c.picture;
        for (const Sprite* other : everyPicture) {
            // Pages are compared by address, so two sprites share a page exactly when they point
            // to the same one.
            if (other->page != picture->page) continue;
            EXPECT_TRUE(other->id.starts_with(c.pageOnlyFor)) << other->id << " shares the page of " << c.picture;
        }
    }
}

TEST_F(RaceArt, TheCurtainsLogoStaysOnTheCardUntilTheCurtainLifts) {
    const Sprite* logo = Sprite::Get("ui/logo");
    ASSERT_TRUE(logo);
    // Uploaded by hand, as if the curtain had already drawn it.
    logo->page->Upload();
    // Set before the preload, which must leave the logo alone while the curtain is up.
    LoadingScreen::IsVisible = true;
    PreloadRaceArt(SNOW);
    EXPECT_TRUE(logo->page->IsUploaded()) << "freed, and read again for the next frame";
    // Clearing the flag comes first, then the release that takes the logo off the card.
    LoadingScreen::IsVisible = false;
    ReleaseCurtainArt();
    EXPECT_FALSE(logo->page->IsUploaded());

    logo->page->Upload();
    // The same preload with the curtain down must free the logo by itself, without
    // ReleaseCurtainArt.
    PreloadRaceArt(SNOW);
    EXPECT_FALSE(logo->page->IsUploaded()) << "kept for a race that starts without the curtain, such as the tutorial";
    ReleaseRaceArt();
}

TEST_F(RaceArt, ALevelWithoutAFinishLineNeverReadsItsPage) {
    // The tutorial's level ends at a portal.
    const Sprite* finishLine = Sprite::Get("worlds/jungle/finish_line");
    ASSERT_TRUE(finishLine);
    PreloadRaceArt(JUNGLE);
    // Gives a read in the background up to 100 frames, at least a second, to show itself. The loop
    // ends early if the page does get read, and the checks below then fail.
    for (int frame = 0; frame < 100 && !finishLine->page->IsReadyToUpload(); ++frame) {
        support::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(finishLine->page->IsReadyToUpload());
    EXPECT_FALSE(finishLine->page->IsUploaded());
    ReleaseRaceArt();
}

} // namespace
} // namespace Trevalon
