#pragma once

#include <string>

#include "game/core/ErrorCode.h"
#include "game/shell/ui/ModalView.h"

namespace engine {
class Image;
} // namespace engine

namespace Trevalon {

class Character;
struct UserGameEventAnalytics;

/// Another player's profile. Its show data is a username, which the backend looks up, or a bot's Character.
class UserCardView : public ModalView {
public:
    /// Hidden while the card loads.
    Ref<SceneObject> userCardPanel;
    Ref<Image> Icon_Character;
    Ref<Image> Icon_Pet;
    Ref<Image> Icon_League;

    void OnButton_Message();
    void OnButton_AddFriend();
    void OnButton_Challenge();

private:
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void LookUp(const std::string& username);
    void ShowError(ErrorCode error);
    void UpdateUserCardGUI(const Character& bot);
    void UpdateUserCardGUI(const std::string& userData);
    void ShowProfile(int level, int league, const std::string& pet, const UserGameEventAnalytics& analytics);
    void UpdateRankPanel(const UserGameEventAnalytics& analytics);
    void InviteOnceInLobby();
    /// Unlike `Close`, this announces nothing.
    void Dismiss() { Hide({}); }

    std::string currentUsername;
    std::string currentUserId;
    std::string currentInventory;
    /// A bot, or an account that nobody plays: nothing is sent to it.
    bool isFake = false;
    /// Tells the reply to this show's request from late ones.
    int m_showCount = 0;
};

} // namespace Trevalon
