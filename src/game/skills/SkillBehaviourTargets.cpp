/*
 * Decides what a behaviour may target, keeps the list, and turns it into text for replicas and
 * back. Candidates come in through AddTarget, which applies the exclusions, then the selectors in
 * TargetTags, and then casts children at what it took. The list may be shared with other
 * behaviours and is null after the end, so the methods check for that. Objects in it are compared
 * by handle id.
 */
#include "game/skills/SkillBehaviour.h"

#include <algorithm>

#include "game/level/Collectable.h"
#include "game/level/CollectablePlaceholder.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr char kTargetSeparator = '_';

// Looks for the marker anywhere in the tag. Tag lists mix such status tags with selectors, and
// this tells them apart.
bool IsStatusTag(const std::string& tag) { return tag.find("MODIFIER_") != std::string::npos; }

} // namespace

bool SkillBehaviour::CarriesAny(Ref<SceneObject> object, const Tags& tags) {
    return std::ranges::any_of(
        tags, [&](const std::string& tag) { return IsStatusTag(tag) && SkillSystem::HasModifier(object, tag); });
}

SkillBehaviour::Ptr SkillBehaviour::SetTarget(Ref<SceneObject> object) {
    if (!targets) targets = std::make_shared<Targets>();
    *targets = {object};
    return shared_from_this();
}

SkillBehaviour::Ptr SkillBehaviour::SetTargets(std::shared_ptr<Targets> list) {
    targets = std::move(list);
    return shared_from_this();
}

bool SkillBehaviour::AddTarget(Ref<SceneObject> object) {
    // The HasTarget test lets a trigger offer the same object in every step without casting the
    // "OnTarget" children again.
    if (!targets || IsRemote || CarriesAny(caster, SkipTarget) || HasTarget(object)) return false;
    // Exclusion comes first because VALID_TARGET may spawn a pick-up, which must not happen for a
    // refused object. It may also replace the object, so the lines below store and use the
    // replacement.
    if (MATCH_EXCLUDE_TAGS(object) || !VALID_TARGET(object)) return false;
    targets->push_back(object);
    CastAt(OnTargetDefinitions, object);
    return true;
}

void SkillBehaviour::CastAt(const Definitions& definitions, Ref<SceneObject> target) {
    CastChildren(
        definitions, caster, [&](const Ptr& child) { child->SetTarget(target)->LocalOnly = LocalOnly; },
        Reach::ThisClient);
}

bool SkillBehaviour::MATCH_EXCLUDE_TAGS(Ref<SceneObject> object) {
    if (!CarriesAny(object, ExcludeTargetTags)) return false;
    CastAt(OnTargeExcludedtDefinitions, object);
    return true;
}

bool SkillBehaviour::VALID_TARGET(Ref<SceneObject>& object) {
    // Without any target tags nothing is admitted.
    if (!object || TargetTags.empty() || SkillSystem::HasModifier(object, SkillConstants::MODIFIER_NOT_TARGETABLE))
        return false;
    // Asked before the single-target limit, so collectables are not bound by it. A refusal here
    // still leaves the other selectors to be tried.
    if (AdmitsCollectable(object)) return true;
    if (Selects(SkillConstants::TARGET_SINGLE) && GetTargetsCount() > 0) return false;
    return (Selects(SkillConstants::MODIFIER_PROJECTILE) &&
            SkillSystem::HasModifier(object, SkillConstants::MODIFIER_PROJECTILE)) ||
           (Selects(SkillConstants::TARGET_CASTER) && object == caster) ||
           (Selects(SkillConstants::TARGET_ENEMY) && AdmitsEnemy(object));
}

bool SkillBehaviour::Selects(std::string_view selector) const {
    return std::ranges::find(TargetTags, selector) != TargetTags.end();
}

bool SkillBehaviour::AdmitsCollectable(Ref<SceneObject>& object) {
    const bool wantsStar = Selects(SkillConstants::TARGET_COLLECTABLE_STAR);
    const bool wantsOrb = Selects(SkillConstants::TARGET_COLLECTABLE_ORB);
    if (!wantsStar && !wantsOrb && !Selects(SkillConstants::TARGET_COLLECTABLE)) return false;

    if (const auto placeholder = object->GetComponent<CollectablePlaceholder>()) {
        // The sort is checked before Spawn, so a placeholder of the wrong sort spawns nothing.
        if (wantsStar && placeholder->Type != CollectableType::STAR) return false;
        if (wantsOrb && placeholder->Type != CollectableType::WEAPON) return false;
        const Ref<SceneObject> pickUp = placeholder->Spawn(caster);
        if (pickUp) object = pickUp;
        return static_cast<bool>(pickUp);
    }

    const auto item = object->GetComponent<Collectable>();
    if (!item || (Selects(SkillConstants::MODIFIER_OWNER_IS_CASTER) && item->Owner != caster)) return false;
    if (wantsStar) return item->Type() == CollectableType::STAR;
    // With only the general selector, any sort of collectable passes.
    return !wantsOrb || item->Type() == CollectableType::WEAPON;
}

bool SkillBehaviour::AdmitsEnemy(Ref<SceneObject> object) const {
    const auto theirs = RaceWorld::GetPhotonViewByGameObject(object);
    const auto ours = RaceWorld::GetPhotonViewByGameObject(caster);
    if (!theirs || !ours || theirs->ViewId() == ours->ViewId()) return false;
    // Without status tags among the target tags, any racer but the caster passes; otherwise the
    // object must carry at least one of them.
    return std::ranges::none_of(TargetTags, IsStatusTag) || CarriesAny(object, TargetTags);
}

void SkillBehaviour::RemoveTarget(Ref<SceneObject> object) {
    if (!targets) return;
    const auto found = std::ranges::find(*targets, object.Id(), &Handle::Id);
    if (found != targets->end()) targets->erase(found);
}

bool SkillBehaviour::HasTarget(Ref<SceneObject> object) const {
    return targets && std::ranges::find(*targets, object.Id(), &Handle::Id) != targets->end();
}

Ref<SceneObject> SkillBehaviour::FirstTarget() const { return GetTargetsCount() > 0 ? targets->front() : nullptr; }

void SkillBehaviour::ForEachTarget(const std::function<void(Ref<SceneObject>)>& action) {
    for (int i = GetTargetsCount() - 1; i >= 0; --i) {
        // The action may shrink the list or end the behaviour, which makes the count 0. If the
        // first of three calls removes two targets, index 1 is skipped and 0 is still visited.
        if (i < GetTargetsCount()) action((*targets)[i]);
    }
}

std::string SkillBehaviour::TargetsAsRemote() const {
    std::string text;
    for (int i = 0; i < GetTargetsCount(); ++i) {
        const std::string id = SkillNetwork::FindNetworkID((*targets)[i]);
        text += id;
        // Targets without an id are left out: "12", none and "30" give "12_30". If the last has
        // none, a separator trails, as in "12_", which TargetsFromRemote reads as just "12".
        if (!id.empty() && i + 1 < GetTargetsCount()) text += kTargetSeparator;
    }
    return text;
}

// Appends what it can find and skips unknown ids. It bypasses AddTarget, so no tags are checked
// and no children are cast.
SkillBehaviour::Ptr SkillBehaviour::TargetsFromRemote(std::string_view text) {
    if (!text.empty() && !targets) targets = std::make_shared<Targets>();
    while (!text.empty()) {
        const std::string_view id = text.substr(0, text.find(kTargetSeparator));
        if (const auto object = SkillNetwork::RemoteFindByNetworkID(id)) targets->push_back(object);
        // Removes the id and its separator; the minimum covers the last id, which has none after
        // it.
        text.remove_prefix(std::min(id.size() + 1, text.size()));
    }
    return shared_from_this();
}

} // namespace Trevalon
