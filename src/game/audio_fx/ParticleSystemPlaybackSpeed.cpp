/*
 * Hands `speed` to the emitter once, at start; at 1, or without an emitter on the object, the
 * emitter's own speed stands.
 */
#include "game/audio_fx/ParticleSystemPlaybackSpeed.h"

#include "engine/motion/ParticleEmitter.h"
#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(ParticleSystemPlaybackSpeed, Component).Field("speed", &ParticleSystemPlaybackSpeed::speed);

void ParticleSystemPlaybackSpeed::OnStart() {
    const Ref<ParticleEmitter> emitter = GetComponent<ParticleEmitter>();
    if (emitter && speed != 1) emitter->SetSimulationSpeed(speed);
}

} // namespace Trevalon
