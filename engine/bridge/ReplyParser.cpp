/*
 * Reads JSON text into a RapidJSON document under a limit on nesting. The reader sends its events
 * to DepthLimit, which counts the open objects and arrays and passes the events on to the
 * document; a false from it stops the reader. parseReply then puts the reason into words.
 */
#include "engine/bridge/ReplyParser.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {
namespace {

/// Hands every event of the reader on to the document, until the nesting goes too deep.
class DepthLimit {
public:
    using Ch = char;
    explicit DepthLimit(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(std::int64_t i) { return document_.Int64(i); }
    bool Uint64(std::uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(text, length, copy);
    }
    // The reader passes copy as true when it parses from a stream like this one, so the document
    // keeps its own strings and does not depend on the text afterwards.
    bool String(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document_.String(text, length, copy);
    }
    bool Key(const Ch* text, rapidjson::SizeType length, bool copy) {
        return document_.Key(text, length, copy);
    }
    bool StartObject() { return enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return leave() && document_.EndObject(members); }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return leave() && document_.EndArray(elements); }

    bool isTooDeep() const { return tooDeep_; }

private:
    // Counts before the document sees the start: the 32nd open level passes, the 33rd returns
    // false. Closed levels no longer count, so [[],[]] reaches only 2.
    bool enter() {
        tooDeep_ = ++depth_ > kMaxReplyDepth;
        return !tooDeep_;
    }
    bool leave() {
        --depth_;
        return true;
    }

    rapidjson::Document& document_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

std::string parseReply(std::string_view text, rapidjson::Document& document) {
    std::string problem;
    // Populate takes over a value only when parse returns true, so after a failure the document
    // stays null.
    document.SetNull();
    auto parse = [&](rapidjson::Document& target) {
        // Reads by length, so the view needs no zero at its end; the encoded stream around it
        // skips a UTF-8 byte order mark.
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> in(bytes);
        DepthLimit limited(target);
        rapidjson::Reader reader;
        if (reader.Parse<rapidjson::kParseIterativeFlag>(in, limited))
            return true;
        // The reader reports a refusal by DepthLimit only as a general termination error, so the
        // limit is asked first.
        problem = limited.isTooDeep() ? "nested deeper than " + std::to_string(kMaxReplyDepth) + " levels"
                                      : std::string(rapidjson::GetParseError_En(reader.GetParseErrorCode())) +
                                            " at byte " + std::to_string(reader.GetErrorOffset());
        return false;
    };
    document.Populate(parse);
    return problem;
}

}  // namespace engine
