#pragma once

#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"
#include "game/core/timing/TimerTask.h"

#include <string>
#include <vector>

namespace Trevalon {

class BaseView;

/// Shows and hides screens by name, announces it with "VIEW_SHOWING" and "VIEW_HIDING", and answers the back key.
/// A screen's template is loaded at its first show, which therefore takes effect only when the new object starts.
class ViewManager : public Component, public IGameEvent {
public:
    /// The full screen that is showing. The hide of any full screen clears it.
    Ref<BaseView> CurrentView;

    static Ref<ViewManager> Get() { return s_instance; }
    /// Empty without one.
    static std::string CurrentViewName();
    static bool IsViewVisible(const std::string& viewName);

    /// With `loadingScreen`, the show comes a moment later, behind the LoadingScreen.
    static void Show(const std::string& viewName, const Value& data = {}, bool loadingScreen = false);
    /// For a screen that was never shown nothing happens, and `OnComplete` does not run.
    static void Hide(const std::string& viewName, Action OnComplete = {});
    /// Replaces the current full screen. Popups stay.
    static void TransitionTo(const std::string& toView, const Value& data = {}, bool loadingScreen = false,
                             bool fadeLoadingScreen = false);
    static void DestroyView(const std::string& viewName);
    static void HideAllModal();
    /// One that is still fading out counts.
    static bool IsAnyModalVisible();
    /// One switch for everybody: the last call wins.
    static void EnableUIEvents(bool enabled);

    /// These three open the GenericDialogView with texts that are already translated.
    static void ShowErrorDialog(const std::string& errorMessage, const std::string& buttonLabel = "OK",
                                Action action = {});
    static void ShowNotificationDialog(const std::string& errorMessage, const std::string& buttonLabel = "OK",
                                       Action action = {}, bool canClose = false, bool hideAfterAction = true);
    static void ShowTwoButtonDialog(const std::string& errorMessage, const std::string& buttonLabel, Action action,
                                    const std::string& button2Label, Action action2 = {}, bool canClose = false,
                                    bool hideAfterAction = true);
    static void CloseAnyGenericDialog();

    /// The loaded screen of that class, visible or not.
    template <class T>
    static Ref<T> GetView() {
        return Ref<Component>(FindByClass(TypeOf<T>())).template As<T>();
    }
    /// Whether the current screen is of exactly that class.
    template <class T>
    static bool IsCurrentView() {
        return IsCurrentClass(TypeOf<T>());
    }

private:
    struct Entry {
        std::string name;
        Ref<BaseView> view;
    };

    void OnCreate() override;
    void OnBackButton();

    static bool IsRegistered(const std::string& viewName);
    static Ref<BaseView> Find(const std::string& viewName);
    static Component* FindByClass(const Type& screenClass);
    static bool IsCurrentClass(const Type& screenClass);
    static void Load(const std::string& viewName, const Value& data);

    static inline Ref<ViewManager> s_instance;
    /// In the order of loading.
    std::vector<Entry> m_viewList;
    /// What the back key closes, in the order of showing.
    std::vector<std::string> viewStack;
};

} // namespace Trevalon
