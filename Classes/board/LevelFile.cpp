/*
 * Turns one level of an XML file into header numbers and row strings. load() fetches the bytes and
 * hands them to parse(), which finds the level's element and reads its attributes and children in
 * document order. An unreadable file, broken XML or an absent level yields nothing, whereas a bad
 * header number or surplus rows only shorten the result. Row characters are not checked here.
 */
#include "board/LevelFile.h"

#include <tinyxml2.h>

#include <limits>

#include "engine/assets/FileUtils.h"
#include "engine/core/CommandLine.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kLevelFolder = "levels/";

// A whole decimal number that fits an int, with nothing but spaces around it; hex ("0x1F"),
// trailing junk ("4abc") and numbers too large ("4294967307") are not numbers.
std::optional<int> decimalNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    // For "  42 " first is 2 and the last non-space is 3, so 2 characters are kept. The check
    // above guarantees a non-space, so the second search cannot fail.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto value =
        wholeNumber(std::string(text), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

const tinyxml2::XMLElement* findLevel(const tinyxml2::XMLElement* root, int level) {
    for (const auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* first = element->FirstAttribute();
        // The first match in document order wins, so a later duplicate is never reached. An empty
        // optional equals no int, so an element whose first attribute is not a number is passed
        // over.
        if (first && decimalNumber(first->Value()) == level)
            return element;
    }
    return nullptr;
}

std::vector<int> readHeader(const tinyxml2::XMLElement* element, int level, const std::string& fileName) {
    std::vector<int> header;
    // findLevel() returns only elements that have a first attribute, so the call to Next() has an
    // object to work on.
    const tinyxml2::XMLAttribute* attribute = element->FirstAttribute()->Next();
    for (; attribute && header.size() < LevelFile::kHeaderNumbers; attribute = attribute->Next()) {
        const std::optional<int> value = decimalNumber(attribute->Value());
        if (!value) {
            engine::log(
                "LevelFile: %s: level %d: attribute %s=\"%s\" is not a number; it and the ones after it "
                "keep their start values",
                fileName.c_str(), level, attribute->Name(), attribute->Value());
            // Stopping rather than skipping keeps positions true: "30", "x", "4" gives {30}, while
            // skipping would put 4 in the columns' place.
            break;
        }
        header.push_back(*value);
    }
    return header;
}

std::vector<std::string> readRows(const tinyxml2::XMLElement* element, int level,
                                  const std::string& fileName) {
    std::vector<std::string> rows;
    std::size_t elements = 0;
    for (const auto* row = element->FirstChildElement(); row; row = row->NextSiblingElement()) {
        ++elements;
        // Past the cap the loop goes on only to count the rows for the log line.
        if (rows.size() == LevelFile::kMaxRows)
            continue;
        const char* text = row->GetText();
        // GetText() gives null for an element without text; the empty string still takes a slot,
        // so the rows below keep their numbers.
        std::string_view cells = text ? std::string_view(text) : std::string_view();
        rows.emplace_back(cells.substr(0, LevelFile::kMaxRowLength));
    }
    if (elements > LevelFile::kMaxRows) {
        engine::log("LevelFile: %s: level %d has %zu rows; rows after %zu are ignored", fileName.c_str(),
                    level, elements, LevelFile::kMaxRows);
    }
    return rows;
}

}  // namespace

std::optional<LevelDefinition> LevelFile::load(const std::string& fileName, int level) {
    const std::string path = kLevelFolder + fileName;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Checked first so that a missing file is reported once, here, by the board's own line.
    if (!files->isFileExist(path)) {
        engine::log("LevelFile: %s is missing; the board has no bubbles", path.c_str());
        return std::nullopt;
    }
    auto bytes = files->getDataFromFile(path);
    if (!bytes)
        return std::nullopt;
    // The view borrows the buffer in bytes, which lives until parse() has returned its own copies.
    return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), level, path);
}

std::optional<LevelDefinition> LevelFile::parse(std::string_view text, int level,
                                                const std::string& fileName) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        engine::log("LevelFile: %s is not valid XML (%s, line %d); the board has no bubbles",
                    fileName.c_str(), document.ErrorName(), document.ErrorLineNum());
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    const tinyxml2::XMLElement* element = root ? findLevel(root, level) : nullptr;
    if (!element) {
        engine::log("LevelFile: %s has no level %d; the board has no bubbles", fileName.c_str(), level);
        return std::nullopt;
    }
    // Both readers copy what they keep, since element belongs to document, which is destroyed on
    // return.
    return LevelDefinition{readHeader(element, level, fileName), readRows(element, level, fileName)};
}
