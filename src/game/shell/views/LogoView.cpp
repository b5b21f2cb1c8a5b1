/*
 * Puts up a logo from a prefab and takes it down by timer. Show and Hide are static and share one
 * instance; UI events stay disabled between them.
 */
#include "game/shell/views/LogoView.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/core/events/UIEvent.h"
#include "game/core/timing/Timer.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(LogoView, BaseView);

void LogoView::Show() {
    // A second Show reuses the living instance instead of stacking another logo.
    if (!s_instance) s_instance = Template::Load("Prefabs/Views/Logo").Instantiate();
    IsVisible = true;
    ViewManager::EnableUIEvents(false);
    Timer::Wait(Globals::START_LOGO_SHOW_TIME, [] { Hide(); })->Start();
}

void LogoView::Hide() {
    ViewManager::EnableUIEvents(true);
    IsVisible = false;
    UIEvent::Emit(UIEvent::LOGO_SCREEN_HIDE);
    if (s_instance) s_instance->Destroy();
    s_instance = nullptr;
}

} // namespace Trevalon
