/*
 * Checks particle effects from their settings file to the particles on screen. ParticleConfig is
 * written, parsed and compared first; the later tests put a ParticleSystem into the scene and step
 * it, counting live particles. spark() is the common configuration, and the expected counts follow
 * from its rate, life and duration at 60 steps a second, so changing its numbers changes the
 * assertions.
 */
#include "engine/particles/ParticleSystem.h"

#include "AssetFixture.h"
#include "engine/core/Random.h"
#include "engine/render/RenderQueue.h"
#include "tools/formats/ParticleWriter.h"

namespace engine::testing {
namespace {

class ParticleTest : public AssetFixture {
protected:
    // At 60 a second and a life of 0.25 s about 15 particles live at once, well under the limit of
    // 50, so the limit does not affect the counts. No variation in life means that they die in the
    // order they were born.
    static ParticleConfig spark() {
        ParticleConfig config;
        config.texture = "particle_star.png";
        config.maxParticles = 50;
        config.duration = 0.5f;
        config.emissionRate = 60;
        config.life = 0.25f;
        config.lifeVar = 0;
        config.startColor = {1, 0.5f, 0.25f, 1};
        config.blend = BlendMode::Normal;
        return config;
    }
};

TEST_F(ParticleTest, RoundTripKeepsEverySetting) {
    writeAsset("plist/spark.plist", formats::writeParticles(spark()));
    auto text = FileUtils::getInstance()->getStringFromFile("plist/spark.plist");
    ASSERT_TRUE(text);
    EXPECT_EQ(ParticleConfig::parse("plist/spark.plist", *text), spark());
    // A file that gives nothing gets the documented defaults.
    EXPECT_EQ(ParticleConfig::parse("empty", "<emitter/>"), ParticleConfig{});
}

TEST_F(ParticleTest, OutOfRangeValuesAreBroughtIn) {
    // Values outside their range are clamped rather than refused: the colour 2, -1, 0.5 becomes 1,
    // 0, 0.5.
    auto config = ParticleConfig::parse(
        "x", R"(<emitter maxParticles="99999" life="-3" startSize="-1" startColor="2 -1 0.5 1"/>)");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, ParticleConfig::kMaxParticlesLimit);
    EXPECT_EQ(config->life, 0);
    EXPECT_EQ(config->startSize, 0);
    EXPECT_EQ(config->startColor, (ParticleColor{1, 0, 0.5f, 1}));
}

TEST_F(ParticleTest, EmitsForItsDurationThenRemovesItselfWhenAsked) {
    writePicture("particle_star.png", 8, 8);
    writeAsset("plist/spark.plist", formats::writeParticles(spark()));
    ParticleSystem* system = ParticleSystem::create("plist/spark.plist");
    ASSERT_NE(system, nullptr);
    system->setAutoRemoveOnFinish(true);
    system->setPosition(100, 100);
    scene->addChild(system);
    stepFrames(6);  // 60 a second for 0.1 s
    EXPECT_EQ(system->getParticleCount(), 6u);

    RenderQueue queue;
    director->renderScene(queue);
    ASSERT_EQ(queue.getBatches().size(), 1u);
    // Each particle is a quad of two triangles, six indices, so six particles give 36 in one
    // batch.
    EXPECT_EQ(queue.getBatches()[0].indexCount, 6u * 6u);
    EXPECT_EQ(queue.getBatches()[0].blend, BlendMode::Normal);
    // Green starts at 0.5, and 0.5 * 255 = 127.5 is rounded up to 128.
    EXPECT_EQ(queue.getVertices().back().color.g, 128);  // the newest particle has its start colour

    // 36 steps make 0.6 s, past the 0.5 s of emission, yet the last particles live until about
    // 0.75 s, so the system is still in the scene to be asked.
    stepFrames(30);
    EXPECT_FALSE(system->isActive());
    stepFrames(20);  // the last particles die
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, SeededRunsRepeatExactly) {
    auto run = [&] {
        // Seeding inside the lambda starts both runs from the same random state.
        Random::seed(7);
        ParticleConfig config = spark();
        // A duration of -1 emits without end, so only the step count decides how many there are.
        config.duration = -1;
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        scene->addChild(system);
        stepFrames(20);
        std::vector<float> xs;
        for (const auto& particle : system->getParticles())
            xs.push_back(particle.position.x);
        // Leaves the scene empty for the second run, where a leftover system would draw from the
        // same random sequence.
        system->removeFromParent();
        return xs;
    };
    const auto first = run();
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run());
}

TEST_F(ParticleTest, StopAndResetControlEmission) {
    ParticleConfig config = spark();
    config.duration = -1;
    ParticleSystem* system = ParticleSystem::createWithConfig(config);
    scene->addChild(system);
    stepFrames(5);
    system->stopSystem();
    const auto alive = system->getParticleCount();
    stepFrames(12);  // the oldest outlive their quarter second
    EXPECT_LT(system->getParticleCount(), alive);
    stepFrames(30);
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_EQ(scene->getChildrenCount(), 1u);  // not asked to remove itself
    // Restarts emission from the beginning: three steps give three particles, with none owed for
    // the time it stood still.
    system->resetSystem();
    stepFrames(3);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

}  // namespace
}  // namespace engine::testing
