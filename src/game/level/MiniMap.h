#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/level/MiniMapMarker.h"
#include "game/shell/ui/View.h"

namespace Trevalon {

/// The strip on the race screen that shows how far along each racer is.
class MiniMap : public View {
public:
    enum class TargetType { LOCAL_PLAYER, OTHER };

    /// Icons keep this far apart, except near the ends of the strip.
    int m_markerMinDistance = 100;
    /// Its pivot is on its left edge.
    Ref<RectTransform> minimapRectArea;
    Template playerMarker;

    void OnViewShow() override;
    void OnViewHide() override;

    void AddTarget(Ref<platform::NetworkView> target, TargetType type, const std::string& inventoryId);

private:
    void OnUpdate() override;

    void OnRaceReady();
    void OnAllPlayersFinished();
    template <class Predicate>
    void RemoveMarkers(Predicate isGone);
    /// Leader first.
    std::vector<MiniMapMarker*> SortMarkers();
    /// 0 is last. Of racers that are level, the one asked about first is nudged behind.
    int GetMarkerRacePosition(MiniMapMarker& marker) const;

    Vec3 worldStartPosition{0};
    /// World units per strip unit.
    float mapScale = 1;
    float mapWidth = 0;
    std::vector<std::unique_ptr<MiniMapMarker>> markers;
    bool isVisible = false;
};

} // namespace Trevalon
