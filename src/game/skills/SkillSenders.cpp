#include "game/skills/SkillSenders.h"

#include <algorithm>
#include <charconv>

#include "game/race/network/Senders.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillNetworkPacket.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DEACTIVATE.h"
#include "game/skills/kinds/BEHAVIOUR_EXPIRE.h"
#include "game/skills/kinds/BEHAVIOUR_NETWORK.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {
namespace {

using platform::MessageInfo;
using platform::NetworkView;

/// What scares a rider off its pet, or takes the pet away, which both end the ride on every client.
constexpr const char* kPetEnders[] = {"PET_UNMOUNT", "PET_STEAL"};

SkillBehaviour::Ptr RootOf(SkillBehaviour::Ptr behaviour) {
    while (behaviour->parent) behaviour = behaviour->parent;
    return behaviour;
}

/// The racer on whose behalf an object casts: the racer itself, or the one whose skill made a projectile.
Ref<NetworkView> RacerBehind(Ref<SceneObject> caster) {
    if (!caster) return nullptr;
    if (const Ref<NetworkView> view = caster->GetComponent<NetworkView>()) return view;
    const auto registration = SkillSystem::GetBehaviour<BEHAVIOUR_NETWORK>(caster);
    const Ref<SceneObject> maker = registration ? RootOf(registration)->caster : nullptr;
    return maker && maker != caster ? RacerBehind(maker) : nullptr;
}

bool Controls(const MessageInfo& info, Ref<SceneObject> caster) {
    const Ref<NetworkView> racer = RacerBehind(caster);
    return racer && SentByController(*racer, info);
}

/// The actor whose client made a behaviour, which its id begins with; 0 for none.
int MakerOf(std::string_view networkID) {
    int actor = 0;
    const auto [end, error] = std::from_chars(networkID.data(), networkID.data() + networkID.size(), actor);
    return error == std::errc() && end != networkID.data() + networkID.size() ? actor : 0;
}

bool IsMadeBy(const MessageInfo& info, std::string_view networkID) { return MakerOf(networkID) == info.sender; }

/// A skill that the sender cast in another racer's name, as an honest client casts afflictions on their victims.
bool IsAfflictionBy(const MessageInfo& info, const SkillBehaviour::Ptr& skill) {
    return skill && skill != SkillBehaviour::EMPTY_BEHAVIOUR && !skill->parent &&
           SkillSystem::IsCastOnOthers(skill->ID) && IsMadeBy(info, skill->networkID);
}

/// The skill that made a projectile; none for a racer.
SkillBehaviour::Ptr SkillBehind(Ref<SceneObject> caster) {
    const auto registration = SkillSystem::GetBehaviour<BEHAVIOUR_NETWORK>(caster);
    return registration && registration->parent ? RootOf(registration) : nullptr;
}

bool HoldsSkillThatEndsPets(Ref<SceneObject> racer) {
    return std::ranges::any_of(SkillSystem::ActiveBehaviours(), [&](const SkillBehaviour::Ptr& skill) {
        return !skill->parent && skill->caster == racer && std::ranges::any_of(kPetEnders, [&](const char* kind) {
            return SkillSystem::SkillUses(skill->ID, kind);
        });
    });
}

std::string TextOf(const SkillNetworkPacket& packet, NetworkParam key) {
    const auto found = packet.Data.find(key);
    return found != packet.Data.end() && found->second.IsText() ? found->second.Text() : "";
}

/// Whether an order to end `ended`, sent in the name of `caster`, is the sender's to give.
bool MayEndOnOrder(const MessageInfo& info, Ref<SceneObject> caster, const SkillBehaviour::Ptr& ended) {
    if (ended == SkillBehaviour::EMPTY_BEHAVIOUR || IsMadeBy(info, ended->networkID)) return true;
    if (ended->Is<BEHAVIOUR_EXPIRE>()) return Controls(info, ended->caster);
    const bool isRide = ended->GetFirstBehaviour<BEHAVIOUR_PET>() != nullptr;
    return isRide && Controls(info, caster) && HoldsSkillThatEndsPets(RacerBehind(caster)->GetObject());
}

bool MayGiveEndOrder(const SkillNetworkPacket& packet, const MessageInfo& info) {
    const Ref<SceneObject> caster = SkillNetwork::RemoteFindByNetworkID(packet.NetworkID_Caster);
    const std::string byNetworkID = TextOf(packet, NetworkParam::NETWORK_ID);
    const std::string byID = TextOf(packet, NetworkParam::BEHAVIOUR_ID);
    return (byNetworkID.empty() || MayEndOnOrder(info, caster, SkillSystem::GetBehaviourByNetworkID(byNetworkID))) &&
           (byID.empty() || MayEndOnOrder(info, caster, SkillSystem::GetBehaviourByID(byID)));
}

} // namespace

bool SkillSenders::MayCastSkill(const SkillNetworkPacket& packet, const MessageInfo& info) {
    if (!IsMadeBy(info, packet.NetworkID_Behaviour)) return false;
    const Ref<SceneObject> caster = SkillNetwork::RemoteFindByNetworkID(packet.NetworkID_Caster);
    return !RacerBehind(caster) || Controls(info, caster) ||
           SkillSystem::IsCastOnOthers(SkillSystem::KeyToCastID(packet.ID).value_or(""));
}

bool SkillSenders::MayCastBehaviour(const SkillNetworkPacket& packet, const MessageInfo& info) {
    if (!IsMadeBy(info, packet.NetworkID_Behaviour)) return false;
    const Type* kind = SkillBehaviour::FindKind(SkillSystem::KeyToCastID(packet.ID).value_or(""));
    if (kind == &TypeOf<BEHAVIOUR_DEACTIVATE>()) return MayGiveEndOrder(packet, info);
    const Ref<SceneObject> caster = SkillNetwork::RemoteFindByNetworkID(packet.NetworkID_Caster);
    if (!caster || Controls(info, caster)) return true;
    const auto skill = SkillSystem::GetBehaviourByNetworkID(SkillNetwork::RootNetworkID(packet.NetworkID_Behaviour));
    return IsAfflictionBy(info, skill) || IsAfflictionBy(info, SkillBehind(caster));
}

bool SkillSenders::MayEnd(const SkillNetworkPacket& packet, const MessageInfo& info) {
    return IsMadeBy(info, packet.NetworkID_Behaviour);
}

} // namespace Trevalon
