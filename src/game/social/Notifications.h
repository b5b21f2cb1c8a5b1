#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

#include <string>
#include <vector>

namespace Trevalon {

/// Shows toasts over whatever screen is up, the newest first. Any screen that hides takes them all with it.
class Notifications : public Component, public IGameEvent {
public:
    /// The parent of the toasts.
    Ref<SceneObject> grid;

    static Ref<Notifications> Get() { return s_instance; }

    /// The message, which is already translated, stays for `displayTime` seconds and then fades. It is lost when there
    /// is no host in the scene. Gives the toast, or nothing when none was shown.
    static Ref<SceneObject> Show(const std::string& message, float fadeTime = 4, float displayTime = 2);
    static void ClearAll();
    /// Moves the toasts sideways from their place in the scene; 0 puts them back.
    static void ShiftSideways(float by);
    static void ClearNotification(Ref<SceneObject> n);

private:
    void OnCreate() override;

    static inline Ref<Notifications> s_instance;
    std::vector<Ref<SceneObject>> notificationList;
    Vec2 m_gridPlace{0};
};

} // namespace Trevalon
