#pragma once

#include <memory>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Template.h"
#include "game/ads_analytics/UserGameEventAnalytics.h"
#include "game/core/events/IGameEvent.h"
#include "platform/room/NetworkComponent.h"

namespace engine {
class Animator;
class CapsuleController;
class WorldText;
} // namespace engine

namespace Trevalon {

class BEHAVIOUR_PET;
class CameraTrigger;
class CharacterBot;
class CharacterCollision;
class CharacterFX;
class CharacterNetwork;
class CharacterPet;
class CharacterPhysics;
class CharacterWeapon;
struct NetworkPlayerData;

/// One hero in a race: the local player's, another player's or a bot's. Every client holds one for each participant.
/// Passing states such as dead or mounted are tags that the skill system keeps on the racer's object.
class Character : public platform::NetworkComponent, public IGameEvent {
public:
    /// The object of the local player's racer.
    static inline Ref<SceneObject> LocalPlayer;

    Template m_characterAnimatorPrefab;
    Ref<WorldText> NameTag;
    /// What effects and skills aim at.
    Ref<Transform> Center;
    /// Holds the visible body.
    Ref<SceneObject> CharacterView;
    Ref<CapsuleController> Controller;
    Ref<CharacterFX> Effects;
    Ref<CharacterPet> Pet;
    Ref<CharacterWeapon> Weapon;
    Ref<engine::Animator> Animator;
    Ref<CharacterCollision> Collision;
    Ref<CharacterNetwork> Network;
    Ref<CharacterPhysics> Physics;
    Ref<CharacterBot> Bot;

    bool IsBot = false;
    /// This client's own human racer.
    bool IsPlayer = false;
    /// The finish is confirmed.
    bool IsFinished = false;
    /// From the start of the race until the racer stops before the podium.
    bool IsRaceRunning = false;
    bool IsReadyForRacing = false;
    /// Held by a dialog.
    bool IsPaused = false;
    float StarsCollected = 0;
    float StarsToSummon = 0;
    /// The ride sets and clears it.
    std::shared_ptr<BEHAVIOUR_PET> CurrentPetBehaviour;
    std::string Username;
    Ref<CameraTrigger> LastCameraTrigger;
    /// The start spot; -1 until the master has sorted the racers.
    int raceOrder = -1;
    Vec3 LastGoodRespawnPosition{0};
    /// The tag of the timer tasks of this racer and its skills.
    std::string instanceID;
    int league = 0;
    int level = 0;
    UserGameEventAnalytics GameAnalytics;
    /// Speed skills scale it.
    float SpeedMultiplier = 1;

    /// The layer of the racers' capsules.
    static LayerMask PlayerLayerMask();

    bool IsDead() const;
    void SetIsDead(bool dead);
    bool IsStunned() const;
    bool IsInvincible() const;
    bool IsMounted() const;
    bool SuperSlowDown() const;
    bool IsCrossedFinishLine() const { return m_IsCrossedFinishLine; }
    /// True also makes the racer untargetable, which false does not undo.
    void SetIsCrossedFinishLine(bool crossed);
    /// Dead, stunned or outside the race. A locked racer takes no action of any kind.
    bool IsLocked() const;
    /// Frozen, a ghost or poisoned: the racer runs on, but can use neither weapon nor pet.
    bool IsDisarmed() const;
    /// Whether this client controls the racer: its own and, on the master, the bots.
    bool IsMine() const;

    /// The hero's id.
    const std::string& InventoryID() const { return m_inventoryID; }
    int VirtualDepth() const { return m_virtualDepth; }
    /// Pushes the body back by that many layers, from wherever it is.
    void SetVirtualDepth(int depth);

    void LoadNetworkData(const NetworkPlayerData& playerData);
    /// Dresses the racer as that hero.
    void LoadCharacterProfile(const std::string& id);

    /// One pick-up, scaled by the racer's star multipliers.
    void CollectStar(float Multiplier);
    void AddStars(float numStars);
    void TakeStars(float numStars);
    bool CanMount() const { return StarsCollected >= StarsToSummon; }
    /// Spends a full star bar on a ride, if the racer is ours and free to.
    void Mount();

    /// For the body and the pet. `clamp` keeps it near the normal speed.
    void SetAnimationSpeed(float speed, bool clamp);
    /// Clears every passing state and shows the racer again.
    void ResetToRunningState();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TakeSiblings();
    void CreateBody();
    void ListenForPickUps();
    void ReportStarBar();
    void UpdateLandingFlag();
    void Animate();
    Ref<engine::Animator> PetAnimator() const;
    void StopParticles();

    bool m_IsCrossedFinishLine = false;
    std::string m_inventoryID;
    int m_virtualDepth = -1;
};

} // namespace Trevalon
