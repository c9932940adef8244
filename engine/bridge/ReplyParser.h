#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace engine {

/// The platform's replies nest a few levels; one nested deeper than this is refused.
inline constexpr int kMaxReplyDepth = 32;

/// Parses a reply of the platform into `document`: iteratively, so no text can exhaust the
/// stack, and refusing nesting deeper than kMaxReplyDepth, so no walk of the document can
/// either. Empty when the reply is JSON, else what is wrong with it, in a line.
std::string parseReply(std::string_view text, rapidjson::Document& document);

}  // namespace engine
