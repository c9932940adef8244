#include "engine/backends/sdl/SdlPaths.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace sdl_paths {
namespace {

/// A string SDL allocated, copied and freed (empty when SDL gave nothing).
std::string takeSdlString(char* text) {
    if (!text)
        return {};
    std::string copy = text;
    SDL_free(text);
    return copy;
}

}  // namespace

std::string defaultAssetRoot() {
    const std::string base = takeSdlString(SDL_GetBasePath());
    // The program lives in build/PRESET/platform/desktop; look no higher than build/PRESET,
    // so the content sources in the repository's own assets folder are never picked up.
    const char* candidates[] = {"assets", "../assets", "../../assets"};
    for (const char* candidate : candidates) {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(base) / candidate;
        if (std::filesystem::is_directory(folder, error))
            return folder.lexically_normal().string();
    }
    std::string fallback = (std::filesystem::path(base) / "../../assets").lexically_normal().string();
    engine::log(
        "pawpop: no assets folder next to the program; build the assets or pass --assets DIR (using %s)",
        fallback.c_str());
    return fallback;
}

std::string defaultProfileDir() {
    std::string folder = takeSdlString(SDL_GetPrefPath("Pawpop", "pawpop"));
    if (folder.empty()) {
        engine::log("pawpop: no per-user data folder (%s); saving in ./profile, or pass --profile-dir DIR",
                    SDL_GetError());
        return "profile";
    }
    return folder;
}

}  // namespace sdl_paths
