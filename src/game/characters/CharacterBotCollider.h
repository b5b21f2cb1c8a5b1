#pragma once

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class CharacterBot;

/// A bot's eyes: the volume ahead of it, which tells the driver what is coming.
class CharacterBotCollider : public Component, public ITriggerListener {
public:
    Ref<CharacterBot> bot;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

} // namespace Trevalon
