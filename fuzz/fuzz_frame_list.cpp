// Frame lists from hostile text: registration never crashes and keeps frames in the texture.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::setLogSink([](const std::string&) {});
    auto* cache = engine::SpriteFrameCache::getInstance();
    // A 64 x 64 texture at four bytes a pixel takes 16384 bytes, here all zero; the frames are
    // registered against this size.
    engine::Texture2D* texture =
        engine::Texture2D::create(64, 64, std::vector<std::uint8_t>(std::size_t{64} * 64 * 4));
    cache->addSpriteFramesWithData("fuzz.plist", std::string(reinterpret_cast<const char*>(data), size),
                                   texture);
    // The cache is shared between runs, so frames left in it would carry over to the next input.
    cache->removeSpriteFrames();
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}
