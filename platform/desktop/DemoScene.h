#pragma once

#include <vector>

#include "engine/core/ProgressTimer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"

/// A small playable demo: rows of bobbing bubbles, a launcher whose charge ring sweeps
/// round, and taps or drags that aim and shoot a bubble which pops what it reaches.
class DemoScene : public engine::Layer {
public:
    /// A scene holding the demo.
    static engine::Scene* createScene();
    static DemoScene* create();
    bool init() override;
    void update(float dt) override;

private:
    void addBubbleRows();
    void addLauncher();
    void listenForTouchesAndKeys();
    void aimAt(engine::Vec2 target);
    void shootAt(engine::Vec2 target);
    void pop(engine::Sprite* bubble);
    engine::Sprite* makeBubble(engine::Color3B color, float radius);

    engine::RefPtr<engine::Texture2D> ball_;
    engine::RefPtr<engine::Texture2D> ring_;
    engine::RefPtr<engine::Texture2D> glow_;
    std::vector<engine::Sprite*> bubbles_;  // children of this layer
    std::vector<engine::Sprite*> aimDots_;
    engine::Sprite* launcher_ = nullptr;
    engine::Sprite* loaded_ = nullptr;
    engine::Sprite* flash_ = nullptr;
    engine::ProgressTimer* charge_ = nullptr;
    engine::Vec2 launcherAt_;
};
