#pragma once

#include <string>
#include <utility>

#include "engine/core/Ref.h"

/// One Facebook user: the player or a friend.
class UserInfo : public engine::Ref {
public:
    /// A user record, valid when `valid` says so.
    static UserInfo* create(std::string userId, std::string userName, std::string picturePath, bool valid) {
        auto* user = new UserInfo();
        user->userId = std::move(userId);
        user->userName = std::move(userName);
        user->picturePath = std::move(picturePath);
        user->valid = valid;
        user->autorelease();
        return user;
    }

    std::string userId;
    std::string userName;
    std::string picturePath;  ///< the picture's file name in the writable folder
    std::string extraInfo;    ///< kept for the platform; nothing fills it yet
    bool valid = false;

private:
    UserInfo() = default;
};
