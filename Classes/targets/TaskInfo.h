#pragma once

#include <optional>
#include <string_view>

#include "targets/TaskType.h"

/// One chapter's target as the target file states it.
///
/// The file is an XML document whose root holds one element per entry, of any name. An
/// entry's attributes are read by position, of any name: chapter, kind (1 … 8), the kind's
/// count, the star score and, for kind 1 only, the animal kind. Numbers are leading decimal
/// integers ("12abc" is 12, "abc" is 0). When several entries name a chapter, the last one
/// that is well formed wins.
struct TaskInfo {
    /// The file every chapter's target is read from.
    static constexpr const char* kFileName = "targetinfo.xml";

    TaskType type = TaskType::None;
    /// Animals, monsters or fish to collect; 1 for the spin and swing targets; the stored
    /// value of a time-limited target; 0 for the other kinds.
    int count = 0;
    /// Score that earns three stars.
    int starScore = 0;
    /// The animal kind that counts for a save-animals target (kAnyAnimal for every kind).
    int animalKind = 0;

    /// The target of `chapter` in the file text, or nothing (logged in one line) when no
    /// well-formed entry applies or the text is not XML. `sourceName` names the file in the log.
    static std::optional<TaskInfo> fromXml(std::string_view text, int chapter,
                                           const char* sourceName = kFileName);
    /// The target type a kind number of the file (1 … 8) stands for; None outside them.
    static TaskType typeOfKind(int kind);
    /// The kind number the file writes for a target type; 0 for None.
    static int kindOf(TaskType type);
    /// True for the kinds whose progress the panel counts.
    bool hasCounter() const;
};
