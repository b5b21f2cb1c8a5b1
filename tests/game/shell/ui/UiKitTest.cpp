/*
 * Checks the widgets built by the Lua kit: popup layout and reach, the naming of wrong options,
 * button clicks and labels that follow the language. Screens come from templates or inline Lua,
 * and frames are run so that layout, input and motion can take effect before anything is read.
 */
#include <gmock/gmock.h>

#include "engine/render/Rendering.h"
#include "engine/render/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/UI_Button.h"
#include "support/engine/EngineTest.h"
#include "support/engine/UiTest.h"

namespace Trevalon {
namespace {

using namespace support;

TEST(UiKit, APopupStaysOnScreenAndCoversWhatIsBehindIt) {
    // Loaded before the popup, so it supplies the controls that must be out of reach.
    Template::Load("ui/Home").Instantiate();
    const auto popup = Template::Load("ui/Widgets").Instantiate();
    // A 4:3, a 16:9 and a wider 7:3 window, as a dialog that fits one may stick out of another.
    for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        Window::SetSize(size.x, size.y);
        RunFrames(1);
        for (const char* name : {"Dialog", "Ribbon", "Button_Close"}) {
            const Rect rect = RectTransform::Of(popup->FindDescendant(name))->ScreenRect();
            EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.Max().x <= size.x && rect.Max().y <= size.y) << name;
        }
        std::vector<std::string> names;
        for (const auto& control : UiInput::ReachableControls()) {
            // One reachable control outside the popup would mean that a click can pass through to
            // the home screen.
            EXPECT_TRUE(control.object->IsChildOf(popup)) << control.object->Path();
            names.push_back(control.object->Name());
        }
        EXPECT_THAT(names, testing::IsSupersetOf({"Button_Close", "Button_Race", "Button_Invite12", "Name", "Music"}));
        EXPECT_GT(Rendering::Measure().triangles, 0);
    }
}

TEST(UiKit, AMisspeltOptionIsNamed) {
    EXPECT_THAT([] { Spawn(R"(return require("kit.ui").label "Text_Hint" { colour = "#ffffff" })"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(R"("Text_Hint" has no option "colour")")));
}

TEST(UiButton, AnnouncesClicksWhileInteractableAndNeverDriftsInScale) {
    const auto screen = Spawn(R"(local ui = require "kit.ui"
        return ui.screen "Test" { view = false, ui.button { scale = 2, event = "CLICK_CLAIM" } })");
    RunFrames(1);
    const auto button = screen->GetComponentInChildren<UI_Button>();
    int announced = 0;
    GameEvent::On<UIEvent>("Test", UIEvent::CLICK_CLAIM, [&] { ++announced; });

    Tap(button->GetObject());
    RunFrames(2);
    // Switches the button off in the middle of the second click. The count stays at 1, so the
    // announcement depends on what is interactable after the onClick handlers have run.
    button->onClick.Add([&] { button->interactable = false; });
    Tap(button->GetObject());
    RunFrames(2);
    EXPECT_EQ(announced, 1);
    // The second tap came two frames after the first, with the scale still in motion. A button
    // that took its current scale as its resting one would settle below 2.
    EXPECT_LT(button->GetTransform()->LocalScale().x, 2);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(button->GetTransform()->LocalScale().x, 2);
}

TEST(LocalizedLabel, FollowsTheLanguageUntilCodeWritesItsOwnText) {
    L::Init();
    L::AddTerm(LanguageId::English, "kit_word", "Go");
    const auto label = Spawn(R"(return require("kit.ui").label { term = "kit_word" })")->GetComponent<Label>();
    // Changing the term alone is not enough; the event tells labels to read it again.
    const auto translateAs = [](const char* text) {
        L::AddTerm(LanguageId::English, "kit_word", text);
        ClientEvent::Emit(ClientEvent::LANGUAGE_CHANGE);
    };
    EXPECT_EQ(label->Text(), "Go");
    translateAs("Давай");
    EXPECT_EQ(label->Text(), "Давай");
    // Text set by code cuts the tie to the term, so the next change of language must leave "42"
    // alone.
    label->SetText("42");
    translateAs("Go");
    EXPECT_EQ(label->Text(), "42");
}

} // namespace
} // namespace Trevalon
