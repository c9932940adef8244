#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "bridge/MsgInfo.h"
#include "bridge/UserInfo.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}

/// The process-wide record of the player's Facebook session: logged in or not, the state the
/// platform last reported, the current user, the friends, and the requests received from
/// friends, which are kept in the profile ("loadMsg") so they survive a restart.
///
/// Created on first use and never destroyed. Main thread only, like the bridge that fills it.
class FaceBookUtil {
public:
    using MsgList = std::vector<engine::RefPtr<MsgInfo>>;
    using UserList = std::vector<engine::RefPtr<UserInfo>>;

    /// The most messages kept; a new one beyond it pushes the oldest out.
    static constexpr std::size_t kMaxMessages = 200;
    /// The longest text of a message, in bytes; a message with a longer one is refused.
    static constexpr std::size_t kMaxFieldBytes = 512;
    /// The largest picture file read for a user, in bytes.
    static constexpr std::size_t kMaxPictureBytes = std::size_t{4} * 1024 * 1024;

    /// The one record; the first call reads the stored messages and "FaceBookEverLogin".
    static FaceBookUtil* getInstance();

    virtual ~FaceBookUtil() = default;
    FaceBookUtil(const FaceBookUtil&) = delete;
    FaceBookUtil& operator=(const FaceBookUtil&) = delete;

    /// True when the player logged in during this run.
    virtual bool getIsFbLogin() const { return isFbLogin; }
    virtual void setIsFbLogin(bool loggedIn) { isFbLogin = loggedIn; }
    /// The session state the platform last reported (1 once a user record arrived).
    virtual int getFaceBookState() const { return faceBookState; }
    virtual void setFaceBookState(int state) { faceBookState = state; }
    /// The logged-in user, or nullptr.
    virtual UserInfo* getMyUserInfo() const { return myUserInfo.get(); }
    /// Makes `user` the current user (the record is shared); the previous one is let go.
    virtual void setMyUserInfo(UserInfo* user) { myUserInfo = user; }
    /// The friends.
    virtual const UserList& getUserInfoGroup() const { return userInfoGroup; }
    virtual void setUserInfoGroup(UserList users) { userInfoGroup = std::move(users); }
    /// The received messages, oldest first.
    virtual const MsgList& getMsgLsit() const { return msgList; }
    /// Replaces the messages (not saved; addLMsg and delLMsg save).
    virtual void setMsgLsit(MsgList messages) { msgList = std::move(messages); }
    /// True when the player has logged in at least once on this device.
    virtual bool getFaceBookEverLogin() const { return everLogin; }

    /// Sets the ever-logged-in flag and writes it to the profile.
    void setFaceBookEverLogin(bool everLoggedIn);
    /// True when the player logged in before but not yet during this run.
    bool IsFbNeedToAutoLogin() const { return !isFbLogin && everLogin; }

    /// Adds the messages of a "FbMsgCallBack" reply and saves the list when it grew.
    void parseMsg(const std::string& text);
    /// Appends a message unless one with its request id is listed, then saves the list.
    void addLMsg(MsgInfo* message);
    /// Removes every message with the request id `rid` and saves the list.
    void delLMsg(const std::string& rid);
    /// The stored form of the list: one "rid|uid|uname|action|heart;" record per message.
    std::string getMsgCountInfoString() const;
    /// Appends the messages of a stored form (no duplicate check, not saved); records that are
    /// damaged, or past the most kept, are dropped and logged.
    void parseMsgCountInfoString(const std::string& text);
    /// Writes the stored form of the list to the profile.
    void saveStringMsg();

    /// Shows the picture `fileName` of the writable folder on `sprite`; false (the sprite is
    /// left as it was) when there is no sprite, the name is not a plain file name, or the
    /// file is missing or not a picture.
    bool setUserPic(engine::Sprite* sprite, const std::string& fileName);
    /// The same as setUserPic.
    bool updateSpriteWithTexture(engine::Sprite* sprite, const std::string& fileName);

    /// Forgets this run's session and reads the stored state again, as a new process does
    /// (a host that starts the game again in the same process, and tests).
    void restart();

private:
    FaceBookUtil();
    /// Appends without saving; false when a message with the same request id is listed.
    bool appendMsg(MsgInfo* message);

    bool isFbLogin = false;
    int faceBookState = 0;
    engine::RefPtr<UserInfo> myUserInfo;
    UserList userInfoGroup;
    MsgList msgList;
    bool everLogin = false;
};
