/*
 * Reads one chapter's entry from the target XML and writes it back by splicing bytes. Opening
 * scans the text into spans, takes the target's meaning from TaskInfo and then locates the entry
 * among the root's children. withTarget cuts the old text at those offsets and puts new values
 * between the pieces; save writes the result and scans again. The offsets fit one exact text, so
 * the text, the spans and the found index must change together.
 */
#include "tools/leveleditor/TargetDocument.h"

#include <cstdlib>

#include "targets/TaskInfo.h"
#include "tools/leveleditor/EditedFile.h"

namespace {

constexpr const char* kNewFileStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<targets>\n";
constexpr const char* kNewFileEnd = "</targets>\n";
constexpr const char* kIndentStep = "  ";
// The positions of an entry's attributes.
constexpr std::size_t kKindAt = 1;
constexpr std::size_t kCountAt = 2;
constexpr std::size_t kAnimalAt = 4;
// Attributes are found by position, not by name: the chapter at 0 and three more. The animal is a
// fifth, needed only for the kind that saves animals.
constexpr std::size_t kAttributesNeeded = 4;
constexpr int kSaveAnimalsKind = 1;

// The copy gives strtol the terminating null a view lacks. "12x" reads as 12, and a value with no
// number as 0, which the kind check in locate rejects.
int leadingNumber(std::string_view value) {
    return static_cast<int>(std::strtol(std::string(value).c_str(), nullptr, 10));
}

}  // namespace

TaskType ChapterTarget::type() const {
    return TaskInfo::typeOfKind(kind);
}

std::optional<TargetDocument> TargetDocument::open(const std::string& path, int chapter, std::string* error) {
    TargetDocument document;
    document.filePath = path;
    document.chapterNumber = chapter;
    auto file = openXmlForEditing(path, error);
    if (!file)
        return std::nullopt;
    document.fileText = std::move(file->text);
    document.root = std::move(file->root);
    if (document.root) {
        if (const auto info = TaskInfo::fromXml(document.fileText, chapter, path.c_str())) {
            // Kinds that save no animals get kAnyAnimal, so a leftover animal attribute does not
            // show up in the target.
            document.read = ChapterTarget{TaskInfo::kindOf(info->type), info->count, info->starScore,
                                          info->type == TaskType::SaveAnimal ? info->animalKind : kAnyAnimal};
        }
    }
    document.locate();
    return document;
}

void TargetDocument::locate() {
    found.reset();
    if (!root)
        return;
    // The last well-formed entry naming the chapter is the one the game reads.
    for (std::size_t i = 0; i < root->children.size(); ++i) {
        const XmlSpan& child = root->children[i];
        if (child.attributes.size() < kAttributesNeeded ||
            leadingNumber(child.value(fileText, 0)) != chapterNumber)
            continue;
        const int kind = leadingNumber(child.value(fileText, kKindAt));
        if (kind < 1 || kind > 8 || (kind == kSaveAnimalsKind && child.attributes.size() <= kAnimalAt))
            continue;
        // There is no break, so a later match replaces an earlier one: with entries at children 0
        // and 5, found ends as 5.
        found = i;
    }
}

std::string TargetDocument::entry(const ChapterTarget& target) const {
    std::string text = "<target chapter=\"" + std::to_string(chapterNumber) + "\" kind=\"" +
                       std::to_string(target.kind) + "\" count=\"" + std::to_string(target.count) +
                       "\" star=\"" + std::to_string(target.starScore) + "\"";
    if (target.kind == kSaveAnimalsKind)
        text += " animal=\"" + std::to_string(target.animalKind) + "\"";
    return text + "/>";
}

std::string TargetDocument::withTarget(const ChapterTarget& target) const {
    if (read && target == *read)
        return fileText;
    if (!root)
        return kNewFileStart + std::string(kIndentStep) + entry(target) + "\n" + kNewFileEnd;
    if (found) {
        // The entry's own values replaced; its names, quotes and spacing kept.
        const XmlSpan& span = root->children[*found];
        std::string text =
            fileText.substr(0, span.attributes[kKindAt].valueBegin) + std::to_string(target.kind);
        text += fileText.substr(span.attributes[kKindAt].valueEnd,
                                span.attributes[kCountAt].valueBegin - span.attributes[kKindAt].valueEnd);
        text += std::to_string(target.count);
        // Marks how far the old text has been taken over. The branches below move it past what
        // they handle, and the tail is copied from there.
        std::size_t copied = span.attributes[kCountAt].valueEnd;
        if (span.attributes.size() > kAnimalAt) {
            const XmlSpan::Attribute& animal = span.attributes[kAnimalAt];
            // An existing animal attribute stays in place for other kinds too, with its old value.
            text += fileText.substr(copied, animal.valueBegin - copied) +
                    (target.kind == kSaveAnimalsKind ? std::to_string(target.animalKind)
                                                     : std::string(span.value(fileText, kAnimalAt)));
            copied = animal.valueEnd;
        } else if (target.kind == kSaveAnimalsKind) {
            const XmlSpan::Attribute& last = span.attributes.back();
            // valueEnd lies on the closing quote, so one more byte is taken to put the new
            // attribute after it.
            text += fileText.substr(copied, last.valueEnd + 1 - copied) + " animal=\"" +
                    std::to_string(target.animalKind) + "\"";
            copied = last.valueEnd + 1;
        }
        return text + fileText.substr(copied);
    }
    const std::string lineBreak = lineBreakOf(fileText);
    if (root->children.empty()) {
        return fileText.substr(0, root->endTagBegin) + kIndentStep + entry(target) + lineBreak +
               fileText.substr(root->endTagBegin);
    }
    const XmlSpan& last = root->children.back();
    // The new entry copies the last child's indent. The break before the root's end tag is part of
    // the tail and stays.
    return fileText.substr(0, last.end) + lineBreak + lineIndent(fileText, last.begin) + entry(target) +
           fileText.substr(last.end);
}

bool TargetDocument::save(const ChapterTarget& target, std::string* error) {
    const std::string text = withTarget(target);
    if (text == fileText && root)
        return true;
    if (!writeFileSafely(filePath, text, error))
        return false;
    // The state changes only after the write succeeded, so a failed save leaves the document as it
    // was. A new scan is needed because a count going from 9 to 10 shifts each later offset by one
    // byte.
    fileText = text;
    root = scanXmlRoot(fileText);
    locate();
    if (const auto info = TaskInfo::fromXml(fileText, chapterNumber, filePath.c_str()))
        read = ChapterTarget{TaskInfo::kindOf(info->type), info->count, info->starScore,
                             info->type == TaskType::SaveAnimal ? info->animalKind : kAnyAnimal};
    return true;
}
