/*
 * Reports when Player's volume meets a rival's, and who is ahead when they part. Both callbacks go
 * through RivalOf, whose null means there is nothing to report.
 */
#include "game/level/triggers/PVPCollider.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"

namespace Trevalon {

REFLECT(PVPCollider, Component).Field("Player", &PVPCollider::Player);

void PVPCollider::OnTriggerEnter(Ref<Collider> other) {
    if (const auto rival = RivalOf(other)) Report(PlayerEvent::ON_PVP_COLLIDE, rival);
}

void PVPCollider::OnTriggerExit(Ref<Collider> other) {
    const Ref<Character> rival = RivalOf(other);
    if (!rival) return;
    // Greater x is ahead: a rival at 8 with Player at 10 makes an overtake, while equal x counts
    // as overtaken.
    const bool isAhead = rival->Center->Position().x < Player->Center->Position().x;
    Report(isAhead ? PlayerEvent::ON_PVP_OVERTAKE : PlayerEvent::ON_PVP_OVERTAKEN, rival);
}

Ref<Character> PVPCollider::RivalOf(Ref<Collider> other) const {
    if (!Player || other->Tag() != kTag) return nullptr;
    // Both volumes may notice the same contact; only one whose Player is ours and still racing
    // reports it.
    const bool isOursToReport = Player->IsMine() && Player->IsRaceRunning && !Player->IsFinished;
    const Ref<PVPCollider> volume = other->GetComponent<PVPCollider>();
    return isOursToReport && volume ? volume->Player : nullptr;
}

void PVPCollider::Report(std::string_view event, Ref<Character> rival) {
    PlayerEvent::Emit(event, Player->GetObject(), {.character = Player, .targetCharacter = rival});
}

} // namespace Trevalon
