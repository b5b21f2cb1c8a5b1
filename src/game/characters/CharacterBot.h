#pragma once

#include <string>

#include "engine/physics/Collider.h"
#include "game/characters/BotDifficulty.h"
#include "game/characters/CharacterBehaviour.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

enum class BotShouldUseSkill { NOTSET, YES, NO };

/// Drives a bot, or the player's racer in autoplay, with the jumps, weapons and pet that a player has. Its timers run
/// on every client but only the master decides, so a new master takes over at its next tick.
class CharacterBot : public CharacterBehaviour, public IGameEvent, public ITriggerListener {
public:
    /// The look-ahead volume.
    Ref<SceneObject> botCollider;
    /// Where a glaive's line of sight begins, and how far it reaches.
    Ref<Transform> m_weaponPosition;
    Vec3 m_weaponUseRadius{15, 0, 0};
    /// In seconds.
    float m_weaponUpdateTime = 0.5f;
    float m_wallStuckUpdateTime = 0.25f;
    float doubleJumpTime = 0.3f;
    BotDifficulty difficulty = BotDifficulty::EASY;
    /// The lobby's note of whether it rolls cards for this bot.
    BotShouldUseSkill ShouldUseSkill = BotShouldUseSkill::NOTSET;

    static std::string GetRandomName();

    /// Switches the driver off on a racer that a person steers.
    void OnAwake() override;
    void SetDifficulty(BotDifficulty d);
    void StartRunning();
    /// Something has entered the look-ahead volume.
    void OnBotTriggerEnter(Ref<Collider> other);

    /// A jump after that many seconds, or in the next step for -1. It replaces a jump that is still waiting.
    void Jump(bool doubleJump, float afterTime);
    void RandomJump(float aftertime, bool forceSingleJump);
    void Jump5050();
    void InsideSlowDownEffector();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Ref<Collider> other) override;

    bool Decides() const;
    void BotUpdate();
    bool WantsToUseWeapon() const;
    bool SeesGlaiveTarget() const;
    void UseWeapon();
    void BotWallStuckUpdate();
    void CheckIfWallStuck();
    void NetworkJump();

    /// The game time of the start or of the last use.
    double m_usedWeaponAtTime = -1;
    BotDifficultyPreset m_botGameBalance;
    bool doDoubleJump = false;
    /// At the last wall check.
    Vec3 lastPosition{0};
    bool isActive = false;
    bool isAutoplay = false;
    std::string botJumpTag;
};

} // namespace Trevalon
