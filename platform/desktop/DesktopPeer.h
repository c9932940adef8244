#pragma once

#include <string>

#include "engine/bridge/MessageBridge.h"

/// The desktop's answer to the game's platform requests, where a phone would show ads,
/// sell peas and talk to Facebook: purchases are approved (or declined when asked to),
/// ads, analytics, rating and leaderboards are written to the log, the exit flow quits,
/// and the social login reports "not logged in". Replies arrive on the next frame, as a
/// phone's would.
class DesktopPeer : public engine::BridgePeer {
public:
    /// A peer that approves purchases unless `declinePurchases`.
    explicit DesktopPeer(bool declinePurchases) : declinePurchases_(declinePurchases) {}

    void receive(const std::string& jsonText) override;
    /// The desktop has no rating page, store, leaderboard or sharing: it only logs them.
    bool opensPhoneServices() const override { return false; }

private:
    void reply(const std::string& group, const std::string& method, const std::string& paramsJson);

    bool declinePurchases_;
};
