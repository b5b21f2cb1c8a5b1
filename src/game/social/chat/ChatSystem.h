#pragma once

#include <cstdint>
#include <map>

#include "game/backend/HTTP.h"
#include "game/core/Prelude.h"
#include "game/social/chat/ChatContact.h"
#include "game/social/chat/ChatMessageModel.h"

namespace engine {
class Sprite;
}

namespace Trevalon {

/// One-to-one chat over the backend: the contacts, the poll for messages, a log of each conversation in memory and one
/// of all messages on the device. It reports through ChatEvent, and scripts know it as "ChatSystem".
class ChatSystem {
public:
    using Message = ChatMessageModel::Ptr;
    using Conversation = std::vector<Message>;
    using Text = const std::string&;

    /// The preference that holds the device log.
    static constexpr auto LOCAL_CHAT_LOG = "LOCAL_CHAT_LOG";
    /// The preference that names the conversation which the chat screen opens with.
    static constexpr auto kLastPartner = "LAST_PARTNER_ID";

    /// Seconds between polls while the chat screen shows, and otherwise. A change counts from the next switch.
    static inline int ACTIVE_PULL_INTERVAL = 2;
    static inline int BACKGROUND_PULL_INTERVAL = 10;
    static inline bool IsInitialized = false;
    static inline bool ContactsHasBeenLoaded = false;
    /// Blocked ones too, in the order of their coming.
    static inline std::vector<ChatContact::Ptr> Contacts;

    /// After the first login.
    static void Init();

    /// Both poll at once.
    static void SetBackgroundMode();
    static void SetActiveMode();
    /// Also asks for the contacts again, for as long as they have not come.
    static void PullMessages();
    /// Takes in a poll's reply, up to its first malformed message.
    static void FromJsonCollection(Text payload);
    static void SendChatMessage(const ChatMessageModel& model, ReplyCallback OnComplete, ErrorCallback OnError);

    static bool IsMessageInLocalCache(Text userId, Text messageId);
    /// Null when the conversation holds no message of that id.
    static Message FindInLocalCache(Text userId, Text messageId);
    static void AddToLocalLogCache(const Message& model, bool saveToDevice);
    /// Oldest first; null when there is no such conversation.
    static std::shared_ptr<Conversation> LoadFromLocalCache(Text userId);
    static Message FirstUnreadMessageByUser(Text userID);
    static void SaveToDevice(const ChatMessageModel& model);
    static void LoadLogFromDevice();

    /// The pending notification is the newest message since the chat screen last opened.
    static void RegisterFirstUnreadNotification(const Message& model);
    static void ClearFirstUnreadNotification() { firstUnreadMessage = nullptr; }
    static Message GetFirstUnreadNotification() { return firstUnreadMessage; }
    static bool HasUnreadMessages() { return firstUnreadMessage != nullptr; }

    static void LoadContacts();
    /// Looks the sender up first. `onKnown` runs once they are a contact, and not at all when the lookup fails.
    static void AddContactFromMessage(const Message& model, std::function<void()> onKnown = {});
    /// These four change the list whatever the backend answers. Adding leaves a blocked contact blocked.
    static void AddContact(const ChatContact::Ptr& contact);
    static void RemoveContact(std::string id);
    static void BlockContact(std::string id);
    /// Null unless the contact was blocked.
    static ChatContact::Ptr UnblockContact(Text id);

    /// In any state; null for a stranger.
    static ChatContact::Ptr FindContact(Text id);
    /// Listed and not blocked.
    static bool IsUserAContact(Text id);
    static bool IsContactBlocked(Text id);
    static std::string GetContactUsername(Text id);
    static const Sprite* GetContactAvatar(Text id);

private:
    friend struct ChatSystemReflection;

    static void PollEvery(int seconds);
    static void OnContacts(Text payload);

    static inline Message firstUnreadMessage;
    static inline std::map<std::string, const Sprite*> avatarCache;
    static inline std::int64_t s_contactsAskedInFrame = -1;
};

} // namespace Trevalon
