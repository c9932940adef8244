// The picture decoders' entries in the texture cache's table.
#include "engine/assets/PictureCodecs.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

using Decode = std::optional<Picture> (*)(const std::string&, const std::vector<std::uint8_t>&);

// Taking the decoder as a template argument makes each instance a plain function with nothing
// captured, whose address can go into the cache's table.
template <Decode decode>
Texture2D* decodeTexture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::optional<Picture> picture = decode(name, bytes);
    // The pixels are moved, not copied. A failed decode, already logged by the decoder, becomes
    // nullptr.
    return picture ? Texture2D::create(picture->width, picture->height, std::move(picture->rgba)) : nullptr;
}

}  // namespace

void registerPictureDecoders() {
    TextureCache* cache = TextureCache::getInstance();
    cache->registerDecoder(".png", &decodeTexture<&decodePng>);
    cache->registerDecoder(".jpg", &decodeTexture<&decodeJpeg>);
    cache->registerDecoder(".jpeg", &decodeTexture<&decodeJpeg>);
}

}  // namespace engine
