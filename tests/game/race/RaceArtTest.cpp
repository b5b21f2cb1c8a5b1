#include <gtest/gtest.h>

#include <optional>

#include "engine/app/Files.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/race/RaceArt.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using engine::Bitmap;
using engine::Files;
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

} // namespace
} // namespace Trevalon
