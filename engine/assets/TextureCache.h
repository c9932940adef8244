#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

/// Decodes a file's bytes into a texture, or yields nullptr (and logs why).
using ImageDecoder =
    std::function<Texture2D*(const std::string& name, const std::vector<std::uint8_t>& bytes)>;

/// Loaded pictures by asset name. Decoders for each file kind are registered by the
/// asset loaders (PNG, JPEG, texture containers), so the cache itself knows no format.
///
/// Pictures are held by need: the director releases, after each change of screen, every
/// picture that nothing but the cache holds (no node, sprite frame or scene on the stack)
/// and that no screen asked for ahead; a released picture is decoded again when asked for.
/// Releasing is the one way a picture is dropped (see Texture2D's release observer).
class TextureCache {
public:
    /// The one cache.
    static TextureCache* getInstance();

    /// Registers the decoder for names ending in `suffix` (".png", ".pvr.ccz").
    void registerDecoder(const std::string& suffix, ImageDecoder decoder);
    /// The texture of an asset, loaded on first use; nullptr (logged) when it cannot be.
    Texture2D* addImage(const std::string& name);
    /// Loads a texture on the loader thread and calls `callback` with it (nullptr on failure)
    /// on the main thread during a later Director::step; requests complete in request order.
    /// A texture already cached, or on its way for an earlier request, is not loaded again.
    void addImageAsync(const std::string& name, std::function<void(Texture2D*)> callback);
    /// Loads a texture on the loader thread into the cache, ahead of its use: a picture a
    /// screen draws is decoded before the screen is made, not in the frame that makes it.
    void prefetch(const std::string& name) { addImageAsync(name, nullptr); }
    /// True when the texture is cached, or asked for and on its way.
    bool isCachedOrPending(const std::string& name) const;
    /// Keeps a texture under a name (tests, generated pictures): it has no file to come back
    /// from, so it is never released as unused.
    void addTexture(const std::string& name, Texture2D* texture);
    /// The texture of this name if it is loaded, or nullptr.
    Texture2D* getTextureForKey(const std::string& name) const;
    /// Calls `visit` with every texture the cache holds.
    void forEachTexture(const std::function<void(const Texture2D&)>& visit) const;
    /// Forgets one texture.
    void removeTextureForKey(const std::string& name) {
        textures_.erase(name);
        handMade_.erase(name);
    }
    /// The pictures the screens to come will show: decoded ahead now (as prefetch) and kept
    /// by removeUnusedTextures until the next call names others.
    void setPicturesAhead(const std::vector<std::string>& names);
    /// Releases every texture decoded from a file that only the cache holds and that is not
    /// asked for ahead; returns the bytes of pixels freed (logged when any).
    std::size_t removeUnusedTextures();
    /// Bytes of pixels the cache holds now.
    std::size_t getHeldBytes() const;
    /// Pictures decoded from now on are halved this many times (Texture2D::halve). The
    /// director sets it from the screen's size, so a small screen holds small pictures.
    void setHalvings(int times) { halvings_ = times; }
    int getHalvings() const { return halvings_; }
    /// Forgets every texture, and the loads on their way (their completions still arrive).
    void removeAllTextures() {
        textures_.clear();
        pending_.clear();
        ahead_.clear();
        handMade_.clear();
    }

    /// Reads and decodes an asset without caching it (any thread); nullptr (logged) on failure.
    Texture2D* load(const std::string& name) const;
    /// Decodes bytes with the decoder registered for the name's suffix (any thread).
    Texture2D* decode(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::vector<std::pair<std::string, ImageDecoder>> decoders_;
    std::unordered_map<std::string, RefPtr<Texture2D>> textures_;
    std::unordered_map<std::string, int> pending_;  // loads asked for and not yet completed, by name
    std::unordered_set<std::string> ahead_;         // kept for the screens to come
    std::unordered_set<std::string> handMade_;      // added by addTexture: no file to decode again
    std::atomic<int> halvings_ = 0;                 // read on the loader thread
};

}  // namespace engine
