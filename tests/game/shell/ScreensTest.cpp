/*
 * Runs the view manager with small probe screens and checks popups, transitions, the back key, the
 * shared dialog, tables and focus. The probes append to one list of calls, which makes the order
 * of their hooks visible. Showing and hiding take frames, so most steps are followed by
 * SettleScreens, and a test that leaves it out is looking at the moment in between. The REFLECT
 * lines register the probes by name so that the screen descriptions can use them.
 */
#include "support/game/Screens.h"

#include <gmock/gmock.h>

#include "engine/app/Device.h"
#include "engine/app/Resources.h"
#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiInput.h"
#include "game/core/events/UIEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/AssetPoolItem.h"
#include "game/shell/ui/FocusControl.h"
#include "game/shell/ui/TableView.h"
#include "game/shell/views/GenericDialogView.h"
#include "game/shell/views/LoadingScreen.h"
#include "support/game/EventLog.h"

using namespace support;
using testing::ElementsAre;

namespace Trevalon {
namespace {

// Shared by the probes and not emptied by the fixture, so a test clears it before the steps it
// wants to measure.
std::vector<std::string> calls;

struct ViewShop : BaseView {};

struct ProbeView : ModalView {
    void OnButton_Play() { calls.push_back("play"); }
    void SubscribeEvents() override {
        calls.push_back("subscribe");
        // Subscribed through the view itself, so the subscription should end when the view hides.
        On<UIEvent>("PING", [] { calls.push_back("ping"); });
    }
    void OnShow(const Value& data) override {
        calls.push_back("show " + data.ToText());
        // Set during OnShow, before the tutorial component is created; the expected order in the
        // first test depends on it.
        TutorialMode = true;
    }
    void OnViewShow() override { calls.push_back("view show"); }
    void AttachUIGameEvents() override { calls.push_back("attach"); }
    void OnBeforeHide() override { calls.push_back("before hide"); }
    void OnHide() override { calls.push_back("hide"); }
};

struct ProbeWidget : View {
    void OnViewShow() override { calls.push_back("widget show"); }
    void OnViewHide() override { calls.push_back("widget hide"); }
};

struct ProbeTutorial : Component {
    void OnCreate() override { calls.push_back("tutorial"); }
};

struct ProbeTable : TableView {
    int rows = 0;
    // The data is the number of rows; it is stored, so a later refresh without data draws the same
    // number.
    void OnLoadItems(const Value& data) override {
        rows = data.As<int>();
        UpdateItemsGUI();
    }
    void OnUpdateItemsGUI() override {
        for (int i = 0; i < rows; ++i) AddItem(NewItem());
    }
};

REFLECT(ViewShop, BaseView);
REFLECT(ProbeView, ModalView).Method("OnButton_Play", &ProbeView::OnButton_Play);
REFLECT(ProbeWidget, View);
REFLECT(ProbeTutorial, Component);
REFLECT(ProbeTable, TableView);

constexpr auto kDialog = GenericDialogView::kScreen;

class Screens : public testing::Test {
protected:
    void SetUp() override {
        // Three steps up from Shop.lua lead through Views and Prefabs to the folder "shell", which
        // is mounted so that its Prefabs are found like the game's own.
        Resources::Mount(Resources::Find("shell/Prefabs/Views/Shop.lua")->parent_path().parent_path().parent_path());
        StartScreens();
    }
    static void Show(const std::string& name) {
        ViewManager::Show(name);
        SettleScreens();
    }
    static void PressBack() {
        UIEvent::Emit(UIEvent::BACK_BUTTON);
        SettleScreens();
    }
};

TEST_F(Screens, APopupRunsItsHooksInOrderAndHearsNothingOnceHidden) {
    EventLog<UIEvent> heard({UIEvent::VIEW_SHOWING, UIEvent::VIEW_HIDING});
    // Show returns before the view is visible; the hooks run within the next frame.
    ViewManager::Show("Probe", 7);
    EXPECT_FALSE(ViewManager::IsViewVisible("Probe"));
    RunFrames(1);
    EXPECT_THAT(calls, ElementsAre("subscribe", "show 7", "view show", "tutorial", "widget show", "attach"));

    calls.clear();
    ScreenPart("Probe", "Button_Play")->SetActive(true);
    Click("Probe", "Button_Play");
    Click("Probe", "Button_Close");
    // After 0.2 seconds the closing motion is still under way, so "before hide" has been recorded
    // but neither of the later hooks.
    RunSeconds(0.2f);
    EXPECT_THAT(calls, ElementsAre("play", "before hide"));
    SettleScreens();
    // Sent after the popup has gone; a "ping" in the list below would mean that its subscription
    // had survived.
    UIEvent::Emit("PING");

    EXPECT_THAT(calls, ElementsAre("play", "before hide", "widget hide", "hide"));
    EXPECT_THAT(heard.Names(), ElementsAre("VIEW_SHOWING", "VIEW_HIDING"));
    // The tutorial component goes with the hiding, although the view object itself is still there
    // to be asked.
    EXPECT_FALSE(ViewManager::GetView<ProbeView>()->GetComponent<ProbeTutorial>());
}

TEST_F(Screens, AClosingPopupTakesNoSecondAction) {
    Show("Probe");
    ScreenPart("Probe", "Button_Play")->SetActive(true);
    calls.clear();
    Click("Probe", "Button_Close");
    // Comes while the popup is closing, so "play" must not appear.
    Click("Probe", "Button_Play");
    SettleScreens();
    EXPECT_THAT(calls, ElementsAre("before hide", "widget hide", "hide"));

    // The same popup is shown once more to prove that the block on clicks ends with the closing.
    Show("Probe");
    calls.clear();
    Click("Probe", "Button_Play");
    EXPECT_THAT(calls, ElementsAre("play"));
}

TEST_F(Screens, OnlyPlainNamesOfExistingScreensLoad) {
    // The second name would lead to another folder through "..", and the third contains a slash;
    // both are refused with the same message as a name that does not exist.
    for (const std::string name : {"Nowhere", "../Misc/LoadingScreen", "a/b"}) {
        Show(name);
        EXPECT_EQ(TimesLogged("Could not load View Prefab: " + name), 1);
    }
}

TEST_F(Screens, ATransitionBehindTheCoverBlocksInputUntilItIsDone) {
    // Cover and input block must be in place when the call returns, not a frame later.
    ViewManager::TransitionTo("Shop", {}, true, true);
    EXPECT_TRUE(LoadingScreen::IsVisible);
    EXPECT_FALSE(UiInput::IsEnabled());
    SettleScreens();
    EXPECT_FALSE(LoadingScreen::IsVisible);
    EXPECT_TRUE(UiInput::IsEnabled());
    EXPECT_TRUE(ViewManager::IsCurrentView<ViewShop>());

    // Going to the screen that is already current is logged and otherwise ignored.
    ViewManager::TransitionTo("Shop");
    EXPECT_EQ(TimesLogged("View: Redundant operation"), 1);
}

TEST_F(Screens, TheBackKeyClosesThePopupThenAsksWhetherToQuit) {
    Show("Shop");
    Show("Probe");
    // Showing an open popup again must not stack a second one: a single back press closes it.
    Show("Probe");
    PressBack();
    EXPECT_FALSE(ViewManager::IsViewVisible("Probe"));

    // With no popup left, the back key opens the question. Pressing it again means no, and the
    // quitting needs the dialog's own button.
    PressBack();
    EXPECT_TRUE(ViewManager::IsViewVisible(kDialog));
    PressBack();
    EXPECT_FALSE(ViewManager::IsViewVisible(kDialog));
    EXPECT_FALSE(Device::IsQuitting());

    PressBack();
    Click(kDialog, "Button_Action");
    EXPECT_TRUE(Device::IsQuitting());
}

TEST_F(Screens, TheBackKeyClosesAPopupThatIsOlderThanTheHomeScreen) {
    Show("Probe");
    // The popup was opened first, but it still takes the back key before the screen that came
    // later.
    Show("Shop");
    PressBack();
    EXPECT_FALSE(ViewManager::IsViewVisible("Probe"));
    EXPECT_TRUE(ViewManager::IsViewVisible("Shop"));
}

TEST_F(Screens, TheBackKeyLeavesADialogWhoseActionIsTheOnlyWayOn) {
    // One button with an action and no other way to close: letting the back key dismiss it would
    // skip the action.
    ViewManager::ShowErrorDialog("Reload?", "OK", [] {});
    SettleScreens();
    PressBack();
    EXPECT_TRUE(ViewManager::IsViewVisible(kDialog));
}

TEST_F(Screens, ASecondDialogIsRefusedEvenBeforeTheFirstHasLoaded) {
    ViewManager::ShowErrorDialog("first");
    // No frame runs between the two calls, so the refusal can't depend on the first dialog being
    // visible.
    ViewManager::ShowNotificationDialog("second");
    SettleScreens();
    EXPECT_EQ(ShownText(kDialog, "Text_Message"), "first");
    EXPECT_EQ(TimesLogged("Trying to open a second model dialog with message: second"), 1);
}

TEST_F(Screens, ADialogsActionRunsOnceAndMayOpenTheNext) {
    int paid = 0;
    // Both dialogs use the same screen. The second is opened from the action of the first, while
    // that one is being closed, so the closing must not take the new text with it.
    ViewManager::ShowErrorDialog("first", "OK", [&] { ViewManager::ShowErrorDialog("second", "OK", [&] { ++paid; }); });
    SettleScreens();
    Click(kDialog, "Button_Action");
    SettleScreens();
    EXPECT_EQ(ShownText(kDialog, "Text_Message"), "second");
    EXPECT_TRUE(ViewManager::IsViewVisible(kDialog));
    // A fade left over from closing the first dialog would leave the second one visible in name
    // but partly transparent.
    EXPECT_EQ(ViewManager::GetView<GenericDialogView>()->canvasGroup->alpha, 1);

    // The second click lands before any frame has passed, and the action must still count once.
    Click(kDialog, "Button_Action");
    Click(kDialog, "Button_Action");
    EXPECT_EQ(paid, 1);
}

TEST_F(Screens, APopupClosingWhileTheMotionsAreSettledStillCloses) {
    // Leaving a race or the tutorial brings every running tween to its end a moment later.
    for (const float closedBefore : {0.05f, 0.25f}) {
        ViewManager::ShowTwoButtonDialog("Unlock?", "Unlock", [] {}, "Close");
        SettleScreens();
        Click(kDialog, "Button_Action2");
        // With 0.05 this runs 0.25 seconds after the click, with 0.25 only 0.05, so the tweens are
        // completed once late and once early in the closing.
        RunSeconds(0.3f - closedBefore);
        Tween::CompleteAll();
        SettleScreens();
        EXPECT_FALSE(ViewManager::IsViewVisible(kDialog)) << closedBefore;
        EXPECT_FALSE(ViewManager::IsAnyModalVisible()) << closedBefore;
    }
}

// Follows a queue with one place. "reload" waits behind "first", and "reload again" finds the
// place taken and is refused. When "first" closes, its own action opens "second", which goes ahead
// of the waiting offer; "reload" appears after that and runs once.
TEST_F(Screens, AnOfferThatMustNotBeLostWaitsForEveryDialogBeforeIt) {
    int reloads = 0;
    ViewManager::ShowErrorDialog("first", "OK", [] { ViewManager::ShowErrorDialog("second"); });
    SettleScreens();
    GenericDialogView::OpenOrWait("reload", [&] { ++reloads; }, "OK");
    GenericDialogView::OpenOrWait("reload again", [&] { ++reloads; }, "OK");
    EXPECT_EQ(TimesLogged("Trying to open a second model dialog with message: reload again"), 1);

    Click(kDialog, "Button_Action");
    SettleScreens();
    EXPECT_EQ(ShownText(kDialog, "Text_Message"), "second");
    Click(kDialog, "Button_Action");
    SettleScreens();
    EXPECT_EQ(ShownText(kDialog, "Text_Message"), "reload");
    EXPECT_TRUE(ViewManager::IsViewVisible(kDialog));
    Click(kDialog, "Button_Action");
    SettleScreens();
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(ViewManager::IsViewVisible(kDialog));
}

TEST_F(Screens, AWaitingOfferIsDroppedByTheReloadItWouldHaveOffered) {
    ViewManager::ShowErrorDialog("first");
    SettleScreens();
    GenericDialogView::OpenOrWait("reload", [] {}, "OK");
    // Must come before the click, since closing the dialog is what would bring up the waiting
    // offer.
    GenericDialogView::DropWaiting();
    Click(kDialog, "Button_Action");
    SettleScreens();
    EXPECT_FALSE(ViewManager::IsViewVisible(kDialog));
}

TEST_F(Screens, ATableFollowsItsUpdatesOnlyWhileItsScreenShows) {
    AssetPool::Init();
    // The rows need a pooled prefab before the table draws any; its name is that of ProbeTable
    // with "Item" added.
    AssetPool::ProcessAssetPoolItem(AssetPoolItem::Create("Prefabs/UI/Settings/SettingsButton", "ProbeTableItem"));
    Show("Probe");
    const Ref<SceneObject> rows = ScreenPart("Probe", "Rows");
    EXPECT_EQ(ShownText("Probe", "Status"), L::T("no_results"));

    TableView::NeedsUpdate<ProbeTable>(3);
    // Refreshes without data. Three rows, not six, shows that the old ones are removed before the
    // new ones are added.
    TableView::Updated<ProbeTable>();
    // Meant for another type, so the five must not reach the table.
    TableView::NeedsUpdate<ProbeWidget>(5);
    EXPECT_EQ(rows->ChildCount(), 3);
    EXPECT_EQ(ShownText("Probe", "Status"), "");

    ViewManager::HideAllModal();
    SettleScreens();
    TableView::NeedsUpdate<ProbeTable>(2);
    // Zero rather than three or two: the rows went with the screen, and the update sent afterwards
    // was not followed.
    EXPECT_EQ(rows->ChildCount(), 0);
}

TEST_F(Screens, AFocusedControlGetsItsPlaceBackWhenClicked) {
    Show("Probe");
    const Ref<SceneObject> control = ScreenPart("Probe", "Widget");
    // The order of the siblings is kept to compare with, since focusing moves the control among
    // them.
    const auto siblings = control->Parent()->Children();

    FocusControl::SetFocus(control);
    const auto focused = control->Parent()->Children();
    // The overlay stands directly before the control, so it covers the siblings that come earlier
    // and leaves the control above it.
    EXPECT_EQ(focused.end()[-3]->Name(), "TransparentOverlay");
    EXPECT_EQ(focused.end()[-2], control);

    // A click on a different control must not end the focus.
    UIEvent::Emit(UIEvent::UI_CONTROL_CLICKED, ScreenPart("Probe", "Table")->GetTransform());
    EXPECT_TRUE(FocusControl::IsFocusedRightNow(RectTransform::Of(control.Get())));
    UIEvent::Emit(UIEvent::UI_CONTROL_CLICKED, control->GetTransform());
    // Equality covers both the old order and the removal of the overlay.
    EXPECT_EQ(control->Parent()->Children(), siblings);
}

} // namespace
} // namespace Trevalon
