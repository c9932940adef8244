// The desktop program. The window, input and sound arrive with the SDL host; until then it
// runs the engine headless for a moment and says so.
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"

int main() {
    using namespace engine;
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    LayerColor* backdrop = LayerColor::create({255, 200, 120, 255});
    scene->addChild(backdrop);
    backdrop->runAction(Sequence::create(FadeTo::create(1.0f, 128), FadeTo::create(1.0f, 255)));
    director->runWithScene(scene);
    for (int frame = 0; frame < 120; ++frame)
        director->step(1.0f / 60.0f);
    std::puts("pawpop: the engine ran 120 frames headless; the playable window is not built yet.");
    director->reset();
    return 0;
}
