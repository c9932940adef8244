#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {

/// A picture in memory: RGBA, 8 bits a channel, straight alpha, first row at the top.
/// Backends upload it on first use and free their copy when the texture is destroyed.
///
/// Its size in texels (what frame lists and texture coordinates count in) is the picture's
/// as drawn; the pixels held may be fewer, when the picture was halved for a screen that
/// draws a texel at under a pixel. Samplers and uploads read the held pixels, of the held size.
///
/// A texture is dropped one way only: its last reference goes (the texture cache releases it,
/// and no sprite frame or node holds it), its destructor runs, and the release observers hear
/// its id: the one hook a backend follows to free its own copy.
class TextureCoverage;

class Texture2D : public Ref {
public:
    /// A texture of `width` × `height` pixels; `rgba` must hold width × height × 4 bytes.
    static Texture2D* create(int width, int height, std::vector<std::uint8_t> rgba);

    /// Its size in texels, as drawn (and as frame lists count).
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// The size of the pixels held: its size in texels, or less after halve.
    int getHeldWidth() const { return heldWidth_; }
    int getHeldHeight() const { return heldHeight_; }
    /// The pixels held, getHeldWidth × getHeldHeight of them (empty after discardPixels).
    const std::vector<std::uint8_t>& getPixels() const { return pixels_; }
    /// Bytes of memory the held pixels take.
    std::size_t getHeldBytes() const { return pixels_.size(); }
    /// Frees the memory copy once a backend holds its own (the texture keeps its size).
    void discardPixels();
    /// Holds the picture at half its resolution, `times` times over: each pixel becomes the
    /// average of a 2 × 2 block, weighted by alpha so edges keep their colour. Its size in
    /// texels stays. Only before the texture is shared (the loader calls it as it decodes).
    void halve(int times);
    /// What the parts of the held pixels show (see TextureCoverage), worked out on first use
    /// (the loader asks as it decodes, off the main thread); nothing is known of a picture
    /// whose pixels were discarded first.
    const TextureCoverage& getCoverage() const;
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
    int heldWidth_ = 0;
    int heldHeight_ = 0;
    std::vector<std::uint8_t> pixels_;
    mutable std::unique_ptr<const TextureCoverage> coverage_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
