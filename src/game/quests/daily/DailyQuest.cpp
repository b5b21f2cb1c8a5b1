/*
 * Counts a quest's progress, ends the quest when its target is reached and keeps its state in the
 * preferences. New progress goes through SetProgress to Resolve, which marks the quest completed,
 * stops its trigger and emits the event on which DailyQuestController saves and pays. `active` and
 * `completed` together decide whether Activate registers the trigger, so SetTrigger has to come
 * before it. SaveProgress and LoadProgress carry the state through an encoded JSON record.
 */
#include "game/quests/daily/DailyQuest.h"

#include <algorithm>

#include "engine/app/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/User.h"
#include "game/core/GameGuard.h"
#include "game/core/Helpers.h"
#include "game/core/WholeNumber.h"
#include "game/core/localization/L.h"
#include "game/economy/JsonMember.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/quests/daily/DailyQuestTrigger.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

int WholeNumber(const Json& record, const char* key, int fallback) {
    return ParseWholeNumber(JsonText::Member(record, key)).value_or(fallback);
}

// Whole numbers stay integers and everything else becomes text, which are the two kinds that
// LoadParam can give back.
std::map<std::string, Value> ReadParameters(const Json& parameters) {
    std::map<std::string, Value> values;
    for (const auto& [key, value] : parameters.items())
        values[key] = value.is_number_integer() ? Value(value.get<int>()) : Value(JsonText::Plain(value));
    return values;
}

} // namespace

REFLECT_ENUM(DailyQuestType, {"NONE", DailyQuestType::NONE}, {"EASY", DailyQuestType::EASY},
             {"MEDIUM", DailyQuestType::MEDIUM}, {"HARD", DailyQuestType::HARD});

REFLECT(DailyQuest, AchievementLevel)
    .Field("type", &DailyQuest::type)
    .Field("title", &DailyQuest::title)
    .Field("progress", &DailyQuest::progress)
    .Field("questEvent", &DailyQuest::questEvent)
    .Method("AddProgress", &DailyQuest::AddProgress);

void DailyQuest::Reset() {
    AchievementLevel::Reset();
    progress = 0;
    overrideProgress = kNoOverride;
    // The map is emptied but still exists, so the next save writes an empty "parameters" object.
    if (triggerProgressParams) triggerProgressParams->clear();
    ClearSavedProgress();
    Deactivate();
}

void DailyQuest::Resolve(int reached) {
    // The check on `completed` lets the event go out once, however often progress is set after the
    // target is reached.
    if (completed || reached < target) return;
    completed = true;
    Deactivate();
    DailyQuestEvent::Emit(DailyQuestEvent::DAILY_QUEST_COMPLETED,
                          std::static_pointer_cast<DailyQuest>(shared_from_this()));
}

// The step is cut to what is left before it is added, so a huge value cannot overflow the sum.
// With progress 3, target 5 and value 4, min(4, 2) gives 2 and progress ends at 5.
int DailyQuest::AddProgress(int value) {
    SetProgress(progress + std::min(value, target - progress));
    return progress;
}

void DailyQuest::SetProgress(int value) {
    progress = std::min(value, target);
    Resolve(progress);
}

void DailyQuest::SetTrigger(std::shared_ptr<DailyQuestTrigger> newTrigger) {
    trigger = std::move(newTrigger);
    // The quest owns the trigger and the trigger only points back, so the two do not keep each
    // other alive. The trigger must not be null.
    trigger->quest = this;
}

DailyQuest& DailyQuest::Activate() {
    // A second call does not register the trigger again, and a completed quest becomes active
    // without counting.
    if (trigger && !completed && !active) trigger->Register();
    active = true;
    return *this;
}

DailyQuest& DailyQuest::Deactivate() {
    if (trigger && active) trigger->Unregister();
    active = false;
    return *this;
}

std::string DailyQuest::GetTitle() const { return L::T(title); }

std::string DailyQuest::GetInfo() const { return Helpers::Replace(L::T(info), "{target}", Helpers::KFormat(target)); }

std::pair<int, int> DailyQuest::ShownFraction() const {
    // A single attempt shows as 0 / 1 or 1 / 1, whatever its counters and overrides hold.
    if (IsSingleAttemptQuest) return {completed ? 1 : 0, 1};
    return {overrideProgress == kNoOverride ? progress : overrideProgress,
            overrideTarget == kNoOverride ? target : overrideTarget};
}

std::string DailyQuest::GetProgressText() const {
    const auto [done, of] = ShownFraction();
    return Helpers::KFormat(done) + " / " + Helpers::KFormat(of);
}

float DailyQuest::GetProgress() const {
    const auto [done, of] = ShownFraction();
    // The divisor is at least 1, so a target of 0 does not divide by zero. 3 of 8 gives 0.375, and
    // 7 of 5 is held at 1.
    return std::clamp(static_cast<float>(done) / static_cast<float>(std::max(1, of)), 0.f, 1.f);
}

void DailyQuest::SaveParam(const std::string& key, Value value) {
    if (!triggerProgressParams) triggerProgressParams.emplace();
    (*triggerProgressParams)[key] = std::move(value);
}

Value DailyQuest::Param(const std::string& key) const {
    return triggerProgressParams && triggerProgressParams->contains(key) ? triggerProgressParams->at(key) : Value();
}

std::string DailyQuest::RecordKey() const {
    // The difficulty belongs in the key because three quests share one id. Player "u7" with quest
    // "12" at EASY gives "u7_12_EASY".
    return fmt::format("{}_{}_{}", User::Current ? User::Current->id : "", id, EnumName(type));
}

DailyQuest& DailyQuest::SaveProgress() {
    Json record = {{"progress", std::to_string(progress)},
                   {"target", std::to_string(target)},
                   {"completed", completed},
                   {"IsSingleAttemptQuest", IsSingleAttemptQuest}};
    if (triggerProgressParams) {
        Json& parameters = record["parameters"] = Json::object();
        for (const auto& [key, value] : *triggerProgressParams) parameters[key] = JsonText::FromValue(value);
    }
    Preferences::SetString(RecordKey(), GameGuard::Encode(JsonText::Write(record)));
    return *this;
}

void DailyQuest::LoadProgress() {
    const Json record = JsonText::Read(GameGuard::Decode(Preferences::GetString(RecordKey())));
    if (!record.is_object()) return;
    progress = WholeNumber(record, "progress", 0);
    // The saved target replaces the freshly compiled one, so a running quest keeps the goal it was
    // saved with. The compiled one stays only when the record has no readable number.
    target = WholeNumber(record, "target", target);
    completed = JsonMember(record, "completed") == true;
    IsSingleAttemptQuest = JsonMember(record, "IsSingleAttemptQuest") == true;
    if (const Json& parameters = JsonMember(record, "parameters"); parameters.is_object())
        triggerProgressParams = ReadParameters(parameters);

    // DailyQuestController::Get activates the quest before this runs, so the trigger registers a
    // second time here, now with the restored progress and parameters in place.
    if (!active || !trigger) return;
    // Registering also sets up how the quest is shown, which a completed one needs too.
    trigger->Register();
    if (completed) trigger->Unregister();
}

void DailyQuest::ClearSavedProgress() const { Preferences::DeleteKey(RecordKey()); }

} // namespace Trevalon
