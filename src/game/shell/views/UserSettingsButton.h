#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/timing/TimerTask.h"

namespace Trevalon {

/// One row of the settings: a switch whose state is stored, or a plain action.
class UserSettingsButton : public Object {
public:
    struct Definition {
        /// Part of the names of its preference, its object and its icon.
        std::string name;
        bool isToggle = false;
        std::string labelOnState;
        std::string labelOffState;
        /// All that a plain row needs.
        Action OnEnableAction;
        Action OnDisableAction;
    };

    /// Takes over a copy of the row template, and destroys it in the end.
    UserSettingsButton(Definition definition, Ref<SceneObject> object);
    ~UserSettingsButton() override;

    void Toggle();

private:
    std::string PrefName() const { return "Settings_" + m_row.name; }
    void LoadPrefs();
    void SavePrefs() const;
    void UpdateVisuals();

    Definition m_row;
    bool isEnabled = true;
    Ref<SceneObject> buttonObject;
    Ref<Button> actionButton;
    Ref<Label> label;
    Ref<Image> iconBg;
    Ref<Image> icon;
};

} // namespace Trevalon
