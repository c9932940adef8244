#pragma once

#include <optional>
#include <string>

#include "tools/leveleditor/XmlSpans.h"

/// An XML file opened for editing: its text and where its elements lie; both empty for a file
/// that does not exist yet.
struct EditedXml {
    std::string text;
    std::optional<XmlSpan> root;
};

/// Reads the XML file at `path` for editing. Nothing, and what to do in `error`, when it is
/// there but cannot be read or is not well-formed (the editor could not keep it byte for byte).
std::optional<EditedXml> openXmlForEditing(const std::string& path, std::string* error);

/// Writes `text` as the whole file at `path` through a temporary file renamed over it, so a
/// failed save never leaves half a file; false, with what to do in `error`, when it cannot.
bool writeFileSafely(const std::string& path, const std::string& text, std::string* error);
