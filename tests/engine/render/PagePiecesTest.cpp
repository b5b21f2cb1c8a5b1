#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/app/Files.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace engine {
namespace {

constexpr Color kBackdrop{1, 0, 1, 1};
constexpr int kWidth = 36, kHeight = 24, kApron = 4;

/// Three strips, each twelve pixels wide: rows from the top, and within them the rows that hide what is behind.
struct StripRows {
    int top, bottom, solidTop, solidBottom;
};
constexpr StripRows kStrips[] = {{8, 24, 0, 0}, {2, 20, 10, 16}, {6, 22, 0, 0}};

/// Every texel its own colour. As the bake finds strips, a texel shows only two rows inside the rows of every strip
/// that reaches within a few columns of it, and it hides what is behind in the solid rows.
Bitmap Picture() {
    Bitmap picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const StripRows& strip = kStrips[x / 12];
            bool shows = true;
            for (int near = std::max(x - kApron, 0) / 12; near <= std::min(x + kApron, kWidth - 1) / 12; ++near) {
                shows = shows && y >= kStrips[near].top + 2 && y < kStrips[near].bottom - 2;
            }
            const bool solid = y >= strip.solidTop && y < strip.solidBottom;
            picture.At(x, y) = {uint8_t(x * 7 + y * 3), uint8_t(y * 11), uint8_t((x * y * 5) % 256),
                                uint8_t(!shows  ? 0
                                        : solid ? 255
                                                : 90 + x * 4)};
        }
    }
    return picture;
}

/// The pieces, laid out on a page of their own in another order than the picture's, the middle strip cut in two across
/// its solid rows, with the picture's texels around each and a colour that must never show between them.
const Texture::Piece kPieces[] = {
    {{24, 6, 12, 16}, {4, 4}}, {{12, 11, 12, 9}, {28, 4}}, {{12, 2, 12, 9}, {52, 4}}, {{0, 8, 12, 16}, {76, 4}}};
constexpr int kPageWidth = 96, kPageHeight = 24;
constexpr int kPieceStrip[] = {2, 1, 1, 0};

Bitmap PageOfPieces(const Bitmap& picture) {
    Bitmap page(kPageWidth, kPageHeight, {0, 255, 0, 255});
    for (const Texture::Piece& piece : kPieces) {
        const PixelRect& block = piece.inPicture;
        for (int y = -kApron; y < block.height + kApron; ++y) {
            for (int x = -kApron; x < block.width + kApron; ++x) {
                const int fromX = block.x + x, fromY = block.y + y;
                const bool inPicture = fromX >= 0 && fromX < kWidth && fromY >= 0 && fromY < kHeight;
                page.At(piece.onPage.x + x, piece.onPage.y + y) = inPicture ? picture.At(fromX, fromY) : Pixel{};
            }
        }
    }
    return page;
}

std::vector<Sprite::Strip> Strips() {
    std::vector<Sprite::Strip> strips;
    const auto up = [](int row) { return 1 - static_cast<float>(row) / kHeight; };
    for (const StripRows& strip : kStrips) {
        const bool solid = strip.solidBottom > strip.solidTop;
        strips.push_back({up(strip.bottom), up(solid ? strip.solidBottom : strip.top),
                          up(solid ? strip.solidTop : strip.top), up(strip.top)});
    }
    return strips;
}

class PagePieces : public ::testing::Test {
protected:
    void SetUp() override {
        const Bitmap picture = Picture();
        picture.SavePng(plainFile);
        PageOfPieces(picture).SavePng(piecesFile);
    }

    /// What the picture looks like drawn over `rect`, from its own page or from its page of pieces.
    Bitmap Painted(bool fromPieces, Texture::Scaling scaling, const Rect& rect, Color tint) const {
        const Vec2 pageSize = fromPieces ? Vec2(kPageWidth, kPageHeight) : Vec2(kWidth, kHeight);
        Texture page(fromPieces ? piecesFile : plainFile, pageSize, false, scaling);
        Sprite sprite{.id = fromPieces ? "test/pieces" : "test/plain",
                      .pixelSize = {kWidth, kHeight},
                      .page = &page,
                      .halfPage = &page,
                      .onPage = Rect::Between(Vec2(0, kHeight) / pageSize, Vec2(kWidth, 0) / pageSize),
                      .strips = Strips()};
        if (fromPieces) {
            page.HoldPieces({kWidth, kHeight}, {std::begin(kPieces), std::end(kPieces)}, kApron);
            for (size_t i = 0; i < std::size(kPieces); ++i) {
                const PixelRect& block = kPieces[i].inPicture;
                sprite.pieces.push_back({kPieceStrip[i], kPieceStrip[i] + 1,
                                         1 - static_cast<float>(block.y + block.height) / kHeight,
                                         1 - static_cast<float>(block.y) / kHeight,
                                         (kPieces[i].onPage - Vec2(block.x, block.y)) / pageSize});
            }
        }
        DrawList frame;
        Painter(frame, {}, {0, 0, 160, 100}).Draw(&sprite, rect, Painter::kWhole, tint);
        return Rasterise(frame, 160, 100, kBackdrop);
    }

    const std::filesystem::path plainFile = Files::DataFolder() / "plain.png";
    const std::filesystem::path piecesFile = Files::DataFolder() / "pieces.png";
};

TEST_F(PagePieces, APictureDrawnFromItsPiecesLandsOnTheSamePixelsAsFromItsOwnPage) {
    using enum Texture::Scaling;
    const struct {
        const char* what;
        Texture::Scaling scaling;
        Rect rect;
        Color tint;
    } cases[] = {
        {"one to one, a third of a pixel off the grid", AsFile, {10.3f, 7.6f, kWidth, kHeight}, {}},
        {"enlarged and filtered", AsFile, {3.5f, 2.25f, kWidth * 2.3f, kHeight * 1.7f}, {1, 1, 1, 0.7f}},
        {"mirrored and filtered", AsFile, {150.2f, 4.5f, -kWidth * 3.1f, kHeight * 2.9f}, {}},
        {"read larger, at the scale it is drawn", AsDrawn, {20, 10, kWidth * 1.5f, kHeight * 1.5f}, {}},
        {"read at an uneven scale", AsDrawn, {7.4f, 3.1f, kWidth * 1.37f, kHeight * 1.92f}, {1, 1, 1, 0.8f}},
        {"read smaller", AsDrawn, {40, 30, kWidth * 0.6f, kHeight * 0.55f}, {}},
    };
    for (const auto& c : cases) {
        const Bitmap wanted = Painted(false, c.scaling, c.rect, c.tint);
        // A piece cut across a strip is painted as two rectangles, and texels read between their corners may round
        // a channel the other way.
        EXPECT_LE(support::MostDifferent(Painted(true, c.scaling, c.rect, c.tint), wanted), 1) << c.what;
        EXPECT_NE(wanted.pixels, Bitmap(160, 100, Pixel::From(kBackdrop)).pixels) << c.what << ": nothing was drawn";
    }
}

TEST_F(PagePieces, ACopyMadeSmallerHoldsEachPieceAtThatScaleAndLittleElse) {
    Texture page(piecesFile, {kPageWidth, kPageHeight}, false, Texture::Scaling::AsDrawn);
    page.HoldPieces({kWidth, kHeight}, {std::begin(kPieces), std::end(kPieces)}, kApron);
    DrawList frame;
    const Vec2 texel = Vec2(1) / Vec2(kPageWidth, kPageHeight);
    const DrawList::Vertex corners[] = {{{0, 0}, {}, Vec2(4, 4) * texel},
                                        {{6, 0}, {}, Vec2(16, 4) * texel},
                                        {{6, 3}, {}, Vec2(16, 10) * texel},
                                        {{0, 3}, {}, Vec2(4, 10) * texel}};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    frame.Add({.texture = &page, .clip = {0, 0, 100, 100}}, corners, quad);
    EXPECT_EQ(page.Size(), Vec2(kPageWidth / 2, kPageHeight / 2));
    const Bitmap& copy = page.Pixels();
    // Each piece keeps an apron of whole texels at any scale, so the copy holds a little more than a quarter.
    EXPECT_LE(copy.width * copy.height, kPageWidth * kPageHeight / 2);
    // Where the last piece's top left lands, that texel of the picture read at half its size.
    const Bitmap smaller = Bitmap::Load(plainFile, kWidth / 2, kHeight / 2);
    const Vec2 onCopy = page.OnCopy((kPieces[3].onPage + Vec2(0.25f)) * texel) * Vec2(copy.width, copy.height);
    EXPECT_EQ(copy.At(static_cast<int>(onCopy.x), static_cast<int>(onCopy.y)), smaller.At(0, 4));
}

TEST_F(PagePieces, APageOfPiecesDrawnFarSmallerIsNeverRemadeBeyondWhatItsApronHolds) {
    // Its apron holds the texels that a copy down to half the file's scale is made from; one drawn at a third, as a
    // layer in a small window might be, is filtered from the copy it has.
    Texture page(piecesFile, {kPageWidth, kPageHeight}, false, Texture::Scaling::AsDrawn);
    page.HoldPieces({kWidth, kHeight}, {std::begin(kPieces), std::end(kPieces)}, kApron);
    const Vec2 texel = Vec2(1) / Vec2(kPageWidth, kPageHeight);
    const auto drawAt = [&](float scale) {
        Texture::ReleaseUndrawn();
        DrawList frame;
        const Vec2 size = Vec2(12, 16) * scale;
        const DrawList::Vertex corners[] = {{{0, 0}, {}, Vec2(4, 4) * texel},
                                            {{size.x, 0}, {}, Vec2(16, 4) * texel},
                                            {{size.x, size.y}, {}, Vec2(16, 20) * texel},
                                            {{0, size.y}, {}, Vec2(4, 20) * texel}};
        const int quad[] = {0, 1, 2, 0, 2, 3};
        frame.Add({.texture = &page, .clip = {0, 0, 100, 100}}, corners, quad);
        page.Pixels();
    };
    drawAt(1);
    // Long enough for a remake to be started and read in the background.
    for (int frame = 0; frame < 40; ++frame) drawAt(1.0f / 3);
    for (int wait = 0; wait < 30; ++wait) {
        ASSERT_NO_THROW(drawAt(1.0f / 3)) << "remade from texels that its aprons do not hold";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(page.Size().x, kPageWidth / 2);
}

} // namespace
} // namespace engine
