#pragma once

#include "game/shell/ui/ModalView.h"
#include "game/shell/views/UserSettingsButton.h"

#include <list>

namespace Trevalon {

/// The settings: the player's name, the switches, and the ways to the smaller screens. Four taps on its header turn
/// developer mode on.
class UserSettingsView : public ModalView {
public:
    /// The parent of the rows.
    Ref<RectTransform> buttonsGridLayout;

    void OnButton_Achievements();
    void OnButton_UserProfile();
    void OnButton_Feedback();
    void OnButton_ChangeUserName();
    void OnButton_Facebook();
    void OnButton_Policy();
    void OnButton_HiddenHeader();

private:
    void SubscribeEvents() override;
    void InitGUI() override;
    void OnShow(const Value&) override { UpdateGUI(); }
    void OnHide() override { buttons.clear(); }

    void SubscribeSupportBadge();
    void BuildRows(const Template& settingsButtonPrefab);
    void SetupLanguageButton();
    void UpdateGUI();
    void OnUsernameUpdate();
    void SetNewEventButton(bool isNew, const std::string& id);

    std::list<UserSettingsButton> buttons;
    int hiddenHeaderButtonClickCount = 0;
};

} // namespace Trevalon
