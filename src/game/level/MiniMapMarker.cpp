/*
 * Keeps one racer's minimap icon in step with that racer's deaths and revivals. Both events arrive
 * for every racer, so each handler acts only when the event's character is its own.
 */
#include "game/level/MiniMapMarker.h"

#include "engine/motion/Tween.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"

namespace Trevalon {
namespace {

constexpr float kExtraPunch = 0.05f;
constexpr float kPunchSeconds = 0.3f;

} // namespace

// The icon's scale is read here, before a tween can change it, and is the resting scale that both
// icon methods return to.
MiniMapMarker::MiniMapMarker(Ref<platform::NetworkView> racer, Ref<SceneObject> racerIcon)
    : target(racer),
      icon(racerIcon),
      character(racer->GetComponent<Character>()),
      deadIcon(icon->Child(0)),
      markerIconScale(icon->GetTransform()->LocalScale()) {
    On<PlayerEvent>(PlayerEvent::PLAYER_DIED, [this](const PlayerEvent& e) {
        if (e.character == character) ShowDieIcon();
    });
    On<PlayerEvent>(PlayerEvent::PLAYER_REVIVED, [this](const PlayerEvent& e) {
        if (e.character == character) HideDieIcon();
    });
}

void MiniMapMarker::ShowDieIcon() {
    icon->GetTransform()->SetLocalScale(markerIconScale);
    deadIcon->SetActive(true);
}

void MiniMapMarker::HideDieIcon() {
    deadIcon->SetActive(false);
    // Kill a running punch before resetting the scale, or it would go on changing the scale under
    // the new one.
    Tween::Of(icon).Kill();
    icon->GetTransform()->SetLocalScale(markerIconScale);
    Tween::PunchScale(icon->GetTransform(), markerIconScale + kExtraPunch, kPunchSeconds);
}

void MiniMapMarker::Destroy() {
    UnsubscribeAll();
    if (icon) icon->Destroy();
}

} // namespace Trevalon
