#include "engine/render/Texture2D.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The backends listening for destroyed textures; a texture may die on any thread.
struct ReleaseObservers {
    std::mutex mutex;
    std::vector<std::pair<int, std::function<void(std::uint64_t)>>> observers;
    int nextKey = 0;
};

ReleaseObservers& releaseObservers() {
    static ReleaseObservers observers;
    return observers;
}

}  // namespace

Texture2D* Texture2D::create(int width, int height, std::vector<std::uint8_t> rgba) {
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
    texture->id_ = ++nextId;
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    ReleaseObservers& all = releaseObservers();
    std::lock_guard lock(all.mutex);
    for (const auto& [key, observer] : all.observers)
        observer(id_);
}

void Texture2D::discardPixels() {
    std::vector<std::uint8_t>().swap(pixels_);
}

int Texture2D::addReleaseObserver(std::function<void(std::uint64_t id)> observer) {
    ReleaseObservers& all = releaseObservers();
    std::lock_guard lock(all.mutex);
    all.observers.emplace_back(++all.nextKey, std::move(observer));
    return all.nextKey;
}

void Texture2D::removeReleaseObserver(int key) {
    ReleaseObservers& all = releaseObservers();
    std::lock_guard lock(all.mutex);
    std::erase_if(all.observers, [key](const auto& entry) { return entry.first == key; });
}

}  // namespace engine
