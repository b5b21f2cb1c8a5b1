/*
 * Remembers the listener enabled last and its latest position, so that distances can still be
 * measured once it is gone.
 */
#include "engine/audio/AudioListener.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT(AudioListener, Component);

namespace {
Ref<AudioListener> current;
Vec2 lastPosition;
} // namespace

Vec2 AudioListener::Position() {
    if (current) lastPosition = current->GetTransform()->Position();
    return lastPosition;
}

void AudioListener::OnEnable() { current = this; }

} // namespace engine
