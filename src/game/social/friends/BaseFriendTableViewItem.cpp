/*
 * Fills the parts that rows for players have in common: name, level, hero icon and status. Derived
 * rows pass their data to SetPlayer, which goes through the setters here, and call ShowStatus with
 * a label of their own.
 */
#include "game/social/friends/BaseFriendTableViewItem.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/UserStatusService.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

REFLECT(BaseFriendTableViewItem, Component)
    .Field("usernameText", &BaseFriendTableViewItem::usernameText)
    .Field("levelText", &BaseFriendTableViewItem::levelText)
    .Field("inventoryIcon", &BaseFriendTableViewItem::inventoryIcon)
    .Field("inventoryContainer", &BaseFriendTableViewItem::inventoryContainer);

void BaseFriendTableViewItem::SetUsername(const std::string& username) {
    if (usernameText) usernameText->SetText(username);
}

void BaseFriendTableViewItem::SetLevel(int level) {
    if (levelText) levelText->SetText(std::to_string(level));
}

// The id becomes part of the sprite's name: mage asks for icon_character_mage. Unlike the two
// labels, inventoryIcon is not checked and must be set.
void BaseFriendTableViewItem::SetInventory(const std::string& inventory) {
    inventoryIcon->sprite = UISprites::Get("Character", "icon_character_" + inventory);
}

void BaseFriendTableViewItem::ShowStatus(Label& label, UserStatus status) {
    label.SetText(UserStatusService::StatusString(status));
    label.color = UserStatusService::StatusColor(status);
}

} // namespace Trevalon
