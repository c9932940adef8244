/*
 * Turns one level of an XML text into plain header numbers and row strings. Loading by name,
 * parsing a given text and the playability check all end in the private parse, which finds the
 * level's element and then reads its attributes and its children. The XML document lives only
 * inside that call, so the results are copied out of it. A failure comes back as an empty optional
 * with its reason in `problem`, which the callers either log or return. Nothing is kept between
 * calls.
 */
#include "board/LevelFile.h"

#include <tinyxml2.h>

#include <limits>

#include "board/CellTraits.h"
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
    // The early return guarantees a non-space character, so the second search cannot fail: "  12 "
    // has first 2 and last 3, which gives length 2 and "12".
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const auto value =
        wholeNumber(std::string(text), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

// Picks the first child whose leading attribute equals `level`, so a later duplicate is never
// reached. An attribute that is not a number gives an empty optional, which equals no int, and its
// element is passed over.
const tinyxml2::XMLElement* findLevel(const tinyxml2::XMLElement* root, int level) {
    for (const auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* first = element->FirstAttribute();
        if (first && decimalNumber(first->Value()) == level)
            return element;
    }
    return nullptr;
}

std::vector<int> readHeader(const tinyxml2::XMLElement* element, int level, const std::string& fileName) {
    std::vector<int> header;
    // Needs an element from findLevel, which has checked that a first attribute exists.
    const tinyxml2::XMLAttribute* attribute = element->FirstAttribute()->Next();
    for (; attribute && header.size() < LevelFile::kHeaderNumbers; attribute = attribute->Next()) {
        const std::optional<int> value = decimalNumber(attribute->Value());
        if (!value) {
            engine::log(
                "LevelFile: %s: level %d: attribute %s=\"%s\" is not a number; it and the ones after it "
                "keep their start values",
                fileName.c_str(), level, attribute->Name(), attribute->Value());
            // Stopping keeps each value at its position: for "30", "x", "5" the header is {30},
            // whereas skipping "x" would move 5 into the second place.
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
        // Counted before the cap is tested, and the loop runs on past it, so the log line can give
        // the full number of rows.
        ++elements;
        if (rows.size() == LevelFile::kMaxRows)
            continue;
        // Null for an element without text; it still adds an empty row, so the rows below keep
        // their indices.
        const char* text = row->GetText();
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
    std::string problem;
    std::optional<LevelDefinition> definition = read(fileName, level, problem);
    if (!definition)
        engine::log("LevelFile: %s; the board has no bubbles", problem.c_str());
    return definition;
}

std::optional<LevelDefinition> LevelFile::parse(std::string_view text, int level,
                                                const std::string& fileName) {
    std::string problem;
    std::optional<LevelDefinition> definition = parse(text, level, fileName, problem);
    if (!definition)
        engine::log("LevelFile: %s; the board has no bubbles", problem.c_str());
    return definition;
}

std::string LevelFile::unplayable(const std::string& fileName, int level) {
    std::string problem;
    const std::optional<LevelDefinition> definition = read(fileName, level, problem);
    if (!definition)
        return problem;
    for (const std::string& row : definition->rows) {
        for (char character : row) {
            // One such cell settles it; a level without rows, or with only empty ones, falls
            // through to the message below.
            if (CellTraits::of(character).fromLevel != LevelMeaning::Nothing)
                return "";
        }
    }
    return kLevelFolder + fileName + ": level " + std::to_string(level) + " has no bubbles";
}

std::optional<LevelDefinition> LevelFile::read(const std::string& fileName, int level, std::string& problem) {
    const std::string path = kLevelFolder + fileName;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        problem = path + " is missing";
        return std::nullopt;
    }
    auto bytes = files->getDataFromFile(path);
    if (!bytes) {
        problem = path + " cannot be read";
        return std::nullopt;
    }
    // The view borrows from `bytes`, which outlives the call. Passing `path` as the name puts the
    // folder into the messages.
    return parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), level, path,
                 problem);
}

std::optional<LevelDefinition> LevelFile::parse(std::string_view text, int level, const std::string& fileName,
                                                std::string& problem) {
    tinyxml2::XMLDocument document;
    // The explicit length means the text needs no terminating zero. Empty text is an error here
    // too.
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        problem = fileName + " is not valid XML (" + document.ErrorName() + ", line " +
                  std::to_string(document.ErrorLineNum()) + ")";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = document.RootElement();
    // A document can parse and still have no root, for instance one holding just a comment; that
    // is reported as a missing level.
    const tinyxml2::XMLElement* element = root ? findLevel(root, level) : nullptr;
    if (!element) {
        problem = fileName + " has no level " + std::to_string(level);
        return std::nullopt;
    }
    return LevelDefinition{readHeader(element, level, fileName), readRows(element, level, fileName)};
}
