#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

/// One Facebook request from a friend (asking for or sending lives). Each text is named
/// after its key in the platform's reply; `rid` is the request's identity.
class MsgInfo : public engine::Ref {
public:
    /// A message with the five texts.
    static MsgInfo* create(std::string rid, std::string uid, std::string uname, std::string action,
                           std::string heart) {
        auto* message = new MsgInfo();
        message->rid = std::move(rid);
        message->uid = std::move(uid);
        message->uname = std::move(uname);
        message->action = std::move(action);
        message->heart = std::move(heart);
        message->autorelease();
        return message;
    }

    /// True when every text of both messages is the same.
    bool sameAs(const MsgInfo& other) const {
        return rid == other.rid && uid == other.uid && uname == other.uname && action == other.action &&
               heart == other.heart;
    }

    std::string uid;     ///< the sender's id
    std::string uname;   ///< the sender's name
    std::string action;  ///< what the message asks for or gives
    std::string heart;   ///< its amount
    std::string rid;     ///< the request id

private:
    MsgInfo() = default;
};
