/*
 * Builds textures from size-checked pixel buffers, gives each an id, and passes that id to one
 * shared observer when the texture is destroyed.
 */
#include "engine/render/Texture2D.h"

#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::function<void(std::uint64_t)>& releaseObserver() {
    static std::function<void(std::uint64_t)> observer;
    return observer;
}

}  // namespace

Texture2D* Texture2D::create(int width, int height, std::vector<std::uint8_t> rgba) {
    // The sign test comes first because a negative size would turn huge as size_t; 2 x 3 pixels
    // need exactly 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        log("Texture2D::create: %d x %d does not match %zu bytes of pixels", width, height, rgba.size());
        return nullptr;
    }
    static std::atomic<std::uint64_t> nextId = 0;  // the loader thread creates textures too
    auto* texture = new Texture2D();
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(rgba);
    // Ids start at 1, so 0 stays the unset default.
    texture->id_ = ++nextId;
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    if (releaseObserver())
        releaseObserver()(id_);
}

void Texture2D::discardPixels() {
    // Swapping with an empty temporary releases the capacity, which clear() would keep.
    std::vector<std::uint8_t>().swap(pixels_);
}

void Texture2D::setReleaseObserver(std::function<void(std::uint64_t id)> observer) {
    // Replaces any earlier observer; an empty function stops the calls.
    releaseObserver() = std::move(observer);
}

}  // namespace engine
