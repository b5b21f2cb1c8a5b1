/*
 * Tests how a capsule moves among solid figures: over hills and seams, up ledges, against walls
 * and ceilings, and out of solids that move into it. A Course holds the solids and the last
 * result, and each Step feeds the feet and the grounded flag of that result into the next move, so
 * a test is a chain of steps and not a set of single calls. Two of the tests build random courses,
 * whose seed is named on failure.
 */
#include "engine/physics/CapsuleMover.h"

#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

constexpr float kStep = 1 / 60.f;

Figure Box(float left, float bottom, float right, float top) {
    return Figure::Polygon(std::vector<Vec2>{{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

// Closes a surface, given from left to right, into a solid reaching down to -500. Its corners run
// clockwise and those of Box counterclockwise, so Polygon is given both.
Figure Ground(std::vector<Vec2> surface) {
    surface.insert(surface.end(), {{surface.back().x, -500}, {surface.front().x, -500}});
    return Figure::Polygon(surface);
}

struct Course {
    std::vector<Figure> solids;
    CapsuleMover::Result now;
    CapsuleMover::Body body{.radius = 0.6f, .height = 2.8f, .slopeLimit = 55, .stepOffset = 0.4f};

    void Step(Vec2 velocity) {
        // Ignores the area asked for and offers every solid, so no test depends on a search for
        // the near ones.
        const auto all = [&](const Rect&) {
            std::vector<const Figure*> found;
            for (const Figure& solid : solids) found.push_back(&solid);
            return found;
        };
        now = CapsuleMover::Move(body, all, now.feet, velocity * kStep, now.grounded);
    }

    // The capsule tested is 0.005 thinner than the body, so that resting against a surface does
    // not count as being inside.
    bool IsInsideASolid() const {
        const Figure capsule = Figure::Capsule(now.feet + Vec2(0, body.radius),
                                               now.feet + Vec2(0, body.height - body.radius), body.radius - 0.005f);
        return std::ranges::any_of(solids, [&](const Figure& solid) { return solid.Overlaps(capsule); });
    }
};

TEST(CapsuleMover, KeepsItsSpeedAndTheGroundOverHillsAndSeams) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        std::mt19937 random(seed);
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        Course course;
        // Later seeds start further from the origin, up to x = 5850, where floats are coarser.
        Vec2 end(seed * 150.f, 0);
        course.now.feet = end + Vec2(1, 0);
        for (int segment = 0; segment < 8; ++segment) {
            // Every surface begins and ends with a flat stretch, so the seams lie on level ground.
            // The steepest slope between, 1.3 or about 52 degrees, stays below the limit of 55.
            std::vector<Vec2> surface{end, end + Vec2(2, 0)};
            for (int i = 0; i < 6; ++i)
                surface.push_back(surface.back() + Vec2(1, between(-1.3f, 1.3f)) * between(0.2f, 4));
            surface.push_back(surface.back() + Vec2(2, 0));
            // The next surface may overlap this one or leave a gap of up to 0.01, and lie up to
            // 0.05 higher or lower.
            end = surface.back() + Vec2(between(-0.01f, 0.01f), between(-0.05f, 0.05f));
            course.solids.push_back(Ground(surface));
        }
        course.Step({0, -30});
        while (course.now.feet.x < end.x - 1) {
            const float before = course.now.feet.x;
            // The downward speed covers 0.017 a step, while the steepest descent drops 1.3 / 3 =
            // 0.43. Staying grounded is thus the mover's work and not that of the fall.
            course.Step({20, -1});
            ASSERT_TRUE(course.now.grounded) << "seed " << seed << " at " << before;
            ASSERT_NEAR(course.now.feet.x - before, 20 * kStep, 0.002f) << "seed " << seed << " at " << before;
        }
    }
}

TEST(CapsuleMover, NeverEndsInsideASolid) {
    for (unsigned seed = 0; seed < 100; ++seed) {
        std::mt19937 random(seed);
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        Course course;
        // Steep walls 40 high at both ends keep the capsule on the course.
        std::vector<Vec2> surface{{-5, 40}, {-4, 0}, {2, 0}};
        while (surface.back().x < 60) surface.push_back({surface.back().x + between(0.05f, 5), between(-4, 3)});
        surface.push_back({surface.back().x + 1, 40});
        course.solids.push_back(Ground(surface));
        // Two circles and six thin triangles. They begin at x = 6, so even a circle of radius 2
        // leaves the start at x = 0 free.
        for (int i = 0; i < 8; ++i) {
            const Vec2 at(between(6, 60), between(0, 9));
            const Vec2 along(between(1, 6), between(-3, 3));
            course.solids.push_back(
                i % 4 ? Figure::Polygon(std::vector{at, at + along, at + along + Vec2(0, between(0.05f, 2))})
                      : Figure::Capsule(at, at, between(0.2f, 2)));
        }

        Vec2 velocity(20, 0);
        for (int step = 0; step < 500; ++step) {
            velocity.y = course.now.grounded ? -60 : course.now.touchedAbove ? -6 : std::max(-60.f, velocity.y - 1);
            // A jump may begin in mid-air, but only below 10. At 40, losing 1 a step, it rises
            // about 14 more, well under the end walls.
            if (between(0, 1) < 0.04f && course.now.feet.y < 10) velocity.y = between(10, 40);
            if (between(0, 1) < 0.01f) velocity.x = between(-10, 20);
            const Vec2 before = course.now.feet;
            course.Step(velocity);
            ASSERT_FALSE(course.IsInsideASolid()) << "seed " << seed << " step " << step;
            // The fastest step asked for is about 63 / 60 = 1.05 long; the rest is room for being
            // pushed out, but not for a leap through a solid.
            ASSERT_LT(glm::distance(before, course.now.feet), 2) << "seed " << seed << " step " << step;
        }
    }
}

TEST(CapsuleMover, ClimbsLowLedgesAndRestsStillAgainstTheRest) {
    const struct {
        const char* name;
        Figure obstacle;
        bool passes;
    } cases[] = {{"kerb", Box(5, 0, 50, 0.35f), true},
                 {"knee-high wall", Box(5, 0, 50, 0.7f), false},
                 {"thin wall", Box(5, 0, 5.01f, 9), false},
                 {"steep bank", Ground({{5, 0}, {8, 6}, {50, 6}}), false},
                 {"sinking roof", Figure::Polygon(std::vector<Vec2>{{2, 4}, {9, 1}, {9, 4}}), false}};
    for (const auto& c : cases) {
        Course course{{Box(-5, -1, 50, 0), c.obstacle}};
        for (int i = 0; i < 40; ++i) course.Step({20, -30});
        // 40 free steps of a third lead to 13.3, so only an unhindered run passes 13. The kerb is
        // below the step offset of 0.4 and the other wall above it; the thin wall is far thinner
        // than one step; the bank rises at 63 degrees, over the limit of 55.
        EXPECT_EQ(course.now.feet.x > 13, c.passes) << c.name;
        const Vec2 rest = course.now.feet;
        for (int i = 0; i < 10 && !c.passes; ++i) {
            course.Step({20, -30});
            // Pushing on against the obstacle must not make the capsule tremble or slide, nor lose
            // the ground.
            EXPECT_LT(glm::distance(course.now.feet, rest), 1e-4f) << c.name;
            EXPECT_TRUE(course.now.grounded) << c.name;
        }
    }
}

TEST(CapsuleMover, ReportsCeilingsButNotWallsAsAbove) {
    // The wall stands 0.01 from the capsule's side, so the first step already presses against it
    // while the ceiling is still far.
    Course course{{Box(-5, -1, 5, 0), Box(0.61f, 0, 5, 9), Box(-5, 5, 5, 6)}};
    course.Step({20, 30});
    EXPECT_FALSE(course.now.touchedAbove);
    EXPECT_FALSE(course.now.grounded);
    for (int i = 0; i < 4; ++i) course.Step({20, 30});
    EXPECT_TRUE(course.now.touchedAbove);
    // Five steps of 0.5 would lift the feet to 2.5, but the head meets the ceiling at 5 when they
    // are at 2.2.
    EXPECT_NEAR(course.now.feet.y, 5 - course.body.height, 0.02f);
}

TEST(CapsuleMover, IsPushedOutOfSolidsThatMoveIntoIt) {
    Course lift{{Box(-2, -1, 2, 0)}};
    Course press{{Box(-20, -9, 20, 0), Box(-2, 3, 2, 4)}};
    for (float travelled = 0; travelled < 2.9f; travelled += 0.1f) {
        lift.solids[0] = Box(-2, travelled - 1, 2, travelled);
        lift.Step({0, -30});
        EXPECT_NEAR(lift.now.feet.y, travelled, 0.02f);
        press.solids[1] = Box(-2, 3 - travelled, 2, 4 - travelled);
        // Once the block has sunk by more than 0.2, the gap is lower than the capsule's 2.8, so it
        // has to leave; the last check rules out a way down through the floor.
        press.Step({0, -30});
        EXPECT_FALSE(press.IsInsideASolid());
        EXPECT_GE(press.now.feet.y, 0);
    }
    Course buried{{Box(-20, -20, 20, 6)}};
    buried.Step({0, -30});
    // Starting deep inside, it comes out in a single step through the top, which is the nearest
    // side.
    EXPECT_NEAR(buried.now.feet.y, 6, 0.02f);
}

} // namespace
} // namespace engine
