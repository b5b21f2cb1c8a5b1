#pragma once

#include "game/shell/ui/ModalView.h"

namespace engine {
class InputField;
}

namespace Trevalon {

/// The popup that finds players to befriend, by name or among the player's Facebook friends.
class FriendsSearch : public ModalView {
public:
    Ref<InputField> usernameInput;

    void OnButton_SearchFriends();
    void OnButton_Facebook();

private:
    void OnShow(const Value& data) override;
};

} // namespace Trevalon
