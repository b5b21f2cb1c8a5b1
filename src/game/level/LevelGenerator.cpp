/*
 * Turns a seed, a player level, a length and a theme into a chained track. GetSegments filters the
 * catalogue, shuffles it and makes inactive copies; GenerateLevel adds the special start and end,
 * and Chain places, activates and themes them all while recording their extents in RaceWorld. The
 * result is held in currentLevel, which GenerateLevel simply overwrites, so DestroyCurrentLevel
 * has to come before the next build.
 */
#include "game/level/LevelGenerator.h"

#include <algorithm>
#include <array>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ads_analytics/Analytics.h"
#include "game/core/ExtensionMethods.h"
#include "game/devtools/Developer.h"
#include "game/economy/GameBalance.h"
#include "game/level/LevelSegment.h"
#include "game/level/LevelSegmentConnection.h"
#include "game/level/RaceWorld.h"
#include "game/level/scenery/Weather.h"

namespace Trevalon {
namespace {

constexpr auto kWorldPictures = "worlds";

// A missing entry or template is logged and gives null, and GenerateLevel then builds the track
// without that piece.
Ref<LevelSegment> BuildSpecialSegment(LevelTheme theme, SpecialSegmentType type) {
    const std::string name = LevelGenerator::GetSpecialSegmentNameFromType(type);
    const LevelSegementsData* entry = LevelGenerator::GetSpecialSegment(theme, type);
    if (!entry) {
        Log::Error(fmt::format("World {} has no {}", static_cast<int>(theme), name));
        return nullptr;
    }
    const Ref<LevelSegment> segment = LevelGenerator::InstantiateSegment(*entry, true);
    if (segment) segment->GetObject()->SetName(name);
    return segment;
}

// Finds the lowest checkpoint among the theme's enabled segments, or PROGRESS_START if it has
// none. GetSegments raises the reached progress to this, so a locked world still offers its first
// segments.
ProgressCheckpoint OpeningOf(LevelTheme theme) {
    std::optional<ProgressCheckpoint> earliest;
    for (const auto& entry : LevelSegmentList::Segments()) {
        if (entry.isDisabled || entry.theme != theme) continue;
        // The first match is compared with itself, which seeds the minimum.
        earliest = std::min(earliest.value_or(entry.progressCheckpoint), entry.progressCheckpoint);
    }
    return earliest.value_or(ProgressCheckpoint::PROGRESS_START);
}

} // namespace

// Expects no null entries; its caller and GetSegments both drop failed copies.
void LevelGenerator::Chain(const std::vector<Ref<LevelSegment>>& segments, Ref<SceneObject> level, LevelTheme theme) {
    RaceWorld::RaceSegmentsMap.clear();
    Ref<Transform> previousEnd;
    for (const auto& segment : segments) {
        const Ref<Transform> start = segment->StartSegment()->GetTransform();
        // Subtracting the start's local offset lands the start on the previous end: with that end
        // at x 30 and a local start of 2, the segment goes to 28 and its start to 30.
        if (previousEnd) segment->GetTransform()->SetPosition(previousEnd->Position() - start->LocalPosition());
        previousEnd = segment->EndSegment()->GetTransform();

        SceneObject* object = segment->GetObject();
        // Recorded after the move, since these are world positions that depend on it.
        RaceWorld::RaceSegmentsMap.push_back({object->Name(), start->Position().x, previousEnd->Position().x});
        object->SetActive(true);
        object->SetParent(level);
        segment->ApplyTheme(theme);
    }
}

Ref<SceneObject> LevelGenerator::GenerateLevel(int seed, int minPlayerLevel, float levelLength, LevelTheme theme) {
    const double startedAt = Time::Realtime();
    const Ref<SceneObject> level = SceneObject::Create("Level");

    std::vector<Ref<LevelSegment>> segments = GetSegments(theme, seed, minPlayerLevel, levelLength);
    // Inserted in front because Chain leaves the first segment where it is and lines up the others
    // behind it.
    if (const auto start = BuildSpecialSegment(theme, SpecialSegmentType::START))
        segments.insert(segments.begin(), start);
    if (const auto end = BuildSpecialSegment(theme, SpecialSegmentType::END)) segments.push_back(end);
    Chain(segments, level, theme);
    currentLevel = level;

    const int milliseconds = static_cast<int>((Time::Realtime() - startedAt) * 1000);
    Log::Info(fmt::format("Level Generation took : {}ms", milliseconds));
    Analytics::SendStats("LevelLoadTime", static_cast<float>(milliseconds));
    return level;
}

std::vector<Ref<LevelSegment>> LevelGenerator::GetSegments(LevelTheme theme, int seed, int minPlayerLevel,
                                                           float levelLength) {
    // A vote can pick a world that a racer has not opened yet, and the race needs a track all the same.
    const ProgressCheckpoint reached = std::max(GameBalance::GetProgressByLevel(minPlayerLevel), OpeningOf(theme));
    std::vector<const LevelSegementsData*> candidates;
    for (const auto& entry : LevelSegmentList::Segments()) {
        const bool isUnlocked = Developer::TestSegment || entry.progressCheckpoint <= reached;
        if (!entry.isDisabled && entry.theme == theme && isUnlocked) candidates.push_back(&entry);
    }
    // The outcome depends on the order of the candidates as well as on the seed, so a filter that
    // differed between clients would give them different tracks.
    ExtensionMethods::ShuffleWithSeed(candidates, seed);

    std::vector<Ref<LevelSegment>> segments;
    float length = 0;
    // No candidate is used twice, so the track ends up shorter than asked when they run out.
    for (const LevelSegementsData* entry : candidates) {
        const Ref<LevelSegment> segment = InstantiateSegment(*entry, false);
        if (!segment) continue;
        segments.push_back(segment);
        length += segment->GetLength();
        // The test is strict and follows the addition. For a length of 80, segments of 40 and 50
        // stop at 90, while 40 and 40 reach exactly 80 and take one more.
        if (length > levelLength) break;
    }
    return segments;
}

const LevelSegementsData* LevelGenerator::GetSpecialSegment(LevelTheme theme, SpecialSegmentType type) {
    // The first match in catalogue order wins, and isDisabled plays no part here.
    for (const auto& entry : LevelSegmentList::SpecialSegments()) {
        if (entry.theme == theme && entry.specialSegmentType == type) return &entry;
    }
    return nullptr;
}

Ref<LevelSegment> LevelGenerator::InstantiateSegment(const LevelSegementsData& entry, bool isSpecial) {
    // In segment testing each ordinary candidate becomes the test template, while the start and
    // end keep their own.
    const std::string& path =
        !isSpecial && Developer::TestSegment ? Developer::testSegmentTemplatePath : entry.prefabPath;
    // An absent file becomes an empty template, so it takes the same error path as one without a
    // LevelSegment on its root.
    const Template prefab = Assets::Exists(path) ? Template::Load(path) : Template();
    if (!prefab || !prefab.Root()->GetComponent<LevelSegment>()) {
        Log::Error("Could not Instantiate Segment");
        return nullptr;
    }
    const Ref<SceneObject> copy = prefab.Instantiate({.position = Vec3(0), .rotation = 0});
    // The copy stays inactive until Chain has put it in its place.
    copy->SetActive(false);
    return copy->GetComponent<LevelSegment>();
}

void LevelGenerator::DestroyCurrentLevel() {
    // Weather goes even when there is no current level.
    Weather::Destroy();
    if (!currentLevel) return Log::Info("No current level loaded..");
    currentLevel->Destroy();
    Sprite::Unload(kWorldPictures);
    currentLevel = nullptr;
}

std::vector<LevelTheme> LevelGenerator::GetSupportedThemes(int minPlayerLevel) {
    const ProgressCheckpoint reached = GameBalance::GetProgressByLevel(minPlayerLevel);
    std::vector<LevelTheme> themes;
    for (const auto& entry : LevelSegmentList::Segments()) {
        if (entry.isDisabled || entry.progressCheckpoint > reached) continue;
        // Listing a theme once keeps a world with many segments from filling the list that
        // GetRandomSupportedTheme picks from.
        if (std::ranges::count(themes, entry.theme) == 0) themes.push_back(entry.theme);
    }
    return themes;
}

LevelTheme LevelGenerator::GetRandomSupportedTheme(int minPlayerLevel) {
    const std::vector<LevelTheme> themes = GetSupportedThemes(minPlayerLevel);
    if (!themes.empty()) return Random::Pick(themes);
    Log::Error("No world is unlocked");
    return LevelTheme::JUNGLE;
}

std::string LevelGenerator::GetSpecialSegmentNameFromType(SpecialSegmentType type) {
    switch (type) {
        case SpecialSegmentType::START: return "StartSegment";
        case SpecialSegmentType::END: return "EndSegment";
        case SpecialSegmentType::EMPTY: return "Empty";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

float LevelGenerator::GetRaretyFactor(int diff) {
    constexpr std::array kFactors{1.2f, 0.6f, 0.3f};
    // Differences of 0, 1 and 2 give 1.2, 0.6 and 0.3; any other, negative ones included, gives 1.
    return diff >= 0 && diff < std::ssize(kFactors) ? kFactors[diff] : 1;
}

} // namespace Trevalon
