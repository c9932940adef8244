/*
 * Builds JSON in one string, indented by two spaces per open bracket. Keys, values and opening
 * brackets pass through beforeValue, which decides on the comma and line break from two pieces of
 * state: the stack of open brackets and whether a key was just written.
 */
#include "tools/formats/JsonOut.h"

#include <cstdio>

#include "tools/formats/NumberText.h"

namespace formats {
namespace {

void appendQuoted(std::string& out, const std::string& value) {
    out.push_back('"');
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

}  // namespace

void JsonOut::newline() {
    out_.push_back('\n');
    out_.append(hasItems_.size() * 2, ' ');
}

void JsonOut::beforeValue() {
    // The key has already placed the comma and line break, so its value stays on the key's line.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // The outermost value has no bracket around it, so it needs neither comma nor line break.
    if (hasItems_.empty())
        return;
    if (hasItems_.back())
        out_.push_back(',');
    hasItems_.back() = true;
    newline();
}

void JsonOut::key(const char* name) {
    beforeValue();
    appendQuoted(out_, name);
    out_ += ": ";
    afterKey_ = true;
}

void JsonOut::open(char bracket) {
    beforeValue();
    out_.push_back(bracket);
    hasItems_.push_back(false);
}

void JsonOut::close(char bracket) {
    const bool hadItems = hasItems_.back();
    // Popped before the line break, so the closing bracket is indented like the line that opened
    // it. An empty object or array stays on one line, as {} or [].
    hasItems_.pop_back();
    if (hadItems)
        newline();
    out_.push_back(bracket);
}

void JsonOut::number(float value) {
    beforeValue();
    out_ += numberText(value);
}

void JsonOut::integer(int value) {
    beforeValue();
    out_ += std::to_string(value);
}

void JsonOut::text(const std::string& value) {
    beforeValue();
    appendQuoted(out_, value);
}

void JsonOut::flag(bool value) {
    beforeValue();
    out_ += value ? "true" : "false";
}

}  // namespace formats
