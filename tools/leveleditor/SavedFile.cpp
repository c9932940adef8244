/*
 * Saves text by filling a ".saving" file in the same folder and then renaming it, reporting a
 * failure of either step.
 */
#include "tools/leveleditor/SavedFile.h"

#include <filesystem>
#include <fstream>

bool writeFileSafely(const std::string& path, const std::string& text, std::string* error) {
    const std::string temporary = path + ".saving";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first lets errors of buffered writes show in the check below.
        out.flush();
        if (!out) {
            *error = "cannot write " + temporary + "; check the folder is writable";
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed) {
        *error = "cannot replace " + path + ": " + renamed.message();
        return false;
    }
    return true;
}
