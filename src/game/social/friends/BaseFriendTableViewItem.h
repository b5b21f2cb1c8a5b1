#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Prelude.h"

namespace Trevalon {

enum class UserStatus;

/// A pooled row that shows a player. Any redraw may give it another one, so whatever happens later than a tap must
/// take along what it needs.
class BaseFriendTableViewItem : public Component {
public:
    /// Both are optional.
    Ref<Label> usernameText;
    Ref<Label> levelText;
    Ref<Image> inventoryIcon;
    Ref<RectTransform> inventoryContainer;
    std::string userId;

    void SetUsername(const std::string& username);
    void SetLevel(int level);
    /// Takes a hero's id.
    void SetInventory(const std::string& inventory);
    void SetUserId(const std::string& id) { userId = id; }

protected:
    static void ShowStatus(Label& label, UserStatus status);

    /// For a friend or a search result.
    template <class Player>
    void SetPlayer(const Player& player) {
        SetUserId(player.userId);
        SetUsername(player.username);
        SetInventory(player.inventory);
        SetLevel(player.level);
    }
};

} // namespace Trevalon
