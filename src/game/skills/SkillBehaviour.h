#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/events/GameEvent.h"
#include "game/skills/NetworkParam.h"

namespace Trevalon {

class Character;
class TimerTask;

/// The recipe of one child: its kind, and its entry in the skills script.
struct SkillBehaviourDefinition {
    const Type* BehaviourType = nullptr;
    Value Data;
};

/// The one building block of skills. A skill is a tree whose root is a plain behaviour and whose other nodes are kinds,
/// the classes named BEHAVIOUR_<KIND> in kinds/. Each is cast once and ends once, its children first.
///
///     SkillBehaviour::Create<BEHAVIOUR_DAMAGE>()->Caster(racer)->SetTarget(racer)->SetLocal()->Cast();
///
/// The other clients cast a replica of the tree, which rolls no chances and gathers no targets. See docs/skills.md.
class SkillBehaviour : public Object, public std::enable_shared_from_this<SkillBehaviour> {
public:
    using Ptr = std::shared_ptr<SkillBehaviour>;
    using Tags = std::vector<std::string>;
    /// Null when the script gives no such list.
    using Definitions = std::shared_ptr<const std::vector<SkillBehaviourDefinition>>;
    using Targets = std::vector<Ref<SceneObject>>;
    using Parameters = std::map<NetworkParam, Value>;
    using Adjustment = std::function<void(const Ptr&)>;

    /// What lookups give when they find nothing. Casting it, ending it, `Set` and `Get` do nothing.
    static const Ptr EMPTY_BEHAVIOUR;

    /// The kind's name, or the skill's id on a root. Cooldowns and cast limits count by it.
    std::string ID;
    Ref<SceneObject> caster;
    /// What the behaviour has put into the world, such as a projectile.
    Ref<SceneObject> castProduct;
    /// Its end is its parent's end.
    bool KillParent = false;
    float Cooldown = 0;
    /// Ends a step after its last child.
    bool DeactivateOnEmpty = false;
    /// Ends when its caster dies.
    bool DoesReset = false;
    /// How many casts of a skill one caster may have running; -1 for any number.
    int CastLimit = -1;
    /// At the limit, a cast lengthens the running ones.
    bool StackOnLimit = false;
    /// Seconds until it ends, when above 0.
    float Expire = 0;
    /// In percent. `ChanceMax` is -1 unless the chance itself is drawn from a range.
    int ChanceMin = 100;
    int ChanceMax = -1;
    std::string PositionTag;
    Vec3 Position{0};
    Parameters ParameterData;
    /// May be shared with other behaviours, and is null after the end.
    std::shared_ptr<Targets> targets = std::make_shared<Targets>();
    bool IsLocal = true;
    bool IsRemote = false;
    /// Never sent to other clients.
    bool LocalOnly = false;
    /// The same on its replicas, and no other running behaviour in the room has it. See `SkillNetwork`.
    std::string networkID;

    Definitions OnCreateDefinitions;
    Definitions OnCastDefinitions;
    Definitions OnTargetDefinitions;
    Definitions OnTargeExcludedtDefinitions;
    Definitions OnDeactivateDefinitions;
    Definitions OnChanceFail;
    Definitions OnCancel;

    /// Stays after the end.
    Ptr parent;
    std::vector<Ptr> children;
    /// Selectors and status tags that admit a target, and status tags that refuse one.
    Tags TargetTags;
    Tags ExcludeTargetTags;
    /// Status tags of the caster that stop the cast, and that stop the gathering of targets.
    Tags OnCancelCondition;
    Tags SkipTarget;
    std::vector<Adjustment> onCreateFindQueries;
    /// From the start of the cast until the end.
    bool CastActivated = false;
    /// Sent to the other clients by itself, with its targets and parameters.
    bool IsExplicit = false;

    static Ptr Create();
    static Ptr Create(const Type& kind);
    static Ptr Create(const SkillBehaviourDefinition& definition);
    template <class Kind>
    static std::shared_ptr<Kind> Create() {
        return std::static_pointer_cast<Kind>(Create(TypeOf<Kind>()));
    }
    /// The class of a kind such as "DAMAGE"; null when there is none.
    static const Type* FindKind(std::string_view name);
    /// In byte order.
    static std::vector<std::string> KindNames();
    /// Empty for a root.
    std::string KindName() const;

    /// These two give the new child.
    Ptr Add(const SkillBehaviourDefinition& definition);
    Ptr Add(const Type& kind);
    Ptr SetParent(const Ptr& newParent);
    Ptr AddChild(const Ptr& child);
    Ptr RemoveChild(Ptr child);
    /// The children of exactly that class.
    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviour() const {
        std::vector<std::shared_ptr<T>> found;
        for (const Ptr& child : children) {
            if (child->Is<T>()) found.push_back(std::static_pointer_cast<T>(child));
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> GetFirstBehaviour() const {
        const auto found = GetBehaviour<T>();
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    bool Is() const {
        return typeid(*this) == typeid(T);
    }

    Ptr Caster(Ref<SceneObject> object);
    Ptr SetTarget(Ref<SceneObject> object);
    Ptr SetTargets(std::shared_ptr<Targets> list);
    Ptr SetParameterData(Parameters parameters);
    Ptr SetDeactivateOnEmpty(bool deactivate);
    Ptr Explicit();
    /// These three also give it its network id, so attach it first.
    Ptr SetLocal() { return NetworkStatus(true); }
    Ptr SetRemote() { return NetworkStatus(false); }
    Ptr NetworkStatus(bool isLocal);
    /// From a number or from {min, max}.
    Ptr SetChance(const Value& luaValue);
    /// Lets the caller change each "OnCreate" child before it is cast.
    void MofifyCreateBehaviour(Adjustment adjustment);

    /// Any member in the class's reflection table; other names are passed over.
    Ptr Set(std::string_view name, const Value& value);
    Value Get(std::string_view name) const;
    template <class T>
    T Get(std::string_view name) const {
        return Get(name).As<T>();
    }

    /// Records a value for the replicas and gives it back. Given a default value, it gives what was recorded instead,
    /// so `speed = Param(key, speed)` serves both sides.
    template <class T>
    T Param(NetworkParam key, T value = T()) {
        if (value == T()) return Recorded(key).template As<T>();
        ParameterData[key] = value;
        return value;
    }

    Ptr Init(const Value& data);
    Ptr Cast();
    void Deactivate();
    /// Ends it in the next fixed step. This is how a kind ends itself, since its cast must complete first.
    void LateDeactivate();
    /// A skill's prototype, ready to be cast.
    Ptr Clone() const;
    bool HasFailedChance() const { return m_hasFailedChance; }

    /// Offers a candidate, and casts the "OnTarget" children at it when it is taken. Replicas take none.
    bool AddTarget(Ref<SceneObject> object);
    /// A pick-up's placeholder is replaced by the caster's own pick-up.
    bool VALID_TARGET(Ref<SceneObject>& object);
    /// Casts the "OnTargetExcluded" children at an object that it refuses.
    bool MATCH_EXCLUDE_TAGS(Ref<SceneObject> object);
    void RemoveTarget(Ref<SceneObject> object);
    bool HasTarget(Ref<SceneObject> object) const;
    int GetTargetsCount() const { return targets ? static_cast<int>(targets->size()) : 0; }
    /// From the last to the first; the action may remove targets.
    void ForEachTarget(const std::function<void(Ref<SceneObject>)>& action);
    /// The targets' network ids, such as "12_7_30".
    std::string TargetsAsRemote() const;
    Ptr TargetsFromRemote(std::string_view text);

    /// Whether a replica can be cast with neither a parent nor script data, as one that a peer sends alone is.
    virtual bool CanStandAlone() const { return true; }

protected:
    /// Reads the kind's own keys from its entry in the script.
    virtual void OnInit(const Value& /*data*/) {}
    /// Before and after the expiry is set up.
    virtual void OnCreate() {}
    virtual void OnCast() {}
    /// After the children have ended. It also runs for a cast that was stopped before `OnCast`.
    virtual void OnDeactivate() {}

    /// Whether the object has one of the status tags in the list; selectors among them are passed over.
    static bool CarriesAny(Ref<SceneObject> object, const Tags& tags);
    /// Records the value on the casting client. A replica gets what was recorded in place of its own.
    template <class T>
    T Share(NetworkParam key, T value) {
        return Param(key, IsLocal ? std::move(value) : T());
    }

    /// None when the caster is no racer.
    Ref<Character> CasterRacer() const;
    Ref<SceneObject> FirstTarget() const;
    /// Which clients cast a child. What is cast at a target, after a failed chance, on a cancel or by a dodge is sent
    /// by itself or not at all, and replicas of its parent never attach it; so its id is counted apart and shifts no
    /// other child's.
    enum class Reach { EveryClient, ThisClient };

    /// Attaches a child that acts for `childCaster` on this behaviour's side of the network, without casting it.
    Ptr Adopt(const Ptr& child, Ref<SceneObject> childCaster, Reach reach = Reach::EveryClient);
    void CastChildren(const Definitions& definitions, Ref<SceneObject> childCaster, const Adjustment& adjust = {},
                      Reach reach = Reach::EveryClient);
    /// The same, with this behaviour's own target list for each.
    void CastChildrenAtTargets(const Definitions& definitions, Ref<SceneObject> childCaster,
                               Reach reach = Reach::EveryClient);
    /// Sends this behaviour to the other clients now, with the parameters recorded so far.
    void AnnounceExplicit();

    /// Hears an event until the behaviour ends.
    template <class Kind, class Event>
    void Listen(const std::string& name, void (Kind::*handler)(const Event&)) {
        m_isListening = true;
        GameEvent::On<Event>(this, name, [self = Shared<Kind>(), handler](const Event& e) { ((*self).*handler)(e); });
    }
    /// A callback that keeps the behaviour alive, for timers and tweens.
    template <class Kind>
    std::function<void()> Keeping(void (Kind::*method)()) {
        return [self = Shared<Kind>(), method] { ((*self).*method)(); };
    }
    template <class Kind>
    std::shared_ptr<Kind> Shared() {
        return std::static_pointer_cast<Kind>(shared_from_this());
    }
    /// Calls back in every fixed step, or once after a while, unless the behaviour ends first.
    std::shared_ptr<TimerTask> EveryStep(std::function<void()> action);
    std::shared_ptr<TimerTask> After(float seconds, std::function<void()> action);

private:
    bool PassesChecks();
    bool CooldownAllows();
    bool RollChance() const;
    void SharePosition();
    void Unfold();
    void StartExpiry();
    void DeactivateChildren();
    void LeaveParent();
    void ResolveNetworkID();
    void CastAt(const Definitions& definitions, Ref<SceneObject> target);
    bool AdmitsCollectable(Ref<SceneObject>& object);
    bool AdmitsEnemy(Ref<SceneObject> object) const;
    bool Selects(std::string_view selector) const;
    Value Recorded(NetworkParam key) const;

    std::vector<std::shared_ptr<TimerTask>> m_tasks;
    bool m_isListening = false;
    bool m_hasFailedChance = false;
    Reach m_reach = Reach::EveryClient;
    /// The children that have taken an id so far, of each reach; those that have ended count too.
    std::uint32_t m_childIDsEverywhere = 0;
    std::uint32_t m_childIDsHere = 0;
};

} // namespace Trevalon
