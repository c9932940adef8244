#pragma once

#include <optional>
#include <string>

#include "tools/leveleditor/LevelDrawing.h"
#include "tools/leveleditor/XmlSpans.h"

/// A level file opened at one of its levels: the file's text as read, the level as the game
/// reads it, and the file's text with the level as drawn, in which every byte outside the
/// level's element stays as it was (and the whole file, when the level is unchanged).
class LevelDocument {
public:
    /// Opens level `level` of the file at `path`; a file that does not exist, or lacks the
    /// level, opens on an empty level. Nothing, and what to do in `error`, when the file
    /// cannot be read or is not a level file.
    static std::optional<LevelDocument> open(const std::string& path, int level, bool hexagon,
                                             std::string* error);

    const std::string& path() const { return filePath; }
    int level() const { return levelNumber; }
    /// The level as read (an empty level when the file lacks it).
    const LevelDrawing& original() const { return read; }
    /// The text the file was read with.
    const std::string& text() const { return fileText; }

    /// The whole file with the level as drawn: the text read, unchanged, when the drawing is
    /// the level as read; otherwise only the level's element rewritten (or added at the end).
    std::string withLevel(const LevelDrawing& drawing) const;
    /// A file that holds only the level as drawn, for playing and rating it.
    std::string levelAlone(const LevelDrawing& drawing) const;
    /// Writes withLevel to the file (through a temporary file renamed over it) and takes it as
    /// the text read; false, with the reason in `error`, when it cannot.
    bool save(const LevelDrawing& drawing, std::string* error);

private:
    /// The level's element as it is written: the start tag kept but for the header's values,
    /// one row element per row in the file's own indentation.
    std::string element(const LevelDrawing& drawing, const std::string& indent) const;
    void locate();
    const XmlSpan& levelElement() const { return root->children[*found]; }

    std::string filePath;
    int levelNumber = 0;
    bool hexagon = false;
    std::string fileText;
    std::optional<XmlSpan> root;       // nothing for a new file
    std::optional<std::size_t> found;  // the level's element among the root's children, if there
    LevelDrawing read;
};
