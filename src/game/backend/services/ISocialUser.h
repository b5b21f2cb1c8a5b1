#pragma once

#include <string>

#include "game/core/Prelude.h"

namespace Trevalon {

class ISocialService;

/// An account that a login service can be linked to.
class ISocialUser {
public:
    virtual ~ISocialUser() = default;

    virtual bool IsLinkedToService(const Type* serviceType) const = 0;
    virtual void LinkToService(const ISocialService& service) = 0;
    /// The player's id at that kind of service, as the account keeps it.
    virtual std::string LocalServiceUserID(const ISocialService& service) const = 0;
};

} // namespace Trevalon
