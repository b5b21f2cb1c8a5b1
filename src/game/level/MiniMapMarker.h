#pragma once

#include "engine/scene/Transform.h"
#include "game/core/events/IGameEvent.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {

class Character;

/// One racer's icon on the minimap, crossed out while the racer is dead. The icon goes with the marker.
class MiniMapMarker : public Object, public IGameEvent {
public:
    /// The icon's first child is its dead mark.
    MiniMapMarker(Ref<platform::NetworkView> racer, Ref<SceneObject> racerIcon);

    void ShowDieIcon();
    void HideDieIcon();
    void Destroy();

    const Ref<platform::NetworkView> target;
    const Ref<SceneObject> icon;
    /// On the strip; only x shows.
    Vec3 targetPosition{0};

private:
    const Ref<Character> character;
    const Ref<SceneObject> deadIcon;
    const Vec3 markerIconScale;
};

} // namespace Trevalon
