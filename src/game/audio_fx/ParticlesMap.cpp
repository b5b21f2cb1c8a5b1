/*
 * Creates the one table that answers game events with particle effects, and holds the requests
 * that end effects. Init builds the table once, then has it subscribe each group of events in
 * turn. A stop request looks up effects by its sender as the owner and recycles them, either at
 * once or smoothly.
 */
#include "game/audio_fx/ParticlesMap.h"

#include "engine/scene/SceneObject.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/audio_fx/ParticleFXEvent.h"

namespace Trevalon {

std::unique_ptr<ParticlesMap> ParticlesMap::map;

void ParticlesMap::Init() {
    if (map) return;
    map = std::make_unique<ParticlesMap>();
    map->SubscribeStopRequests();
    map->SubscribeRacerEffects();
    map->SubscribeSkillEffects();
    map->SubscribeLevelEffects();
    map->SubscribeScreenEffects();
}

void ParticlesMap::SubscribeStopRequests() {
    On<ParticleFXEvent>(ParticleFXEvent::STOP_ALL, [](const ParticleFXEvent& e) {
        ParticleFX::Find({.tag = e.tag, .owner = e.sender.AsObject<SceneObject>()})->Recycle();
    });
    On<ParticleFXEvent>(ParticleFXEvent::STOP_ALL_SMOOTH, [](const ParticleFXEvent& e) {
        ParticleFX::Find({.owner = e.sender.AsObject<SceneObject>()})->RecycleSmooth();
    });
    On<ParticleFXEvent>(ParticleFXEvent::STOP, [](const ParticleFXEvent& e) {
        // The owner narrows the id, so the same effect on another object plays on.
        ParticleFX::Find({.id = e.id, .owner = e.sender.AsObject<SceneObject>()})->Recycle();
    });
    On<ParticleFXEvent>(ParticleFXEvent::STOP_SMOOTH, [](const ParticleFXEvent& e) {
        ParticleFX::Find({.id = e.id, .owner = e.sender.AsObject<SceneObject>()})->RecycleSmooth();
    });
}

} // namespace Trevalon
