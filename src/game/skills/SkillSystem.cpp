/*
 * Runs the skills script and keeps what it exports, then casts skills from it and tracks what is
 * running. `Init` hooks up the events and the `export` function before the script runs; `Export`
 * then fills the registry with prototypes, contents and cast ids. `Create` routes an id, checks
 * the limit and clones the prototype, and `Cast` sets the clone going. Cast and deactivation
 * events keep the list of active behaviours, on which the limits, lookups and mass endings rely.
 * Calls from other clients enter through the two `Remote` methods, which skip `Create` and cast a
 * replica from a packet.
 */
#include "game/skills/SkillSystem.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/app/Files.h"
#include "engine/app/Immortal.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "game/core/GameGuard.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillNetworkPacket.h"
#include "game/skills/SkillParser.h"
#include "game/skills/kinds/BEHAVIOUR_EXPIRE.h"

namespace Trevalon {
namespace {

constexpr auto kObserver = "SkillSystem";

/// What a skill's script holds, however deep: the kinds of its behaviours, and the skills that it casts.
struct SkillContents {
    std::set<std::string, std::less<>> kinds;
    std::set<std::string, std::less<>> skills;
    /// Those cast in a target's name or the parent caster's.
    std::set<std::string, std::less<>> skillsCastOnOthers;
};

void ReadContents(const Value& definition, SkillContents& contents, int depth = 0) {
    // Tables at depths 0 to 64 are read. The bound ends the recursion when a table contains
    // itself.
    constexpr int kDeepestDefinition = 64;
    if (!definition.IsTable() || depth > kDeepestDefinition) return;
    // A cast skill goes into just one of the two sets for this definition, because `ReachesSkill`
    // follows only the casts that keep the caster.
    if (const Value& skill = definition["Skill"]; skill.IsText()) {
        const bool onOthers = SkillParser::ReadFlag(definition["CastAsTarget"]) ||
                              SkillParser::ReadFlag(definition["CastAsParentCaster"]);
        (onOthers ? contents.skillsCastOnOthers : contents.skills).insert(skill.Text());
    }
    // A kind can be named in a field or by its key, the two forms that
    // `SkillParser::ReadBehaviours` takes.
    if (const Value& kind = definition["Behaviour"]; kind.IsText() && SkillBehaviour::FindKind(kind.Text()))
        contents.kinds.insert(kind.Text());
    for (const auto& [key, value] : definition.GetTable().Pairs()) {
        if (key.IsText() && value.IsTable() && SkillBehaviour::FindKind(key.Text())) contents.kinds.insert(key.Text());
        // Every value is searched, whatever its key, so a behaviour is found under `OnCast`,
        // `OnTarget` or any deeper list. Values that are not tables return at once.
        ReadContents(value, contents, depth + 1);
    }
}

// All the state of the skill system. `RunScript` empties the prototypes, `castOnOthers`,
// `contents` and `CastIDMap`; active behaviours, modifiers and cooldowns outlive a change of
// script.
struct Registry {
    std::map<std::string, SkillBehaviour::Ptr, std::less<>> skillPrototypes;
    /// Skills that some skill casts with another racer as the caster.
    std::set<std::string, std::less<>> castOnOthers;
    std::map<std::string, SkillContents, std::less<>> contents;
    /// The key of an id is its index.
    std::vector<std::string> CastIDMap;
    std::vector<SkillBehaviour::Ptr> activeBehaviours;
    /// By the object's instance id.
    std::map<int, std::vector<std::string>> Modifiers;
    // At most one record for a pair of id and caster, as `StartCooldown` renews the one it finds.
    std::vector<SkillBehaviourCooldown> behaviourCooldowns;
};

Registry& State() {
    // Racers still ask for their tags while the process ends.
    static Immortal<Registry> registry;
    return *registry;
}

/// Whether the skill, or any that it casts in its own caster's name however indirectly, meets the test.
bool ReachesSkill(std::string_view skillID, const std::function<bool(std::string_view, const SkillContents&)>& test) {
    static const SkillContents kNothing;
    // Skills may cast each other in a circle. If A casts B and B casts A, A is already in this set
    // when B is read, so the search ends.
    std::set<std::string, std::less<>> seen{std::string(skillID)};
    std::vector<std::string> next{std::string(skillID)};
    while (!next.empty()) {
        const std::string id = std::move(next.back());
        next.pop_back();
        const auto found = State().contents.find(id);
        // A skill that was not exported has no contents, but its id is still put to the test.
        const SkillContents& contents = found == State().contents.end() ? kNothing : found->second;
        // The starting skill is tested too, so a skill reaches itself.
        if (test(id, contents)) return true;
        for (const std::string& cast : contents.skills)
            if (seen.insert(cast).second) next.push_back(cast);
    }
    return false;
}

// Gives the shared prototype itself, not a copy. Clone it before setting a caster or casting, or
// later casts would inherit the changes.
SkillBehaviour::Ptr Prototype(std::string_view skillID) {
    const auto found = State().skillPrototypes.find(skillID);
    return found == State().skillPrototypes.end() ? nullptr : found->second;
}

// The member pointer lets one search serve both `networkID` and `ID`. No match gives the empty
// behaviour, so callers compare with that and not with null.
SkillBehaviour::Ptr FirstActiveWith(std::string SkillBehaviour::*field, std::string_view text) {
    const auto found = std::ranges::find_if(State().activeBehaviours,
                                            [&](const auto& behaviour) { return (*behaviour).*field == text; });
    return found == State().activeBehaviours.end() ? SkillBehaviour::EMPTY_BEHAVIOUR : *found;
}

/// One for each `Create` under way, since a filter's answer may create further skills.
std::vector<std::string> workingIDs;

/// Announces the skill, and gives the id that routers and filters have made of it.
std::string Route(std::string_view skillID, Ref<SceneObject> caster) {
    // The slot is kept as an index because a nested `Create` can make the vector reallocate. With
    // the outer id in slot 0, a nested one uses slot 1 and cuts the list back to one entry before
    // the outer event goes on.
    const size_t depth = workingIDs.size();
    workingIDs.emplace_back(skillID);
    SkillEvent::Emit(SkillEvent::LOCAL_SKILL_CREATE, {}, {.caster = caster, .id = std::string(skillID)});
    std::string routed = std::move(workingIDs[depth]);
    workingIDs.resize(depth);
    return routed;
}

// Only expiries directly under a cast of this skill by the same caster gain time. With an `Expire`
// of 5, each of them gets 5 more.
void LengthenRunningCasts(const SkillBehaviour& prototype, Ref<SceneObject> caster) {
    for (const auto& expiry : SkillSystem::GetBehaviours<BEHAVIOUR_EXPIRE>(caster)) {
        if (expiry->parent && expiry->parent->ID == prototype.ID) expiry->AddTime(prototype.Expire);
    }
}

void CastReplica(const SkillBehaviour::Ptr& replica, Ref<SceneObject> caster, const SkillNetworkPacket& packet) {
    // The replica takes over the sender's id, so that later calls about this behaviour find it
    // through `GetBehaviourByNetworkID`.
    replica->networkID = packet.NetworkID_Behaviour;
    replica->SetRemote()->Caster(caster)->TargetsFromRemote(packet.Targets)->SetParameterData(packet.Data)->Cast();
}

void TakeScriptVersion() {
    if (const Value declared = LuaMap::Get("SKILLS_VERSION"); !declared.IsNil())
        SkillSystem::version = declared.ToText();
}

} // namespace

std::filesystem::path SkillSystem::DEFINITIONS_FILE() { return Files::DataFolder() / "Skills.lua"; }

void SkillSystem::Init() {
    // A second run would subscribe the observers again and reload the script.
    if (IsInitialized) return;
    LuaMap::Init();
    LuaMap::Register("export", std::function<void(const Value&)>(&Export));
    LuaMap::RegisterStaticMembers(TypeOf<SkillConstants>());
    LuaMap::RegisterStaticMembers(TypeOf<SkillEvent>());

    GameEvent::On<SkillEvent>(kObserver, SkillEvent::BEHAVIOUR_CAST,
                              [](const SkillEvent& e) { Register(e.behaviour); });
    GameEvent::On<SkillEvent>(kObserver, SkillEvent::BEHAVIOUR_DEACTIVATE,
                              [](const SkillEvent& e) { Unregister(e.behaviour); });
    // Changes the id of the innermost `Create` under way, from which `Route` reads its answer.
    // Outside of `Route` the list is empty and the event has no effect.
    GameEvent::On<SkillEvent>(kObserver, SkillEvent::CAST_ID_CHANGE, [](const SkillEvent& e) {
        if (!workingIDs.empty()) workingIDs.back() = e.id;
    });

    // The script calls `export` and uses the constants as it runs, so this must follow their
    // registration.
    LoadLocalSource();
    SkillNetwork::Init();
    L::AddTagParser(kObserver, [](const std::string& tag) { return SkillParser::ReadText(LuaMap::Get(tag)); });
    IsInitialized = true;
}

void SkillSystem::LoadLocalSource() {
    if (!std::filesystem::exists(DEFINITIONS_FILE())) return;
    // The file holds what `SaveLocalSource` encoded, so it has to be decoded before it can run.
    RunScript(GameGuard::Decode(Helpers::OpenFileSync(DEFINITIONS_FILE())));
    TakeScriptVersion();
}

void SkillSystem::LoadRemoteSource(std::string_view source) {
    // The failed run has already emptied the registry and may have exported some skills, so the
    // local copy is run over it. Saving comes last, which keeps a failed script from replacing
    // that copy.
    if (!RunScript(source)) return LoadLocalSource();
    TakeScriptVersion();
    SaveLocalSource(source);
}

void SkillSystem::SaveLocalSource(std::string_view source) {
    Files::Write(DEFINITIONS_FILE(), GameGuard::Encode(source));
}

bool SkillSystem::RunScript(std::string_view source) {
    State().skillPrototypes.clear();
    State().castOnOthers.clear();
    State().contents.clear();
    State().CastIDMap.clear();
    // Must come between clearing and compiling: the script refers to kinds by name, and the kinds
    // take the lowest cast keys. With 30 kinds they get 0 to 29, and the first exported skill gets
    // 30.
    RegisterSupportedBehaviours();
    return LuaMap::Compile(source);
}

void SkillSystem::RegisterSupportedBehaviours() {
    for (const std::string& kind : SkillBehaviour::KindNames()) {
        // The variable holds its own name, so a script can write a kind without quotes.
        LuaMap::Register(kind, Value(kind));
        RegisterCastID(kind);
    }
}

void SkillSystem::Export(const Value& definition) {
    // A definition that cannot be read throws here, before anything is stored.
    const auto prototype = SkillParser::FromLua(definition);
    if (!prototype) return;
    State().skillPrototypes[prototype->ID] = prototype;
    SkillContents& contents = State().contents[prototype->ID];
    // Exporting an ID again replaces its prototype and contents.
    contents = {};
    ReadContents(definition, contents);
    State().castOnOthers.insert(contents.skillsCastOnOthers.begin(), contents.skillsCastOnOthers.end());
    // A repeated ID gets a second place in the list. `CastIDToKey` gives the first, and both
    // places decode to the same text.
    RegisterCastID(prototype->ID);
}

// Searches forward from every known affliction. If a trap casts A in its target's name and A casts
// B, only A is in `castOnOthers`, but the answer is true for A and B, and false for the trap
// unless something else reaches it.
bool SkillSystem::IsCastOnOthers(std::string_view skillID) {
    // What an affliction casts in its turn has the victim as its caster too.
    return std::ranges::any_of(State().castOnOthers, [&](const std::string& affliction) {
        return ReachesSkill(affliction, [&](std::string_view id, const auto&) { return id == skillID; });
    });
}

bool SkillSystem::SkillUses(std::string_view skillID, std::string_view kind) {
    return ReachesSkill(skillID,
                        [&](std::string_view, const SkillContents& contents) { return contents.kinds.contains(kind); });
}

SkillBehaviour::Ptr SkillSystem::Create(std::string_view skillID, Ref<SceneObject> caster) {
    if (!HasPrototype(skillID)) return SkillBehaviour::EMPTY_BEHAVIOUR;
    // From here on only the routed id counts, for the prototype as well as for the limit. A route
    // to an unknown id cancels the skill.
    const std::string id = Route(skillID, caster);
    const auto prototype = id == EMPTY_SKILL ? nullptr : Prototype(id);
    if (!prototype) return SkillBehaviour::EMPTY_BEHAVIOUR;

    // With a limit of 2, a third cast is refused while two by the same caster are active.
    if (prototype->CastLimit < 0 || CastCount(id, caster) < prototype->CastLimit)
        return prototype->Clone()->SetLocal()->Caster(caster);
    // The refused cast still has an effect here: it prolongs those that are running, and the
    // caller gets the empty behaviour all the same.
    if (prototype->StackOnLimit) LengthenRunningCasts(*prototype, caster);
    return SkillBehaviour::EMPTY_BEHAVIOUR;
}

void SkillSystem::Cast(std::string_view skillID, Ref<SceneObject> caster) { Cast(Create(skillID, caster)); }

void SkillSystem::Cast(const SkillBehaviour::Ptr& skill) {
    // The skill is cast before the event goes out, since the argument is evaluated first.
    if (skill && skill != SkillBehaviour::EMPTY_BEHAVIOUR)
        SkillEvent::Emit(SkillEvent::LOCAL_SKILL_CAST, skill->Cast());
}

bool SkillSystem::HasPrototype(std::string_view skillID) { return State().skillPrototypes.contains(skillID); }

// Counts registered behaviours, so a skill that was created but not yet cast does not count
// towards its limit.
int SkillSystem::CastCount(std::string_view behaviourID, Ref<SceneObject> caster) {
    return static_cast<int>(std::ranges::count_if(ActiveBehaviours(), [&](const auto& behaviour) {
        return behaviour->caster == caster && behaviour->ID == behaviourID;
    }));
}

void SkillSystem::RemoteSkillCast(const SkillNetworkPacket& packet) {
    const auto caster = SkillNetwork::RemoteFindByNetworkID(packet.NetworkID_Caster);
    // A key outside the list becomes empty text, which matches no prototype because
    // `SkillParser::FromLua` refuses an empty ID.
    const auto prototype = Prototype(KeyToCastID(packet.ID).value_or(""));
    if (!caster || !prototype || prototype->LocalOnly) return;
    // Neither routing nor the cast limit applies to a replica.
    const auto replica = prototype->Clone();
    CastReplica(replica, caster, packet);
    SkillEvent::Emit(SkillEvent::REMOTE_SKILL_CAST, replica);
}

void SkillSystem::RemoteBehaviourCast(const SkillNetworkPacket& packet) {
    const auto caster = SkillNetwork::RemoteFindByNetworkID(packet.NetworkID_Caster);
    const Type* kind = SkillBehaviour::FindKind(KeyToCastID(packet.ID).value_or(""));
    if (!caster || !kind) return;
    // Built bare from its kind, without a script definition or a parent; its parameters come from
    // the packet.
    const auto replica = SkillBehaviour::Create(*kind);
    if (replica->CanStandAlone()) CastReplica(replica, caster, packet);
}

// This is the live list, which casts and endings change. Copy what you need before a loop that may
// cause either.
const std::vector<SkillBehaviour::Ptr>& SkillSystem::ActiveBehaviours() { return State().activeBehaviours; }

void SkillSystem::Register(const SkillBehaviour::Ptr& behaviour) {
    // One that ended during its own cast would never leave again.
    if (!behaviour || !behaviour->CastActivated) return;
    auto& active = State().activeBehaviours;
    // Keeps a repeated cast event from listing a behaviour twice, which would count double in
    // `CastCount`.
    if (std::ranges::find(active, behaviour) == active.end()) active.push_back(behaviour);
}

void SkillSystem::Unregister(const SkillBehaviour::Ptr& behaviour) { std::erase(State().activeBehaviours, behaviour); }

SkillBehaviour::Ptr SkillSystem::GetBehaviourByNetworkID(std::string_view networkID) {
    return FirstActiveWith(&SkillBehaviour::networkID, networkID);
}

SkillBehaviour::Ptr SkillSystem::GetBehaviourByID(std::string_view ID) {
    return FirstActiveWith(&SkillBehaviour::ID, ID);
}

void SkillSystem::RemoveTarget(Ref<SceneObject> target) {
    for (const auto& behaviour : ActiveBehaviours()) behaviour->RemoveTarget(target);
}

void SkillSystem::DeactivateAllBehaviours(Ref<SceneObject> caster, bool OnlyWithReset) {
    // Collected first, because a deactivation event makes `Unregister` erase from the list being
    // walked. The copy runs backwards, so the latest casts end first.
    std::vector<SkillBehaviour::Ptr> ending;
    std::copy_if(ActiveBehaviours().rbegin(), ActiveBehaviours().rend(), std::back_inserter(ending),
                 [&](const auto& behaviour) {
                     // A child cast in another racer's name also belongs to the caster of its
                     // direct parent.
                     const bool isTheirs =
                         behaviour->caster == caster || (behaviour->parent && behaviour->parent->caster == caster);
                     return isTheirs && (behaviour->DoesReset || !OnlyWithReset);
                 });
    for (const auto& behaviour : ending) behaviour->Deactivate();
}

bool SkillSystem::HasModifier(Ref<SceneObject> target, std::string_view modifier) {
    const auto found = State().Modifiers.find(target.Id());
    return target && found != State().Modifiers.end() &&
           std::ranges::find(found->second, modifier) != found->second.end();
}

std::string SkillSystem::AddModifier(Ref<SceneObject> target, std::string_view modifier) {
    if (!target || HasModifier(target, modifier)) return "";
    const std::string tag(modifier);
    State().Modifiers[target.Id()].push_back(tag);
    // The tag is stored before the event, so listeners that ask `HasModifier` already see it.
    SkillEvent::Emit(SkillEvent::MODIFIER_ADDED, {}, {.target = target, .id = tag});
    return tag;
}

void SkillSystem::RemoveModifier(Ref<SceneObject> target, std::string_view modifier) {
    const auto found = State().Modifiers.find(target.Id());
    if (found == State().Modifiers.end()) return;
    // Copied because `modifier` may point into the very string that is about to be erased.
    const std::string tag(modifier);
    std::erase(found->second, tag);
    if (found->second.empty()) State().Modifiers.erase(found);
    SkillEvent::Emit(SkillEvent::MODIFIER_REMOVED, {}, {.target = target, .id = tag});
}

void SkillSystem::RemoveAllModifiers(Ref<SceneObject> target) {
    // `ModifiersOf` returns a copy, so the removals do not disturb this loop.
    for (const std::string& tag : ModifiersOf(target)) RemoveModifier(target, tag);
}

std::vector<std::string> SkillSystem::ModifiersOf(Ref<SceneObject> target) {
    const auto found = State().Modifiers.find(target.Id());
    return found == State().Modifiers.end() ? std::vector<std::string>() : found->second;
}

bool SkillSystem::Chance(int min) {
    const int roll = Random::Range(0, 100);
    // Without the test of `min`, a roll of 0 would pass a chance of 0. From 99 up every roll
    // passes.
    return min > 0 && roll <= min;
}

bool SkillSystem::Chance(int min, int max) {
    const double share = Random::Range(0, 1'000'000) / 1e6;
    // For 20 to 40, a share of 0.5 adds 10 and gives a chance of 30. The share stays below 1, so
    // the highest result is 39. Subtracting as doubles avoids an int overflow for distant bounds.
    return Chance(static_cast<int>(min + std::trunc((static_cast<double>(max) - min) * share)));
}

// More than a question, since a pass also records the present time. With a last pass at 10 and a
// cooldown of 5, a call at 14 fails and changes nothing, while one at 15 passes and starts anew.
// Without a record it passes at once.
bool SkillSystem::CooldownHasExpired(std::string_view behaviourID, Ref<SceneObject> caster, float cooldown) {
    const SkillBehaviourCooldown* record = GetCooldown(behaviourID, caster);
    if (record && record->LastTime + cooldown > static_cast<float>(Time::Now())) return false;
    StartCooldown(behaviourID, caster);
    return true;
}

void SkillSystem::StartCooldown(std::string_view behaviourID, Ref<SceneObject> caster) {
    const auto now = static_cast<float>(Time::Now());
    if (SkillBehaviourCooldown* record = GetCooldown(behaviourID, caster)) {
        record->LastTime = now;
        return;
    }
    // Records of casters that are gone are dropped only when a new one is added. This moves the
    // others, so a pointer from `GetCooldown` must not be held across it.
    std::erase_if(State().behaviourCooldowns, [](const auto& record) { return !record.Caster; });
    State().behaviourCooldowns.push_back({std::string(behaviourID), now, caster});
}

SkillBehaviourCooldown* SkillSystem::GetCooldown(std::string_view behaviourID, Ref<SceneObject> caster) {
    for (SkillBehaviourCooldown& record : State().behaviourCooldowns) {
        if (record.Caster == caster && record.BehaviourID == behaviourID) return &record;
    }
    return nullptr;
}

// The order of these calls decides the keys, so a change in it changes what packets mean to other
// clients.
void SkillSystem::RegisterCastID(std::string id) { State().CastIDMap.push_back(std::move(id)); }

std::int16_t SkillSystem::CastIDToKey(std::string_view id) {
    const auto& ids = State().CastIDMap;
    const auto found = std::ranges::find(ids, id);
    return static_cast<std::int16_t>(found == ids.end() ? 0 : found - ids.begin());
}

std::optional<std::string> SkillSystem::KeyToCastID(std::int16_t key) {
    // With 40 entries, 39 is the last valid key; a negative or larger one gives none.
    if (key < 0 || key >= std::ssize(State().CastIDMap)) return std::nullopt;
    return State().CastIDMap[key];
}

} // namespace Trevalon
