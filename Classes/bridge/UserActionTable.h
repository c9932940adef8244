#pragma once

#include <span>

#include "bridge/UserAction.h"

/// The tables behind QuorvelUtil: which event name each code sends and in which form, and
/// which codes each screen moment raises.
namespace user_action {

/// How an ad-table code is sent.
enum class Form {
    AdGroup,           ///< "to_group" "AdsNormalGroup", no callback, no info
    OwnGroupWithInfo,  ///< the sender's group, the caller's info
};

/// One row of the ad and analytics table.
struct AdEvent {
    int code;
    const char* name;
    Form form;
};

/// Where a moment's code takes its info text from.
enum class Info {
    None,   ///< no info
    Given,  ///< the info the screen hands over
    Zero,   ///< the text "0"
};

/// One code raised at a moment.
struct MomentAction {
    int code;
    Info info;
};

/// The ad-table row of a code; nullptr for a code outside the table.
const AdEvent* findAdEvent(int code);
/// The event name of a Facebook code; nullptr for a code outside the table.
const char* faceBookEventName(int code);
/// The codes a moment raises, in the order they are sent.
std::span<const MomentAction> actionsAt(UserMoment moment);

}  // namespace user_action
