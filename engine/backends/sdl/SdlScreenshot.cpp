/*
 * Renders the director's running scene once into a temporary off-screen backend, with a queue of
 * its own so that the director's frame queue stays as it was.
 */
#include "engine/backends/sdl/SdlScreenshot.h"

#include "engine/backends/sdl/SdlRenderBackend.h"
#include "engine/core/Director.h"
#include "engine/render/RenderQueue.h"

namespace engine {

bool saveScreenshot(const std::string& path, int width, int height) {
    auto backend = SdlRenderBackend::createOffscreen(width, height);
    if (!backend)
        return false;
    RenderQueue queue;
    Director::getInstance()->renderScene(queue);
    backend->render(queue);
    return backend->savePng(path);
}

}  // namespace engine
