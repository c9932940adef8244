#pragma once

#include <optional>
#include <string>

#include "targets/TaskType.h"
#include "tools/leveleditor/XmlSpans.h"

/// A chapter's target as the target file writes it: kind (1 … 8), count, star score and,
/// for saving animals, the animal kind.
struct ChapterTarget {
    /// The star score of a chapter the file has no entry for yet.
    static constexpr int kNewStarScore = 15000;

    int kind = 0;
    int count = 1;
    int starScore = kNewStarScore;
    int animalKind = kAnyAnimal;

    bool operator==(const ChapterTarget&) const = default;
    /// The target type the game reads the kind as.
    TaskType type() const;
};

/// The target file opened at one chapter. Saving rewrites only the values of the chapter's
/// entry (or adds one), so every other byte of the file stays as it was.
class TargetDocument {
public:
    /// Opens the file at `path` (which may not exist yet) at `chapter`. Nothing, and what to do
    /// in `error`, when the file is there but cannot be read or is not well-formed XML.
    static std::optional<TargetDocument> open(const std::string& path, int chapter, std::string* error);

    const std::string& path() const { return filePath; }
    int chapter() const { return chapterNumber; }
    /// The chapter's target as read; nothing when the file has no entry that applies.
    const std::optional<ChapterTarget>& original() const { return read; }

    /// The whole file with the chapter's target as given: the text read when it is unchanged.
    std::string withTarget(const ChapterTarget& target) const;
    /// Writes withTarget through a temporary file; false, with the reason in `error`, when it cannot.
    bool save(const ChapterTarget& target, std::string* error);

private:
    std::string entry(const ChapterTarget& target) const;
    void locate();

    std::string filePath;
    int chapterNumber = 0;
    std::string fileText;
    std::optional<XmlSpan> root;
    std::optional<std::size_t> found;  // the entry among the root's children, if there
    std::optional<ChapterTarget> read;
};
