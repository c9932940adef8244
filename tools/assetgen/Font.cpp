/*
 * Finds the label font through fontconfig, opens it with FreeType and wraps it as a cairo font
 * face for labelFont to hand out. The handles live in file-level variables and are shared by later
 * calls until releaseFonts tears them down, after which the next labelFont call searches afresh.
 */
#include "tools/assetgen/Font.h"

#include <cstring>
#include <string>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"

namespace assetgen {
namespace {

FT_Library library = nullptr;
FT_Face face = nullptr;
cairo_font_face_t* fontFace = nullptr;
bool searched = false;

// The font file fontconfig holds for the family and style, or empty when it has none of that
// family (fontconfig would otherwise hand back its nearest substitute).
std::string findFontFile() {
    if (!FcInit()) {
        return {};
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFontFamily));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(kFontStyle));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* family = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::strcmp(reinterpret_cast<const char*>(family), kFontFamily) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the match, so it is copied before the match is destroyed.
        file = reinterpret_cast<const char*>(path);
    }
    if (match) {
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

}  // namespace

cairo_font_face_t* labelFont() {
    if (searched) {
        return fontFace;
    }
    // Set before the search, so a failure is remembered too: later calls return nullptr without
    // searching or logging again.
    searched = true;
    const std::string file = findFontFile();
    if (file.empty()) {
        engine::log("assetgen: font family \"%s\" not found; install fonts-comfortaa (run scripts/setup)",
                    kFontFamily);
        return nullptr;
    }
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        engine::log("assetgen: cannot open the font file %s; reinstall fonts-comfortaa", file.c_str());
        return nullptr;
    }
    fontFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    return fontFace;
}

void releaseFonts() {
    if (fontFace) {
        cairo_font_face_destroy(fontFace);
        fontFace = nullptr;
    }
    // Cairo's caches can still refer to the FreeType face, so they are emptied before
    // FT_Done_Face. Cairo requires that none of its surfaces, contexts or other objects are still
    // in use at this point.
    cairo_debug_reset_static_data();
    if (face) {
        FT_Done_Face(face);
        face = nullptr;
    }
    if (library) {
        FT_Done_FreeType(library);
        library = nullptr;
    }
    FcFini();
    searched = false;
}

}  // namespace assetgen
