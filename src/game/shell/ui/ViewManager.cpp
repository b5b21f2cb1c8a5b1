/*
 * Keeps a registry of loaded screens by name and routes showing, hiding and destroying through it.
 * The show of an unknown name instantiates its template, registers the object and repeats the show
 * from its `CallAtStart`; a known one is shown at once. Shows and finished hides emit UIEvents,
 * and the handlers set in `OnCreate` turn these into `viewStack`, which the back key reads from
 * its end. Full screens also occupy `CurrentView`, popups do not. All of this state lives in the
 * one instance that `OnCreate` stores, so shows before that do nothing.
 */
#include "game/shell/ui/ViewManager.h"

#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiInput.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/ui/BaseView.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/views/GenericDialogView.h"
#include "game/shell/views/LoadingScreen.h"

namespace Trevalon {

namespace {

// The back key never hides this screen. With nothing else visible over or under it, the key asks
// whether to quit.
constexpr auto kHomeScreen = "Shop";
/// Long enough for the cover to be drawn before the work begins.
constexpr float kCoverSeconds = 0.1f;

// Returns at once; `work` runs 0.1 s later, so whatever it captures must be held by value. The
// cover goes as soon as `work` returns, even if a screen that it loaded is still waiting for its
// start.
void BehindLoadingScreen(bool fade, Action work) {
    LoadingScreen::Show(fade);
    const auto workAndUncover = [work = std::move(work)] {
        Guarded(work);
        LoadingScreen::Hide();
    };
    Timer::Wait(kCoverSeconds, workAndUncover)->Owner("ViewManager")->Start();
}

/// Scripts choose names too, and must get nothing but screens.
Template ScreenTemplate(const std::string& viewName) {
    const std::string path = "Prefabs/Views/" + viewName;
    // "Shop" becomes "Prefabs/Views/Shop", while "../Misc/LoadingScreen" would climb into another
    // folder and gets the empty template, which `Load` reports as an error.
    const bool isPlainName = viewName.find('/') == std::string::npos && viewName.find("..") == std::string::npos;
    return isPlainName && Assets::Exists(path) ? Template::Load(path) : Template();
}

void AskWhetherToQuit() {
    ViewManager::ShowTwoButtonDialog(L::T("quit_prompt"), L::T("button_quit", "Quit"), Device::Quit,
                                     L::T("button_cancel"));
}

/// Scripts pass a completion action before `loadingScreen`, which has never been run.
void ShowForScript(const std::string& viewName, const Value& data, const Value&, bool loadingScreen) {
    ViewManager::Show(viewName, data, loadingScreen);
}

} // namespace

// "Show" is bound to `ShowForScript`, since scripts pass four arguments where `Show` takes three.
// The quoted names are what scripts call, so they must outlive a rename in C++.
REFLECT(ViewManager, Component)
    .StaticProperty("CurrentViewName", &ViewManager::CurrentViewName)
    .StaticMethod("IsViewVisible", &ViewManager::IsViewVisible)
    .StaticMethod("Show", &ShowForScript)
    .StaticMethod("Hide", &ViewManager::Hide)
    .StaticMethod("TransitionTo", &ViewManager::TransitionTo)
    .StaticMethod("DestroyView", &ViewManager::DestroyView)
    .StaticMethod("HideAllModal", &ViewManager::HideAllModal)
    .StaticMethod("EnableUIEvents", &ViewManager::EnableUIEvents)
    .StaticMethod("ShowErrorDialog", &ViewManager::ShowErrorDialog)
    .StaticMethod("ShowNotificationDialog", &ViewManager::ShowNotificationDialog)
    .StaticMethod("ShowTwoButtonDialog", &ViewManager::ShowTwoButtonDialog)
    .StaticMethod("CloseAnyGenericDialog", &ViewManager::CloseAnyGenericDialog);

void ViewManager::OnCreate() {
    // A second ViewManager stays idle: it neither replaces the first nor subscribes, so no event
    // is counted twice.
    if (s_instance) return;
    s_instance = this;

    On<UIEvent>(UIEvent::VIEW_SHOWING, [this](const UIEvent& e) { viewStack.push_back(e.viewName); });
    On<UIEvent>(UIEvent::VIEW_HIDING, [this](const UIEvent& e) {
        // Only the oldest entry goes. Showing A, B, A gives [A, B, A], and one hide of A leaves
        // [B, A].
        if (const auto first = std::ranges::find(viewStack, e.viewName); first != viewStack.end())
            viewStack.erase(first);
    });
    On<UIEvent>(UIEvent::BACK_BUTTON, &ViewManager::OnBackButton);
}

void ViewManager::OnBackButton() {
    // A screen that was shown twice and hidden once is still listed, and would swallow the key.
    std::erase_if(viewStack, [](const std::string& name) { return !IsViewVisible(name); });
    if (viewStack.empty()) return;

    // Hiding the home screen would leave nothing to go on with, so a popup that is older than it goes first.
    const auto top =
        std::find_if(viewStack.rbegin(), viewStack.rend(), [](const auto& name) { return name != kHomeScreen; });
    // With [popup, Shop] the search from the end skips Shop and finds the popup; with [Shop] alone
    // it reaches `rend`. The pruning above guarantees that a name found here still has a view, so
    // `Find` needs no null test. A screen with `OverrideOnBackButton` is left to handle the key
    // itself.
    if (top == viewStack.rend()) {
        AskWhetherToQuit();
    } else if (!Find(*top)->OverrideOnBackButton) {
        // Not yet, or a screen that hears the key next would find its popup gone and take the key for its own.
        Timer::Wait(0, [name = *top] { Hide(name); })->Start();
    }
}

// Not the same as a non-null `Find`, which is also null for an entry whose view is gone. `Show`
// loads only names without an entry.
bool ViewManager::IsRegistered(const std::string& viewName) {
    return s_instance && std::ranges::count(s_instance->m_viewList, viewName, &Entry::name) > 0;
}

Ref<BaseView> ViewManager::Find(const std::string& viewName) {
    if (!s_instance) return nullptr;
    const auto found = std::ranges::find(s_instance->m_viewList, viewName, &Entry::name);
    return found == s_instance->m_viewList.end() ? nullptr : found->view;
}

// Goes from class to screen name to registry, so it finds a screen only if it was loaded under the
// name that `ScreenNameOf` gives.
Component* ViewManager::FindByClass(const Type& screenClass) { return Find(BaseView::ScreenNameOf(screenClass)).Get(); }

bool ViewManager::IsCurrentClass(const Type& screenClass) {
    return s_instance && s_instance->CurrentView && s_instance->CurrentView->GetType() == screenClass;
}

std::string ViewManager::CurrentViewName() {
    return s_instance && s_instance->CurrentView ? s_instance->CurrentView->ScreenName() : "";
}

bool ViewManager::IsViewVisible(const std::string& viewName) {
    const Ref<BaseView> view = Find(viewName);
    return view && view->IsVisible;
}

void ViewManager::Show(const std::string& viewName, const Value& data, bool loadingScreen) {
    if (!s_instance) return;
    // The repeated call leaves `loadingScreen` at its default of false, so it passes this line and
    // does not wait again.
    if (loadingScreen) return BehindLoadingScreen(false, [=] { Show(viewName, data); });
    if (!IsRegistered(viewName)) return Load(viewName, data);

    const Ref<BaseView> view = Find(viewName);
    if (!view) return;
    view->CallAtStart = nullptr; // A first show that is still pending is out of date now.
    // A screen's pages, not a dialog's over it, take the place of the screen before's.
    if (!view->IsModal()) engine::Texture::NoteScreenOpened();
    view->Show(data);
    UIEvent::Emit(UIEvent::VIEW_SHOWING, {}, {.viewName = viewName});
    // A popup leaves `CurrentView` alone, so a later `TransitionTo` still replaces the full screen
    // beneath it.
    if (view && !view->IsModal()) s_instance->CurrentView = view;
}

// Called only from `Show`, which has made sure that `s_instance` is set.
void ViewManager::Load(const std::string& viewName, const Value& data) {
    const Template prefab = ScreenTemplate(viewName);
    // The component is looked for on the template, before anything is instantiated. A bad name
    // thus leaves neither an object nor an entry, and a later show tries again.
    if (!prefab || !prefab.Root()->GetComponent<BaseView>())
        return Log::Error("Could not load View Prefab: " + viewName);

    const Ref<BaseView> view = prefab.Instantiate()->GetComponent<BaseView>();
    // Registered before it starts, so a second show in the meantime finds this object in place of
    // making another. After `Show("A", 1)` and at once `Show("A", 2)`, the second call clears
    // `CallAtStart` and A appears once, with 2.
    s_instance->m_viewList.push_back({viewName, view});
    view->CallAtStart = [=] { Show(viewName, data); };
}

void ViewManager::Hide(const std::string& viewName, Action OnComplete) {
    const Ref<BaseView> view = Find(viewName);
    if (!view) return;
    if (!view->IsModal()) s_instance->CurrentView = nullptr;

    // A hide that comes before the first show cancels it; otherwise the screen would pop up when
    // its object starts.
    view->CallAtStart = nullptr;
    view->Hide([viewName, OnComplete = std::move(OnComplete), alwaysDestroy = view->AlwaysDestroy] {
        // Destroying comes before `OnComplete`, so a callback that shows the same name loads a new
        // object and does not reuse one that is about to go.
        if (alwaysDestroy || DeviceInfo::IsLowDeviceIphone()) DestroyView(viewName);
        if (OnComplete) OnComplete();
        UIEvent::Emit(UIEvent::VIEW_HIDING, {}, {.viewName = viewName});
    });
}

void ViewManager::TransitionTo(const std::string& toView, const Value& data, bool loadingScreen,
                               bool fadeLoadingScreen) {
    if (!s_instance) return;
    if (toView.empty()) return Log::Info("ViewManager::Empty View Name");
    if (loadingScreen) return BehindLoadingScreen(fadeLoadingScreen, [=] { TransitionTo(toView, data); });

    const std::string fromView = CurrentViewName();
    // A request during the current screen's own transition is dropped, not queued.
    if (const Ref<BaseView> current = Find(fromView); current && current->IsTransitionActive) return;
    // The new `data` is dropped too: refreshing the current screen takes a direct `Show`.
    if (fromView == toView) return Log::Info("View: Redundant operation");
    // Hide must come first. It clears `CurrentView`, and after the show it would wipe out the
    // screen that has just been entered.
    Hide(fromView);
    Show(toView, data);
}

void ViewManager::DestroyView(const std::string& viewName) {
    const Ref<BaseView> view = Find(viewName);
    if (!view) return;
    if (!view->IsModal() && DeviceInfo::IsLowDeviceIphone()) {
        AssetPool::ReleaseMemory(AssetPoolItemCategory::UI);
        UISprites::ReleaseAll();
    }
    view->DestroyView();
    // Without its entry the name counts as unknown, and the next show loads the template again.
    // `viewStack` is not touched here; the back key drops names that are no longer visible.
    std::erase_if(s_instance->m_viewList, [&](const Entry& entry) { return entry.name == viewName; });
}

void ViewManager::HideAllModal() {
    if (!s_instance) return;
    // Names are collected first, because `Hide` may end in `DestroyView`, which erases from the
    // list being walked. Popups loaded as A, B, C are hidden as C, B, A, whatever order they were
    // shown in.
    std::vector<std::string> popups;
    for (const auto& [name, view] : s_instance->m_viewList) {
        if (view && view->IsModal() && view->IsVisible) popups.push_back(name);
    }
    for (const std::string& name : popups | std::views::reverse) Hide(name);
}

bool ViewManager::IsAnyModalVisible() {
    return s_instance && std::ranges::any_of(s_instance->m_viewList, [](const Entry& entry) {
               return entry.view && entry.view->IsModal() && entry.view->IsVisible;
           });
}

void ViewManager::EnableUIEvents(bool enabled) { UiInput::SetEnabled(enabled); }

// Leaves the rest to the defaults of `Open`: one button, no close button, and the dialog hides
// when pressed. `Open` takes the action before its label, the reverse of these shortcuts.
void ViewManager::ShowErrorDialog(const std::string& errorMessage, const std::string& buttonLabel, Action action) {
    GenericDialogView::Open(errorMessage, std::move(action), buttonLabel);
}

void ViewManager::ShowNotificationDialog(const std::string& errorMessage, const std::string& buttonLabel, Action action,
                                         bool canClose, bool hideAfterAction) {
    GenericDialogView::Open(errorMessage, std::move(action), buttonLabel, {}, {}, false, canClose, hideAfterAction);
}

void ViewManager::ShowTwoButtonDialog(const std::string& errorMessage, const std::string& buttonLabel, Action action,
                                      const std::string& button2Label, Action action2, bool canClose,
                                      bool hideAfterAction) {
    GenericDialogView::Open(errorMessage, std::move(action), buttonLabel, std::move(action2), button2Label, true,
                            canClose, hideAfterAction);
}

// Runs neither button's action.
void ViewManager::CloseAnyGenericDialog() { Hide(GenericDialogView::kScreen); }

} // namespace Trevalon
