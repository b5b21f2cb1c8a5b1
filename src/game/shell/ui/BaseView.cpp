/*
 * Runs the life of a full screen: waking, starting, showing, hiding and being destroyed. Waking
 * finds the canvas and collects the views inside, and each show or hide then calls the hooks of
 * the screen and of those views in a fixed order. `Show` and `Hide` both turn away calls while a
 * hide's hooks run. `Close` does not hide directly but goes through the ViewManager by screen
 * name.
 */
#include "game/shell/ui/BaseView.h"

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Helpers.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(BaseView, View)
    .Field("canvasGroup", &BaseView::canvasGroup)
    .Field("OverrideOnBackButton", &BaseView::OverrideOnBackButton)
    .Field("AlwaysDestroy", &BaseView::AlwaysDestroy)
    .Property("Name", &BaseView::ScreenName)
    .Method("OnButton_Close", &BaseView::OnButton_Close);

std::string BaseView::ScreenNameOf(const Type& screenClass) { return Helpers::Replace(screenClass.Name(), "View", ""); }

void BaseView::OnViewAwake() {
    FindCanvas();
    // Collected once, inactive ones included; views added later get no hooks from this screen. The
    // views inside are initialized before the screen itself.
    for (const Ref<View> child : GetComponentsInChildren<View>(Search::IncludeInactive)) {
        if (child == this) continue;
        m_childViews.push_back(child);
        child->OnViewInit();
    }
    OnViewInit();
}

void BaseView::FindCanvas() {
    if (const Ref<SceneObject> child = GetObject()->Find("Container/Canvas")) canvas = child->GetComponent<Canvas>();
    if (canvas) canvasScalar = canvas->GetComponent<CanvasScaler>();

    // A canvas that needs no scaling is nudged until the start, so that it too is laid out anew then.
    restoreResolution = canvasScalar && canvasScalar->referenceResolution == Device::ScreenSize();
    // A reference height of 1080 becomes 1081 here, and `OnStart` takes the 1 off again before
    // fitting.
    if (restoreResolution) canvasScalar->referenceResolution.y += 1;
}

void BaseView::OnStart() {
    if (restoreResolution && canvasScalar) {
        canvasScalar->referenceResolution.y -= 1;
        canvasScalar->Fit();
    }
    // Emptied before the call, so the action runs once and may set another.
    if (const Action action = std::exchange(CallAtStart, nullptr)) action();
}

void BaseView::Show(const Value& data) {
    if (IsTransitionActive) return;
    SetVisible(true);
    // Controls stay blocked until all the hooks have run, so no click reaches a half-built screen.
    SetCanvasInteractable(false);

    SubscribeEvents();
    InitGUI();
    OnShow(data);
    OnViewShow();
    if (TutorialMode) AttachTutorial();
    ForEachChildView(&View::OnViewShow);
    OnViewAfterShow();
    ForEachChildView(&View::OnViewAfterShow);
    AttachUIGameEvents();

    SetCanvasInteractable(true);
}

void BaseView::Hide(Action OnComplete) {
    // A call made during a hide is dropped, and its `OnComplete` is not called.
    if (IsTransitionActive) return;
    IsTransitionActive = true;
    SetCanvasInteractable(false);

    // A hook that fails must not leave a screen that can never be shown or hidden again.
    Guarded([this] { RunHideHooks(); });

    // Cleared before `OnComplete`, so the callback may show the screen again.
    IsTransitionActive = false;
    SetVisible(false);
    if (OnComplete) OnComplete();
}

void BaseView::RunHideHooks() {
    UnsubscribeAll();
    DetachUIGameEvents();
    UnsubcribeEvents();
    // Loops over a copy, because a hook may change the list, as `DestroyView` does by clearing it.
    for (const Ref<View> child : std::vector(m_childViews)) {
        if (child) child->OnViewHide();
        // Checked again, since the hook just called may have destroyed the view.
        if (child) child->UnsubscribeAll();
    }
    if (TutorialMode) DetachTutorial();
    OnViewHide();
    OnHide();
}

// The views inside go first, while the list still holds them; the base class's part comes last.
void BaseView::DestroyView() {
    UnsubscribeAll();
    ForEachChildView(&View::DestroyView);
    m_childViews.clear();
    CallAtStart = nullptr;
    canvas = nullptr;
    canvasScalar = nullptr;
    View::DestroyView();
}

void BaseView::Close(Action onComplete) { ViewManager::Hide(ScreenName(), std::move(onComplete)); }

void BaseView::SetVisible(bool isVisible) {
    IsVisible = isVisible;
    GetObject()->SetActive(isVisible);
}

void BaseView::SetCanvasInteractable(bool enabled) {
    if (canvasGroup) canvasGroup->interactable = enabled;
}

void BaseView::ForEachChildView(void (View::*hook)()) {
    for (const Ref<View> child : std::vector(m_childViews)) {
        if (child) (child.Get()->*hook)();
    }
}

// For the screen "Lobby" this looks up "LobbyTutorial". A class that is missing or is no component
// means no tutorial.
const Type* BaseView::TutorialClass() const {
    const Type* type = Type::Find(ScreenName() + "Tutorial");
    return type && type->IsA(TypeOf<Component>()) ? type : nullptr;
}

void BaseView::AttachTutorial() {
    const Type* tutorial = TutorialClass();
    if (!tutorial) return;
    Log::Info("Tut Type: " + tutorial->Name());
    GetObject()->AddComponent(*tutorial);
}

void BaseView::DetachTutorial() {
    // Reset on each hide, so a later show adds the tutorial only if the mode is set again.
    TutorialMode = false;
    const Type* tutorial = TutorialClass();
    if (!tutorial) return;
    if (const Ref<Component> component = GetObject()->GetComponent(*tutorial)) component->DestroyComponent();
}

} // namespace Trevalon
