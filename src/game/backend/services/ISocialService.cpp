/*
 * Gives the services their shared defaults and tells the kinds of service apart. Whether an
 * account is linked is asked of the account itself, by the reflected type of the concrete service.
 */
#include "game/backend/services/ISocialService.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/services/FB_SocialService.h"
#include "game/backend/services/GG_SocialService.h"
#include "game/backend/services/ISocialUser.h"
#include "game/devtools/Developer.h"

namespace Trevalon {

REFLECT(ISocialService).Property("ServiceName", &ISocialService::ServiceName);

// Since the class is polymorphic, typeid of the object gives the derived class and not
// ISocialService.
const Type& ISocialService::GetType() const { return TypeOf(typeid(*this)); }

std::string ISocialService::ToString() const { return "Trevalon." + GetType().Name(); }

void ISocialService::Init(Done OnComplete) {
    if (OnComplete) OnComplete();
}

void ISocialService::LinkUser(ISocialUser& account) const { account.LinkToService(*this); }

bool ISocialService::IsUserLinked(const ISocialUser& account) const { return account.IsLinkedToService(&GetType()); }

bool IsFacebook(const ISocialService* service) { return dynamic_cast<const FB_SocialService*>(service) != nullptr; }

bool IsGooglePlay(const ISocialService* service) {
    // While the developer switch is on, every service that is not null counts as Google Play, even
    // a Facebook one.
    return service && (Developer::UseFakeGooglePlay() || dynamic_cast<const GG_SocialService*>(service));
}

} // namespace Trevalon
