#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// Walks a program's options one by one, taking "--name value" and "--name=value" alike.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    /// Moves to the next option; false when none is left.
    bool next();
    /// The option's name, without any "=value".
    const std::string& name() const { return name_; }
    /// The option as it was given, for messages.
    const std::string& given() const { return given_; }
    /// True when the option carries its own value after '=' (which a switch must not).
    bool hasInlineValue() const { return inlineValue_.has_value(); }
    /// The option's value: after '=', or else the next argument, which is then used up.
    /// Nothing when there is neither.
    std::optional<std::string> value();

private:
    const std::vector<std::string>& arguments_;
    std::size_t index_ = 0;
    bool started_ = false;
    std::string given_;
    std::string name_;
    std::optional<std::string> inlineValue_;
};

/// A whole number in [low, high] written in decimal and nothing else, or nothing.
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high);
