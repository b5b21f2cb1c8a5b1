#pragma once

#include <functional>
#include <memory>

#include "game/core/ErrorCode.h"

namespace Trevalon {

class ISocialService;
class User;

/// Logs the player in at the start: with the stored record, with the account that their login service knows, or with a
/// new one. Every flow ends in "USER_LOGIN_SUCCESS" or "USER_LOGIN_ERROR". A service may be null wherever it is chosen.
class Account {
public:
    using UserPtr = std::shared_ptr<User>;
    using ServicePtr = std::shared_ptr<ISocialService>;

    static void Init();

    /// Through the service when that is possible, else by password.
    static void Login(const UserPtr& account, const ServicePtr& socialService);
    static void Login_UsernamePassword(const UserPtr& account, std::function<void()> OnSuccess = {},
                                       ErrorCallback OnError = {});
    static void Login_UserAndService(const UserPtr& account, const ServicePtr& service,
                                     std::function<void()> OnSuccess = {}, ErrorCallback OnError = {});

    /// The first login of a player without a stored record.
    static void NewUser(const ServicePtr& service);
    /// Registers an account, linked to the service when that is logged in, and does not log in to it.
    static void CreateAnonymous(const ServicePtr& socialService, std::function<void(const UserPtr&)> OnAccountCreated,
                                ErrorCallback OnError);
};

} // namespace Trevalon
