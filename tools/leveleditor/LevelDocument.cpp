/*
 * Keeps one level of an XML level file together with the file's whole text, and writes a changed
 * drawing back by replacing only that level's stretch of the text. Opening reads the text, scans
 * it into spans and locates the level's element; the spans are positions in that text, so text,
 * spans and located index must always change together. withLevel builds the new text without
 * touching the document, and save writes it to disk before taking it over. A file without a root
 * element, or without the level, can be opened too and gains what it lacks on writing.
 */
#include "tools/leveleditor/LevelDocument.h"

#include <limits>

#include "board/LevelFile.h"
#include "engine/core/CommandLine.h"
#include "tools/leveleditor/EditedFile.h"

namespace {

constexpr const char* kNewFileStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<levels>\n";
constexpr const char* kNewFileEnd = "</levels>\n";
constexpr const char* kLevelElement = "level";
constexpr const char* kRowElement = "row";
constexpr const char* kIndentStep = "  ";

/// The names a header number is written under when the element lacks it.
const char* numberName(std::size_t index, bool hexagon) {
    // The cases follow the order of the header's numbers, so a change of that order must be made
    // here too. The second number is called a size on hexagon boards and columns on the others.
    switch (index) {
        case 0:
            return "bubbles";
        case 1:
            return hexagon ? "size" : "columns";
        default:
            return "colours";
    }
}

// The level number is the value of the first attribute, whatever its name. Spaces around it are
// dropped: " 12 " has its first digit at 1 and its last at 2, which leaves the two characters
// "12". A missing, blank or non-numeric value gives nothing, and that equals no level number in
// locate.
std::optional<int> levelNumberOf(std::string_view text, const XmlSpan& element) {
    if (element.attributes.empty())
        return std::nullopt;
    std::string value(element.value(text, 0));
    const auto first = value.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    value = value.substr(first, value.find_last_not_of(' ') - first + 1);
    const auto number = wholeNumber(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

}  // namespace

std::optional<LevelDocument> LevelDocument::open(const std::string& path, int level, bool hexagon,
                                                 std::string* error) {
    LevelDocument document;
    document.filePath = path;
    document.levelNumber = level;
    document.hexagon = hexagon;
    auto file = openXmlForEditing(path, error);
    if (!file)
        return std::nullopt;
    document.fileText = std::move(file->text);
    document.root = std::move(file->root);
    if (document.root) {
        // A level that cannot be parsed does not stop the document from opening; the drawing read
        // is then simply not set from the file.
        if (auto definition = LevelFile::parse(document.fileText, level, path))
            document.read = LevelDrawing{std::move(definition->header), std::move(definition->rows)};
    }
    document.locate();
    return document;
}

void LevelDocument::locate() {
    found.reset();
    if (!root)
        return;
    // The game plays the first element with the level number.
    for (std::size_t i = 0; i < root->children.size(); ++i) {
        if (levelNumberOf(fileText, root->children[i]) == levelNumber) {
            found = i;
            return;
        }
    }
}

// Builds the level's element from its start tag to its end tag. The first line carries no indent,
// because the caller has already placed it; `indent` is for the end tag and, with one step more,
// for the rows.
std::string LevelDocument::element(const LevelDrawing& drawing, const std::string& indent) const {
    const std::string lineBreak = lineBreakOf(fileText);
    const std::vector<int>& numbers = drawing.header;
    std::string start;
    std::string rowName = kRowElement;
    std::string rowIndent = indent + kIndentStep;
    std::string name = kLevelElement;
    if (found) {
        const XmlSpan* span = &levelElement();
        name = span->name;
        // The start tag as written, with the header's values put in their places.
        std::size_t copied = span->begin;
        // Attribute 0 is the level number and stays as it is, so attribute i holds header number i
        // - 1. Text between the values is copied along, which keeps the names, quotes and spacing.
        // With number="3" bubbles="20" and the header 25, 9, 5, this loop turns 20 into 25 and
        // leaves 9 and 5 to the loop below.
        for (std::size_t i = 1; i < span->attributes.size() && i <= numbers.size(); ++i) {
            const XmlSpan::Attribute& attribute = span->attributes[i];
            start += fileText.substr(copied, attribute.valueBegin - copied) + std::to_string(numbers[i - 1]);
            copied = attribute.valueEnd;
        }
        // The tag's closing characters are cut off, two for "/>" and one for ">". A self-closing
        // element has to be opened up, since rows and an end tag now follow.
        const std::size_t close = span->selfClosing ? span->startTagEnd - 2 : span->startTagEnd - 1;
        std::string rest = fileText.substr(copied, close - copied);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '/'))
            rest.pop_back();
        start += rest;
        // Starts where the written attributes end and appends the numbers that had no place yet,
        // in the example above columns="9" and colours="5".
        for (std::size_t i = span->attributes.size(); i <= numbers.size(); ++i) {
            if (i == 0)
                continue;
            start +=
                std::string(" ") + numberName(i - 1, hexagon) + "=\"" + std::to_string(numbers[i - 1]) + "\"";
        }
        start += ">";
        // Rows take the name and indent of the element's first child, so an edited level keeps the
        // look of its file.
        if (!span->children.empty()) {
            rowName = span->children.front().name;
            const std::string written = lineIndent(fileText, span->children.front().begin);
            if (!written.empty())
                rowIndent = written;
        }
    } else {
        start = "<" + name + " number=\"" + std::to_string(levelNumber) + "\"";
        for (std::size_t i = 0; i < numbers.size(); ++i)
            start += std::string(" ") + numberName(i, hexagon) + "=\"" + std::to_string(numbers[i]) + "\"";
        start += ">";
    }
    std::string text = start;
    for (const std::string& row : drawing.rowsToWrite(drawing.shape(hexagon)))
        text += lineBreak + rowIndent + "<" + rowName + ">" + row + "</" + rowName + ">";
    return text + lineBreak + indent + "</" + name + ">";
}

std::string LevelDocument::withLevel(const LevelDrawing& drawing) const {
    // An unchanged drawing gives back the text byte for byte, so saving without an edit does not
    // reformat the level.
    if (drawing == read)
        return fileText;
    LevelDrawing written = drawing;
    // A new level states every number, so the file says what the editor showed.
    if (!found) {
        for (auto which : {LevelDrawing::kBubbles, LevelDrawing::kColumns, LevelDrawing::kColours})
            written.setNumber(which, drawing.number(which, hexagon), hexagon);
    }
    // With no root element there is nothing to insert into, so the result is a complete new file
    // holding this one level.
    if (!root)
        return kNewFileStart + std::string(kIndentStep) + element(written, kIndentStep) + "\n" + kNewFileEnd;
    if (found) {
        const XmlSpan& span = levelElement();
        const std::string indent = lineIndent(fileText, span.begin);
        // Everything before and after the element is copied as it stands, so the other levels are
        // untouched.
        return fileText.substr(0, span.begin) + element(written, indent) + fileText.substr(span.end);
    }
    const std::string lineBreak = lineBreakOf(fileText);
    if (root->children.empty()) {
        const std::string indent = kIndentStep;
        return fileText.substr(0, root->endTagBegin) + indent + element(written, indent) + lineBreak +
               fileText.substr(root->endTagBegin);
    }
    // A new level goes directly behind the last element with the same indent. The text that
    // followed that element, such as the line break before the root's end tag, now follows the new
    // one.
    const XmlSpan& last = root->children.back();
    const std::string indent = lineIndent(fileText, last.begin);
    return fileText.substr(0, last.end) + lineBreak + indent + element(written, indent) +
           fileText.substr(last.end);
}

// Makes a small document with only this level, every header number written out. It uses the
// standard names and layout instead of those in the opened file, and changes neither the file nor
// this object.
std::string LevelDocument::levelAlone(const LevelDrawing& drawing) const {
    LevelDrawing written = drawing;
    for (auto which : {LevelDrawing::kBubbles, LevelDrawing::kColumns, LevelDrawing::kColours})
        written.setNumber(which, drawing.number(which, hexagon), hexagon);
    std::string text = "<levels>\n  <level number=\"" + std::to_string(levelNumber) + "\"";
    for (std::size_t i = 0; i < written.header.size(); ++i)
        text += std::string(" ") + numberName(i, hexagon) + "=\"" + std::to_string(written.header[i]) + "\"";
    text += ">\n";
    for (const std::string& row : written.rowsToWrite(written.shape(hexagon)))
        text += "    <row>" + row + "</row>\n";
    return text + "  </level>\n</levels>\n";
}

bool LevelDocument::save(const LevelDrawing& drawing, std::string* error) {
    const std::string text = withLevel(drawing);
    // The file is written first: if that fails, the document still describes the text it held
    // before, and the save can be tried again.
    if (!writeFileSafely(filePath, text, error))
        return false;
    fileText = text;
    // The old spans point into the old text, so the new text must be scanned before locate runs. A
    // level just added is found from here on, and the next save replaces it instead of adding it
    // twice.
    root = scanXmlRoot(fileText);
    locate();
    // Reading the level back makes it the new basis for the comparison in withLevel.
    if (auto definition = LevelFile::parse(fileText, levelNumber, filePath))
        read = LevelDrawing{std::move(definition->header), std::move(definition->rows)};
    return true;
}
