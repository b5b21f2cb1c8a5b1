/*
 * Builds, casts and ends the nodes of a skill tree. A definition becomes a node through Create and
 * Init, Adopt ties it to its parent, caster and network side, and Cast runs the checks before
 * Unfold casts its children in turn. CastActivated is the state they all share: any child or
 * listener may clear it during a cast through Deactivate, so the steps test it again after running
 * foreign code. Deactivate works from the children upwards and may end the parent as well.
 */
#include "game/skills/SkillBehaviour.h"

#include <algorithm>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "game/core/timing/Timer.h"
#include "game/core/timing/TimerTask.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_EXPIRE.h"
#include "game/skills/kinds/BEHAVIOUR_MULTIPLIER.h"

namespace Trevalon {
namespace {

constexpr std::string_view kKindPrefix = "BEHAVIOUR_";

// What Clone copies, by reflected name. Each entry must match a name in the table below letter for
// letter, odd spellings included, because Set passes over unknown names without complaint. A field
// missing here starts at its default in the clone.
constexpr const char* kClonedFields[] = {"ID",
                                         "DoesReset",
                                         "StackOnLimit",
                                         "Expire",
                                         "Cooldown",
                                         "TargetTags",
                                         "ExcludeTargetTags",
                                         "OnCancelCondition",
                                         "SkipTarget",
                                         "ChanceMin",
                                         "ChanceMax",
                                         "LocalOnly",
                                         "DeactivateOnEmpty",
                                         "IsExplicit",
                                         "OnCreateDefinitions",
                                         "OnCastDefinitions",
                                         "OnTargetDefinitions",
                                         "OnTargeExcludedtDefinitions",
                                         "OnDeactivateDefinitions",
                                         "OnChanceFail",
                                         "OnCancel"};

} // namespace

REFLECT(SkillBehaviour)
    .Field("ID", &SkillBehaviour::ID)
    .Field("caster", &SkillBehaviour::caster)
    .Field("castProduct", &SkillBehaviour::castProduct)
    .Field("KillParent", &SkillBehaviour::KillParent)
    .Field("Cooldown", &SkillBehaviour::Cooldown)
    .Field("DeactivateOnEmpty", &SkillBehaviour::DeactivateOnEmpty)
    .Field("DoesReset", &SkillBehaviour::DoesReset)
    .Field("CastLimit", &SkillBehaviour::CastLimit)
    .Field("StackOnLimit", &SkillBehaviour::StackOnLimit)
    .Field("Expire", &SkillBehaviour::Expire)
    .Field("ChanceMin", &SkillBehaviour::ChanceMin)
    .Field("ChanceMax", &SkillBehaviour::ChanceMax)
    .Field("PositionTag", &SkillBehaviour::PositionTag)
    .Field("Position", &SkillBehaviour::Position)
    .Field("ParameterData", &SkillBehaviour::ParameterData)
    .Field("targets", &SkillBehaviour::targets)
    .Field("IsLocal", &SkillBehaviour::IsLocal)
    .Field("IsRemote", &SkillBehaviour::IsRemote)
    .Field("LocalOnly", &SkillBehaviour::LocalOnly)
    .Field("networkID", &SkillBehaviour::networkID)
    .Field("OnCreateDefinitions", &SkillBehaviour::OnCreateDefinitions)
    .Field("OnCastDefinitions", &SkillBehaviour::OnCastDefinitions)
    .Field("OnTargetDefinitions", &SkillBehaviour::OnTargetDefinitions)
    .Field("OnTargeExcludedtDefinitions", &SkillBehaviour::OnTargeExcludedtDefinitions)
    .Field("OnDeactivateDefinitions", &SkillBehaviour::OnDeactivateDefinitions)
    .Field("OnChanceFail", &SkillBehaviour::OnChanceFail)
    .Field("OnCancel", &SkillBehaviour::OnCancel)
    .Field("parent", &SkillBehaviour::parent)
    .Field("children", &SkillBehaviour::children)
    .Field("TargetTags", &SkillBehaviour::TargetTags)
    .Field("ExcludeTargetTags", &SkillBehaviour::ExcludeTargetTags)
    .Field("OnCancelCondition", &SkillBehaviour::OnCancelCondition)
    .Field("SkipTarget", &SkillBehaviour::SkipTarget)
    .Field("onCreateFindQueries", &SkillBehaviour::onCreateFindQueries)
    .Field("CastActivated", &SkillBehaviour::CastActivated)
    .Field("IsExplicit", &SkillBehaviour::IsExplicit);

// Recognised by its address, not by its contents, so a fresh plain behaviour is never mistaken for
// it.
const SkillBehaviour::Ptr SkillBehaviour::EMPTY_BEHAVIOUR = std::make_shared<SkillBehaviour>();

SkillBehaviour::Ptr SkillBehaviour::Create() { return std::make_shared<SkillBehaviour>(); }

SkillBehaviour::Ptr SkillBehaviour::Create(const Type& kind) {
    const Ptr behaviour = Value(kind.Create()).AsRecord<SkillBehaviour>();
    // BEHAVIOUR_DAMAGE gets the id "DAMAGE", while a plain behaviour gets an empty one. Clone
    // overwrites it with the original's.
    behaviour->ID = behaviour->KindName();
    return behaviour;
}

SkillBehaviour::Ptr SkillBehaviour::Create(const SkillBehaviourDefinition& definition) {
    // The definition's type must not be null here; a name that FindKind did not find has to be
    // dropped earlier.
    return Create(*definition.BehaviourType)->Init(definition.Data);
}

const Type* SkillBehaviour::FindKind(std::string_view name) {
    return Type::Find(std::string(kKindPrefix).append(name));
}

std::vector<std::string> SkillBehaviour::KindNames() {
    std::vector<std::string> names;
    for (const Type* type : Type::DerivedFrom(TypeOf<SkillBehaviour>())) {
        if (type->Name().starts_with(kKindPrefix)) names.push_back(type->Name().substr(kKindPrefix.size()));
    }
    return names;
}

std::string SkillBehaviour::KindName() const {
    const std::string& name = GetType().Name();
    return name.starts_with(kKindPrefix) ? name.substr(kKindPrefix.size()) : "";
}

SkillBehaviour::Ptr SkillBehaviour::Add(const SkillBehaviourDefinition& definition) {
    return Create(definition)->SetParent(shared_from_this());
}

SkillBehaviour::Ptr SkillBehaviour::Add(const Type& kind) { return Create(kind)->SetParent(shared_from_this()); }

SkillBehaviour::Ptr SkillBehaviour::SetParent(const Ptr& newParent) {
    newParent->AddChild(shared_from_this());
    return shared_from_this();
}

SkillBehaviour::Ptr SkillBehaviour::AddChild(const Ptr& child) {
    child->parent = shared_from_this();
    // Attaching the same child twice keeps one entry. The list stays in order of attachment, which
    // DeactivateChildren walks backwards.
    if (std::ranges::find(children, child) == children.end()) children.push_back(child);
    return shared_from_this();
}

// Taken by value, so that the child outlives its removal even when the list held the last other
// reference, or the caller passed an element of that list.
SkillBehaviour::Ptr SkillBehaviour::RemoveChild(Ptr child) {
    std::erase(children, child);
    return child;
}

SkillBehaviour::Ptr SkillBehaviour::Caster(Ref<SceneObject> object) {
    caster = object;
    return shared_from_this();
}

SkillBehaviour::Ptr SkillBehaviour::SetParameterData(Parameters parameters) {
    ParameterData = std::move(parameters);
    return shared_from_this();
}

SkillBehaviour::Ptr SkillBehaviour::SetDeactivateOnEmpty(bool deactivate) {
    DeactivateOnEmpty = deactivate;
    return shared_from_this();
}

SkillBehaviour::Ptr SkillBehaviour::Explicit() {
    IsExplicit = true;
    return shared_from_this();
}

SkillBehaviour::Ptr SkillBehaviour::NetworkStatus(bool isLocal) {
    IsLocal = isLocal;
    IsRemote = !isLocal;
    ResolveNetworkID();
    return shared_from_this();
}

// An id is given once and then kept. The first EveryClient child takes number 1, a ThisClient
// child after it takes 1 from the other counter, and the next EveryClient child takes 2, just as
// on a replica that never saw the one between. A remote behaviour without an id or a parent that
// has one stays without.
void SkillBehaviour::ResolveNetworkID() {
    if (!networkID.empty()) return;
    // Replicas attach the children that every client casts in the same order, and so arrive at the same ids.
    if (parent && !parent->networkID.empty()) {
        const bool isHere = m_reach == Reach::ThisClient;
        std::uint32_t& taken = isHere ? parent->m_childIDsHere : parent->m_childIDsEverywhere;
        networkID = SkillNetwork::ChildNetworkID(parent->networkID, ++taken, isHere);
    } else if (IsLocal) {
        networkID = SkillNetwork::GenerateNetworkID();
    }
}

// {20, 60} sets both bounds, and a table with fewer than two items throws. A single number sets
// only ChanceMin, so ChanceMax keeps its value, by default the -1 that means a fixed chance.
SkillBehaviour::Ptr SkillBehaviour::SetChance(const Value& luaValue) {
    if (luaValue.IsTable()) {
        const Table& range = luaValue.GetTable();
        if (range.items.size() < 2) luaValue.ThrowExpected("a chance or {min, max}");
        ChanceMin = SkillParser::ReadInt(range.items[0]);
        ChanceMax = SkillParser::ReadInt(range.items[1]);
    } else {
        ChanceMin = SkillParser::ReadInt(luaValue, ChanceMin);
    }
    return shared_from_this();
}

void SkillBehaviour::MofifyCreateBehaviour(Adjustment adjustment) {
    onCreateFindQueries.push_back(std::move(adjustment));
}

SkillBehaviour::Ptr SkillBehaviour::Set(std::string_view name, const Value& value) {
    // The empty behaviour is one object shared by all failed lookups, so a value written to it
    // would show up in every other one.
    if (this != EMPTY_BEHAVIOUR.get()) Instance::Of(*this).Set(name, value);
    return shared_from_this();
}

Value SkillBehaviour::Get(std::string_view name) const {
    return this == EMPTY_BEHAVIOUR.get() ? Value() : Instance::Of(*this).Get(name);
}

Value SkillBehaviour::Recorded(NetworkParam key) const {
    const auto found = ParameterData.find(key);
    return found == ParameterData.end() ? Value() : found->second;
}

SkillBehaviour::Ptr SkillBehaviour::Init(const Value& data) {
    if (data.IsTable()) {
        KillParent = SkillParser::ReadFlag(data["KillParent"]);
        Expire = SkillParser::ReadFloat(data["Expire"]);
        IsExplicit = SkillParser::ReadFlag(data["IsExplicit"]);
        SkillParser::ReadCommonKeys(*this, data);
    }
    // Runs after the common keys, so a kind can rely on them or override them. It also runs when
    // the data is no table, which each kind has to cope with.
    OnInit(data);
    return shared_from_this();
}

// The copy is of the same kind but has no parent, children, caster or network id, and starts with
// a target list of its own. The definition lists are shared with the original, which works because
// they are const.
SkillBehaviour::Ptr SkillBehaviour::Clone() const {
    const Ptr copy = Create(GetType());
    for (const char* name : kClonedFields) copy->Set(name, Get(name));
    return copy;
}

SkillBehaviour::Ptr SkillBehaviour::Cast() {
    // Holds the behaviour through the cast, since a child or listener may end it and so take it
    // out of its parent's list.
    const Ptr self = shared_from_this();
    if (self == EMPTY_BEHAVIOUR || (LocalOnly && IsRemote)) return self;

    // Set before the event, so that a listener can call the cast off by ending the behaviour;
    // Deactivate would do nothing while the flag is false.
    CastActivated = true;
    SkillEvent::Emit(SkillEvent::BEHAVIOUR_PRE_CAST, self);
    if (!CastActivated) return self;
    if (!PassesChecks()) {
        // Goes through the full ending, so the parent lets go of this child, and any children that
        // PassesChecks has just cast end with it.
        Deactivate();
        return self;
    }

    // Comes before Unfold because the "OnCast" children copy the position, and before the
    // announcement because that sends the recorded parameters.
    SharePosition();
    Unfold();
    SkillEvent::Emit(SkillEvent::BEHAVIOUR_CAST, self);
    // Comes last, so that targets and parameters gathered during the cast are sent along.
    if (IsExplicit) AnnounceExplicit();
    return self;
}

// Asks for the cancel condition, then the cooldown, then the chance, and stops at the first
// refusal. A refusal by the cooldown casts no children. Replicas skip the roll, because a result
// of their own could differ from the caster's.
bool SkillBehaviour::PassesChecks() {
    if (CarriesAny(caster, OnCancelCondition)) {
        // The children share this very target list. Deactivate only drops its own pointer to it,
        // so they keep their targets afterwards.
        CastChildren(
            OnCancel, caster, [this](const Ptr& child) { child->SetTargets(targets)->Explicit(); }, Reach::ThisClient);
        return false;
    }
    if (Cooldown > 0 && !CooldownAllows()) return false;
    if (!IsLocal || RollChance()) return true;

    m_hasFailedChance = true;
    CastChildren(
        OnChanceFail, caster,
        [this](const Ptr& child) { child->SetTargets(targets)->Explicit()->LocalOnly = LocalOnly; }, Reach::ThisClient);
    return false;
}

bool SkillBehaviour::CooldownAllows() {
    // A skill that a peer sends has passed its cooldown there, and is sent only then. Asking this client's clock again
    // would stop it on some clients alone near the end of the period; here it only starts the period too.
    if (IsRemote && !parent) {
        SkillSystem::StartCooldown(ID, caster);
        return true;
    }
    return SkillSystem::CooldownHasExpired(ID, caster, Cooldown);
}

bool SkillBehaviour::RollChance() const {
    // With {20, 60} both bounds go to the draw. A fixed chance of 100 passes without one.
    if (ChanceMax != -1) return SkillSystem::Chance(ChanceMin, ChanceMax);
    return ChanceMin == 100 || SkillSystem::Chance(ChanceMin);
}

void SkillBehaviour::SharePosition() {
    if (IsLocal) {
        Param(NetworkParam::POSITION, Position);
    } else if (Near(Position, Vec3(0))) {
        Position = Param<Vec3>(NetworkParam::POSITION);
    }
}

void SkillBehaviour::Unfold() {
    CastChildren(OnCreateDefinitions, caster, [this](const Ptr& child) {
        child->LocalOnly = LocalOnly;
        // Walks a copy, because an adjustment may add another one, or end the behaviour, which
        // clears the list.
        for (const Adjustment& adjust : std::vector(onCreateFindQueries)) {
            if (adjust) adjust(child);
        }
    });
    // When a child has ended it already, nothing would ever undo the rest.
    if (!CastActivated) return;

    OnCreate();
    if (Expire > 0) StartExpiry();
    OnCast();
    CastChildren(OnCastDefinitions, caster, [this](const Ptr& child) {
        child->Position = Position;
        child->LocalOnly = LocalOnly;
    });
}

// The expiry is an ordinary child with KillParent set, so its end ends this behaviour through
// LeaveParent. While it runs the list of children is not empty, so DeactivateOnEmpty does not act
// before it either.
void SkillBehaviour::StartExpiry() {
    BEHAVIOUR_MULTIPLIER::ApplyMultiplier(caster, SkillConstants::MULTIPLIER_EXPIRE, Expire);
    const auto expiry = Create<BEHAVIOUR_EXPIRE>();
    expiry->Duration = Expire;
    expiry->KillParent = true;
    expiry->LocalOnly = LocalOnly;
    Adopt(expiry, caster)->Cast();
}

SkillBehaviour::Ptr SkillBehaviour::Adopt(const Ptr& child, Ref<SceneObject> childCaster, Reach reach) {
    // Must come before NetworkStatus, which picks the id counter by it. The parent must be set
    // before that too, or the child would not get an id derived from its parent's.
    child->m_reach = reach;
    return child->SetParent(shared_from_this())->Caster(childCaster)->NetworkStatus(IsLocal);
}

void SkillBehaviour::CastChildren(const Definitions& definitions, Ref<SceneObject> childCaster,
                                  const Adjustment& adjust, Reach reach) {
    if (!definitions) return;
    const Ptr self = shared_from_this();
    // Tells two uses apart. During a cast, a child that ends this behaviour stops the rest of the
    // list. From Deactivate the flag is already false, and the whole list is cast.
    const bool wasActive = CastActivated;
    for (const SkillBehaviourDefinition& definition : *definitions) {
        const Ptr child = Adopt(Create(definition), childCaster, reach);
        // Runs after Adopt and before Cast, so it can still change anything that Adopt has set.
        if (adjust) adjust(child);
        child->Cast();
        if (wasActive && !CastActivated) return;
    }
}

void SkillBehaviour::CastChildrenAtTargets(const Definitions& definitions, Ref<SceneObject> childCaster, Reach reach) {
    CastChildren(
        definitions, childCaster, [this](const Ptr& child) { child->targets = targets; }, reach);
}

void SkillBehaviour::AnnounceExplicit() { SkillEvent::Emit(SkillEvent::EXPLICIT_BEHAVIOUR_CAST, shared_from_this()); }

// The flag falls first, so a child with KillParent that calls back in here returns at once. The
// "OnDeactivate" children are cast after the others have ended, so this behaviour does not end
// them, and before the targets and parameters are cleared, so hooks and listeners can still read
// those.
void SkillBehaviour::Deactivate() {
    if (!CastActivated) return;
    const Ptr self = shared_from_this();
    CastActivated = false;

    DeactivateChildren();
    // Empties the member before stopping anything, so the loop does not depend on it. This also
    // releases callbacks that hold the behaviour itself and would otherwise keep it alive.
    for (const auto& task : std::exchange(m_tasks, {})) task->Stop();
    if (m_isListening) GameEvent::UnsubscribeAll(this);
    OnDeactivate();
    CastChildren(OnDeactivateDefinitions, caster, [this](const Ptr& child) { child->LocalOnly = LocalOnly; });
    SkillEvent::Emit(SkillEvent::BEHAVIOUR_DEACTIVATE, self);

    castProduct = nullptr;
    onCreateFindQueries.clear();
    ParameterData.clear();
    targets = nullptr;
    if (parent) LeaveParent();
}

// Each child that ends removes itself from the list, and may take others along. Of three, if
// ending the child at 2 also removes the one at 1, the size is 1, index 1 is skipped and 0 still
// gets its turn. The final clear drops children that were never cast, whose Deactivate does
// nothing.
void SkillBehaviour::DeactivateChildren() {
    for (size_t i = children.size(); i-- > 0;) {
        if (i < children.size()) children[i]->Deactivate();
    }
    children.clear();
}

void SkillBehaviour::LeaveParent() {
    parent->RemoveChild(shared_from_this());
    if (KillParent) parent->Deactivate();
    // Delayed because a child may end within its own cast. Ending the parent at once would cut off
    // the siblings still to be cast from the same list.
    if (parent->DeactivateOnEmpty && parent->children.empty()) parent->LateDeactivate();
}

void SkillBehaviour::LateDeactivate() {
    // This task is not among m_tasks, so an earlier end does not stop it there; Deactivate then
    // finds the flag down and returns.
    if (CastActivated) Timer::Wait(0, Keeping(&SkillBehaviour::Deactivate))->Owner(this)->Start();
}

TimerTask::Ptr SkillBehaviour::EveryStep(Action action) {
    // Kept in m_tasks so that Deactivate can stop it.
    return m_tasks.emplace_back(Timer::OnFrame(std::move(action))->Owner(this)->Start());
}

TimerTask::Ptr SkillBehaviour::After(float seconds, Action action) {
    return m_tasks.emplace_back(Timer::Wait(seconds, std::move(action))->Owner(this)->Start());
}

Ref<Character> SkillBehaviour::CasterRacer() const { return RaceWorld::GetCharacterByGO(caster); }

} // namespace Trevalon
