/*
 * Shared behaviour of the race buttons: StartHidden prepares the slide and subscribes to the start
 * and end of the effects that can stop a racer from acting, and ShowPressState turns the racer's
 * present state into a tint.
 */
#include "game/race/hud/HudButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {
namespace {

constexpr float kSlideSeconds = 1;

} // namespace

REFLECT(HudButton, View);

void HudButton::StartHidden(Ref<Image> icon) {
    InitAnimation(UITransitionDirection::LEFT, kSlideSeconds);
    icon->color = Color::White();
    On<SkillEvent>({SkillEvent::ON_FREEZE, SkillEvent::ON_UNFREEZE, SkillEvent::ON_POISON_AURA,
                    SkillEvent::ON_POISON_AURA_DEACTIVATE, SkillEvent::ON_GHOST, SkillEvent::ON_GHOST_DEACTIVATE,
                    SkillEvent::ON_BOLAS_STUN, SkillEvent::ON_BOLAS_STUN_DEACTIVATE},
                   [icon](const SkillEvent& e) {
                       // The event only says that something changed. The tint is read from the
                       // racer, so when one effect ends while the racer is still stunned, the icon
                       // stays grey.
                       if (e.caster && e.caster == Character::LocalPlayer)
                           ShowPressState(*icon, *e.caster->GetComponent<Character>());
                   });
}

void HudButton::ShowPressState(Image& icon, const Character& racer) {
    icon.color = racer.IsDisarmed() || racer.IsStunned() ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White();
}

} // namespace Trevalon
