/*
 * Collects the scene's drawing calls in a queue, has a picture backend draw them, then saves the
 * result.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Director.h"
#include "engine/render/PictureRenderBackend.h"
#include "engine/render/RenderQueue.h"

namespace engine {

bool saveScreenshot(const std::string& path, int width, int height) {
    auto backend = PictureRenderBackend::create(width, height);
    if (!backend)
        return false;
    // A fresh queue holds no last frame to compare with.
    RenderQueue queue;
    Director::getInstance()->renderScene(queue);
    backend->render(queue);
    return backend->savePng(path);
}

}  // namespace engine
