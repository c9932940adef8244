/*
 * Walks the arguments with an index that value() also moves, so a separate value is not read again
 * as an option.
 */
#include "CommandLine.h"

#include <charconv>

bool CommandLine::next() {
    if (started_)
        ++index_;
    started_ = true;
    if (index_ >= arguments_.size())
        return false;
    given_ = arguments_[index_];
    name_ = given_;
    inlineValue_.reset();
    if (const auto equals = name_.find('='); name_.rfind("--", 0) == 0 && equals != std::string::npos) {
        inlineValue_ = name_.substr(equals + 1);
        name_.resize(equals);
    }
    return true;
}

std::optional<std::string> CommandLine::value() {
    if (inlineValue_)
        return inlineValue_;
    if (index_ + 1 < arguments_.size())
        return arguments_[++index_];
    return std::nullopt;
}

// A minus is accepted, but a plus, a leading space, an empty text or an overflow gives nothing;
// "12x" fails because parsing stops before its end.
std::optional<long long> wholeNumber(const std::string& text, long long low, long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, problem] = std::from_chars(text.data(), end, value);
    if (problem != std::errc() || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}
