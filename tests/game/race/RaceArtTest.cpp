#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/race/RaceArt.h"

namespace Trevalon {
namespace {

using engine::Bitmap;
using engine::Files;
using engine::Texture;
using engine::Window;

/// A window on SDL's own software renderer, without a display, so that pages really go to a "graphics card".
class RaceArt : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        Window::Open({.title = "race art", .width = 1280, .height = 720});
        ASSERT_TRUE(Window::Target());
        Bitmap(64, 32, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "race.png");
    }
    void TearDown() override {
        page.Release();
        Window::Close();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
    }

    Texture page{Files::DataFolder() / "race.png", {64, 32}, false};
};

TEST_F(RaceArt, ARacesPagesLeaveTheGraphicsCardAsItEnds) {
    page.Keep();
    Texture::ReleaseUndrawn();
    ASSERT_TRUE(page.IsUploaded());

    ReleaseRaceArt();
    EXPECT_FALSE(page.IsUploaded()) << "the next screen's pages would be read beside it";
}

} // namespace
} // namespace Trevalon
