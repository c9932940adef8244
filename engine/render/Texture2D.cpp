/*
 * Builds RGBA textures, shrinks or frees the pixels they hold, and tells registered observers when
 * one dies. Creation checks the buffer size, takes the buffer over and gives out an id; halving
 * then shrinks the held size and leaves the drawn size alone. Coverage is worked out from the
 * pixels held at the first request and cached until the next halving, so it has to be asked for
 * before the pixels are discarded. Destruction passes the id to the observers in one process-wide
 * list, which a mutex guards.
 */
#include "engine/render/Texture2D.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCoverage.h"

namespace engine {
namespace {

/// The backends listening for destroyed textures; a texture may die on any thread.
struct ReleaseObservers {
    std::mutex mutex;
    std::vector<std::pair<int, std::function<void(std::uint64_t)>>> observers;
    int nextKey = 0;
};

// Built on first use, which the language makes thread-safe for a function's static.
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
    texture->width_ = texture->heldWidth_ = width;
    texture->height_ = texture->heldHeight_ = height;
    texture->pixels_ = std::move(rgba);
    texture->id_ = ++nextId;
    texture->autorelease();
    return texture;
}

Texture2D::~Texture2D() {
    ReleaseObservers& all = releaseObservers();
    // Held while the observers run: once removeReleaseObserver returns, its observer is neither
    // running nor called again. The mutex is not recursive, so an observer must not add or remove
    // observers or destroy a texture itself.
    std::lock_guard lock(all.mutex);
    for (const auto& [key, observer] : all.observers)
        observer(id_);
}

void Texture2D::discardPixels() {
    // Swapping with an empty vector gives the memory back; clear would keep the capacity.
    std::vector<std::uint8_t>().swap(pixels_);
}

const TextureCoverage& Texture2D::getCoverage() const {
    if (!coverage_)
        coverage_ = std::make_unique<const TextureCoverage>(heldWidth_, heldHeight_, pixels_);
    return *coverage_;
}

void Texture2D::halve(int times) {
    coverage_.reset();
    // Sizes round up, so 5 x 1 goes to 3 x 1, 2 x 1, then 1 x 1 and stops there, however many
    // times remain.
    for (; times > 0 && (heldWidth_ > 1 || heldHeight_ > 1) && !pixels_.empty(); --times) {
        const int width = (heldWidth_ + 1) / 2;
        const int height = (heldHeight_ + 1) / 2;
        std::vector<std::uint8_t> halved(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                         4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The block's pixels that lie inside the picture (an odd edge has fewer).
                std::uint32_t red = 0, green = 0, blue = 0, alpha = 0, count = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const int sx = 2 * x + dx, sy = 2 * y + dy;
                        if (sx >= heldWidth_ || sy >= heldHeight_)
                            continue;
                        const std::uint8_t* p =
                            &pixels_[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(heldWidth_) +
                                      static_cast<std::size_t>(sx)) *
                                     4];
                        red += p[0] * p[3];
                        green += p[1] * p[3];
                        blue += p[2] * p[3];
                        alpha += p[3];
                        ++count;
                    }
                }
                std::uint8_t* out = &halved[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                             static_cast<std::size_t>(x)) *
                                            4];
                // One texel of red 200 and alpha 255 beside three clear ones sums to red 51000 and
                // alpha 255: red stays (51000 + 127) / 255 = 200 while alpha becomes (255 + 2) / 4
                // = 64. A block with no alpha keeps the zeros the vector was filled with.
                if (alpha > 0) {
                    out[0] = static_cast<std::uint8_t>((red + alpha / 2) / alpha);
                    out[1] = static_cast<std::uint8_t>((green + alpha / 2) / alpha);
                    out[2] = static_cast<std::uint8_t>((blue + alpha / 2) / alpha);
                }
                out[3] = static_cast<std::uint8_t>((alpha + count / 2) / count);
            }
        }
        pixels_ = std::move(halved);
        heldWidth_ = width;
        heldHeight_ = height;
    }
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
