/*
 * Runs the UI widgets on a simulated screen, from canvas scaling and layout to pointer, wheel and
 * keyboard input. Tests describe a screen in Lua, let a frame pass so that layout settles, then
 * look objects up by name and check their screen rectangles, state or callbacks. Positions are in
 * window pixels with y upwards, and most expected numbers follow from a 1280 x 720 window, where
 * one canvas unit is one pixel.
 */
#include "support/engine/UiTest.h"

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiInput.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 1280 x 720 window, where nodes without an anchor of their own are placed.
constexpr Vec2 kMiddle{640, 360};

Ref<SceneObject> SpawnScreen(const std::string& children) {
    // The children are pasted in as Lua source behind "view = false,", so a caller can pass fields
    // of the screen itself, such as order or active, as well as nodes. The button helper sets
    // blocks so that the pointer hits it.
    const auto root = Spawn(R"(local ui = require "kit.ui"
        local function button(name, p) p.blocks = true; p[1] = Button {}; return ui.node(name)(p) end
        return ui.screen "Test" { view = false, )" +
                            children + "}");
    RunFrames(1);
    return root;
}

template <class T>
Ref<T> Named(std::string_view name) {
    // Inactive objects are found too, but the result is dereferenced unchecked, so the name must
    // exist.
    return Scene::Find(name, Search::IncludeInactive)->GetComponent<T>();
}

void ExpectOnScreen(std::string_view name, const Rect& expected) {
    const Rect rect = Named<RectTransform>(name)->ScreenRect();
    EXPECT_LT(glm::distance(rect.Min(), expected.Min()) + glm::distance(rect.Max(), expected.Max()), 0.05f)
        << name << " is at " << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& control : UiInput::ReachableControls()) names.push_back(control.object->Name());
    return names;
}

struct ClickCounter : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

TEST(Canvas, GrowsAlongTheAxisWithRoomToSpare) {
    SpawnScreen(
        R"(ui.node "Corner" { right = 20, top = 10, size = { 100, 50 } }, ui.node "Bar" { fill = { 40, 0 }, y = 0 })");
    // The scale is the smaller of width / 1280 and height / 720. For 1024 x 768 that is min(0.8,
    // 1.07) = 0.8, which leaves the canvas 960 units high instead of 720.
    const struct {
        Vec2 window;
        float scale;
    } cases[] = {{{1280, 720}, 1}, {{1024, 768}, 0.8f}, {{2520, 1080}, 1.5f}};
    for (const auto& [window, scale] : cases) {
        Window::SetSize(window.x, window.y);
        RunFrames(1);
        // The 120 is the right margin of 20 plus the width of 100, and the 60 is the top margin of
        // 10 plus the height of 50.
        ExpectOnScreen("Corner", {window.x - 120 * scale, window.y - 60 * scale, 100 * scale, 50 * scale});
        ExpectOnScreen("Bar", {40 * scale, 0, window.x - 80 * scale, window.y});
    }
}

TEST(Canvas, SharesItsSpaceWithTheWorld) {
    SpawnScreen(R"(ui.node "Spot" { x = 320, y = -180, size = 10 })");
    Spawn(R"(return object "Eye" { position = { 500, 20 }, Camera { orthographicSize = 4 } })");
    RunFrames(1);
    const auto spot = Named<RectTransform>("Spot");
    EXPECT_LT(glm::distance(Camera::WorldToScreen(spot->Position()), Vec2(960, 180)), 0.1f);

    // An orthographic size of 4 shows 8 world units over 720 pixels, or 90 pixels a unit. Two
    // units above the eye at y = 20 are therefore 180 canvas units above the middle.
    spot->SetPosition({500, 22, 0});
    EXPECT_LT(glm::distance(spot->AnchoredPosition(), Vec2(0, 180)), 0.1f);
}

TEST(RectTransform, CopiesAndNewParentsKeepTheAnchoring) {
    SpawnScreen(R"(ui.node "Small" { size = 200, ui.node "Child" { right = 10, top = 10, size = 20 } },
                   ui.node "Large" { size = 400 })");
    const auto copy = Scene::Instantiate(Scene::Find("Child"));
    copy->SetName("Copy");
    copy->SetParent(Scene::Find("Large"), Keep::LocalPlacement);
    // Large spans 440 to 840 across and 160 to 560 up. The copy keeps its margins of 10 to the new
    // parent's top right corner: 840 - 10 - 20 = 810 and 560 - 10 - 20 = 530.
    ExpectOnScreen("Copy", {810, 530, 20, 20});

    Scene::Find("Child")->SetParent(Scene::Find("Large"), Keep::WorldPlacement);
    // Keeping the world placement leaves it where Small had put it, 30 in from that node's corner
    // at 740, 460.
    ExpectOnScreen("Child", {710, 430, 20, 20});
}

TEST(Layout, RowsShareSpareRoomAndSkipInactiveChildren) {
    SpawnScreen(R"(ui.row { left = 0, bottom = 0, size = { 500, 100 }, pad = 10, spacing = 20,
        ui.node "A" { size = { 60, 40 } }, ui.node { size = 99, active = false },
        ui.node "B" { grow = 1 }, ui.node "C" { grow = 3, h = 20 }, ui.node "Free" { right = 0, top = 0, size = 8 } })");
    // Padding leaves 480 across. A takes 60 and two gaps take 40, so 380 is shared 1 to 3 as 95
    // and 285. The inactive node gets neither room nor a gap, and Free, which has its own anchors,
    // stays out of the row.
    ExpectOnScreen("A", {10, 30, 60, 40});
    ExpectOnScreen("B", {90, 10, 95, 80});
    ExpectOnScreen("C", {205, 40, 285, 20});
    ExpectOnScreen("Free", {492, 92, 8, 8});
}

TEST(Layout, AColumnGrowsWithItsTextWithinOneFrame) {
    SpawnScreen(
        R"(ui.column "Column" { w = 200, top = 0, spacing = 0, ui.row { ui.label "Words" { grow = 1, font = 20 } } })");
    Named<Label>("Words")->SetText("mmmmmmmm mmmmmmmm mmmmmmmm");
    RunFrames(1);
    // The column hangs from the top edge, so growing moves its bottom down. The new text has to
    // pass through label, row and column in the single frame run above.
    ExpectOnScreen("Column", {540, 720 - 69, 200, 69});
}

TEST(Layout, UnsizedLinesPassTheSpareRoomOnToWhatCanUseIt) {
    SpawnScreen(R"(ui.column { size = { 400, 300 }, left = 0, bottom = 0, spacing = 0,
        ui.node { h = 50 },
        ui.row { spacing = 0, ui.node { w = 100 }, ui.column { spacing = 0, ui.scroll "List" {}, ui.node { h = 40 } } } })");
    // Neither the row nor the inner column has a size, yet the list gets all that is left: 300 -
    // 50 - 40 = 210 high and 400 - 100 = 300 wide.
    ExpectOnScreen("List", {100, 40, 300, 210});
}

TEST(Layout, AGridOverlapsOnRequestAndFreezesWhenDisabled) {
    SpawnScreen(R"(ui.grid "Grid" { left = 0, top = 0, cell = { 100, 50 }, spacing = { -20, 10 }, columns = 2,
        ui.node "A" {}, ui.node "B" {}, ui.node "C" {} })");
    // Two cells of 100 that overlap by 20 make 180 across, and two rows of 50 with a gap of 10
    // make 110 down.
    ExpectOnScreen("Grid", {0, 610, 180, 110});
    ExpectOnScreen("B", {80, 670, 100, 50});

    Named<GridLayout>("Grid")->SetEnabled(false);
    Scene::Find("A")->SetActive(false);
    RunFrames(1);
    // With the layout still running, C would move up into the place that A gave up.
    ExpectOnScreen("C", {0, 610, 100, 50});
}

TEST(UiInput, AClickReachesEveryHandlerOfTheNearestObjectThatHasOne) {
    const auto root = SpawnScreen(R"(ui.node { blocks = true }, button("Go", { size = 100 }))");
    const auto screen = root->AddComponent<ClickCounter>();
    const auto beside = Scene::Find("Go")->AddComponent<ClickCounter>();
    int presses = 0;
    Named<Button>("Go")->onClick.Add([&] { ++presses; });

    TapAt(kMiddle);
    // The button and the counter sit on the same object and both hear the click, which then goes
    // no further up to the screen.
    EXPECT_EQ(std::tuple(presses, beside->clicks, screen->clicks), std::tuple(1, 1, 0));
    // This point hits the blocking node, which has no click handler, so the click climbs to the
    // screen's root.
    TapAt({10, 10});
    EXPECT_EQ(screen->clicks, 1);

    PressAt(kMiddle);
    ReleaseAt({10, 10});
    EXPECT_EQ(std::tuple(presses, screen->clicks), std::tuple(1, 1)) << "sliding off a button cancels its click";

    // Handlers run in the order they were added, so the press is counted before this one destroys
    // the screen, button included, in the middle of its own click.
    Named<Button>("Go")->onClick.Add([&] { root->DestroyImmediate(); });
    TapAt(kMiddle);
    EXPECT_EQ(presses, 2);
}

TEST(UiInput, WhatCannotBeReachedDoesNotClick) {
    const auto root = SpawnScreen(R"(ui.node "Holder" { size = 300, clip = true, button("Go", { size = 100 }) })");
    const auto group = root->GetComponent<CanvasGroup>();
    const auto button = Named<Button>("Go");
    const auto cover = SpawnScreen("order = 5, active = false, ui.node { blocks = true }");
    int presses = 0;
    button->onClick.Add([&] { ++presses; });

    // Each entry puts its obstacle in place when given true and takes it away when given false, so
    // the next entry starts from a button that works.
    const std::pair<const char*, std::function<void(bool)>> obstacles[] = {
        {"own switch", [&](bool on) { button->interactable = !on; }},
        {"group", [&](bool on) { group->interactable = !on; }},
        {"see-through group", [&](bool on) { group->blocksRaycasts = !on; }},
        {"all input", [&](bool on) { UiInput::SetEnabled(!on); }},
        {"popup", [&](bool on) { cover->SetActive(on); }},
        {"mask", [&](bool on) { Named<RectTransform>("Holder")->SetSizeDelta(Vec2(on ? -1 : 300)); }},
        {"no size", [&](bool on) { button->GetTransform()->SetLocalScale(Vec3(on ? 0 : 1)); }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        presses = 0;
        obstruct(true);
        TapAt(kMiddle);
        EXPECT_THAT(Reachable(), IsEmpty()) << name;
        obstruct(false);
        TapAt(kMiddle);
        EXPECT_THAT(Reachable(), ElementsAre("Go")) << name;
        // Both taps count into the same variable, so exactly 1 also proves that the obstructed tap
        // did nothing.
        EXPECT_EQ(presses, 1) << name;
    }
}

TEST(Controls, TogglesAndSlidersFollowThePointer) {
    SpawnScreen(R"(ui.toggle { y = 200 }, ui.slider { w = 442 })");
    Tap(Scene::Find("Toggle"));
    EXPECT_TRUE(Named<Toggle>("Toggle")->IsOn());
    // Unlike Named, a plain Find passes over inactive objects, so this holds once the toggle has
    // hidden its "Off" part.
    EXPECT_FALSE(Scene::Find("Off"));

    PressAt({540, 360});
    // The slider spans 419 to 861, but the value runs over 400 pixels from 440 to 840, with 21
    // kept free at each end: (540 - 440) / 400 = 0.25.
    EXPECT_NEAR(Named<Slider>("Slider")->GetValue(), 0.25f, 0.01f);
    // The pointer is now past the end and well below the slider. The drag still belongs to it, and
    // the value stops at 1.
    MoveTo({1200, 100});
    EXPECT_EQ(Named<Slider>("Slider")->GetValue(), 1);
}

class ScrollViewTest : public testing::Test {
protected:
    void SetUp() override {
        SpawnScreen(
            R"(ui.scroll { size = 200, pad = 0, spacing = 0, button("First", { h = 500 }), button("Last", { h = 500 }) })");
        view = Named<ScrollView>("Scroll");
    }
    // Grows as the content moves up. Content of 1000 in a view of 200 gives a range of 0 to 800.
    float Scrolled() const { return view->content->AnchoredPosition().y; }

    Ref<ScrollView> view;
};

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingAndThenCoasts) {
    int presses = 0;
    Named<Button>("First")->onClick.Add([&] { ++presses; });
    PressAt(kMiddle);
    for (float up : {15, 30, 45, 60}) MoveTo(kMiddle + Vec2(0, up));
    EXPECT_NEAR(Scrolled(), 60, 0.1f);
    ReleaseAt(kMiddle + Vec2(0, 60));
    RunSeconds(3);
    // Beyond the 60 that were dragged, the rest of the way comes from the speed kept at release.
    EXPECT_GT(Scrolled(), 150);
    EXPECT_EQ(presses, 0);
}

TEST_F(ScrollViewTest, StaysWithinItsContent) {
    PressAt(kMiddle);
    MoveTo(kMiddle - Vec2(0, 300));
    // Pulling down at the top drags the content past its end, but by less than the pointer's 300,
    // and it springs back once released.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    ReleaseAt(kMiddle - Vec2(0, 300));
    RunSeconds(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    TurnWheel(kMiddle, -50);
    EXPECT_NEAR(Scrolled(), 800, 0.1f);
    // First has been scrolled out of the view, and what the view clips away cannot be reached.
    EXPECT_THAT(Reachable(), ElementsAre("Last"));
    view->SetVerticalPosition(0.75f);
    // A vertical position of 1 is the top and 0 the bottom, so 0.75 means (1 - 0.75) * 800 = 200.
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
}

TEST(InputField, EditsByCharacterAndTellsEnterFromLosingTheFocus) {
    SpawnScreen(R"(ui.input { w = 400, limit = 5 })");
    const auto field = Named<InputField>("Input");
    std::vector<std::pair<std::string, bool>> ends;
    field->onEndEdit.Add([&](const std::string& text) { ends.emplace_back(text, UiInput::IsChangingSelection()); });

    TypeText("unfocused");
    Tap(field->GetObject());
    TypeText("Зд<b>равей");
    // The limit counts characters, not bytes, as each Cyrillic letter takes two bytes in UTF-8.
    // The tag stays as plain text.
    EXPECT_EQ(field->Text(), "Зд<b>");
    // The caret goes behind the second character. Backspace takes "д" and Delete takes "<", which
    // leaves "Зb>" with the caret after the first letter, where "é" then goes in.
    for (const char* key : {"Home", "Right", "Right", "Backspace", "Delete"}) PressKey(key);
    TypeText("é");
    PressKey("Return");
    TapAt({10, 10});
    TypeText("x");

    // Return ends the edit without a change of selection, while the tap elsewhere ends it through
    // one. That flag is how a listener tells them apart. The "x" typed afterwards reaches nothing.
    EXPECT_THAT(ends, ElementsAre(std::pair("Зéb>", false), std::pair("Зéb>", true)));
    EXPECT_EQ(field->Text(), "Зéb>");
}

TEST(InputField, KeepsTheCaretInView) {
    SpawnScreen(R"(ui.input { w = 200 })");
    const auto field = Named<InputField>("Input");
    const Rect window = Named<RectTransform>("TextArea")->ScreenRect();
    field->Focus();
    TypeText(std::string(60, 'w'));
    // The caret's rectangle is relative to the centre of its label, and the label itself shifts as
    // the text scrolls, so both are added to get a screen position.
    const auto caretX = [&](int character) {
        return field->label->GetRectTransform()->ScreenRect().Center().x +
               field->label->CaretRect(character).Center().x;
    };
    EXPECT_NEAR(caretX(60), window.Max().x, 3);
    PressKey("Home");
    EXPECT_NEAR(caretX(0), window.x, 3);
}

} // namespace
} // namespace engine
