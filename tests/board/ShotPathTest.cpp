// The one path of a shot: sub-steps of at most 0.4 radius whatever the distance, the mirror
// off each wall it crosses (a zig-zag between close walls), and a test after each sub-step
// that may stop the shot or turn it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/ShotPath.h"

namespace {

constexpr float kRadius = 31.3f;
constexpr ShotWalls kWalls{100, 600};

/// Where a straight line of `length` from `start` ends once folded between the walls.
float folded(float startX, float directionX, float length) {
    float x = startX + directionX * length;
    while (x < kWalls.left || x > kWalls.right)
        x = x < kWalls.left ? 2 * kWalls.left - x : 2 * kWalls.right - x;
    return x;
}

TEST(ShotPathTest, ADistanceIsWalkedInSubStepsOfAtMostFourTenthsOfTheRadius) {
    const ShotPath path(kWalls, kRadius);
    const float maxStep = 0.4f * kRadius;
    EXPECT_FLOAT_EQ(path.maxStep(), maxStep);
    struct Case {
        float distance;
        std::vector<float> steps;
    };
    const Case cases[] = {
        {55, {maxStep, maxStep, maxStep, maxStep, 55 - 4 * maxStep}},
        {maxStep, {maxStep}},
        {5, {5}},
        {0, {0}},  // a frame of no time still tests where the shot is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        FlyingShot shot{{300, 200}, {0, 1}};
        std::vector<float> steps;
        EXPECT_FALSE(path.fly(shot, c.distance, [&](FlyingShot&, float length) {
            steps.push_back(length);
            return false;
        }));
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], c.steps[i], 1e-4f) << i;
        EXPECT_NEAR(shot.position.y, 200 + c.distance, 1e-3f);
    }
}

TEST(ShotPathTest, EverySubStepFoldsOffTheWallItCrossesAndTurnsTheShotBack) {
    // A shallow shot crosses the field several times in 2000 units.
    const ShotPath path(kWalls, kRadius);
    const float angle = 10 * 3.14159265f / 180;
    FlyingShot shot{{350, 0}, {std::cos(angle), std::sin(angle)}};
    float walked = 0;
    int turns = 0;
    float lastDirectionX = shot.direction.x;
    path.fly(shot, 2000, [&](FlyingShot& at, float length) {
        walked += length;
        EXPECT_NEAR(at.position.x, folded(350, std::cos(angle), walked), 0.01f) << "after " << walked;
        EXPECT_NEAR(at.position.y, walked * std::sin(angle), 0.01f);
        turns += (at.direction.x > 0) != (lastDirectionX > 0) ? 1 : 0;
        lastDirectionX = at.direction.x;
        return false;
    });
    EXPECT_NEAR(walked, 2000, 0.01f);
    EXPECT_FLOAT_EQ(std::abs(shot.direction.x), std::cos(angle)) << "a mirror keeps the speed";
    // Unfolded, the line runs from 350 to 2319.6 and crosses a wall at 600, 1100, 1600 and 2100.
    EXPECT_EQ(turns, 4);
}

TEST(ShotPathTest, TheTestAfterASubStepStopsTheShotOrTurnsIt) {
    const ShotPath path(kWalls, kRadius);
    FlyingShot shot{{300, 0}, {0, 1}};
    int tests = 0;
    // Turned down at 100 (as a board that throws shots back from the top would), stopped once
    // it is back under 50.
    const bool stopped = path.fly(shot, 1000, [&](FlyingShot& at, float) {
        ++tests;
        if (at.position.y > 100 && at.direction.y > 0)
            at.direction.y = -at.direction.y;
        return at.direction.y < 0 && at.position.y < 50;
    });
    EXPECT_TRUE(stopped);
    EXPECT_LT(shot.position.y, 50);
    EXPECT_GT(shot.position.y, 50 - path.maxStep());
    EXPECT_EQ(shot.direction.y, -1);
    EXPECT_LT(static_cast<float>(tests) * path.maxStep(), 1000) << "it stopped before the distance ran out";
}

}  // namespace
