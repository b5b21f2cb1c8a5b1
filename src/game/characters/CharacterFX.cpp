/*
 * Keeps one entry per sprite of the body, holding the sprite and the two tweens made for it on
 * first use. Tints and blinks are built once and kept, then only restarted, while each fade is a
 * new tween. Loading the parts again drops the kept tweens from the list, so the next tint or
 * blink builds new ones for the new sprites.
 */
#include "game/characters/CharacterFX.h"

#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Character.h"

namespace Trevalon {
namespace {

constexpr auto kTweenId = "CharacterFX";
constexpr float kBlinkAlpha = 0.3f;
/// Out and back twice, so that a blink ends where it began.
constexpr int kBlinkLoops = 4;

} // namespace

REFLECT(CharacterFX, CharacterBehaviour);

void CharacterFX::OnAwake() { LoadPartsFromObject(m_character->Animator->GetObject()); }

void CharacterFX::OnDestroy() {
    // This reaches the other racers' tweens too; they make theirs anew when they next need them.
    Tween::WithId(kTweenId).CompleteAndKill();
}

void CharacterFX::LoadPartsFromObject(Ref<SceneObject> o) {
    parts.clear();
    for (const auto& sprite : o->GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        parts.push_back({.sprite = sprite});
    }
}

void CharacterFX::Colorize(float duration, Color color) {
    for (Part& part : parts) {
        if (duration < 0) {
            if (part.sprite) part.sprite->color = color;
        } else if (part.tint) {
            part.tint.Restart();
        } else {
            part.tint = Tween::Tint(part.sprite, color, duration).Keep().Id(kTweenId);
        }
    }
}

void CharacterFX::Blink(float duration) {
    for (Part& part : parts) {
        if (part.blink) {
            part.blink.Restart();
        } else {
            // All four legs share the duration: a blink of 1 second takes 0.25 seconds per leg,
            // down to an alpha of 0.3 and back, twice.
            part.blink = Tween::Fade(part.sprite, kBlinkAlpha, duration / kBlinkLoops)
                             .Yoyo(kBlinkLoops)
                             .SetEase(Ease::OutQuart)
                             .Keep()
                             .Id(kTweenId);
        }
    }
}

void CharacterFX::StopBlink() {
    for (const Part& part : parts) {
        // Completing jumps to the end of the last leg, so a blink that is cut short does not leave
        // the sprite half transparent.
        if (part.blink.IsPlaying()) part.blink.Complete();
    }
}

void CharacterFX::FadeTo(float value, float time) {
    for (const Part& part : parts) Tween::Fade(part.sprite, value, time).Linear().Id(kTweenId);
}

} // namespace Trevalon
