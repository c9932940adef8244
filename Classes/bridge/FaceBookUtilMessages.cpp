// The message list of FaceBookUtil: the replies that fill it and its stored form.
#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string_view>

#include <rapidjson/document.h>

#include "bridge/FaceBookUtil.h"
#include "bridge/ReplyJson.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "utility/ProfileKeys.h"

namespace {

constexpr char kFieldEnd = '|';
constexpr char kRecordEnd = ';';
constexpr std::size_t kFieldCount = 5;

// A name may hold the separators themselves, so the stored form writes them, and the escape
// sign, as "%7C", "%3B" and "%25". Text without a "%" reads the same either way.
constexpr char kEscape = '%';
struct Escape {
    char plain;
    std::string_view coded;
};
// The codes use upper-case hex, which escapeFor relies on when it folds the last digit to upper
// case before comparing.
constexpr std::array<Escape, 3> kEscapes = {{{'%', "%25"}, {'|', "%7C"}, {';', "%3B"}}};

// Works in one pass over the plain characters, so a "%" it has just written is not escaped again:
// "a|b%" becomes "a%7Cb%25".
void appendEscaped(std::string& out, std::string_view field) {
    for (char c : field) {
        auto escape =
            std::find_if(kEscapes.begin(), kEscapes.end(), [c](const Escape& e) { return e.plain == c; });
        if (escape != kEscapes.end())
            out += escape->coded;
        else
            out += c;
    }
}

/// The escape that `code` (three characters, hex digits in either case) stands for, or nullptr.
const Escape* escapeFor(std::string_view code) {
    // A "%" among the last two characters of a field arrives here with fewer than three characters
    // and cannot be an escape.
    if (code.size() < 3)
        return nullptr;
    for (const Escape& escape : kEscapes) {
        // The caller has already matched the "%" at index 0. The first digit is compared directly,
        // and the second in upper case, so "%7c" is read like "%7C".
        if (code[1] == escape.coded[1] &&
            std::toupper(static_cast<unsigned char>(code[2])) == escape.coded[2])
            return &escape;
    }
    return nullptr;
}

std::string unescaped(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // A "%" that starts none of the known codes is copied as it stands, so "100%" and "%41"
        // come through unchanged.
        const Escape* escape = field[i] == kEscape ? escapeFor(field.substr(i, 3)) : nullptr;
        if (escape) {
            out += escape->plain;
            // Skips two of the three characters; the loop's own increment skips the third.
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

/// The five fields of a stored record, in the stored order rid, uid, uname, action, heart:
/// the first four end at "|", the fifth is the rest; missing ones repeat the last one found.
std::array<std::string, kFieldCount> splitRecord(std::string_view record) {
    std::array<std::string, kFieldCount> fields;
    std::size_t found = 0;
    while (found + 1 < kFieldCount) {
        // The separator is searched for in the escaped text and each piece is unescaped
        // afterwards, so a "%7C" inside a name cannot split the record.
        const std::size_t end = record.find(kFieldEnd);
        if (end == std::string_view::npos)
            break;
        fields[found++] = unescaped(record.substr(0, end));
        record.remove_prefix(end + 1);
    }
    // Whatever is left becomes the next field, even when it is empty, so found is at least 1 here
    // and the index found - 1 below is valid.
    fields[found++] = unescaped(record);
    // Fills up a short record: "7|42|Ann" gives 7, 42, Ann, Ann, Ann.
    for (std::size_t i = found; i < kFieldCount; ++i)
        fields[i] = fields[found - 1];
    return fields;
}

/// A reply's text member: a string as it is, an integer written in decimal, else empty.
std::string replyText(const rapidjson::Value& element, const char* key) {
    if (auto text = reply_json::stringMember(element, key))
        return *text;
    // Ids and amounts may come as JSON numbers. Those that fit a signed 64-bit integer are turned
    // into text; fractions, booleans and missing members end up empty.
    auto member = element.FindMember(key);
    if (member != element.MemberEnd() && member->value.IsInt64())
        return std::to_string(member->value.GetInt64());
    return {};
}

/// Why a message of these texts cannot be kept, or nullptr when it can.
const char* refusal(const std::string& rid, std::initializer_list<const std::string*> texts) {
    // The id is what appendMsg compares and delLMsg removes by, so a message without one could not
    // be told from others.
    if (rid.empty())
        return "it has no request id";
    for (const std::string* text : texts) {
        if (text->size() > FaceBookUtil::kMaxFieldBytes)
            return "a text is too long";
    }
    return nullptr;
}

const char* refusal(const MsgInfo& m) {
    return refusal(m.rid, {&m.rid, &m.uid, &m.uname, &m.action, &m.heart});
}

}  // namespace

void FaceBookUtil::parseMsg(const std::string& text) {
    if (text.empty()) {
        engine::logDetail("FaceBookUtil::parseMsg 0");
        return;
    }
    engine::logDetail("FaceBookUtil::parseMsg-- %s", text.c_str());
    rapidjson::Document document;
    if (!reply_json::parse(document, text))
        return;
    const rapidjson::Value* list = reply_json::paramsMember(document, "list");
    if (!list || !list->IsArray())
        return;
    bool grew = false;
    for (const rapidjson::Value& element : list->GetArray()) {
        // A missing rid or heart is not checked here: an empty rid is refused below, while an
        // empty heart is accepted.
        if (!element.IsObject() || !element.HasMember("action") || !element.HasMember("uid") ||
            !element.HasMember("uname"))
            continue;
        std::string rid = replyText(element, "rid");
        std::string uid = replyText(element, "uid");
        std::string uname = replyText(element, "uname");
        std::string action = replyText(element, "action");
        std::string heart = replyText(element, "heart");
        // Must run before the texts are moved into the message. One refused message is skipped and
        // the rest of the reply is still read.
        if (const char* reason = refusal(rid, {&rid, &uid, &uname, &action, &heart})) {
            engine::log("FaceBookUtil::parseMsg: a message was refused: %s", reason);
            continue;
        }
        // appendMsg stands left of the "||" so that it runs for each message; with grew first, the
        // short circuit would skip all messages after the first one added.
        grew = appendMsg(MsgInfo::create(std::move(rid), std::move(uid), std::move(uname), std::move(action),
                                         std::move(heart))) ||
               grew;
    }
    // One save covers the whole reply, and a reply that brings only known messages writes nothing.
    if (grew)
        saveStringMsg();
}

void FaceBookUtil::addLMsg(MsgInfo* message) {
    if (!message)
        return;
    if (const char* reason = refusal(*message)) {
        engine::log("FaceBookUtil::addLMsg: the message was refused: %s", reason);
        return;
    }
    if (appendMsg(message))
        saveStringMsg();
}

bool FaceBookUtil::appendMsg(MsgInfo* message) {
    const bool listed =
        std::any_of(msgList.begin(), msgList.end(),
                    [message](const engine::RefPtr<MsgInfo>& m) { return m->rid == message->rid; });
    // Decided before room is made, so a repeated message does not push the oldest one out of a
    // full list.
    if (listed)
        return false;
    if (msgList.size() >= kMaxMessages) {
        // The log line has to come before the erase, because it reads the id of the message about
        // to go.
        engine::log("FaceBookUtil: %zu messages kept at most; the oldest (%s) makes room", kMaxMessages,
                    msgList.front()->rid.c_str());
        msgList.erase(msgList.begin());
    }
    msgList.emplace_back(message);
    return true;
}

void FaceBookUtil::delLMsg(const std::string& rid) {
    std::erase_if(msgList, [&rid](const engine::RefPtr<MsgInfo>& m) { return m->rid == rid; });
    saveStringMsg();
}

// Separators are written raw and field texts escaped, so parseMsgCountInfoString can split on
// them. Each record, the last included, ends with ";".
std::string FaceBookUtil::getMsgCountInfoString() const {
    std::string stored;
    for (const engine::RefPtr<MsgInfo>& message : msgList) {
        for (const std::string* field : {&message->rid, &message->uid, &message->uname, &message->action}) {
            appendEscaped(stored, *field);
            stored += kFieldEnd;
        }
        appendEscaped(stored, message->heart);
        stored += kRecordEnd;
    }
    return stored;
}

void FaceBookUtil::parseMsgCountInfoString(const std::string& text) {
    std::string_view rest = text;
    std::size_t refused = 0;
    std::size_t overLimit = 0;
    while (!rest.empty()) {
        const std::size_t end = rest.find(kRecordEnd);
        // When no ";" is left, end is npos and substr takes all the remaining text, so a last
        // record without its end sign is still read.
        const std::string_view record = rest.substr(0, end);
        // The npos case needs its own branch: npos + 1 wraps to 0, nothing would be removed and
        // the loop would not end.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // A full list keeps the records read first and drops the later ones, whereas appendMsg
        // drops the oldest to make room.
        if (msgList.size() >= kMaxMessages) {
            ++overLimit;
            continue;
        }
        if (record.empty() || record.front() == kFieldEnd) {
            ++refused;  // no request id
            continue;
        }
        auto fields = splitRecord(record);
        // The limit applies to the unescaped texts, as it does for new messages, so a name full of
        // separators is not refused for its longer stored form.
        if (refusal(fields[0], {&fields[0], &fields[1], &fields[2], &fields[3], &fields[4]})) {
            ++refused;
            continue;
        }
        msgList.emplace_back(MsgInfo::create(std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                                             std::move(fields[3]), std::move(fields[4])));
    }
    if (refused > 0 || overLimit > 0)
        engine::log(
            "FaceBookUtil: the stored message list is damaged: %zu records unreadable, %zu past the "
            "%zu kept; they are dropped",
            refused, overLimit, kMaxMessages);
}

void FaceBookUtil::saveStringMsg() {
    const std::string stored = getMsgCountInfoString();
    engine::SettingsStore::get().setStringForKey(profile::kLoadMsg, stored);
    engine::logDetail("FaceBookUtil::saveStringMsg-----strMsg is %s", stored.c_str());
}
