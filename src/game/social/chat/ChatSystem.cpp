/*
 * Runs a repeating poll whose replies pass through `FromJsonCollection`: a new message is
 * announced, logged in memory and on the device, and becomes the pending notification, while an
 * unknown sender is looked up and added as a contact. Contacts come by a separate request, which
 * the poll repeats until one reply has been read to its end. The state is static, and the chat
 * screen and the toast timer work on the same message objects as the logs, so a flag set by one is
 * seen by the others. `Init` comes first, since it starts the timer and fills the logs from the
 * device.
 */
#include "game/social/chat/ChatSystem.h"

#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/Cache.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UISprites.h"
#include "game/social/ReplyFields.h"
#include "game/social/chat/ChatEvent.h"
#include "game/social/chat/ChatView.h"

namespace Trevalon {
namespace {

using Json = JsonText::Json;

constexpr auto kPollTimer = "chat_message_pull";

// Keyed by the other person, whichever side wrote: partner "42" gives "chat_log_42", which holds
// both what 42 sent and what was sent to 42.
std::string LogKey(const std::string& partner) { return "chat_log_" + partner; }

Json ReadDeviceLog() {
    Json log = JsonText::Read(Preferences::GetString(ChatSystem::LOCAL_CHAT_LOG, "{}"));
    // Covers a device without a log as well: the default "{}" is an object, so it becomes an empty
    // array too.
    if (!log.is_array()) log = Json::array();
    return log;
}

// The keys here must match those in `FromDeviceForm`, or a field is lost at the next start. An
// empty id is written as null.
Json ToDeviceForm(const ChatMessageModel& model) {
    return {{"fromName", model.fromName},
            {"from", model.from},
            {"to", model.to},
            {"message", model.message},
            {"id", model.id.empty() ? Json() : Json(model.id)},
            {"read", model.read},
            {"userWasNotified", model.userWasNotified}};
}

ChatMessageModel::Ptr FromDeviceForm(const Json& data) {
    const auto text = [&](const char* key) { return JsonText::Member(data, key); };
    return std::make_shared<ChatMessageModel>(text("fromName"), text("from"), text("to"), text("message"), text("id"),
                                              ReplyFields::IsTrue(data, "read"), ReplyFields::IsTrue(data, "userWasNotified"));
}

/// Null when anything is missing.
ChatContact::Ptr ReadContact(const Json& data) {
    if (!ReplyFields::HasAll(data, {"userId", "username", "state", "avatar"})) return nullptr;
    const auto text = [&](const char* key) { return JsonText::Member(data, key); };
    return std::make_shared<ChatContact>(text("userId"), text("state"), text("username"), text("avatar"));
}

} // namespace

REFLECT(ChatContact)
    .Field("userId", &ChatContact::userId)
    .Field("state", &ChatContact::state)
    .Field("username", &ChatContact::username)
    .Field("avatar", &ChatContact::avatar);

REFLECT(ChatSystem)
    .StaticField("ACTIVE_PULL_INTERVAL", &ChatSystem::ACTIVE_PULL_INTERVAL)
    .StaticField("BACKGROUND_PULL_INTERVAL", &ChatSystem::BACKGROUND_PULL_INTERVAL)
    .StaticField("IsInitialized", &ChatSystem::IsInitialized)
    .StaticField("ContactsHasBeenLoaded", &ChatSystem::ContactsHasBeenLoaded)
    .StaticField("Contacts", &ChatSystem::Contacts)
    .ReadOnly();

void ChatSystem::Init() {
    // The flag is set in the same step as it is tested, so a second call does nothing and the logs
    // are loaded once.
    if (std::exchange(IsInitialized, true)) return;
    LoadContacts();
    // This polls straight away, in the frame in which `LoadContacts` has just asked. The frame
    // number noted there keeps `PullMessages` from sending the same request twice.
    SetBackgroundMode();
    LuaMap::RegisterType<ChatSystem>();
    LoadLogFromDevice();
    ChatView::EnableNotificatons();
}

void ChatSystem::SetBackgroundMode() { PollEvery(BACKGROUND_PULL_INTERVAL); }

void ChatSystem::SetActiveMode() { PollEvery(ACTIVE_PULL_INTERVAL); }

void ChatSystem::PollEvery(int seconds) {
    // Both modes use the same tag with `Unique`, so that a switch changes the pace instead of
    // adding a second poll beside the first.
    Timer::Create(seconds)->Tag(kPollTimer)->Unique()->OnStep(PullMessages)->Start();
    PullMessages();
}

void ChatSystem::PullMessages() {
    // The timer keeps running while offline, so polling resumes by itself at the first step after
    // the connection is back.
    if (!Globals::IsOnline) return;
    if (!ContactsHasBeenLoaded && s_contactsAskedInFrame != Time::FrameCount()) LoadContacts();
    RestAPI::GetChatMessage(FromJsonCollection, [](ErrorCode code) { Log::Info(ExtensionMethods::Message(code)); });
}

void ChatSystem::FromJsonCollection(Text payload) {
    const Json reply = JsonText::Read(payload);
    if (!reply.is_array()) return;
    for (const Json& element : reply) {
        const Message message = ChatMessageModel::FromJson(element);
        // Messages before the malformed one have already been announced and logged. The rest of
        // the reply is dropped, and the next poll has to bring it again.
        if (!message) return;
        // The sender's id serves as the conversation key here.
        if (const Message logged = FindInLocalCache(message->from, message->id)) {
            // Read here but still unread at the backend, whose report of reading it was lost: the backend hands out
            // each sender's oldest unread first, so it would hold back all that the sender writes later.
            if (logged->read) ChatMessageModel::MarkMessageRead(logged->id);
            continue;
        }
        // Announce before logging: the chat screen ignores a message that is already in the log,
        // so with the order reversed a new message would never get its bubble or its row.
        ChatEvent::Emit(ChatEvent::MESSAGE_RECEIVED, {}, {.model = message});
        AddContactFromMessage(message);
        AddToLocalLogCache(message, true);
        // Each new message replaces the pending one. If a poll brings three, the third is left
        // pending, and the toast timer announces that one.
        RegisterFirstUnreadNotification(message);
    }
}

// Sends without logging. The caller logs the message once the reply has given it an id, as
// `ChatView::SendChatMessage` does.
void ChatSystem::SendChatMessage(const ChatMessageModel& model, ReplyCallback OnComplete, ErrorCallback OnError) {
    RestAPI::SendChatMessage({model.from, model.fromName, model.to, model.message}, std::move(OnComplete), std::move(OnError));
}

bool ChatSystem::IsMessageInLocalCache(Text userId, Text messageId) {
    return FindInLocalCache(userId, messageId) != nullptr;
}

ChatSystem::Message ChatSystem::FindInLocalCache(Text userId, Text messageId) {
    const auto log = LoadFromLocalCache(userId);
    if (!log) return nullptr;
    const auto found = std::ranges::find_if(*log, [&](const Message& logged) { return logged->HasId(messageId); });
    return found == log->end() ? nullptr : *found;
}

void ChatSystem::AddToLocalLogCache(const Message& model, bool saveToDevice) {
    if (model->from.empty() || model->to.empty()) return;
    // An own message is filed under its receiver and any other under its sender, so both sides of
    // a conversation share one log.
    const std::string& partner = model->IsOwn() ? model->to : model->from;
    // Makes adding repeatable: a message whose id is already in the conversation changes neither
    // the memory nor the device.
    if (IsMessageInLocalCache(partner, model->id)) return;

    auto log = LoadFromLocalCache(partner);
    if (!log) log = Cache::Set(LogKey(partner), std::make_shared<Conversation>());
    // The pointer leads to the cached conversation itself, so the new entry needs no second
    // `Cache::Set`. Callers that want to trim or reorder the log must copy it first.
    log->push_back(model);
    if (saveToDevice) SaveToDevice(*model);
}

std::shared_ptr<ChatSystem::Conversation> ChatSystem::LoadFromLocalCache(Text userId) {
    return userId.empty() ? nullptr : Cache::Get<std::shared_ptr<Conversation>>(LogKey(userId));
}

ChatSystem::Message ChatSystem::FirstUnreadMessageByUser(Text userID) {
    const auto log = LoadFromLocalCache(userID);
    if (!log) return nullptr;
    // The sender is compared too, because the user's own messages lie in the same log and must not
    // count as unread.
    const auto unread = std::ranges::find_if(*log, [&](const Message& m) { return !m->read && m->from == userID; });
    return unread == log->end() ? nullptr : *unread;
}

// Reads, changes and rewrites the whole device log for one message. Saving a message again
// replaces its earlier entry, so a changed flag does not leave a duplicate.
void ChatSystem::SaveToDevice(const ChatMessageModel& model) {
    Json log = ReadDeviceLog();
    const auto isSame = [&](const Json& entry) { return model.HasId(JsonText::Member(entry, "id")); };
    if (const auto earlier = std::find_if(log.begin(), log.end(), isSame); earlier != log.end()) log.erase(earlier);
    log.push_back(ToDeviceForm(model));
    Preferences::SetString(LOCAL_CHAT_LOG, JsonText::Write(log));
}

void ChatSystem::LoadLogFromDevice() {
    // Passes false because these entries come from the device; true would rewrite the whole log
    // once per entry.
    for (const Json& entry : ReadDeviceLog()) AddToLocalLogCache(FromDeviceForm(entry), false);
}

void ChatSystem::RegisterFirstUnreadNotification(const Message& model) {
    // For the same id the object already held stays, and with it the `userWasNotified` flag that
    // stops a second toast.
    if (!firstUnreadMessage || !firstUnreadMessage->HasId(model->id)) firstUnreadMessage = model;
}

void ChatSystem::LoadContacts() {
    s_contactsAskedInFrame = Time::FrameCount();
    RestAPI::GetContacts(OnContacts);
}

// Loading counts as complete only when the reply has been read to its end. Unreadable JSON or an
// incomplete contact leaves `ContactsHasBeenLoaded` false, so the next online poll asks again.
// Valid JSON that is not an array counts as an empty list.
void ChatSystem::OnContacts(Text payload) {
    const Json reply = JsonText::Read(payload);
    // Several requests can be under way at once, as each poll may send one. The first complete
    // reply wins, and later ones must not bring back contacts removed since.
    if (ContactsHasBeenLoaded || reply.is_discarded()) return;
    for (const Json& element : reply.is_array() ? reply : Json::array()) {
        if (JsonText::Member(element, "userId") == User::Current->id) continue;
        const ChatContact::Ptr contact = ReadContact(element);
        if (!contact) return;

        // The contact may be known from a message or from an earlier, broken-off reply. It is
        // overwritten in place, so rows that hold the pointer see the new state and no duplicate
        // appears.
        if (const ChatContact::Ptr listed = FindContact(contact->userId)) {
            *listed = *contact;
        } else {
            Contacts.push_back(contact);
        }
        // Finds messages left unread in an earlier session, but never displaces one that is
        // already pending.
        if (contact->IsActive() && !firstUnreadMessage) firstUnreadMessage = FirstUnreadMessageByUser(contact->userId);
    }
    ContactsHasBeenLoaded = true;
    ChatEvent::Emit(ChatEvent::CONTACTS_LOADING_COMPLETED);
}

// Does nothing for a known sender, blocked ones included, and then does not run `onKnown` either.
void ChatSystem::AddContactFromMessage(const Message& model, std::function<void()> onKnown) {
    if (!model || model->from.empty() || FindContact(model->from)) return;
    RestAPI::GetUserAccountData(model->fromName, [model, onKnown](Text reply) {
        const Json account = JsonText::Read(reply);
        if (!account.is_object()) return;
        AddContact(ChatContact::Active(model->from, model->fromName, JsonText::Member(account, "inventory")));
        if (onKnown) onKnown();
    });
}

void ChatSystem::AddContact(const ChatContact::Ptr& contact) {
    // Needed although the caller has checked: with the chat screen open, both the screen and the
    // poll look up the same new sender, and the second answer must not add them again.
    if (FindContact(contact->userId)) return;
    Contacts.push_back(contact);
    RestAPI::AddContact(contact->userId);
    ChatEvent::Emit(ChatEvent::ADD_CONTACT, {}, {.contact = contact});
}

// The id is taken by value, so it stays intact while handlers of the event clear the partner id
// that it may have come from.
void ChatSystem::RemoveContact(std::string id) {
    RestAPI::RemoveContact(id);
    std::erase(Contacts, FindContact(id));
    ChatEvent::Emit(ChatEvent::REMOVE_CONTACT, {}, {.userID = id});
}

void ChatSystem::BlockContact(std::string id) {
    RestAPI::UpdateContact(id, ChatContact::STATE_BLOCKED);
    // The contact stays in the list. That is how later messages are recognised as blocked, and
    // what `UnblockContact` works on.
    if (const ChatContact::Ptr contact = FindContact(id)) contact->state = ChatContact::STATE_BLOCKED;
    ChatEvent::Emit(ChatEvent::BLOCK_CONTACT, {}, {.userID = id});
}

ChatContact::Ptr ChatSystem::UnblockContact(Text id) {
    const ChatContact::Ptr contact = FindContact(id);
    if (!contact || !contact->IsBlocked()) return nullptr;
    contact->state = ChatContact::STATE_ACTIVE;
    RestAPI::UpdateContact(id, contact->state);
    ChatEvent::Emit(ChatEvent::UNBLOCK_CONTACT, {}, {.contact = contact});
    return contact;
}

ChatContact::Ptr ChatSystem::FindContact(Text id) {
    const auto contact = std::ranges::find(Contacts, id, &ChatContact::userId);
    return contact == Contacts.end() ? nullptr : *contact;
}

bool ChatSystem::IsUserAContact(Text id) {
    const ChatContact::Ptr contact = FindContact(id);
    return contact && !contact->IsBlocked();
}

bool ChatSystem::IsContactBlocked(Text id) {
    const ChatContact::Ptr contact = FindContact(id);
    // Support never counts as blocked, whatever state the list gives it.
    return contact && contact->IsBlocked() && id != ChatContact::kSupport;
}

std::string ChatSystem::GetContactUsername(Text id) {
    // Comes before the lookup, so support has its translated name even when it is not in the list.
    if (id == ChatContact::kSupport) return L::T("settings_support_label");
    const ChatContact::Ptr contact = FindContact(id);
    return contact ? contact->username : "";
}

// Looks a sprite up once per user id and then answers from `avatarCache`. A stranger's null is not
// stored, so the sprite is found once they have become a contact.
const Sprite* ChatSystem::GetContactAvatar(Text id) {
    if (const auto cached = avatarCache.find(id); cached != avatarCache.end()) return cached->second;
    const ChatContact::Ptr contact = FindContact(id);
    if (!contact) return nullptr;
    return avatarCache[id] = UISprites::Get("Character", "icon_character_" + contact->avatar);
}

} // namespace Trevalon
