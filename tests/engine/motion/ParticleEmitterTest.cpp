/*
 * Tests how many particles an emitter holds over time, and how they are drawn. Each test builds
 * its emitters from template fields through one helper and runs frames of 1/60 second. The
 * counting tests ask the emitter itself, while the drawing tests look at the draw calls of the
 * whole frame or at the triangles that a single emitter adds to a draw list.
 */
#include "engine/motion/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/UprightRects.h"
#include "engine/render/Window.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

// The fields are pasted into the template as Lua text. Only the component is returned; its object
// stays in the scene.
Ref<ParticleEmitter> Emitter(std::string_view fields) {
    return support::Spawn(fmt::format("return object 'Effect' {{ ParticleEmitter {{ {} }} }}", fields))
        ->GetComponent<ParticleEmitter>();
}

TEST(ParticleEmitter, HoldsTheSameParticlesHoweverOftenItIsLookedAt) {
    const struct {
        const char* fields;
        int frames, particles;
    } cases[] = {{"burst = 7", 30, 7},
                 {"burst = 7", 61, 0},
                 {"burst = 7, delay = 1", 30, 0},
                 {"burst = 7, simulationSpeed = 3", 30, 0},
                 {"burst = 7, loop = true, duration = 0.4", 100, 21},
                 {"rate = 10, duration = 0.45", 50, 5},
                 {"rate = 10, loop = true", 603, 10},
                 {"rate = 10, loop = true, prewarm = true", 3, 10},
                 {"burst = 90, maxParticles = 4", 1, 4}};
    // Particles live one second unless told otherwise. With a burst of 7 every 0.4 seconds, 100
    // frames reach 1.67 seconds; the bursts at 0.8, 1.2 and 1.6 are still alive, so 21. A rate of
    // 10 over 0.45 seconds gives births at 0, 0.1, 0.2, 0.3 and 0.4, so 5.
    for (const auto& c : cases) {
        const auto watched = Emitter(c.fields), unseen = Emitter(c.fields);
        for (int i = 0; i < c.frames; ++i) {
            // Asked for its effect alone: looking in each frame must leave the same count as
            // looking once at the end.
            watched->ParticleCount();
            support::RunFrames(1);
        }
        EXPECT_EQ(watched->ParticleCount(), c.particles) << c.fields;
        EXPECT_EQ(unseen->ParticleCount(), c.particles) << c.fields;
    }
}

TEST(ParticleEmitter, StoppingLetsParticlesLiveAndReuseClearsThem) {
    const auto emitter = Emitter("rate = 10, loop = true");
    support::RunFrames(27);
    emitter->Stop();
    support::RunFrames(20);
    // Five were born by 0.45 seconds, at 0 to 0.4, and none is a second old yet. Without the stop
    // there would be 8.
    EXPECT_EQ(emitter->ParticleCount(), 5);
    emitter->GetObject()->SetActive(false);
    emitter->GetObject()->SetActive(true);
    support::RunFrames(1);
    // Switching the object off and on drops the old five and also undoes the stop: the one
    // particle is the first of a new run.
    EXPECT_EQ(emitter->ParticleCount(), 1);
}

TEST(ParticleEmitter, ParticlesThatShrinkStayInOneDrawCall) {
    Window::SetSize(160, 90);
    Emitter(R"(sprite = "particles/spark", rate = 20, loop = true, lifetime = 1, speed = {0, 0}, size = {12, 12},
               sizeOverLife = {1, 0})");
    support::RunFrames(60);
    // By now about 20 particles of all ages, and so of all sizes down to almost nothing, share the
    // screen.
    EXPECT_EQ(Rendering::Measure().drawCalls, 1);
}

TEST(ParticleEmitter, ARoundParticleIsDrawnUprightHoweverItSpins) {
    Window::SetSize(320, 180);
    for (const char* sprite : {"particles/dot", "particles/snowflake"}) {
        // The starting angles keep clear of 0 and 90 degrees, so no particle begins square to the
        // axes by chance.
        const auto emitter = Emitter(fmt::format(R"(sprite = "{}", burst = 6, lifetime = 5, speed = {{0, 0}},
                                                    size = {{30, 30}}, rotation = {{10, 80}}, spin = {{-90, 90}})",
                                                 sprite));
        support::RunFrames(10);
        DrawList frame;
        emitter->Draw(Painter(frame, {}, {0, 0, 320, 180}));
        int upright = 0, shapes = 0;
        for (const DrawList::Batch& batch : frame.Batches()) {
            for (const IndexRun& run : UprightRuns(batch.vertices, batch.indices)) {
                (run.upright ? upright : shapes) += static_cast<int>(run.count);
            }
        }
        if (std::string_view(sprite) == "particles/dot") {
            // Six particles of two triangles each, thus 36 indices. A dot looks the same at any
            // angle, so its turn can be left out; a snowflake must keep it.
            EXPECT_EQ(upright, 6 * 6) << sprite;
            EXPECT_EQ(shapes, 0) << sprite;
        } else {
            EXPECT_EQ(upright, 0) << sprite;
        }
        emitter->GetObject()->DestroyImmediate();
    }
}

} // namespace
} // namespace engine
