/*
 * Moves drawings between cairo's image surfaces and plain RGBA pictures, and blurs surfaces in
 * place. A recipe draws through a Canvas's context, then `toPicture` divides the alpha out of the
 * colours; `toSurface` multiplies it back in. The blur works directly on cairo's premultiplied
 * words. Wherever pixels are reached behind cairo's back, a flush comes first, and a mark-dirty
 * follows any writing.
 */
#include "tools/assetgen/Picture.h"

#include <algorithm>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    // The context holds its own reference on the surface, so the surface's memory goes only once
    // both references are dropped.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Picture Canvas::toPicture() const {
    cairo_surface_flush(surface_);
    Picture picture;
    picture.width = width_;
    picture.height = height_;
    picture.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // Cairo may pad its rows, so the source steps by `stride` while the output rows are packed
        // tightly at width × 4 bytes.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = picture.rgba.data() + static_cast<std::size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            unsigned r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
            if (a != 0 && a != 255) {
                // Undoes the premultiplying, rounded to nearest by the added a / 2: a stored red
                // of 64 at alpha 128 gives (16320 + 64) / 128 = 128. The cap keeps the result
                // within a byte.
                r = std::min(255u, (r * 255 + a / 2) / a);
                g = std::min(255u, (g * 255 + a / 2) / a);
                b = std::min(255u, (b * 255 + a / 2) / a);
            }
            // A clear pixel has no colour to recover, and skipping it above also avoids dividing
            // by zero.
            if (a == 0) {
                r = g = b = 0;
            }
            out[x * 4 + 0] = static_cast<std::uint8_t>(r);
            out[x * 4 + 1] = static_cast<std::uint8_t>(g);
            out[x * 4 + 2] = static_cast<std::uint8_t>(b);
            out[x * 4 + 3] = static_cast<std::uint8_t>(a);
        }
    }
    return picture;
}

cairo_surface_t* toSurface(const Picture& picture) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* in = picture.rgba.data() + static_cast<std::size_t>(y) * picture.width * 4;
        for (int x = 0; x < picture.width; ++x) {
            const unsigned a = in[x * 4 + 3];
            // Adding 127 rounds to nearest: 255 at alpha 128 becomes 128. A premultiplied colour
            // never exceeds its alpha this way, as cairo requires.
            const unsigned r = (in[x * 4 + 0] * a + 127) / 255;
            const unsigned g = (in[x * 4 + 1] * a + 127) / 255;
            const unsigned b = (in[x * 4 + 2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

namespace {

// One horizontal box pass over every channel of premultiplied ARGB; `transpose` walks columns.
void boxPass(std::uint32_t* pixels, int width, int height, int strideWords, int radius, bool vertical) {
    // Averages each row, or each column when `vertical` is set, with a running sum, so the cost
    // per pixel does not grow with the radius.
    const int lines = vertical ? width : height;
    const int length = vertical ? height : width;
    std::vector<std::uint32_t> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> std::uint32_t& {
            return vertical ? pixels[static_cast<std::ptrdiff_t>(i) * strideWords + l]
                            : pixels[static_cast<std::ptrdiff_t>(l) * strideWords + i];
        };
        // The results overwrite the pixels, but the sum still needs the old values that leave the
        // window, hence this copy.
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] = at(i);
        }
        unsigned sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length) {
                return;
            }
            const std::uint32_t p = line[static_cast<std::size_t>(i)];
            for (int c = 0; c < 4; ++c) {
                // A sign of −1 wraps round as unsigned, yet the sum comes out exact because only
                // values added earlier are taken off.
                sum[c] += static_cast<unsigned>(sign) * ((p >> (c * 8)) & 0xff);
            }
        };
        for (int i = -radius; i <= radius; ++i) {
            add(i, 1);
        }
        for (int i = 0; i < length; ++i) {
            std::uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                // Pixels past the ends count as clear but the divisor stays the full window, so
                // edges fade. With radius 1, a lone 255 becomes 85, 85, 85.
                out |= ((sum[c] + window / 2) / window & 0xff) << (c * 8);
            }
            at(i) = out;
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    }
}

}  // namespace

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius <= 0) {
        return;
    }
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int strideWords = cairo_image_surface_get_stride(surface) / 4;
    // Each pass spreads by `radius`, so the blur reaches 3 × radius pixels; a shape nearer the
    // border than that is cut off.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, width, height, strideWords, radius, false);
        boxPass(pixels, width, height, strideWords, radius, true);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace assetgen
