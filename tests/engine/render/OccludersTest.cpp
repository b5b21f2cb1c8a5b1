/*
 * Checks that cropping what solid shapes hide saves painting without changing the picture. The
 * comparing tests build the same frame twice, call CropHidden on one copy once everything is
 * drawn, and set the two against each other by painted area, by rasterised pixels or by both. One
 * test instead plays the cropped batches back through a software window to see what still reaches
 * the pixels behind a dialog. Batches run from back to front, so a prefix of them is what lies
 * behind the shapes drawn last.
 */
#include "engine/render/Occluders.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Pictures.h"

namespace engine {
namespace {

/// The area that the frame's first `count` batches paint, which lie behind the rest.
float PaintedBehind(const DrawList& frame, std::size_t count) {
    // Batches are copied into a fresh list because PaintedArea measures a whole list. Each batch
    // serves as its own state, and count must not exceed the number of batches in the frame.
    DrawList behind;
    for (std::size_t i = 0; i < count; ++i) {
        const DrawList::Batch& batch = frame.Batches()[i];
        behind.Add(batch, batch.vertices, batch.indices);
    }
    return behind.PaintedArea();
}

/// A screen, a vignette over it and a dimmer over both, and a dialog whose solid middle hides most of them.
void PaintScreenUnderADialog(DrawList& frame, const Rect& screen, const Rect& middle, Color dialog,
                             const Affine& dialogView = {}) {
    // Static because the batches point to their texture, and the callers rasterise the list after
    // this function has returned.
    static Texture panel(Bitmap(4, 4, {255, 255, 255, 255}));
    const Painter painter(frame, {}, screen);
    painter.DrawFromPage(nullptr, screen, {}, {0.2f, 0.6f, 0.3f}, Blend::Opaque);
    // Spans 30 to 90 across and 20 to 60 the other way, so it straddles a corner of a middle that
    // starts near 40 by 30 and is hidden only in part.
    painter.DrawFromPage(nullptr, {30, 20, 60, 40}, {}, {1, 1, 0});
    // The negative width makes it run from 250 back to 160, and it reaches past the 180 of the
    // screen, so cropping meets a mirrored, translucent shape that is partly outside.
    painter.DrawFromPage(nullptr, {250, 150, -90, 60}, {}, {0, 1, 1, 0.5f});
    Mesh vignette;
    const auto corner = [](Vec2 at, float opacity) { return Mesh::Vertex{at, Vec2(0), Color{1, 1, 1, opacity}}; };
    vignette.AddTriangle(corner({0, 0}, 0.8f), corner(screen.Max(), 0.1f), corner({0, screen.height}, 0.5f));
    painter.Draw(nullptr, vignette, {0.1f, 0, 0.2f});
    painter.DrawFromPage(nullptr, screen, {}, {0.05f, 0.03f, 0.1f, 0.65f});
    // Only the dialog takes the view; the screen, vignette and dimmer stay where they are.
    const Painter dialogPainter = painter.Within(dialogView);
    dialogPainter.DrawSolidFromPage(&panel, middle, {0, 0, 1, 1}, dialog);
    dialogPainter.DrawFromPage(nullptr, {middle.x + 10, middle.y + 10, 40, 40}, {}, {1, 0, 0});
}

TEST(Occluders, ADialogsSolidMiddleHidesTheScreenBehindItAndKeepsThePicture) {
    const Rect screen{0, 0, 320, 180};
    // Each edge falls inside a pixel: 40.4 rounds inwards to 41 and 40.4 + 240.2 = 280.6 to 280,
    // which leaves 239 whole pixels across.
    const Rect middle{40.4f, 30.7f, 240.2f, 120.5f};
    DrawList plain, thrifty;
    PaintScreenUnderADialog(plain, screen, middle, {1, 0.9f, 0.7f});
    PaintScreenUnderADialog(thrifty, screen, middle, {1, 0.9f, 0.7f});
    // The dialog ends the frame with two batches, the panel on its own texture and the square
    // without one.
    const std::size_t behind = thrifty.Batches().size() - 2;
    thrifty.CropHidden(screen.width);

    // The middle, rounded inwards to whole pixels, hides [41, 280) by [31, 151) of the screen and of the dimmer, and
    // the part of the vignette above its diagonal, about half.
    const float middleArea = 239 * 120;
    // Two full layers and about half of the vignette make 2.5 middles hidden; 2.4 leaves room for
    // the diagonal not halving the middle exactly.
    EXPECT_LT(PaintedBehind(thrifty, behind), PaintedBehind(plain, behind) - middleArea * 2.4f);
    // The vignette's corners are cut from the colours along its edges, to the nearest step of a channel.
    EXPECT_LE(support::MostDifferent(Rasterise(thrifty, 320, 180, {0, 0, 0}), Rasterise(plain, 320, 180, {0, 0, 0})), 1);
}

TEST(Occluders, WhatADialogHidesWhollyIsNotPaintedBehindIt) {
    // As small as a window may be.
    support::DeviceWindow window("software", 480, 320);
    const Rect screen{0, 0, 480, 320};
    const Rect middle{40, 30, 400, 260};
    static Texture panel(Bitmap(4, 4, {255, 255, 255, 255}));
    Texture icons(Bitmap(4, 4, {250, 40, 40, 255}));
    DrawList frame;
    const Painter painter(frame, {}, screen);
    painter.DrawFromPage(nullptr, screen, {}, {0.2f, 0.6f, 0.3f}, Blend::Opaque);
    // A row of icons on a page of their own, wholly behind the dialog, whose batch keeps their corners.
    for (const float x : {80.f, 200.f, 320.f})
        painter.DrawFromPage(&icons, {x, 120, 80, 80}, Painter::kWhole, {1, 1, 1});
    painter.DrawSolidFromPage(&panel, middle, Painter::kWhole, {1, 0.9f, 0.7f});
    frame.CropHidden(screen.width);

    // What the device paints of every batch but the dialog's.
    DrawList behind;
    // Adding one to i, rather than taking one from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 1 < frame.Batches().size(); ++i) {
        const DrawList::Batch& batch = frame.Batches()[i];
        behind.Add(batch, batch.vertices, batch.indices);
    }
    // Over black, a pixel with any channel above zero was painted by one of these batches.
    const Bitmap painted = Window::ReadBack(behind, {0, 0, 0});
    int paintedBehindTheMiddle = 0;
    // The middle spans 30 to 290 of 320, leaving 30 at either end, so these rows fit it whichever
    // end they are counted from.
    for (int y = 30; y < 290; ++y) {
        for (int x = 40; x < 440; ++x) {
            const Pixel pixel = painted.At(x, y);
            paintedBehindTheMiddle += pixel.r != 0 || pixel.g != 0 || pixel.b != 0;
        }
    }
    EXPECT_EQ(paintedBehindTheMiddle, 0);
}

// The middle's edges are whole numbers here, so rounding cannot be what spares the screen: the
// first case is spared for its alpha of 0.5, the second for its turn alone.
TEST(Occluders, ADialogSeenThroughAsItFadesOrTurnedAsItSpinsInHidesNothing) {
    const Rect screen{0, 0, 320, 180};
    const Rect middle{40, 30, 240, 120};
    const Affine turned = Affine::From({20, -30}, 10, Vec2(1));
    for (const auto& [view, dialog] :
         {std::pair{Affine{}, Color{1, 0.9f, 0.7f, 0.5f}}, {turned, Color{1, 0.9f, 0.7f}}}) {
        DrawList plain, thrifty;
        PaintScreenUnderADialog(plain, screen, middle, dialog, view);
        PaintScreenUnderADialog(thrifty, screen, middle, dialog, view);
        thrifty.CropHidden(screen.width);
        EXPECT_EQ(thrifty.PaintedArea(), plain.PaintedArea()) << dialog.a;
    }
}

TEST(Occluders, RectanglesBehindAnySolidOnesKeepTheirPictureToThePixel) {
    const Rect screen{0, 0, 200, 120};
    float painted = 0, plainly = 0;
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
        std::mt19937 random(seed);
        const auto between = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        const auto anywhere = [&] {
            const Vec2 corner(between(-20, 180), between(-20, 100));
            // Widths below zero give mirrored rectangles among the rest.
            return Rect{corner.x, corner.y, between(-60, 120), between(10, 90)};
        };
        std::vector<std::pair<Rect, Color>> behind;
        for (int i = 0; i < 12; ++i)
            behind.push_back({anywhere(), {between(0, 1), between(0, 1), 1, between(0.3f, 1)}});
        std::vector<Rect> opaque;
        for (int i = 0; i < 3; ++i)
            opaque.push_back({between(-20, 120), between(-20, 60), between(50, 140), between(50, 90)});
        const Rect clip{between(0, 40), between(0, 30), between(100, 200), between(60, 120)};

        // The shapes are all drawn from the generator before this point, so both lists receive the
        // same ones.
        DrawList plain, thrifty;
        for (DrawList* frame : {&plain, &thrifty}) {
            const Painter painter(*frame, {}, screen);
            for (const auto& [rect, color] : behind) painter.DrawFromPage(nullptr, rect, {}, color);
            for (const Rect& rect : opaque) {
                // Only the solid rectangles are clipped, so they may hide no more than the part of
                // them inside the clip.
                painter.ClippedTo(clip).DrawSolidFromPage(nullptr, rect, {}, {1, 0, 0});
            }
        }
        thrifty.CropHidden(screen.width);
        // Each rectangle has a single colour, with no gradient to round differently at a cut, so
        // the pixels must match exactly.
        EXPECT_EQ(Rasterise(thrifty, 200, 120, {0, 0, 0}).pixels, Rasterise(plain, 200, 120, {0, 0, 0}).pixels) << seed;
        painted += thrifty.PaintedArea();
        plainly += plain.PaintedArea();
    }
    // Summed over the seeds, since a single arrangement may overlap too little to save a tenth.
    EXPECT_LT(painted, plainly * 0.9f);
}

} // namespace
} // namespace engine
