#pragma once

#include "game/core/events/GameEvent.h"
#include "game/social/chat/ChatContact.h"
#include "game/social/chat/ChatMessageModel.h"

namespace Trevalon {

/// Messages, contacts and the chat screen's choice of partner.
struct ChatEvent : Payload<ChatEvent> {
    static constexpr auto MESSAGE_RECEIVED = "MESSAGE_RECEIVED"; ///< model, which is not in the log yet
    static constexpr auto NEW_MESSAGE = "NEW_MESSAGE";           ///< The chat screen has shown that one came.
    static constexpr auto SEND_MESSAGE = "SEND_MESSAGE";
    static constexpr auto FRIEND_REQUEST = "FRIEND_REQUEST";
    static constexpr auto SET_PARTNER = "SET_PARTNER";         ///< contact
    static constexpr auto PARTNER_CHANGE = "PARTNER_CHANGE";   ///< userID
    static constexpr auto BLOCK_CONTACT = "BLOCK_CONTACT";     ///< userID
    static constexpr auto UNBLOCK_CONTACT = "UNBLOCK_CONTACT"; ///< contact
    static constexpr auto REMOVE_CONTACT = "REMOVE_CONTACT";   ///< userID
    static constexpr auto ADD_CONTACT = "ADD_CONTACT";         ///< contact
    static constexpr auto CONTACTS_LOADING_COMPLETED = "CONTACTS_LOADED";
    static constexpr auto UNREAD_MESSAGE_NOTIFICATION = "UNREAD_MESSAGE_NOTIFICATION"; ///< model
    static constexpr auto CLEAR_MESSAGE_NOTIFICATIONS = "CLEAR_MESSAGE_NOTIFICATIONS"; ///< userID: the partner, if any

    ChatMessageModel::Ptr model;
    ChatContact::Ptr contact;
    std::string userID;
};

} // namespace Trevalon
