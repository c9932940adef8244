#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// A picture in memory: RGBA, 8 bits a channel, straight alpha, first row at the top.
/// Backends upload it on first use and free their copy when the texture is destroyed.
class Texture2D : public Ref {
public:
    /// A texture of `width` × `height` pixels; `rgba` must hold width × height × 4 bytes.
    static Texture2D* create(int width, int height, std::vector<std::uint8_t> rgba);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// The pixels (empty after discardPixels).
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    /// Frees the memory copy once a backend holds its own (the texture keeps its size).
    void discardPixels();
    /// A number no other texture of this run has; backends key their copies by it.
    std::uint64_t getId() const { return id_; }

    /// Calls `observer` with the id of every texture destroyed, on the thread that destroys
    /// it (a backend frees its copy); the number given back takes it off again.
    static int addReleaseObserver(std::function<void(std::uint64_t id)> observer);
    /// Stops calling the observer `key` that addReleaseObserver gave.
    static void removeReleaseObserver(int key);

private:
    Texture2D() = default;
    ~Texture2D() override;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
