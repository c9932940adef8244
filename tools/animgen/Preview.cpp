// animpreview ASSETS NAME OUT.png [--columns N] [--cell PIXELS] [--scale S] [--marker R] [--origin-y Y]
// Draws every movement of a built armature as one row of frames sampled across the movement,
// on alternating light and dark backgrounds, so an artist can look at the animation. A marker
// disc shows where a bubble sits; the origin may be moved up or down in its cell.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/backends/sdl/SdlImageDecoder.h"
#include "engine/backends/sdl/SdlScreenshot.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"

namespace {

/// Starts a scene on a screen of `width` × `height` pixels and returns its root, a node in
/// which one design unit is one pixel of the picture.
engine::Node* pixelRoot(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->step(0);
    engine::Node* root = engine::Node::create();
    root->setScale(1280.0f / static_cast<float>(height));
    scene->addChild(root);
    return root;
}

engine::Sprite* tile(float size, engine::Vec2 centre, std::uint8_t grey) {
    std::vector<std::uint8_t> rgba = {grey, grey, static_cast<std::uint8_t>(std::min(255, grey + 20)), 255};
    engine::Sprite* sprite =
        engine::Sprite::createWithTexture(engine::Texture2D::create(1, 1, std::move(rgba)));
    sprite->setScale(size);
    sprite->setPosition(centre);
    return sprite;
}

/// A see-through disc of radius `r`: where a bubble sits, to judge how a cat holds it.
engine::Sprite* marker(float r) {
    const int size = static_cast<int>(2 * r);
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const bool inside = dx * dx + dy * dy <= r * r;
            rgba.insert(rgba.end(), {255, 80, 80, static_cast<std::uint8_t>(inside ? 110 : 0)});
        }
    }
    return engine::Sprite::createWithTexture(engine::Texture2D::create(size, size, std::move(rgba)));
}

/// Shows a particle file: on the left an emitter that stood still for a second, on the right
/// one that crossed its cell in half a second (a rocket's trail), each on light and dark.
int previewParticles(const std::string& file, const std::string& out, float cell) {
    const int width = static_cast<int>(cell) * 4, height = static_cast<int>(cell);
    engine::Node* root = pixelRoot(width, height);
    std::vector<engine::ParticleSystem*> moving;
    for (int column = 0; column < 4; ++column) {
        const engine::Vec2 centre{(static_cast<float>(column) + 0.5f) * cell, 0.5f * cell};
        root->addChild(tile(cell, centre, column % 2 ? 70 : 200));
        engine::ParticleSystem* emitter = engine::ParticleSystem::create(file);
        if (!emitter) {
            std::fprintf(stderr, "animpreview: could not load %s\n", file.c_str());
            return 1;
        }
        const bool move = column >= 2;
        emitter->setPosition(move ? centre - engine::Vec2{cell * 0.4f, cell * 0.3f} : centre);
        root->addChild(emitter, 1);
        if (move)
            moving.push_back(emitter);
    }
    for (int frame = 0; frame < 60; ++frame) {
        if (frame >= 30) {
            for (engine::ParticleSystem* emitter : moving)
                emitter->setPosition(emitter->getPosition() + engine::Vec2{cell * 0.8f, cell * 0.6f} / 30.0f);
        }
        engine::Director::getInstance()->step(1.0f / 60.0f);
    }
    const bool saved = engine::saveScreenshot(out, width, height);
    engine::Director::getInstance()->reset();
    return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(
            stderr,
            "usage: animpreview ASSETS NAME OUT.png [--columns N] [--cell PIXELS] [--scale S] [--marker R] "
            "[--origin-y Y]\n");
        return 2;
    }
    const std::string assets = argv[1], name = argv[2], out = argv[3];
    int columns = 8;
    float cell = 220, scale = 1, markerRadius = 0, originY = 0;
    for (int i = 4; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--columns")
            columns = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--cell")
            cell = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--scale")
            scale = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--marker")
            markerRadius = static_cast<float>(std::atof(argv[i + 1]));
        else if (option == "--origin-y")
            originY = static_cast<float>(std::atof(argv[i + 1]));
    }

    engine::registerSdlImageDecoders();
    engine::FileUtils::getInstance()->setAssetRoot(assets);
    if (name.ends_with(".plist"))
        return previewParticles(name, out, cell);
    const std::string folder = "animations/" + name + "/" + name;
    if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(folder + "0.png", folder + "0.plist",
                                                                         folder + ".ExportJson")) {
        std::fprintf(stderr, "animpreview: could not load %s from %s\n", name.c_str(), assets.c_str());
        return 1;
    }
    const auto data = engine::ArmatureDataManager::getInstance()->getArmatureData(name);
    const int rows = std::max<int>(1, static_cast<int>(data->movements.size()));
    const int width = static_cast<int>(cell) * columns, height = static_cast<int>(cell) * rows;

    engine::Node* root = pixelRoot(width, height);

    for (int row = 0; row < rows; ++row) {
        const engine::MovementData& movement = data->movements[static_cast<std::size_t>(row)];
        for (int column = 0; column < columns; ++column) {
            const engine::Vec2 centre{(static_cast<float>(column) + 0.5f) * cell,
                                      (static_cast<float>(rows - row) - 0.5f) * cell};
            root->addChild(tile(cell, centre, (row + column) % 2 ? 70 : 200));
            engine::Armature* armature = engine::Armature::create(name);
            armature->setPosition(centre + engine::Vec2{0, originY});
            armature->setScale(scale);
            root->addChild(armature);
            armature->getAnimation()->playWithIndex(row);
            const float span = movement.loop ? static_cast<float>(columns) : static_cast<float>(columns - 1);
            const float frame =
                static_cast<float>(movement.duration) * static_cast<float>(column) / std::max(1.0f, span);
            armature->getAnimation()->update(0);
            armature->getAnimation()->update(frame / data->frameRate);
            if (markerRadius > 0) {
                engine::Sprite* disc = marker(markerRadius);
                disc->setPosition(centre + engine::Vec2{0, originY});
                root->addChild(disc, 1);
            }
        }
    }
    const bool saved = engine::saveScreenshot(out, width, height);
    engine::Director::getInstance()->reset();
    return saved ? 0 : 1;
}
