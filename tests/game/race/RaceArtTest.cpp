#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/race/RaceArt.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using engine::Bitmap;
using engine::Files;
using engine::Sprite;
using engine::Texture;
using engine::Window;

class RaceArt : public ::testing::Test {
protected:
    void SetUp() override {
        window.emplace();
        ASSERT_TRUE(Window::Target());
        Bitmap(64, 32, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "race.png");
    }
    void TearDown() override {
        page.Release();
        window.reset();
    }

    std::optional<support::DeviceWindow> window;
    Texture page{Files::DataFolder() / "race.png", {64, 32}, false};
};

TEST_F(RaceArt, ARacesPagesLeaveTheGraphicsCardAsItEnds) {
    page.Keep();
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
    for (const Sprite* small : {portrait, pause}) {
        EXPECT_TRUE(small->halfPage->IsUploaded()) << small->id;
        EXPECT_FALSE(small->page->IsUploaded()) << small->id;
    }
    EXPECT_TRUE(star->page->IsUploaded()) << "the menus' widgets that a race shows at their size stay whole";
    ReleaseRaceArt();
}

} // namespace
} // namespace Trevalon
