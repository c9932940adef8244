// The two particle files load through the engine with their pictures and keep emitting for
// as long as their node lives (the lit bomb's fuse, the flying rocket's trail).
#include <gtest/gtest.h>

#include <string>

#include "AnimationTreeFixture.h"
#include "engine/particles/ParticleSystem.h"

namespace engine::testing {
namespace {

class ParticleTreeTest : public AnimationTreeFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(ParticleTreeTest, LoadsWithItsPictureAndEmitsForEver) {
    const std::string name = GetParam();
    ParticleSystem* emitter = ParticleSystem::create("plist/" + name + ".plist");
    ASSERT_NE(emitter, nullptr);
    EXPECT_NE(TextureCache::getInstance()->getTextureForKey(emitter->getConfig().texture), nullptr)
        << emitter->getConfig().texture;
    scene->addChild(emitter);
    stepFrames(120);
    EXPECT_TRUE(emitter->isActive());
    EXPECT_GT(emitter->getParticleCount(), 5u);
    stepFrames(600);
    EXPECT_TRUE(emitter->isActive());
    EXPECT_LE(emitter->getParticleCount(), static_cast<std::size_t>(emitter->getConfig().maxParticles));
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(AnimationTreeFixture, FuseSparksRiseFromTheFuseAndFallBack) {
    ParticleSystem* fuse = ParticleSystem::create("plist/bombfire_1.plist");
    ASSERT_NE(fuse, nullptr);
    scene->addChild(fuse);
    stepFrames(2);
    ASSERT_FALSE(fuse->getParticles().empty());
    float rising = 0;
    for (const auto& spark : fuse->getParticles())
        rising += spark.velocity.y;
    EXPECT_GT(rising, 0);
    EXPECT_LT(fuse->getConfig().gravityY, 0);
}

INSTANTIATE_TEST_SUITE_P(Game, ParticleTreeTest, ::testing::Values("bombfire_1", "evengn"));

}  // namespace
}  // namespace engine::testing
