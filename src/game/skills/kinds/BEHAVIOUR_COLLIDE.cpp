/*
 * Puts a listener component on the caster, and passes on the contacts that Notices accepts.
 * OnContact first calls the OnCollide callback, if one is set, and then adds the object to the
 * parent's targets when AddAsTarget is on. OnDeactivate removes the listener again.
 */
#include "game/skills/kinds/BEHAVIOUR_COLLIDE.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/shell/Globals.h"
#include "game/skills/BehaviourContactCollider.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_COLLIDE, SkillBehaviour)
    .Field("AddAsTarget", &BEHAVIOUR_COLLIDE::AddAsTarget)
    .Field("OnCollide", &BEHAVIOUR_COLLIDE::OnCollide);

void BEHAVIOUR_COLLIDE::OnInit(const Value& data) {
    TargetTags = SkillParser::ReadTags(data);
    AddAsTarget = !data["AddAsTarget"].IsNil();
}

void BEHAVIOUR_COLLIDE::OnCast() {
    const auto listener = caster->AddComponent<BehaviourContactCollider>();
    // The listener gets a shared handle to this behaviour, so it has to be taken off in
    // OnDeactivate.
    listener->behaviour = Shared<BEHAVIOUR_COLLIDE>();
    contact = listener;
}

bool BEHAVIOUR_COLLIDE::Notices(const Collider& other) const {
    if (SkillSystem::HasModifier(caster, SkillConstants::MODIFIER_DISABLE_COLLISION)) return false;
    if (SkillSystem::HasModifier(other.GetObject(), SkillConstants::MODIFIER_DISABLE_COLLISION)) return false;
    const std::string& tag = other.Tag();
    // Pick-ups are let through before the invincibility test, so an invincible caster still
    // collects them while racers, ground and triggers are ignored. Disabled collision, on either
    // side, blocks pick-ups as well.
    if (tag == Globals::TAG_COLLECTABLES) return true;
    if (SkillSystem::HasModifier(caster, SkillConstants::MODIFIER_INVINCIBLE)) return false;
    if (tag == Globals::TAG_PLAYERS)
        return !SkillSystem::HasModifier(caster, SkillConstants::MODIFIER_DISABLE_PLAYER_COLLISION);
    return tag == Globals::TAG_GROUND || tag == Globals::TAG_TRIGGER;
}

void BEHAVIOUR_COLLIDE::OnContact(Ref<Collider> other) {
    // Contacts that arrive while the cast isn't active are dropped.
    if (!CastActivated || !Notices(*other)) return;
    if (OnCollide) OnCollide(other);
    if (AddAsTarget && other) parent->AddTarget(other->GetObject());
}

void BEHAVIOUR_COLLIDE::OnDeactivate() {
    if (contact) contact->DestroyComponent();
}

} // namespace Trevalon
