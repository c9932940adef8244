#pragma once

#include <string>

/// The folders a program of ours uses when its command line names none.
namespace sdl_paths {

/// The "assets" folder of the build tree the program sits in, found from the program's
/// own folder (the release build keeps it at build/release/assets).
std::string defaultAssetRoot();
/// The per-user data folder SDL names for Pawpop (created if missing).
std::string defaultProfileDir();

}  // namespace sdl_paths
