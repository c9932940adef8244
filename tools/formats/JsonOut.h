#pragma once

#include <string>
#include <vector>

namespace formats {

/// Writes the JSON formats as indented text: objects, arrays, keys with numbers, texts and
/// flags, numbers in their shortest exact form. The caller keeps the nesting balanced.
class JsonOut {
public:
    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }
    /// Starts a member of the current object; its value follows.
    void key(const char* name);

    void number(float value);
    void integer(int value);
    void text(const std::string& value);
    void flag(bool value);

    void number(const char* name, float value) {
        key(name);
        number(value);
    }
    void integer(const char* name, int value) {
        key(name);
        integer(value);
    }
    void text(const char* name, const std::string& value) {
        key(name);
        text(value);
    }
    void flag(const char* name, bool value) {
        key(name);
        flag(value);
    }

    /// The document written so far, ending with a newline.
    std::string str() const { return out_ + "\n"; }

private:
    void beforeValue();
    void newline();
    void open(char bracket);
    void close(char bracket);

    std::string out_;
    std::vector<bool> hasItems_;  // one per open object or array
    bool afterKey_ = false;
};

}  // namespace formats
