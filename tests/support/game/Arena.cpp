/*
 * Reduces a race to two racers on a flat track, so that a test can cast a skill and see its effect
 * alone. The base class builds and ends the race, while the constructor starts it, silences the
 * rival and puts both racers in place. The static helpers act on whichever racer they are given.
 */
#include "support/game/Arena.h"

#include <fmt/format.h>

#include "engine/app/Loop.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharacterBot.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DAMAGE.h"

using namespace Trevalon;

namespace support {

// The base fills racers with the player first and then the bot, which is why indices 0 and 1 are
// me and rival.
Arena::Arena(float gap, LevelTheme theme)
    : TestRace({.theme = theme, .bots = 1, .withPlayer = true, .flat = true}), me(racers[0]), rival(racers[1]) {
    Start();
    rival->Bot->SetEnabled(false);
    rival->GetObject()->FindDescendant("LookAhead")->SetActive(false);
    for (const Racer& racer : racers) MakePlain(racer);
    Place(me, 0);
    Place(rival, gap);
    Loop::Step();
}

// Runs before the base's destructor, so the obstacles go while the race still stands.
Arena::~Arena() {
    for (const auto& obstacle : m_obstacles) obstacle->Destroy();
}

void Arena::Cast(std::string_view skill, Racer caster) {
    if (!SkillSystem::HasPrototype(skill)) throw std::runtime_error(fmt::format("There is no skill {}", skill));
    SkillSystem::Cast(skill, caster->GetObject());
}

bool Arena::Has(Racer racer, std::string_view tag) { return SkillSystem::HasModifier(racer->GetObject(), tag); }

float Arena::X(Racer racer) { return racer->GetTransform()->Position().x; }

void Arena::Place(Racer racer, float x) {
    racer->GetTransform()->SetPosition({x, 0.05f, racer->GetTransform()->Position().z});
}

void Arena::MakePlain(Racer racer) {
    // Walks over a copy, so that a Deactivate that alters the active list cannot disturb the loop.
    for (const auto& behaviour : std::vector(SkillSystem::ActiveBehaviours())) {
        if (behaviour->caster == racer->GetObject() && behaviour->ID == "skill_" + racer->InventoryID())
            behaviour->Deactivate();
    }
}

void Arena::Hurt(Racer racer, const std::string& weapon) {
    const auto damage = SkillBehaviour::Create<BEHAVIOUR_DAMAGE>();
    damage->Weapon = weapon;
    damage->RespawnTime = 1;
    damage->SetTarget(racer->GetObject())->SetLocal()->Cast();
}

// The fields are pasted as Lua into the trigger's table; when empty they leave a trailing comma,
// which Lua allows. Doubled braces are fmt's escape for single ones. The box is centred on x and 2
// wide, so an obstacle at 20 reaches from 19 to 21.
void Arena::AddObstacle(float x, const std::string& fields) {
    const auto obstacle = Template::FromValue(Assets::Run(fmt::format(R"(return object "Spikes" {{
        position = {{ {}, 0 }}, tag = "Triggers", layer = "Obstacles",
        BoxCollider {{ center = {{ 0, 0.5 }}, size = {{ 2, 1 }}, isTrigger = true }},
        ObstacleTrigger {{ m_respawnPosition = {{ -5, 1 }}, {} }} }})",
                                                                      x, fields),
                                                          "Spikes"),
                                              "Spikes")
                              .Instantiate();
    RaceWorld::Obstacles.push_back(obstacle->GetComponent<ObstacleTrigger>());
    m_obstacles.push_back(obstacle);
}

} // namespace support
