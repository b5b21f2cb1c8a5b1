/*
 * Displays a warning that fades out and closes itself after six seconds.
 */
#include "game/shell/views/SlowInternetView.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Trevalon {

REFLECT(SlowInternetView, ModalView);

void SlowInternetView::OnShow(const Value&) {
    constexpr float kSeconds = 6;
    // A repeated show must stop the earlier countdown and fade, or they would close the new
    // warning too soon.
    StopRoutines();
    Tween::Of(canvasGroup).Kill();
    canvasGroup->alpha = 1;
    StartRoutine(HideAfterTime(kSeconds));
}

Routine SlowInternetView::HideAfterTime(float time) {
    Tween::Fade(canvasGroup, 0, time / 2).Delay(time / 2);
    co_await Wait::Seconds(time);
    Close();
}

} // namespace Trevalon
