/*
 * Drives one settings row built from a Definition and a scene object that it then owns. The
 * constructor finds the child widgets by path, restores the stored state and paints it, without
 * running an action. A click goes through Toggle, which repaints, saves, emits an event and runs
 * the action last.
 */
#include "game/shell/views/UserSettingsButton.h"

#include "engine/app/Preferences.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

namespace {

constexpr Color kSwitchedOff{0.5f, 0.5f, 0.5f, 1};

} // namespace

UserSettingsButton::UserSettingsButton(Definition definition, Ref<SceneObject> object)
    : m_row(std::move(definition)), buttonObject(object) {
    const Ref<SceneObject> background = object->Find("ActionButton/ActionBg");
    actionButton = background->GetComponent<Button>();
    iconBg = background->GetComponent<Image>();
    icon = background->Find("Icon")->GetComponent<Image>();
    label = object->Find("Description")->GetComponent<Label>();

    object->SetName("SettingsButtons_" + m_row.name);
    icon->sprite = UISprites::Get("Icons", "ui_settings_icon_" + Helpers::ToLower(m_row.name));
    actionButton->onClick.Add(Bind(&UserSettingsButton::Toggle));
    LoadPrefs();
    UpdateVisuals();
}

UserSettingsButton::~UserSettingsButton() {
    if (!buttonObject) return;
    // Its successor must not be laid out beside it for the rest of the frame.
    buttonObject->SetActive(false);
    buttonObject->Destroy();
}

void UserSettingsButton::Toggle() {
    // A toggle flips, while a plain row stays enabled, so each click on it runs OnEnableAction.
    isEnabled = !m_row.isToggle || !isEnabled;
    UpdateVisuals();
    // Saved before the action runs, because the row may no longer exist afterwards.
    SavePrefs();

    // A copy, since an action that closes the settings ends this row.
    const Action action = isEnabled ? m_row.OnEnableAction : m_row.OnDisableAction;
    UIEvent::Emit(isEnabled ? UIEvent::CLICK_ENABLE : UIEvent::CLICK_DISABLE);
    if (action) action();
}

void UserSettingsButton::LoadPrefs() {
    // A switch that was never stored reads as 1 and starts on.
    if (m_row.isToggle) isEnabled = Preferences::GetInt(PrefName(), 1) == 1;
}

void UserSettingsButton::SavePrefs() const {
    if (m_row.isToggle) Preferences::SetInt(PrefName(), isEnabled ? 1 : 0);
}

void UserSettingsButton::UpdateVisuals() {
    L::SetText(label, isEnabled ? m_row.labelOnState : m_row.labelOffState);
    if (m_row.isToggle) iconBg->color = icon->color = isEnabled ? Color::White() : kSwitchedOff;
}

} // namespace Trevalon
