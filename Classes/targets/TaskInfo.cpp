#include "targets/TaskInfo.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// What each attribute position of an entry holds, for the log lines of malformed entries.
constexpr std::array<const char*, 5> kAttributeNames = {"chapter", "kind", "count", "star score",
                                                        "animal kind"};
constexpr int kAttributesNeeded = 4;
constexpr int kAttributesNeededForAnimals = 5;  // a save-animals entry also names the animal

/// The target type of each kind number of the file, 1 … 8.
constexpr std::array<TaskType, 8> kTypeOfKind = {
    TaskType::SaveAnimal,  TaskType::FallingBubble, TaskType::AnimalSpin,  TaskType::SpiderSwing,
    TaskType::BeatMonster, TaskType::GetFish,       TaskType::TimeLimited, TaskType::CatBonus,
};
constexpr int kSaveAnimalKind = 1;
constexpr int kFirstAnimalKind = 1;
constexpr int kLastAnimalKind = kAnyAnimal;

/// The leading decimal integer of a text (after blanks, with an optional sign), clamped to
/// the range of int; 0 when the text does not start with a number.
int leadingInt(const char* text) {
    while (*text != '\0' && std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+')
        ++text;
    std::int64_t value = 0;
    constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = std::min(value * 10 + (*text - '0'), kLimit);
    value = negative ? -value : std::min<std::int64_t>(value, std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

std::vector<int> attributeValues(const tinyxml2::XMLElement& entry) {
    std::vector<int> values;
    for (const tinyxml2::XMLAttribute* a = entry.FirstAttribute(); a; a = a->Next())
        values.push_back(leadingInt(a->Value()));
    return values;
}

std::string missingAttributes(std::size_t present, std::size_t needed) {
    std::string names;
    for (std::size_t i = present; i < needed; ++i)
        names += std::string(names.empty() ? "" : ", ") + kAttributeNames[i];
    return names;
}

/// The target of one applying entry, or nothing (logged) when the entry is malformed.
std::optional<TaskInfo> readEntry(const std::vector<int>& values, int chapter, const char* sourceName) {
    const int kind = values[1];
    const std::size_t needed = kind == kSaveAnimalKind ? kAttributesNeededForAnimals : kAttributesNeeded;
    if (values.size() < needed) {
        engine::log("TaskManager: %s: the entry for chapter %d lacks its %s; entry skipped", sourceName,
                    chapter, missingAttributes(values.size(), needed).c_str());
        return std::nullopt;
    }
    if (kind < 1 || kind > static_cast<int>(kTypeOfKind.size())) {
        engine::log("TaskManager: %s: the entry for chapter %d has kind %d, not 1 to 8; entry skipped",
                    sourceName, chapter, kind);
        return std::nullopt;
    }
    TaskInfo info;
    info.type = TaskInfo::typeOfKind(kind);
    info.starScore = values[3];
    switch (info.type) {
        case TaskType::SaveAnimal:
        case TaskType::BeatMonster:
        case TaskType::GetFish:
        case TaskType::TimeLimited:  // stored only: no rule reads the time
            info.count = values[2];
            break;
        case TaskType::AnimalSpin:
        case TaskType::SpiderSwing:
            info.count = 1;  // the one spinning animal or spider
            break;
        default:
            break;
    }
    if (info.type == TaskType::SaveAnimal) {
        info.animalKind = values[4];
        if (info.animalKind < kFirstAnimalKind || info.animalKind > kLastAnimalKind) {
            // No board reports such an animal: the level could never be won.
            engine::log("TaskManager: %s: chapter %d names animal kind %d, not 1 to 4; any animal counts",
                        sourceName, chapter, info.animalKind);
            info.animalKind = kAnyAnimal;
        }
    }
    if (info.hasCounter() && info.count < 1) {
        // The count is compared for equality after each rescue: below 1 it is never met.
        engine::log("TaskManager: %s: chapter %d asks for %d to collect; counting to 1 instead", sourceName,
                    chapter, info.count);
        info.count = 1;
    }
    return info;
}

}  // namespace

std::optional<TaskInfo> TaskInfo::fromXml(std::string_view text, int chapter, const char* sourceName) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        engine::log("TaskManager: %s is not valid XML (%s); chapter %d has no target", sourceName,
                    document.Error() ? document.ErrorStr() : "no root element", chapter);
        return std::nullopt;
    }
    std::optional<TaskInfo> found;
    bool named = false;
    for (const tinyxml2::XMLElement* entry = document.RootElement()->FirstChildElement(); entry;
         entry = entry->NextSiblingElement()) {
        const std::vector<int> values = attributeValues(*entry);
        if (values.size() < 2 || values[0] != chapter)
            continue;
        named = true;
        if (std::optional<TaskInfo> info = readEntry(values, chapter, sourceName))
            found = info;
    }
    if (!named)
        engine::log("TaskManager: %s has no entry for chapter %d; it has no target", sourceName, chapter);
    return found;
}

bool TaskInfo::hasCounter() const {
    switch (type) {
        case TaskType::SaveAnimal:
        case TaskType::AnimalSpin:
        case TaskType::SpiderSwing:
        case TaskType::BeatMonster:
        case TaskType::GetFish:
            return true;
        default:
            return false;
    }
}

TaskType TaskInfo::typeOfKind(int kind) {
    if (kind < 1 || kind > static_cast<int>(kTypeOfKind.size()))
        return TaskType::None;
    return kTypeOfKind[static_cast<std::size_t>(kind - 1)];
}

int TaskInfo::kindOf(TaskType type) {
    const auto found = std::find(kTypeOfKind.begin(), kTypeOfKind.end(), type);
    return found == kTypeOfKind.end() ? 0 : static_cast<int>(found - kTypeOfKind.begin()) + 1;
}
