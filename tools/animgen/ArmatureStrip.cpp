// Strips of an armature's frames and of a particle file, drawn with the engine off-screen, for
// animpreview and for the contact sheet.
#include "tools/animgen/ArmatureStrip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PictureCodecs.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Texture2D.h"

namespace {

/// Starts a scene on a screen of `width` × `height` pixels and returns its root, a node in
/// which one design unit is one pixel of the picture.
engine::Node* pixelRoot(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // No time passes in this step, so nothing has aged when the caller starts adding nodes.
    director->step(0);
    engine::Node* root = engine::Node::create();
    // The screen is 1280 design units high whatever the picture's height. For a picture 320 pixels
    // high the scale is 4, which makes one unit inside this node equal to one pixel.
    root->setScale(1280.0f / static_cast<float>(height));
    scene->addChild(root);
    return root;
}

// One pixel stretched to the cell's size. Blue is raised by 20 and capped at 255, so grey 200
// becomes 200, 200, 220.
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
            // The half pixel measures from the middle of each pixel, which keeps the disc
            // symmetrical: with r = 20 the columns 0 and 39 lie at -19.5 and 19.5.
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            const bool inside = dx * dx + dy * dy <= r * r;
            rgba.insert(rgba.end(), {255, 80, 80, static_cast<std::uint8_t>(inside ? 110 : 0)});
        }
    }
    return engine::Sprite::createWithTexture(engine::Texture2D::create(size, size, std::move(rgba)));
}

}  // namespace

namespace animgen {

// Draws one effect four times side by side: two emitters at rest, then two that travel, each pair
// once on a light and once on a dark tile.
bool writeParticleStrip(const std::string& assets, const std::string& file, float cell,
                        const std::string& png) {
    // The decoders and the asset root must be in place before the emitter below loads its file and
    // picture.
    engine::registerPictureDecoders();
    engine::FileUtils::getInstance()->setAssetRoot(assets);
    const int width = static_cast<int>(cell) * 4, height = static_cast<int>(cell);
    engine::Node* root = pixelRoot(width, height);
    std::vector<engine::ParticleSystem*> moving;
    for (int column = 0; column < 4; ++column) {
        const engine::Vec2 centre{(static_cast<float>(column) + 0.5f) * cell, 0.5f * cell};
        root->addChild(tile(cell, centre, column % 2 ? 70 : 200));
        engine::ParticleSystem* emitter = engine::ParticleSystem::create(file);
        if (!emitter) {
            std::fprintf(stderr, "animpreview: could not load %s from %s\n", file.c_str(), assets.c_str());
            // The scene is already running at this point, so the director has to be reset on this
            // way out too.
            engine::Director::getInstance()->reset();
            return false;
        }
        const bool move = column >= 2;
        // A moving emitter starts down and to the left of its cell's centre, so that its path
        // crosses the middle.
        emitter->setPosition(move ? centre - engine::Vec2{cell * 0.4f, cell * 0.3f} : centre);
        // Order 1 keeps the particles above the tiles, including those of later columns that they
        // may drift across.
        root->addChild(emitter, 1);
        if (move)
            moving.push_back(emitter);
    }
    // Sixty steps of 1/60 make one second. The moving emitters rest for the first half, then cover
    // 0.8 by 0.6 of a cell in 30 equal parts: with a cell of 100 they go from -40, -30 to 40, 30
    // around the centre.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame >= 30) {
            for (engine::ParticleSystem* emitter : moving)
                emitter->setPosition(emitter->getPosition() + engine::Vec2{cell * 0.8f, cell * 0.6f} / 30.0f);
        }
        engine::Director::getInstance()->step(1.0f / 60.0f);
    }
    const bool saved = engine::saveScreenshot(png, width, height);
    engine::Director::getInstance()->reset();
    return saved;
}

// Draws a grid with one row for each movement and the columns spread over that movement's length.
bool writeArmatureStrip(const std::string& assets, const std::string& name, const StripOptions& options,
                        const std::string& png) {
    engine::registerPictureDecoders();
    engine::FileUtils::getInstance()->setAssetRoot(assets);
    const std::string folder = "animations/" + name + "/" + name;
    // Loading comes before the scene is started, so a failure can return without resetting the
    // director.
    if (!engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(folder + "0.png", folder + "0.plist",
                                                                         folder + ".ExportJson")) {
        std::fprintf(stderr, "animpreview: could not load %s from %s\n", name.c_str(), assets.c_str());
        return false;
    }
    // The lookup uses the same name as the folder, so the armature inside the export file has to
    // be called that as well.
    const auto data = engine::ArmatureDataManager::getInstance()->getArmatureData(name);
    const int rows = std::max<int>(1, static_cast<int>(data->movements.size()));
    const int width = static_cast<int>(options.cell) * options.columns,
              height = static_cast<int>(options.cell) * rows;

    engine::Node* root = pixelRoot(width, height);

    for (int row = 0; row < rows; ++row) {
        const engine::MovementData& movement = data->movements[static_cast<std::size_t>(row)];
        for (int column = 0; column < options.columns; ++column) {
            // The y axis points up, so rows are counted from the top: with 3 rows of 100, row 0
            // has its centre at 250 and row 2 at 50.
            const engine::Vec2 centre{(static_cast<float>(column) + 0.5f) * options.cell,
                                      (static_cast<float>(rows - row) - 0.5f) * options.cell};
            // Row plus column alternates the greys like a chessboard, so neighbouring cells stay
            // distinct both ways.
            root->addChild(tile(options.cell, centre, (row + column) % 2 ? 70 : 200));
            engine::Armature* armature = engine::Armature::create(name);
            armature->setPosition(centre + engine::Vec2{0, options.originY});
            armature->setScale(options.scale);
            root->addChild(armature);
            armature->getAnimation()->playWithIndex(row);
            // A loop ends where it began, so its last column stops one part short; a movement that
            // plays once shows its final frame there. For 60 frames in 6 columns that means 0, 10
            // … 50 for a loop and 0, 12 … 60 otherwise.
            const float span =
                movement.loop ? static_cast<float>(options.columns) : static_cast<float>(options.columns - 1);
            // With a single column the span of a movement that plays once is 0; the lower limit of
            // 1 avoids dividing by it.
            const float frame =
                static_cast<float>(movement.duration) * static_cast<float>(column) / std::max(1.0f, span);
            armature->getAnimation()->update(0);
            // Frames become seconds through the armature's frame rate: frame 12 at 24 frames a
            // second is 0.5.
            armature->getAnimation()->update(frame / data->frameRate);
            if (options.markerRadius > 0) {
                // The disc shares the armature's offset but not its scale, so the radius is given
                // in pixels of the picture. Order 1 puts it in front.
                engine::Sprite* disc = marker(options.markerRadius);
                disc->setPosition(centre + engine::Vec2{0, options.originY});
                root->addChild(disc, 1);
            }
        }
    }
    // The director takes no step after the poses are set, so nothing moves them on from their
    // chosen frames before the picture. The reset has to wait until it is saved.
    const bool saved = engine::saveScreenshot(png, width, height);
    engine::Director::getInstance()->reset();
    return saved;
}

}  // namespace animgen
