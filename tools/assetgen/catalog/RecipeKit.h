#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "tools/assetgen/Catalog.h"
#include "tools/assetgen/Picture.h"

namespace assetgen {

/// A recipe that paints on a fresh transparent canvas of the given size.
inline Recipe drawn(std::string name, int width, int height, std::function<void(cairo_t*)> paint) {
    return {std::move(name), [width, height, paint = std::move(paint)] {
                Canvas canvas(width, height);
                paint(canvas.cr());
                return canvas.toPicture();
            }};
}

/// A name built from a printf pattern with one integer, as the game builds its frame names.
inline std::string nameOf(const char* pattern, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace assetgen
