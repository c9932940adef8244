#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The other side of the bridge: the phone's Java code, the desktop's own peer, or a
/// scripted peer in tests. It receives every request as one JSON text.
class BridgePeer {
public:
    virtual ~BridgePeer() = default;
    /// A request from the game: {"calling_method_name": ..., "calling_method_params": {...}}.
    virtual void receive(const std::string& jsonText) = 0;
    /// True when the peer opens the phone's own services (the rating page, more games, the
    /// leaderboard, sharing); a stand-in that only notes such requests says false.
    virtual bool opensPhoneServices() const { return true; }
};

/// The platform message bridge: sends the game's requests to the peer as JSON texts and
/// routes the peer's replies to callbacks registered by group and name.
///
/// Main thread only: a peer that answers from another thread hands its reply to the main
/// thread before calling deliver.
class MessageBridge {
public:
    using Callback = std::function<void(const std::string& jsonText)>;
    using Params = std::vector<std::pair<std::string, std::string>>;

    /// The one bridge.
    static MessageBridge& get();

    /// Sets the peer that receives requests; nullptr drops them (logged once).
    void setPeer(BridgePeer* peer) { peer_ = peer; }
    /// True when a peer is set that opens the phone's own services.
    bool opensPhoneServices() const { return peer_ && peer_->opensPhoneServices(); }
    /// Sends one call: a method name with a flat dictionary of strings, in the given order.
    void call(const std::string& method, const Params& params);
    /// Registers a callback for replies addressed to `group` with the method name `name`.
    void registerCallback(const std::string& group, const std::string& name, Callback callback);
    /// Removes every callback of a group (its owner is gone).
    void removeGroup(const std::string& group);
    /// A reply from the peer: passed whole to the first callback of its "to_group" and
    /// "calling_method_name"; a reply that matches nothing, or is not JSON, is dropped (logged).
    void deliver(const std::string& jsonText);
    /// Number of callbacks registered under a group.
    std::size_t callbackCount(const std::string& group) const;

private:
    struct Registration {
        std::string group;
        std::string name;
        Callback callback;
    };

    BridgePeer* peer_ = nullptr;
    bool warnedNoPeer_ = false;
    std::vector<Registration> registrations_;
};

}  // namespace engine
