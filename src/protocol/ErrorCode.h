#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace protocol {

/// Every result and error in the game. The backend sends these numbers, and a number that is no member still travels.
/// The names, in lower case, are the terms of the messages that players read.
enum class ErrorCode : int32_t {
    NONE = -1,
    SUCCESS = 1000,

    // From the backend.
    USERNAME_TOO_SHORT = 1001,
    PASSWORD_TOO_SHORT = 1002,
    INVALID_DEVICE_INFO = 1003,
    ERROR_GETTING_DEVICE = 1004,
    ERROR_SAVING_DEVICE = 1005,
    DEVICE_ALREADY_REGISTERED = 1006,
    ERROR_USER_VALIDATION = 1007,
    USERNAME_ALREDY_REGISTERED = 1008,
    SERVER_ERROR = 1009,
    USER_NOT_FOUND = 1010,
    UNAUTHORIZED_ACCESS = 1011,
    PASSWORD_NOT_PROVIDED = 1012,
    UNDEFINED_LEAGUE_PLACE = 1013,
    ERROR_GETTING_TOP50 = 1014,
    END_POINT_NOT_FOUND = 1015,
    WRONG_PASSWORD = 1016,
    CURRENT_PASSWORD_NOT_PROVIDED = 1017,
    CURRENT_PASSWORD_DOES_NOT_MATCH = 1018,
    ERROR_DEVICE_VALIDATION = 1019,
    FACEBOOK_ACCOUNT_ALREADY_LINKED = 1020,
    NOT_ENOUGH_GOODS = 1021,
    ALREADY_CLAIMED = 1022,
    NOT_OWNED = 1023,
    TOO_MANY_TRIES = 1024,
    UNKNOWN_GOODS = 1025,
    /// The change would take what the account keeps on the server past its quota.
    ACCOUNT_FULL = 1026,

    // Raised by the client.
    NO_USER_SPECIFIED_AT_LOGIN = 2021,
    INVALID_JSON_DATA = 2022,
    NO_INTERNET_ACCESS = 2023,
    FACEBOOK_SERVICE_NOT_ACTIVE = 2024,
    FACEBOOK_LOGIN_FAILED = 2025,
    FAKE_GOOGLE_SERVICE_LOGIN_NOT_ACTIVE = 2026,
    GOOGLE_SERVICE_LOGIN_NOT_ACTIVE = 2027,
    GOOGLE_SERVICE_AUTHENTICATION_ERROR = 2028,
    GAMECENTER_SERVICE_LOGIN_NOT_ACTIVE = 2029,
    GAMECENTER_SERVICE_AUTHENTICATION_ERROR = 2030,
    /// The server no longer knows the saved account, and would not make it anew.
    ACCOUNT_GONE = 2031,
    SERVER_OFFLINE = 2100,
    PHOTON = 3000,
};

struct NamedErrorCode {
    const char* name;
    ErrorCode code;
};

/// All members, in order of their numbers.
std::span<const NamedErrorCode> ErrorCodes();

/// The member's name, or the number in decimal when it is no member.
std::string NameOf(ErrorCode code);

} // namespace protocol
