#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/app/Files.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

/// More frames than a page may go undrawn before it leaves the graphics card.
constexpr int kWhileUndrawn = 240;

class PageResidency : public ::testing::Test {
protected:
    void SetUp() override {
        window.emplace();
        ASSERT_TRUE(Window::Target());
        Bitmap(64, 32, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "full.png");
        Bitmap(32, 16, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "half.png");
    }
    void TearDown() override {
        full.Release();
        half.Release();
        window.reset();
    }

    /// Frames in which only `drawn` are drawn.
    static void Frames(int count, std::initializer_list<Texture*> drawn = {}) {
        for (int frame = 0; frame < count; ++frame) {
            for (Texture* page : drawn) page->Upload();
            Texture::ReleaseUndrawn();
        }
    }

    static void WaitUntilRead(Texture& page) {
        for (int wait = 0; wait < 500 && !page.IsReadyToUpload(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// A picture as large as the full page, which has `half` for its half copy.
    Sprite PictureWithHalfCopy() {
        full.SetHalfCopy(&half);
        return {.id = "a/b", .pixelSize = {64, 32}, .page = &full, .halfPage = &half};
    }
    /// Drawn small for long enough that a kept page could give way to its half copy.
    static void ShownSmallForAWhile(const Sprite& picture) {
        for (int frame = 0; frame < kWhileUndrawn; ++frame) Frames(1, {picture.PageFor(100)});
    }

    /// A picture as large as a page that the window reads at its own scale, which has a half copy.
    struct PageAtTheWindowsScale {
        PageAtTheWindowsScale() { large.SetHalfCopy(&half); }
        ~PageAtTheWindowsScale() {
            large.Release();
            half.Release();
        }
        static bool Save() {
            Bitmap(200, 100, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "large.png");
            Bitmap(100, 50, {255, 255, 255, 255}).SavePng(Files::DataFolder() / "large.half.png");
            return true;
        }
        // The files are written before the pages that read them are made.
        bool saved = Save();
        Texture large{Files::DataFolder() / "large.png", {200, 100}, false, Texture::Scaling::ToWindow};
        Texture half{Files::DataFolder() / "large.half.png", {100, 50}, false};
        Sprite sprite{.id = "a/c", .pixelSize = {200, 100}, .page = &large, .halfPage = &half};
    };

    /// A menu's page of icons at the window's scale: two icons side by side, each half the page, and the size at which
    /// a screen shows one small.
    struct TwoIcons : PageAtTheWindowsScale {
        TwoIcons() {
            left.pixelSize = right.pixelSize = {100, 100};
            left.onPage = {0, 1, 0.5f, -1};
            right.onPage = {0.5f, 1, 0.5f, -1};
        }
        Sprite left = sprite, right = sprite;
        const float small = 0.1f * 100 * 100 * large.Scale() * large.Scale();
    };

    std::optional<support::DeviceWindow> window;
    Texture full{Files::DataFolder() / "full.png", {64, 32}, false};
    Texture half{Files::DataFolder() / "half.png", {32, 16}, false};
};

TEST_F(PageResidency, AKeptPageWhosePicturesAreAllShownSmallGivesWayToItsHalfCopyUntilOneIsShownLarge) {
    const Sprite sprite = PictureWithHalfCopy();
    full.Keep();
    Frames(1);
    ASSERT_TRUE(full.IsUploaded());

    // Drawn small for a while, from the kept page itself: then the full page goes, and its half copy is kept in its
    // stead, drawn or not, but the two are never on the card together.
    for (int frame = 0; frame < kWhileUndrawn / 2; ++frame) {
        ASSERT_EQ(sprite.PageFor(100), &full);
        Frames(1, {&full});
        ASSERT_FALSE(half.IsUploaded()) << "read beside the kept page in frame " << frame;
    }
    ShownSmallForAWhile(sprite);
    EXPECT_FALSE(full.IsUploaded());
    ASSERT_TRUE(half.IsUploaded());
    EXPECT_EQ(sprite.PageFor(100), &half);
    Frames(kWhileUndrawn);
    EXPECT_TRUE(half.IsUploaded());

    // Shown large again, the half copy serves until the full page has been read, without waiting for it.
    EXPECT_EQ(sprite.PageFor(64 * 32), &half);
    WaitUntilRead(full);
    EXPECT_EQ(sprite.PageFor(64 * 32), &full);
}

TEST_F(PageResidency, APageKeptWholeStaysWhileItsPicturesAreShownSmall) {
    // As a level's objects: an icicle shown small for a while, and then an ice block comes on screen large.
    const Sprite sprite = PictureWithHalfCopy();
    full.KeepWhole();
    Frames(1);
    ASSERT_TRUE(full.IsUploaded());
    ShownSmallForAWhile(sprite);
    EXPECT_TRUE(full.IsUploaded());
    EXPECT_FALSE(half.IsUploaded()) << "read beside a page that never gives way to it";
    EXPECT_EQ(sprite.PageFor(64 * 32), &full) << "shown large at once, not from its half copy";
}

TEST_F(PageResidency, WithNeitherCopyAtHandAPictureThatItsHalfCopyShowsAsSharpReadsOnlyTheHalfCopy) {
    // At 720 pixels a full page is read at 0.72 of its file: a racer drawn at 0.45 of its width is still smaller than
    // on its half copy, and a menu's icon at a tenth far smaller; at two thirds, it would be stretched.
    PageAtTheWindowsScale picture;
    Texture& large = picture.large;
    Texture& largeHalf = picture.half;
    const Sprite& sprite = picture.sprite;
    ASSERT_LT(large.Scale(), 0.75f);

    const struct {
        float shareOfItsArea;
        Texture* drawnFrom;
    } cases[] = {{0.01f, &largeHalf}, {0.2f, &largeHalf}, {0.45f, &large}};
    for (const auto& c : cases) {
        Texture* page = sprite.PageFor(c.shareOfItsArea * 200 * 100);
        EXPECT_EQ(page, c.drawnFrom) << c.shareOfItsArea;
        Frames(1, {page});
        EXPECT_EQ(large.IsUploaded(), c.drawnFrom == &large) << c.shareOfItsArea;
        large.Release();
        largeHalf.Release();
    }
}

TEST_F(PageResidency, BesideItsFullPageAHalfCopyHoldsOnlyThePicturesLongShownSmall) {
    // A menu's page of icons: one shown small for good, as the home screen's arrows, and one that grows in from small.
    TwoIcons icons;
    Frames(1, {&icons.large});
    ASSERT_TRUE(icons.large.IsUploaded());

    // Growing in, it is drawn from the full page at hand, and no half copy is read for it.
    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(icons.right.PageFor(icons.small), &icons.large) << frame;
        Frames(1, {&icons.large});
    }
    EXPECT_EQ(icons.right.PageFor(100 * 100), &icons.large);
    EXPECT_FALSE(icons.half.IsReadyToUpload());

    // Shown small for a while, it comes from a half copy that holds its cell and a texel around it, no more.
    Texture* page = &icons.large;
    for (int frame = 0; frame < 200 && page != &icons.half; ++frame) {
        page = icons.left.PageFor(icons.small);
        Frames(1, {&icons.large, page});
        if (page != &icons.half) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(page, &icons.half);
    EXPECT_EQ(icons.half.Held().width, 51);
    EXPECT_EQ(icons.half.Held().height, 50);
    EXPECT_EQ(icons.half.OnCopy({0.25f, 0.5f}), Vec2(25.0f / 51, 0.5f));

    // Kept, as a race keeps the half copies of what it shows small, it holds the whole page again.
    icons.half.Keep();
    Frames(1);
    ASSERT_TRUE(icons.half.IsUploaded());
    EXPECT_EQ(icons.half.Held().width, 100);
    EXPECT_EQ(icons.right.PageFor(icons.small), &icons.half);
}

TEST_F(PageResidency, BesideAKeptHalfCopyASetsFullPageHoldsOnlyThePicturesShownLarge) {
    // A race keeps the half copy of a set that it shows small, and shows one of its pictures large, as the player's
    // portrait in the results: two small pictures of a large page.
    TwoIcons icons;
    icons.left.onPage = {0, 1, 0.25f, -0.5f};
    icons.right.onPage = {0.5f, 1, 0.25f, -0.5f};
    icons.left.set = icons.right.set = "small_in_race";
    icons.half.Keep();
    Frames(1);
    ASSERT_TRUE(icons.half.IsUploaded());
    // Larger than its half copy shows it, as the portrait at 1920x1080, but not one to one, which keeps a page whole.
    const float shownLarge = 80 * 80 * icons.large.Scale() * icons.large.Scale();
    const auto drawLarge = [&](const Sprite& picture) {
        Texture* page = picture.PageFor(shownLarge);
        for (int frame = 0; frame < 200 && page != &icons.large; ++frame) {
            Frames(1, {page});
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            page = picture.PageFor(shownLarge);
            EXPECT_TRUE(page != &icons.large || icons.large.Holds(picture.CellOnPage())) << "drawn from a copy that lacks it";
        }
        return page;
    };

    ASSERT_EQ(drawLarge(icons.right), &icons.large);
    EXPECT_FALSE(icons.large.Holds(icons.left.CellOnPage())) << "the full page holds only the picture shown large";
    EXPECT_LT(icons.large.Held().width * icons.large.Held().height, icons.large.Size().x * icons.large.Size().y / 2);
    EXPECT_EQ(icons.left.PageFor(icons.small), &icons.half);

    // Another shown large is drawn from the half copy until the full page holds it too.
    EXPECT_EQ(icons.left.PageFor(shownLarge), &icons.half);
    ASSERT_EQ(drawLarge(icons.left), &icons.large);
    EXPECT_TRUE(icons.large.Holds(icons.right.CellOnPage()));
    EXPECT_EQ(icons.right.PageFor(shownLarge), &icons.large);
}

TEST_F(PageResidency, AHalfCopyLetsGoOfThePicturesNoLongerDrawnFromIt) {
    // Both icons are shown small, then one goes, as a screen's widgets drawn small before its full page was at hand.
    TwoIcons icons;
    Frames(1, {&icons.large});
    const auto drawSmall = [&](std::initializer_list<const Sprite*> pictures, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            std::vector<Texture*> drawn{&icons.large};
            for (const Sprite* each : pictures) drawn.push_back(each->PageFor(icons.small));
            for (Texture* page : drawn) page->Upload();
            Texture::ReleaseUndrawn();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    drawSmall({&icons.left, &icons.right}, 120);
    ASSERT_EQ(icons.left.PageFor(icons.small), &icons.half);
    ASSERT_EQ(icons.half.Held().width, 100);

    drawSmall({&icons.left}, 200);
    EXPECT_EQ(icons.left.PageFor(icons.small), &icons.half);
    EXPECT_EQ(icons.half.Held().width, 51) << "still holding the picture that went";
}

TEST_F(PageResidency, AScreenThatKeepsItsPagesLetsGoOfWhatTheScreenBeforeReadAhead) {
    // A hero select that reads its heroes' full page as one is shown large, and hands over to the tutorial.
    full.ReadAhead();
    half.ReadAhead();
    WaitUntilRead(full);
    WaitUntilRead(half);
    half.Keep();
    Texture::ReleaseUnkept();
    EXPECT_FALSE(full.IsReadyToUpload()) << "its pixels would be held, and sent to the card with the next frame";
    EXPECT_TRUE(half.IsReadyToUpload());
}

TEST_F(PageResidency, AHalfCopyStandsInForItsFullPageWhileItNeedNotBeStretched) {
    // At 720 pixels the full page is read at 0.72 of its file, so a picture at half of that is still smaller than on
    // its half copy, which is half of the file: reading the full page for it would cost memory and show nothing more.
    PageAtTheWindowsScale picture;
    Texture& large = picture.large;
    Texture& largeHalf = picture.half;
    const Sprite& sprite = picture.sprite;
    largeHalf.Keep();
    Frames(1);
    ASSERT_TRUE(largeHalf.IsUploaded());
    ASSERT_LT(large.Scale(), 0.75f);

    const float onTheHalfCopy = 100 * 50;
    EXPECT_EQ(sprite.PageFor(0.8f * onTheHalfCopy), &largeHalf);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(large.IsReadyToUpload()) << "not read for a picture that the half copy shows as well";

    EXPECT_EQ(sprite.PageFor(1.2f * onTheHalfCopy), &largeHalf) << "while the full page is read";
    WaitUntilRead(large);
    EXPECT_EQ(sprite.PageFor(1.2f * onTheHalfCopy), &large);
    large.Release();
    largeHalf.Release();
}

TEST_F(PageResidency, PagesAreKeptOnlyUntilTheScreenThatKeptThemIsGone) {
    full.Keep();
    half.Keep();
    EXPECT_FALSE(full.IsUploaded()) << "loaded at the end of the frame";
    Frames(1);
    Frames(kWhileUndrawn);
    EXPECT_TRUE(full.IsUploaded());
    EXPECT_TRUE(half.IsUploaded());

    Texture::KeepNone();
    Frames(kWhileUndrawn, {&half});
    EXPECT_FALSE(full.IsUploaded());
    EXPECT_TRUE(half.IsUploaded());
}

TEST_F(PageResidency, AScreenThatKeepsItsPagesFreesThoseOfTheScreenBeforeFirst) {
    Frames(1, {&full});
    ASSERT_TRUE(full.IsUploaded());
    Texture::ReleaseUnkept();
    half.Keep();
    EXPECT_FALSE(full.IsUploaded());
    Frames(1);
    EXPECT_TRUE(half.IsUploaded());
}

TEST_F(PageResidency, AFrameThatReadsNewPagesFirstLetsGoOfThoseOfTheScreenBefore) {
    // The lobby opens over the home screen: what home alone drew would otherwise stay beside the lobby's new pages
    // until three seconds have passed.
    struct Case {
        const char* what;
        bool drawnSinceTheScreenOpened;
        bool kept;
        bool drawnByTheFrame;
        bool halfOnTheCard;
        bool stays;
    };
    const Case cases[] = {
        {"of the screen before", false, false, false, false, false},
        {"drawn since, as beneath a dialog or blinking", true, false, false, false, true},
        {"kept by the screen", false, true, false, false, true},
        {"drawn by the frame too", false, false, true, false, true},
        {"while the frame reads nothing new", false, false, false, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Frames(1, {&full});
        if (test.halfOnTheCard) Frames(1, {&half});
        if (test.kept) full.Keep();
        Texture::NoteScreenOpened();
        Frames(5, test.drawnSinceTheScreenOpened ? std::initializer_list<Texture*>{&full}
                                                 : std::initializer_list<Texture*>{});
        ASSERT_TRUE(full.IsUploaded());
        std::vector<Texture*> frame{&half};
        if (test.drawnByTheFrame) frame.push_back(&full);
        Texture::LoadForFrame(frame, 4);
        EXPECT_TRUE(half.IsUploaded());
        EXPECT_EQ(full.IsUploaded(), test.stays);
        full.Release();
        half.Release();
    }
}

TEST_F(PageResidency, ASetOfPicturesKeepsItsOwnPagesAndNotThoseOfTheFoldersItCameFrom) {
    // The shipped atlas: a race's HUD shares a folder with the menus' widgets, and its inline icons one with the
    // menus' icons, not a set.
    const Sprite* hud = Sprite::Get("ui/hud_pet_button");
    const Sprite* digit = Sprite::Get("icons/inline/3");
    const Sprite* widget = Sprite::Get("ui/icon_quests");
    const Sprite* icon = Sprite::Get("icons/gear/Head");
    ASSERT_TRUE(hud && digit && widget && icon);
    Sprite::PreloadSet("race");
    Frames(1);
    EXPECT_TRUE(hud->page->IsUploaded());
    EXPECT_TRUE(digit->page->IsUploaded());
    EXPECT_FALSE(widget->page->IsUploaded());
    EXPECT_FALSE(icon->page->IsUploaded());
    EXPECT_FALSE(hud->halfPage->IsUploaded()) << "read when first wanted";

    Sprite::PreloadSet("no_such_set");
    EXPECT_THAT(support::TakeFaults(), ::testing::ElementsAre(::testing::HasSubstr("no_such_set")));
    for (const Sprite* sprite : {hud, digit}) sprite->page->Release();
}

TEST_F(PageResidency, ASetReadAheadButNeverDrawnLetsGoOfWhatItReadWhenUnloaded) {
    // The shipped atlas: the countdown's numbers, read as a race's portal wakes, of a race that may end before it
    // counts.
    const Sprite* number = Sprite::Get("ui/countdown_3");
    ASSERT_TRUE(number);
    Sprite::ReadAheadSet("countdown");
    WaitUntilRead(*number->page);
    ASSERT_TRUE(number->page->IsReadyToUpload());

    Sprite::UnloadSet("countdown");
    EXPECT_FALSE(number->page->IsReadyToUpload()) << "its pixels would be held until the next race";
    EXPECT_FALSE(number->page->IsUploaded());
}

TEST_F(PageResidency, APageReadAheadGoesToTheCardAsItIsReadAndStaysThereUntilDrawnOrGivenUp) {
    full.ReadAhead();
    half.ReadAhead();
    WaitUntilRead(full);
    WaitUntilRead(half);
    EXPECT_TRUE(full.IsUploaded()) << "its pixels would be held whole until it is drawn, and then copied";
    EXPECT_TRUE(half.IsUploaded());
    // Drawn once, a page leaves as the others do once undrawn for a while; never drawn, it waits for its picture, as
    // the finish line does for the racer who nears it.
    Frames(1, {&full});
    Frames(kWhileUndrawn + 30);
    EXPECT_FALSE(full.IsUploaded());
    EXPECT_TRUE(half.IsUploaded());
    Texture::ReleaseUnkept();
    EXPECT_FALSE(half.IsUploaded()) << "given up with the screen that read it ahead";
}

TEST_F(PageResidency, APageReadAheadThatCannotBeReadFailsWhereItIsDrawnNotAtTheEndOfEveryFrame) {
    const auto file = Files::DataFolder() / "broken.png";
    std::ofstream(file) << "not a picture";
    Texture broken(file, {64, 32}, true);
    broken.ReadAhead();
    // However long the reading takes, the frames between go on; none of them draws it.
    for (int frame = 0; frame < 50; ++frame) {
        ASSERT_NO_THROW(Texture::ReleaseUndrawn()) << "frame " << frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_ANY_THROW(broken.Upload());
    broken.Release();
}

TEST_F(PageResidency, AMenusFullPageHoldsOnlyTheIconsThatItShowsUntilOneIsShownOneToOne) {
    // Two icons at opposite corners of a page of them, each a tenth of its width, as a screen shows a couple of the
    // icons on a large page a little smaller than the page's own scale.
    PageAtTheWindowsScale picture;
    Texture& large = picture.large;
    Sprite first = picture.sprite, second = picture.sprite;
    first.pixelSize = second.pixelSize = {20, 20};
    first.onPage = {0, 0.2f, 0.1f, -0.2f};
    second.onPage = {0.9f, 1, 0.1f, -0.2f};
    const float atItsScale = 20 * 20 * large.Scale() * large.Scale();
    const auto bytesOnTheCard = [] {
        std::size_t bytes = 0;
        for (const auto& [file, each] : Texture::Resident().listed) bytes += file == "large.png" ? each : 0;
        return bytes;
    };
    const auto wholePage = static_cast<std::size_t>(large.Size().x * large.Size().y * 4);

    ASSERT_EQ(first.PageFor(0.6f * atItsScale), &large);
    ASSERT_EQ(second.PageFor(0.6f * atItsScale), &large);
    Frames(1, {&large});
    ASSERT_TRUE(large.IsUploaded());
    EXPECT_TRUE(large.Holds(first.CellOnPage()));
    EXPECT_TRUE(large.Holds(second.CellOnPage()));
    EXPECT_FALSE(large.Holds({0.45f, 0.4f, 0.1f, 0.2f})) << "the box between them";
    EXPECT_LT(bytesOnTheCard(), wholePage / 10);

    // Each cell's corners land on the copy where that cell's texels are, apart from the other's.
    const Rect onCopy = Rect::Between(large.OnCopy(first.CellOnPage().Min()), large.OnCopy(first.CellOnPage().Max()));
    const Rect otherOnCopy =
        Rect::Between(large.OnCopy(second.CellOnPage().Min()), large.OnCopy(second.CellOnPage().Max()));
    for (const Rect& cell : {onCopy, otherOnCopy}) {
        EXPECT_GE(cell.x, 0);
        EXPECT_GE(cell.y, 0);
        EXPECT_LE(cell.Max().x, 1);
        EXPECT_LE(cell.Max().y, 1);
    }
    EXPECT_FALSE(onCopy.Contains(otherOnCopy.Center())) << "both cells on the same texels";

    // Shown at the page's own scale, one to one, an icon is drawn from the whole page, which stays whole.
    EXPECT_EQ(first.PageFor(atItsScale), &large);
    Frames(1, {&large});
    EXPECT_EQ(bytesOnTheCard(), wholePage);
    EXPECT_EQ(first.PageFor(0.6f * atItsScale), &large);
    Frames(1, {&large});
    EXPECT_EQ(bytesOnTheCard(), wholePage);
}

TEST_F(PageResidency, AFullPageReadAgainForMoreIconsAgainAndAgainHoldsTheWholePage) {
    // A list that scrolls through a page of icons shows another one every few frames.
    PageAtTheWindowsScale picture;
    Texture& large = picture.large;
    const float shown = 0.6f * 20 * 20 * large.Scale() * large.Scale();
    std::vector<Sprite> icons(8, picture.sprite);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i].pixelSize = {20, 20};
        icons[i].onPage = {0.1f * static_cast<float>(i), 0.2f, 0.1f, -0.2f};
    }
    int readAgain = 0;
    for (std::size_t shownSoFar = 1; shownSoFar <= icons.size(); ++shownSoFar) {
        for (std::size_t i = 0; i < shownSoFar; ++i) ASSERT_EQ(icons[i].PageFor(shown), &large);
        readAgain += large.IsUploaded() ? 0 : 1;
        Frames(3, {&large});
    }
    EXPECT_TRUE(large.Holds({0, 0, 1, 1})) << "still reading it again for each icon";
    EXPECT_LT(readAgain, 7);
}

TEST_F(PageResidency, ASetShownSmallIsReadAheadAsItsHalfCopyAlone) {
    // The shipped atlas: the portraits, which a race and most menus show below half their size.
    const Sprite* portrait = Sprite::Get("icons/character/icon_character_dutch");
    ASSERT_TRUE(portrait);
    Sprite::ReadAheadSet("small_in_race", Sprite::Shown::Small);
    WaitUntilRead(*portrait->halfPage);
    EXPECT_TRUE(portrait->halfPage->IsReadyToUpload());
    EXPECT_FALSE(portrait->page->IsReadyToUpload()) << "the full page would hold its pixels unused";
    Sprite::UnloadSet("small_in_race");
}

} // namespace
} // namespace engine
