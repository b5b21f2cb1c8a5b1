#pragma once

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// What the race screen tells the player about their own racer: one message in the centre, lines at the side, status
/// icons and the top-speed banner. Texts come translated. Outside the race screen nothing shows.
class GameNotification {
public:
    /// The looks of the centre message, which are pool ids.
    static constexpr auto TYPE_POISONED = "Notification_Poison";
    static constexpr auto TYPE_DISPLACED = "Notification_Displaced";
    static constexpr auto TYPE_FROZEN = "Notification_Frozen";
    static constexpr auto TYPE_STARS = "Notification_Star";
    static constexpr auto TYPE_STARS_STOLEN = "Notification_StarStolen";
    static constexpr auto TYPE_INVISIBLE = "Notification_Invisible";
    static constexpr auto TYPE_PET_STOLEN = "Notification_PetStolen";
    static constexpr auto TYPE_PET_SCARED = "Notification_PetScared";
    static constexpr auto TYPE_REFLECTED = "Notification_Reflected";
    static constexpr auto TYPE_REVENANT = "Notification_Revenant";
    static constexpr auto TYPE_SEDUCED = "Notification_Seduced";
    static constexpr auto TYPE_SPEED = "Notification_Speed";
    static constexpr auto TYPE_WARDED = "Notification_Warded";
    static constexpr auto TYPE_STUNNED = "Notification_Stunned";
    static constexpr auto TYPE_TAP_TO_BREAK_FREE = "Notification_TapToBreakFree";

    /// Finds the four places in that screen, and clears what an earlier race left.
    static void Init(const SceneObject& screen);

    /// Replaces the message that is showing.
    static void ScreenCenter(const std::string& type, const std::string& content);
    static void ShowTopSpeed();

    /// These two names are shown literally, since players choose them.
    static void AddPlayerKillEvent(const std::string& actor1, const std::string& actor2);
    static void AddPlayerEventMessage(const std::string& message);
    static void WarningMessage(const std::string& message);

    /// By the name of a "Status" sprite. An icon stays until it is removed.
    static void AddStatusIcon(const std::string& type);
    static void RemoveStatusIcon(const std::string& type);
    static void RemoveAllIcons();

    /// Hands an item back to the pool, and ends what it still had to do.
    static void Hide(Ref<SceneObject> view);

private:
    static inline Ref<SceneObject> centerNotificationContainer;
    static inline Ref<SceneObject> effectIconContainer;
    static inline Ref<SceneObject> playerEventsContainer;
    static inline Ref<SceneObject> topSpeedContainer;
    static inline Ref<SceneObject> currentView;
    static inline std::map<std::string, Ref<SceneObject>> activeIcons;
};

} // namespace Trevalon
