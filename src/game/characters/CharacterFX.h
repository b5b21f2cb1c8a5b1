#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "game/characters/CharacterBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace Trevalon {

/// Tints, blinks and fades all sprites of a racer's body.
class CharacterFX : public CharacterBehaviour {
public:
    void OnAwake() override;
    void LoadPartsFromObject(Ref<SceneObject> o);

    /// At once for a negative duration. Later timed tints replay the first one's colour and duration.
    void Colorize(float duration, Color color);
    /// Later blinks replay the first one's duration.
    void Blink(float duration);
    void StopBlink();
    void FadeTo(float value, float time);

private:
    void OnDestroy() override;

    struct Part {
        Ref<SpriteRenderer> sprite;
        Tween blink;
        Tween tint;
    };
    std::vector<Part> parts;
};

} // namespace Trevalon
