/*
 * Destroys its object when the view named Race starts to hide.
 */
#include "game/characters/CharacterClone.h"

#include "game/core/events/UIEvent.h"

namespace Trevalon {

void CharacterClone::OnCreate() {
    On<UIEvent>(UIEvent::VIEW_HIDING, [this](const UIEvent& e) {
        if (e.viewName == "Race") GetObject()->Destroy();
    });
}

} // namespace Trevalon
