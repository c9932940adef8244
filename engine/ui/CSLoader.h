#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/ActionTimeline.h"

namespace engine {

/// Builds layouts ("csb/NAME.csb") into node trees and their timelines.
class CSLoader {
public:
    /// The node tree of a layout file: its root has the layout's size. Nothing (logged) when
    /// the file is missing or malformed. Sprites whose frame or picture is missing stay as
    /// empty sprites, so lookups by name still find them.
    static Node* createNode(const std::string& file);
    /// The timeline of a layout file, to run on the root made by createNode; nothing (logged).
    static ActionTimeline* createTimeline(const std::string& file);
    /// createNode from a layout's text (`file` only names it in the log).
    static Node* createNodeFromData(const std::string& file, const std::string& text);
    /// createTimeline from a layout's text.
    static ActionTimeline* createTimelineFromData(const std::string& file, const std::string& text);
};

}  // namespace engine
