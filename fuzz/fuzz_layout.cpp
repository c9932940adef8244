// Layouts from hostile JSON: building the tree and playing its timeline never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/ui/CSLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The same text is read twice, once for the tree and once for the timeline; either may come
    // back null, and playing needs both.
    engine::Node* root = engine::CSLoader::createNodeFromData("fuzz.csb", text);
    engine::ActionTimeline* timeline = engine::CSLoader::createTimelineFromData("fuzz.csb", text);
    if (root && timeline) {
        timeline->startWithTarget(root);
        timeline->gotoFrameAndPlay(0, true);
        // Eight steps of 0.5 advance the timeline by 4 in all, and it is stopped before the pool
        // is cleared.
        for (int frame = 0; frame < 8; ++frame)
            timeline->step(0.5);
        timeline->stop();
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
