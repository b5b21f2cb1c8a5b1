/*
 * Shows racers as icons along a strip scaled to the level's width. OnRaceReady measures the level
 * and makes a marker for each racer; OnUpdate then drops markers whose target is gone, ranks the
 * others and spaces them from the leader back. Markers own their place in the list, and
 * RemoveMarkers destroys them before erasing. The scale has to be set before positions are worked
 * out.
 */
#include "game/level/MiniMap.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/core/events/RaceEvent.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkEvent.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

constexpr float kSlideSeconds = 2;
constexpr float kLocalIconScale = 1.3f;
constexpr float kTieNudge = 0.001f;

} // namespace

REFLECT(MiniMap, View)
    .Field("m_markerMinDistance", &MiniMap::m_markerMinDistance)
    .Field("minimapRectArea", &MiniMap::minimapRectArea)
    .Field("playerMarker", &MiniMap::playerMarker);

template <class Predicate>
void MiniMap::RemoveMarkers(Predicate isGone) {
    std::erase_if(markers, [&](const auto& marker) {
        if (!isGone(*marker)) return false;
        marker->Destroy();
        return true;
    });
}

void MiniMap::OnViewShow() {
    InitAnimation(UITransitionDirection::BOTTOM, kSlideSeconds);
    On<RaceEvent>(RaceEvent::RACE_READY, &MiniMap::OnRaceReady);
    On<RaceEvent>(RaceEvent::ALL_PLAYERS_FINISHED, &MiniMap::OnAllPlayersFinished);
    On<NetworkEvent>(NetworkEvent::PLAYER_GO_DESTROYED, [this](const NetworkEvent& e) {
        RemoveMarkers([&](const MiniMapMarker& marker) { return marker.target.Id() == e.sender.GetHandle().Id(); });
    });
    isVisible = true;
}

void MiniMap::OnViewHide() {
    isVisible = false;
    RemoveMarkers([](const MiniMapMarker&) { return true; });
}

void MiniMap::OnRaceReady() {
    worldStartPosition = RaceWorld::GetLevelStartPoint();
    mapWidth = minimapRectArea->Width();
    const float levelWidth = std::abs(RaceWorld::GetLevelEndPoint().x - worldStartPosition.x);
    // Level units per map unit: a level 1000 wide on a map of 200 gives 5, so a racer 250 past the
    // start sits at 50. A level without width falls back to 1, which avoids a scale of zero.
    mapScale = levelWidth > 0 ? levelWidth / mapWidth : 1;

    // Clears markers from an earlier race, so a repeated event does not double the icons.
    RemoveMarkers([](const MiniMapMarker&) { return true; });
    for (const auto& view : RaceWorld::Players) {
        const TargetType type = view == RaceWorld::LocalPlayer ? TargetType::LOCAL_PLAYER : TargetType::OTHER;
        if (view) AddTarget(view, type, view->GetComponent<Character>()->InventoryID());
    }
    animationTweener.PlayBackwards();
}

void MiniMap::OnAllPlayersFinished() {
    if (!isVisible) return;
    animationTweener.Complete();
    isVisible = false;
    animationTweener.Restart();
}

void MiniMap::AddTarget(Ref<platform::NetworkView> target, TargetType type, const std::string& inventoryId) {
    const Ref<SceneObject> icon = playerMarker.Instantiate({.parent = minimapRectArea->GetObject()});
    icon->GetComponent<Image>()->sprite = UISprites::Get("Character", "icon_character_" + inventoryId);
    if (type == TargetType::LOCAL_PLAYER) {
        icon->GetTransform()->SetLocalScale({kLocalIconScale, kLocalIconScale, 1});
    } else {
        // Other racers go to the front of the sibling order, which leaves the local icon after
        // them.
        icon->SetAsFirstSibling();
    }
    markers.push_back(std::make_unique<MiniMapMarker>(target, icon));
}

void MiniMap::OnUpdate() {
    if (!isVisible) return;
    // This has to precede SortMarkers, which reads each target's transform.
    RemoveMarkers([](const MiniMapMarker& marker) { return !marker.target; });

    const float spacing = static_cast<float>(m_markerMinDistance);
    std::optional<float> lastMarkerPosition;
    for (MiniMapMarker* marker : SortMarkers()) {
        float& x = marker->targetPosition.x;
        const bool isMidway = x > 2 * spacing && x < mapWidth - 2 * spacing;
        // With spacing 10 and the marker ahead at 100, one at 97 moves back to 90. On a map of 200
        // this applies between 20 and 180; nearer the ends icons may overlap, so that they show
        // true positions.
        if (lastMarkerPosition && isMidway) x = std::min(x, *lastMarkerPosition - spacing);
        lastMarkerPosition = x;
        marker->icon->GetTransform()->SetLocalPosition({x, 0, 0});
    }
}

std::vector<MiniMapMarker*> MiniMap::SortMarkers() {
    // Recomputed each frame, because ranking and spacing both alter x.
    for (const auto& marker : markers)
        marker->targetPosition = (marker->target->GetTransform()->Position() - worldStartPosition) / mapScale;

    std::vector<std::pair<int, MiniMapMarker*>> ranked;
    for (const auto& marker : markers) ranked.emplace_back(GetMarkerRacePosition(*marker), marker.get());
    // The leader has the highest rank, so descending order puts it first, as the spacing needs.
    std::ranges::stable_sort(ranked, std::greater(), [](const auto& entry) { return entry.first; });

    std::vector<MiniMapMarker*> sortedMarkers;
    for (const auto& [rank, marker] : ranked) sortedMarkers.push_back(marker);
    return sortedMarkers;
}

int MiniMap::GetMarkerRacePosition(MiniMapMarker& marker) const {
    // Starts at the top rank and loses one for each marker ahead: x values of 50, 30 and 10 give
    // 2, 1 and 0.
    int rank = static_cast<int>(markers.size()) - 1;
    float& x = marker.targetPosition.x;
    for (const auto& other : markers) {
        if (other.get() == &marker || x > other->targetPosition.x) continue;
        // The marker examined first slips back a little, so the other one then counts as ahead and
        // the two get different ranks.
        if (x == other->targetPosition.x) x -= kTieNudge;
        --rank;
    }
    return rank;
}

} // namespace Trevalon
