/*
 * Keeps decoded textures by name, together with a count of the loads still on their way. addImage
 * works at once through getTextureForKey, load and decode; addImageAsync runs load on the loader
 * thread and changes the maps in its completion, so load and decode leave them alone. Register
 * decoders before the first asynchronous load, because decode walks their list on the loader
 * thread without a lock. The map's own reference to a texture is what removeUnusedTextures
 * compares the reference count with.
 */
#include "engine/assets/TextureCache.h"

#include <memory>

#include "engine/assets/AsyncLoader.h"
#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The length test comes first because the unsigned subtraction below would wrap for a text shorter
// than the suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

// A suffix has at most one entry: registering it again swaps the decoder in place.
void TextureCache::registerDecoder(const std::string& suffix, ImageDecoder decoder) {
    for (auto& entry : decoders_) {
        if (entry.first == suffix) {
            entry.second = std::move(decoder);
            return;
        }
    }
    decoders_.emplace_back(suffix, std::move(decoder));
}

Texture2D* TextureCache::decode(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    // The longest matching suffix wins, so ".pvr.ccz" beats a plainer rule.
    const ImageDecoder* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [suffix, decoder] : decoders_) {
        // For "a.pvr.ccz", a rule for ".ccz" matches with length 4 and ".pvr.ccz" with 8, so the
        // second wins in either order of registration. An empty suffix is never picked, as 0 is
        // not above 0.
        if (endsWith(name, suffix) && suffix.size() > bestLength) {
            best = &decoder;
            bestLength = suffix.size();
        }
    }
    if (!best) {
        log("TextureCache: %s: no decoder for this kind of file", name.c_str());
        return nullptr;
    }
    Texture2D* texture = (*best)(name, bytes);
    if (texture) {
        // Halving goes first, so the coverage is asked of the pixels that are kept.
        texture->halve(halvings_);
        texture->getCoverage();  // worked out here, on the loader's thread, not in a frame
    }
    return texture;
}

Texture2D* TextureCache::load(const std::string& name) const {
    auto bytes = FileUtils::getInstance()->getDataFromFile(name);
    return bytes ? decode(name, *bytes) : nullptr;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* loaded = getTextureForKey(name))
        return loaded;
    Texture2D* texture = load(name);
    // A failed load is not stored, so the next request for the name tries the file again.
    if (texture)
        textures_[name] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback) {
    struct Request {
        std::string name;
        bool cached = false;
        RefPtr<Texture2D> texture;
    };
    // Both lambdas share the request: its RefPtr keeps the loaded texture alive on the way from
    // the loader thread to the completion.
    auto request = std::make_shared<Request>();
    request->name = name;
    // A texture cached, or loading for an earlier request, still completes through the loader,
    // so completions keep request order; it arrives before this request completes.
    request->cached = isCachedOrPending(name);
    if (!request->cached)
        ++pending_[name];
    AsyncLoader::getInstance()->run(
        [this, request] {
            if (!request->cached)
                request->texture = load(request->name);
        },
        [this, request, callback = std::move(callback)] {
            if (!request->cached) {
                // The entry may be gone if removeAllTextures ran meanwhile. A count that reaches 0
                // is erased because isCachedOrPending tests for the entry, not its value.
                auto waiting = pending_.find(request->name);
                if (waiting != pending_.end() && --waiting->second <= 0)
                    pending_.erase(waiting);
            }
            // A texture already cached wins over the one just loaded, so if addImage loaded the
            // same name meanwhile, callers share one texture and the extra goes with the request.
            Texture2D* texture = getTextureForKey(request->name);
            if (!texture && request->texture) {
                texture = request->texture.get();
                textures_[request->name] = texture;
            }
            if (!texture && request->cached)
                texture = addImage(request->name);  // dropped meanwhile, or its load failed
            if (callback)
                callback(texture);
        });
}

bool TextureCache::isCachedOrPending(const std::string& name) const {
    return textures_.count(name) != 0 || pending_.count(name) != 0;
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
    if (texture) {
        textures_[name] = texture;
        handMade_.insert(name);
    }
}

void TextureCache::setPicturesAhead(const std::vector<std::string>& names) {
    // Names left out of the new list lose their protection here, but their textures stay until
    // removeUnusedTextures runs.
    ahead_.clear();
    for (const std::string& name : names) {
        ahead_.insert(name);
        if (!isCachedOrPending(name))
            prefetch(name);
    }
}

std::size_t TextureCache::removeUnusedTextures() {
    std::size_t freed = 0;
    int count = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the map's own reference, so nothing else holds the picture.
        if (it->second->getReferenceCount() == 1 && ahead_.count(it->first) == 0 &&
            handMade_.count(it->first) == 0) {
            // The size is read before the erase, which drops the last reference.
            freed += it->second->getHeldBytes();
            ++count;
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    if (count > 0) {
        log("TextureCache: released %d pictures no screen shows (%.1f MiB); %.1f MiB held", count,
            static_cast<double>(freed) / (1 << 20), static_cast<double>(getHeldBytes()) / (1 << 20));
    }
    return freed;
}

std::size_t TextureCache::getHeldBytes() const {
    std::size_t bytes = 0;
    for (const auto& [name, texture] : textures_)
        bytes += texture->getHeldBytes();
    return bytes;
}

void TextureCache::forEachTexture(const std::function<void(const Texture2D&)>& visit) const {
    for (const auto& [name, texture] : textures_)
        visit(*texture);
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

}  // namespace engine
