#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/skills/SkillBehaviour.h"
#include "game/skills/SkillConstants.h"

namespace Trevalon {

struct SkillNetworkPacket;

struct SkillBehaviourCooldown {
    std::string BehaviourID;
    /// The game time of the last cast that passed.
    float LastTime = -1;
    Ref<SceneObject> Caster;
};

/// The door to skills: it holds those of the script, casts them by id, and knows every running behaviour and the
/// status tags ("modifiers") of every object. No skill exists until the backend has delivered the script once.
class SkillSystem {
public:
    /// Routing a skill to this id cancels it.
    static constexpr auto EMPTY_SKILL = "skill_empty";

    /// Of the loaded script.
    static inline std::string version = "0";
    static inline bool IsInitialized = false;

    /// The local copy of the script.
    static std::filesystem::path DEFINITIONS_FILE();

    static void Init();
    static void LoadLocalSource();
    /// Takes a script from the backend. One that fails is neither kept nor counted as the present version.
    static void LoadRemoteSource(std::string_view source);
    static void SaveLocalSource(std::string_view source);
    static void RegisterSupportedBehaviours();
    /// What the script calls as `export`.
    static void Export(const Value& definition);

    /// A skill that is ready to be cast; the empty behaviour when it is unknown, cancelled or at its limit.
    static SkillBehaviour::Ptr Create(std::string_view skillID, Ref<SceneObject> caster);
    /// These two also send the skill to the other clients, unless its cancel condition, cooldown or chance stopped it.
    static void Cast(std::string_view skillID, Ref<SceneObject> caster);
    static void Cast(const SkillBehaviour::Ptr& skill);
    static bool HasPrototype(std::string_view skillID);
    /// Whether some skill casts this one in another racer's name, as an affliction is cast with its victim as caster,
    /// or an affliction casts it.
    static bool IsCastOnOthers(std::string_view skillID);
    /// Whether the skill, or one that it casts in its own caster's name, has a behaviour of the kind, such as
    /// "PET_STEAL".
    static bool SkillUses(std::string_view skillID, std::string_view kind);
    static int CastCount(std::string_view behaviourID, Ref<SceneObject> caster);
    static void RemoteSkillCast(const SkillNetworkPacket& packet);
    static void RemoteBehaviourCast(const SkillNetworkPacket& packet);

    /// In the order in which their casts completed.
    static const std::vector<SkillBehaviour::Ptr>& ActiveBehaviours();
    static void Register(const SkillBehaviour::Ptr& behaviour);
    static void Unregister(const SkillBehaviour::Ptr& behaviour);
    /// The running behaviours of exactly that class whose caster is `target`.
    template <class T>
    static std::vector<std::shared_ptr<T>> GetBehaviours(Ref<SceneObject> target) {
        std::vector<std::shared_ptr<T>> found;
        for (const SkillBehaviour::Ptr& behaviour : ActiveBehaviours()) {
            if (behaviour->caster == target && behaviour->Is<T>())
                found.push_back(std::static_pointer_cast<T>(behaviour));
        }
        return found;
    }
    /// The first of them, or null.
    template <class T>
    static std::shared_ptr<T> GetBehaviour(Ref<SceneObject> target) {
        const auto found = GetBehaviours<T>(target);
        return found.empty() ? nullptr : found.front();
    }
    /// The first match, or the empty behaviour.
    static SkillBehaviour::Ptr GetBehaviourByNetworkID(std::string_view networkID);
    static SkillBehaviour::Ptr GetBehaviourByID(std::string_view ID);
    /// From the targets of every running behaviour.
    static void RemoveTarget(Ref<SceneObject> target);
    static void DeactivateAllBehaviours(Ref<SceneObject> caster, bool OnlyWithReset);
    /// Ends those that end with their caster's death.
    static void ResetAllBehaviours(Ref<SceneObject> caster) { DeactivateAllBehaviours(caster, true); }

    /// Tags are not counted: one removal takes away what several behaviours have added.
    static bool HasModifier(Ref<SceneObject> target, std::string_view modifier);
    /// Gives the tag when it is new, else "".
    static std::string AddModifier(Ref<SceneObject> target, std::string_view modifier);
    static void RemoveModifier(Ref<SceneObject> target, std::string_view modifier);
    static void RemoveAllModifiers(Ref<SceneObject> target);
    /// In the order of adding.
    static std::vector<std::string> ModifiersOf(Ref<SceneObject> target);

    /// Passes when a roll from 0 to 99 is at most `min`, and never for 0.
    static bool Chance(int min);
    /// The same with a chance drawn from the range.
    static bool Chance(int min, int max);

    /// Passing starts the next period.
    static bool CooldownHasExpired(std::string_view behaviourID, Ref<SceneObject> caster, float cooldown);
    /// Starts a period now, whether or not the last one has run out.
    static void StartCooldown(std::string_view behaviourID, Ref<SceneObject> caster);
    /// Null when there is none. Not to be kept.
    static SkillBehaviourCooldown* GetCooldown(std::string_view behaviourID, Ref<SceneObject> caster);

    /// Kinds and skills travel as their place in one list, so clients must run the same script.
    static void RegisterCastID(std::string id);
    /// 0 for an unknown id.
    static std::int16_t CastIDToKey(std::string_view id);
    static std::optional<std::string> KeyToCastID(std::int16_t key);

private:
    static bool RunScript(std::string_view source);
};

} // namespace Trevalon
