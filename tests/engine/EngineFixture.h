#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine::testing {

/// A running scene on a 720 × 1280 screen, stepped by hand in frames of 1/60 s, with the
/// log captured. Everything is torn down after each test.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        director = Director::getInstance();
        director->reset();
        director->setFrameSize({720, 1280});
        scene = Scene::create();
        director->runWithScene(scene);
        director->step(0);  // the scene enters
    }

    void TearDown() override {
        director->reset();
        setLogSink({});
    }

    /// Runs `count` frames of `dt` seconds.
    void stepFrames(int count, float dt = kFrame) {
        for (int i = 0; i < count; ++i)
            director->step(dt);
    }

    Director* director = nullptr;
    Scene* scene = nullptr;
    std::vector<std::string> logLines;
};

}  // namespace engine::testing
