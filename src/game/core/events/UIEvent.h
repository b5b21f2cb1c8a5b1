/*
 * Names the events of screens, gear, the cache, buttons and small effects, and gives them one
 * common payload. The sender often says which object is meant, while `viewName` and
 * `additionalData` hold whatever the chosen event needs. Their meaning therefore depends on the
 * event name, and members that an event does not use keep their defaults.
 */
#pragma once

#include "game/core/ErrorCode.h"
#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// Screens and controls.
struct UIEvent : Payload<UIEvent> {
    // Like the other constants here, this is a pointer to characters, so == between two of them
    // compares addresses and not texts.
    static constexpr auto VIEW_HIDING = "VIEW_HIDING"; ///< viewName
    static constexpr auto VIEW_SHOWING = "VIEW_SHOWING"; ///< viewName
    static constexpr auto BACK_BUTTON = "BACK_BUTTON";
    static constexpr auto UI_CONTROL_CLICKED = "UI_CONTROL_CLICKED"; ///< sender: the control's rectangle
    static constexpr auto ACHIEVEMENT_CLAIMED = "ACHIEVEMENT_CLAIMED";
    static constexpr auto USERNAME_UPDATED = "USERNAME_UPDATED";
    static constexpr auto REQUESTS_UPDATED = "REQUESTS_UPDATED";
    static constexpr auto REQUESTS_NEEDS_UPDATE = "REQUESTS_NEEDS_UPDATE";
    static constexpr auto SHOW_CHARACTER_INFO = "SHOW_CHARACTER_INFO";
    static constexpr auto HIDE_CHARACTER_INFO = "HIDE_CHARACTER_INFO";
    static constexpr auto SHOW_CHARACTER_PREVIEW = "SHOW_CHARACTER_PREVIEW";
    static constexpr auto HIDE_CHARACTER_PREVIEW = "HIDE_CHARACTER_PREVIEW";

    static constexpr auto GEAR_SLOT_SELECTED = "GEAR_SLOT_SELECTED";
    static constexpr auto GEAR_EMPTY_SLOT_CLICKED = "GEAR_EMPTY_SLOT_CLICKED";
    static constexpr auto GEAR_ITEM_EQUIPED = "GEAR_ITEM_EQUIPED"; ///< sender: the item
    static constexpr auto GEAR_ITEM_UNEQUIPED = "GEAR_ITEM_UNEQUIPED"; ///< sender: the item
    static constexpr auto GEAR_ITEM_SOLD = "GEAR_ITEM_SOLD"; ///< sender: the item
    static constexpr auto GEAR_ITEM_UNLOCKED = "GEAR_ITEM_UNLOCKED"; ///< sender: the item
    static constexpr auto GEAR_ITEM_ADDED = "GEAR_ITEM_ADDED"; ///< sender: the item
    // The text differs from the constant's name. Whatever matches this event by its text has to
    // use "GEAR_SLOT_UNLOCKED".
    static constexpr auto GEAR_SLOT_REFRESH_LOCK_STATE = "GEAR_SLOT_UNLOCKED"; ///< sender: the hero's id
    static constexpr auto GEAR_INVENTORY_CHANGED = "GEAR_INVENTORY_CHANGED";

    static constexpr auto CACHE_WRITING = "CACHE_WRITING";
    static constexpr auto CACHE_READ = "CACHE_READ";
    static constexpr auto CACHE_CHECK_KEY = "CACHE_CHECK_KEY";
    static constexpr auto CACHE_CLEAR_KEY = "CACHE_CLEAR_KEY";
    static constexpr auto CACHE_FLUSH = "CACHE_FLUSH";

    /// What a button announces when it is pressed, for the sound tables.
    static constexpr auto CLICK = "CLICK";
    static constexpr auto CLICK_CLAIM = "CLICK_CLAIM";
    static constexpr auto CLICK_SELECT = "CLICK_SELECT";
    static constexpr auto CLICK_ENABLE = "CLICK_ENABLE";
    static constexpr auto CLICK_DISABLE = "CLICK_DISABLE";
    // A real text and not a null pointer, so a test for null does not recognise it.
    static constexpr auto NONE = "NONE";

    // Since `viewName` holds the list's class, two lists of the same class cannot be told apart by
    // it.
    static constexpr auto TABLEVIEW_NEED_UPDATE = "TABLEVIEW_NEED_UPDATE"; ///< viewName: the list's class; additionalData
    static constexpr auto TABLEVIEW_UPDATED = "TABLEVIEW_UPDATED"; ///< viewName: the list's class
    static constexpr auto GEAR_PACK_REWARD = "GEAR_PACK_REWARD"; ///< additionalData: the drop
    static constexpr auto USER_PROGRESS_UP = "USER_PROGRESS_UP"; ///< viewName: the popup
    static constexpr auto USER_PROGRESS_SETTING = "USER_PROGRESS_SETTING"; ///< viewName: the popup
    static constexpr auto LOBBY_NO_CARDS = "LOBBY_NO_CARDS";
    static constexpr auto LOBBY_CARD_DRAW = "LOBBY_CARD_DRAW";
    static constexpr auto CARD_FLIP = "CARD_FLIP";
    static constexpr auto LOGO_SCREEN_HIDE = "LOGO_SCREEN_HIDE";
    static constexpr auto SPARKLE_TAP = "SPARKLE_TAP";
    static constexpr auto SMOKE_PUFF = "SMOKE_PUFF";
    static constexpr auto SPARK_PUFF = "SPARK_PUFF";
    static constexpr auto DISCOUNT_ANIMATE_TICK = "DISCOUNT_ANIMATE_TICK";
    static constexpr auto DISCOUNT_ANIMATE_COMPLETE = "DISCOUNT_ANIMATE_COMPLETE";
    static constexpr auto CHARACTER_HOME_VO_LINE = "CHARACTER_HOME_VO_LINE"; ///< additionalData: the hero's id

    // The qualifier matters: NONE alone would name the text constant above, which is not an
    // ErrorCode.
    ErrorCode errorCode = ErrorCode::NONE;
    // Holds a view, a list's class or a popup, depending on the event.
    std::string viewName;
    // Its content has no fixed type: a drop for GEAR_PACK_REWARD, a hero's id for
    // CHARACTER_HOME_VO_LINE. Check the event name before reading it.
    Value additionalData;
};

} // namespace Trevalon
