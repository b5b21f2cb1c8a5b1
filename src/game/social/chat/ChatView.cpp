/*
 * Drives the chat screen and the toast that announces a message elsewhere. `partnerID` is the
 * centre: `SetPartner` sets it, refits the controls, redraws the conversation from the
 * `ChatSystem` log and tells the rows, while an empty id means that no conversation is open.
 * Incoming messages and contact changes arrive as ChatEvents, subscribed anew at each showing. A
 * sent message gets its bubble at once but enters the log only when the backend has answered. Rows
 * outlive a hide and are set up again at the next showing.
 */
#include "game/social/chat/ChatView.h"

#include <nlohmann/json.hpp>

#include "engine/app/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/Excerpt.h"
#include "game/social/Notifications.h"
#include "game/social/chat/ChatEvent.h"
#include "game/social/chat/ChatMessageView.h"
#include "game/social/chat/ChatUserItem.h"
#include "game/social/friends/UserFriends.h"

namespace Trevalon {
namespace {

constexpr auto kToastTimer = "pending_chat_message";
constexpr float kToastInterval = 1;

} // namespace

REFLECT(ChatView, ModalView)
    .Field("grid", &ChatView::grid)
    .Field("userGrid", &ChatView::userGrid)
    .Field("contactsPanel", &ChatView::contactsPanel)
    .Field("searchPanel", &ChatView::searchPanel)
    .Field("noContactsNotification", &ChatView::noContactsNotification)
    .Field("searchField", &ChatView::searchField)
    .Field("input", &ChatView::input)
    .Field("scroll", &ChatView::scroll)
    .Field("username", &ChatView::username)
    .Field("avatarIcon", &ChatView::avatarIcon)
    .Method("ScrollToBottom", &ChatView::ScrollToBottom);

// The timer belongs to no view instance, so it goes on while the chat screen is closed. It looks
// at the pending message once a second.
void ChatView::EnableNotificatons() {
    const auto announcePending = [] {
        if (ChatSystem::HasUnreadMessages()) ShowNotification(ChatSystem::GetFirstUnreadNotification());
    };
    Timer::Create(kToastInterval)->Tag(kToastTimer)->Unique()->OnStep(announcePending)->Start();
}

void ChatView::ShowNotification(const ChatMessageModel::Ptr& model) {
    // While the chat or the lobby shows, the message stays unmarked rather than being used up. One
    // that arrives in the lobby is therefore announced at the next step after leaving it.
    if (ViewManager::IsViewVisible("Chat") || ViewManager::IsViewVisible("Lobby") || model->userWasNotified) return;
    // Author and text are joined before escaping, so that markup typed into either appears as
    // plain text.
    Notifications::Show(RichText::Escape(model->GetAuthor() + ": " + model->GetMessageExcerpt()));
    // The pending message stays pending after its toast, so without this mark it would be
    // announced again every second.
    model->userWasNotified = true;
    ChatEvent::Emit(ChatEvent::UNREAD_MESSAGE_NOTIFICATION, {}, {.model = model});
}

void ChatView::InitGUI() {
    DropPartner();
    // A throttled request never answers.
    IsSendingMessage = false;
}

void ChatView::OnShow(const Value& data) {
    ChatSystem::ClearFirstUnreadNotification();
    Notifications::ClearAll();
    // Must precede the subscription to CONTACTS_LOADING_COMPLETED below, because it begins by
    // dropping all subscriptions.
    SubscribeChatEvents();
    BindControls();
    ClearSearch();
    CloseSearchPanel();
    ChatEvent::Emit(ChatEvent::CLEAR_MESSAGE_NOTIFICATIONS, {}, {.userID = partnerID});

    // Captures `data` by value, since it may run long after `OnShow` has returned. `SetPartner`
    // ignores an id that is empty, unknown or blocked, and the screen then stays without a
    // partner.
    const auto openConversation = [this, data] {
        OnContactsLoaded();
        SetPartner(data.IsText() ? data.Text() : Preferences::GetString(ChatSystem::kLastPartner));
    };
    On<ChatEvent>(ChatEvent::CONTACTS_LOADING_COMPLETED, openConversation);
    // The event is emitted once, when the contacts have loaded. If that is past, the conversation
    // opens here; otherwise the subscription above opens it later.
    if (ChatSystem::ContactsHasBeenLoaded) openConversation();
    // Comes last, so the handlers are in place before the immediate poll is sent.
    ChatSystem::SetActiveMode();
}

void ChatView::SubscribeChatEvents() {
    UnsubscribeAll();
    On<ChatEvent>(ChatEvent::MESSAGE_RECEIVED, [this](const ChatEvent& e) { OnMessageReceived(e.model); });
    On<ChatEvent>(ChatEvent::SET_PARTNER, [this](const ChatEvent& e) { SetPartner(e.contact->userId); });
    On<ChatEvent>({ChatEvent::BLOCK_CONTACT, ChatEvent::REMOVE_CONTACT}, [this](const ChatEvent& e) { RemoveContactfromGrid(e.userID); });
    On<ChatEvent>({ChatEvent::ADD_CONTACT, ChatEvent::UNBLOCK_CONTACT}, [this](const ChatEvent& e) { AddContactToGrid(e.contact); });
}

void ChatView::BindControls() {
    // Ending the edit and the submit button both send. If both fire for one text,
    // `IsSendingMessage` drops the second.
    input->onEndEdit.Set(Bind(&ChatView::SendChatMessage));
    searchField->onEndEdit.Set(Bind([this] {
        if (!UiInput::IsChangingSelection()) SearchForUser();
    }));
    SetButtonAction("Button_Submit", [this] { SendChatMessage(input->Text()); });
    SetButtonAction("Button_Search", [this] { OpenSearchPanel(); });
    SetButtonAction("Button_SearchClose", [this] { CloseSearchPanel(); });
    SetButtonAction("Button_SearchExecute", [this] { SearchForUser(); });
    SetButtonAction("Button_AddUser", [this] { AddSearchUserResultToGrid(); });
    SetButtonAction("Button_AddFriend", [this] { RequestFriendship(); });
    SetButtonAction("Button_Challenge", [this] { ChallengePartner(); });
    SetButtonAction("Button_Block", [this] { Confirm("confirm_chat_user_block", "Block {user}?", ChatSystem::BlockContact); });
    SetButtonAction("Button_RemoveUser", [this] {
        Confirm("confirm_chat_user_remove", "Remove {user} from contacts?", ChatSystem::RemoveContact);
    });
}

void ChatView::OnHide() {
    ChatSystem::SetBackgroundMode();
    ClearMessages();
    input->onEndEdit.Clear();
    searchField->onEndEdit.Clear();
    ChatEvent::Emit(ChatEvent::CLEAR_MESSAGE_NOTIFICATIONS, {}, {.userID = partnerID});
    // `SetPartner` does not store support as the last partner. If the preference names it all the
    // same, it is emptied, so the next showing does not open with support by default.
    if (IsWithSupport() && Preferences::GetString(ChatSystem::kLastPartner) == partnerID)
        Preferences::SetString(ChatSystem::kLastPartner, "");
    // Cleared after its last use above. It has to be empty by the next showing, or `SetPartner`
    // would take the same id for no change and leave the screen without bubbles.
    partnerID.clear();
}

void ChatView::OnContactsLoaded() {
    for (const ChatContact::Ptr& contact : ChatSystem::Contacts) {
        // Contacts in any other state, such as blocked ones, get no row.
        if (!contact->IsActive()) continue;
        const Ref<ChatUserItem> row = AddContactToGrid(contact);
        // Must follow `AddContactToGrid`, whose `Enable` sets the row back to IDLE.
        if (ChatSystem::FirstUnreadMessageByUser(contact->userId)) row->SetState(ChatUserItemState::NEW_MESSAGE);
    }
    noContactsNotification->SetActive(ChatSystem::Contacts.empty());
}

Ref<ChatUserItem> ChatView::FindRow(const std::string& id) const {
    const auto row = std::ranges::find_if(gridUsers, [&](Ref<ChatUserItem> user) { return user->userID == id; });
    return row == gridUsers.end() ? nullptr : *row;
}

Ref<ChatUserItem> ChatView::AddContactToGrid(const ChatContact::Ptr& contact) {
    if (!contact) return nullptr;
    Ref<ChatUserItem> row = FindRow(contact->userId);
    if (!row) {
        row = AssetPool::GetInto(R::ChatUserItem, userGrid)->GetComponent<ChatUserItem>();
        gridUsers.push_back(row);
        noContactsNotification->SetActive(false);
    }
    // Runs for rows that already exist too: a row that was hidden has lost its click handler and
    // its subscription, and gets both back here.
    row->SetContact(contact);
    row->Enable();
    return row;
}

// Closes the open conversation along with the row and forgets the last partner, so the next
// showing does not return to a contact who is gone.
void ChatView::RemoveContactfromGrid(const std::string& id) {
    const Ref<ChatUserItem> row = FindRow(id);
    if (!row) return;
    std::erase(gridUsers, row);
    row->GetObject()->SetName("");
    AssetPool::Recycle(row->GetObject());
    DropPartner();
    Preferences::SetString(ChatSystem::kLastPartner, "");
    noContactsNotification->SetActive(gridUsers.empty());
}

// Works in two rounds for a stranger. The first finds neither row nor contact and starts a lookup;
// when that succeeds, ADD_CONTACT creates the row, and the second round finds and nudges it. If
// the lookup fails, there is no row and no NEW_MESSAGE event.
void ChatView::AddNewMessageToUserGrid(const ChatMessageModel::Ptr& model) {
    Ref<ChatUserItem> row = FindRow(model->from);
    if (!row) row = AddContactToGrid(ChatSystem::FindContact(model->from));
    if (!row) return ChatSystem::AddContactFromMessage(model, Bind([this, model] { AddNewMessageToUserGrid(model); }));
    row->Nudge();
    ChatEvent::Emit(ChatEvent::NEW_MESSAGE);
}

void ChatView::SetPartner(std::string id) {
    if (id == partnerID || !ChatSystem::IsUserAContact(id)) return;
    // Set before the calls below, which read it to choose the controls and the log.
    partnerID = id;
    if (!IsWithSupport()) Preferences::SetString(ChatSystem::kLastPartner, id);
    ConfigureUIBasedOnUserID();
    RenderConversation();
    input->Focus();
    // Emitted to the rows too: the one with this id turns ACTIVE, and the one that was ACTIVE goes
    // back to IDLE.
    ChatEvent::Emit(ChatEvent::PARTNER_CHANGE, {}, {.userID = id});
}

void ChatView::DropPartner() {
    partnerID.clear();
    ClearMessages();
    ConfigureUIBasedOnUserID();
}

// Tells three cases apart. With a player, the row list and the player buttons show; with support,
// the contacts panel and the search are hidden; with nobody, the panel and the search button stay
// but the player buttons go.
void ChatView::ConfigureUIBasedOnUserID() {
    const bool isWithPlayer = !partnerID.empty() && !IsWithSupport();
    for (const char* button : {"Button_Block", "Button_RemoveUser", "Button_Challenge", "Button_AddFriend"})
        SetChildActive(button, isWithPlayer);
    // Has to follow the loop, which shows the friend button for any player; this hides it again
    // for a friend.
    if (isWithPlayer) ResolveFriendButtonVisibility(partnerID);
    if (IsWithSupport()) searchPanel->SetActive(false);
    contactsPanel->SetActive(!IsWithSupport());
    // The rows are made all the same, and show once a player is picked, by the search or by a message of theirs.
    userGrid->SetActive(isWithPlayer);
    SetChildActive("Button_Search", !IsWithSupport());
    SetChildActive("NoPartner", partnerID.empty());
    SetLabel("Text_ChatWith", ChatSystem::GetContactUsername(partnerID));
}

void ChatView::ResolveFriendButtonVisibility(const std::string& userID) {
    SetChildActive("Button_AddFriend", !UserFriends::IsFriend(userID) && userID != User::Current->id);
    GetButton("Button_AddFriend")->interactable = true;
}

void ChatView::Confirm(const char* term, const char* defaultText, void (*action)(std::string)) {
    if (partnerID.empty()) return;
    // Only the name is escaped, not the colour tag around it. With the default text and a partner
    // called Ann, the dialog asks "Block Ann?" with the name in yellow.
    const std::string name = "<color=yellow>" + RichText::Escape(ChatSystem::GetContactUsername(partnerID)) + "</color>";
    ViewManager::ShowTwoButtonDialog(Helpers::Replace(L::T(term, defaultText), "{user}", name), L::T("button_ok"),
                                     [action, partner = partnerID] { action(partner); }, L::T("button_cancel"));
}

void ChatView::RequestFriendship() {
    if (partnerID.empty() || UserFriends::IsFriend(partnerID)) return;
    ChatEvent::Emit(ChatEvent::FRIEND_REQUEST);
    UserFriends::RequestFriendship(partnerID, Bind([this, asked = partnerID] {
        // The answer may arrive after a switch of partner. Without the comparison it would hide
        // the button for somebody who was never asked.
        if (asked == partnerID) SetChildActive("Button_AddFriend", false);
    }));
}

void ChatView::ChallengePartner() {
    if (partnerID.empty()) return;
    UnsubscribeAll();
    // The lobby shows before this popup's fade ends, and with it the subscription.
    On<UIEvent>(UIEvent::VIEW_SHOWING, [this](const UIEvent& e) {
        // Other views may show first and are passed over. The invitation still needs `partnerID`,
        // which `OnHide` clears, so it depends on the lobby showing before this screen is hidden.
        if (e.viewName != "Lobby" || partnerID.empty() || IsWithSupport()) return;
        Analytics::SendActionEvent(AnalyticsGlobals::ChallengeFromChat);
        RestAPI::GameInviteFriend(NetworkManager::FriendRacePassword, partnerID);
        // Ends the subscription after one invitation, so a later showing of the lobby does not
        // invite the partner again.
        UnsubscribeAll();
    });
    if (ViewManager::IsViewVisible("Friends")) ViewManager::Hide("Friends");
    ViewManager::TransitionTo("Lobby", NetworkManager::GenerateRoomName(), DeviceInfo::IsLowProfile());
    Close();
}

void ChatView::OnMessageReceived(const ChatMessageModel::Ptr& model) {
    if (ChatSystem::IsContactBlocked(model->from)) {
        // A blocked sender's message gets no bubble and no row, but is still marked read.
        model->MarkRead(true);
        return;
    }
    if (ChatSystem::IsMessageInLocalCache(model->from, model->id)) return;
    if (model->from == partnerID) RenderChatMessage(*model);
    // Support gets no row of its own, so only the event is emitted.
    if (model->from == ChatContact::kSupport) return ChatEvent::Emit(ChatEvent::NEW_MESSAGE);
    AddNewMessageToUserGrid(model);
}

void ChatView::RenderConversation() {
    ClearMessages();
    const auto log = ChatSystem::LoadFromLocalCache(partnerID);
    if (!log) return;
    // Copies the list but not the messages: trimming leaves the cached log whole, while marking a
    // message read reaches the logged object.
    ChatSystem::Conversation shown = *log;
    if (!IsWithSupport()) FilterLog(shown);
    for (const ChatMessageModel::Ptr& message : shown) RenderChatMessage(*message);
}

// Keeps the newest entries, which are at the end. With a limit of 3 and a log of 5, the first two
// are erased; with a log of 2, none are. The clamp also turns a negative limit into 0.
void ChatView::FilterLog(ChatSystem::Conversation& log) {
    const int kept = std::clamp<int>(Globals::MAX_USER_DEVICE_CHAT_LOG, 0, log.size());
    log.erase(log.begin(), log.end() - kept);
}

void ChatView::RenderChatMessage(ChatMessageModel& model) {
    if (model.message.empty()) return;
    const auto bubble = AssetPool::GetInto(R::ChatMessage, grid)->GetComponent<ChatMessageView>();
    // Each bubble goes in front of the earlier ones. Drawing a log oldest first therefore leaves
    // the newest as first child, just where a single new message is put.
    bubble->GetObject()->SetAsFirstSibling();
    bubble->SetAuthor(model.GetAuthor());
    bubble->SetMessage(model.message);
    bubble->SetAvatar(model);
    // Drawing counts as reading, but only for messages addressed to the user, not for their own.
    if (model.to == User::Current->id) model.MarkRead(false);
}

void ChatView::ClearMessages() {
    ExtensionMethods::RecycleChildren(grid);
    ScrollToBottom();
}

void ChatView::ScrollToBottom() {
    if (scroll) scroll->SetVerticalPosition(0);
}

void ChatView::SendChatMessage(const std::string& content) {
    // Holds for an empty text as well as for one of spaces alone, since the search finds nothing
    // in either.
    const bool isBlank = content.find_first_not_of(' ') == std::string::npos;
    if (partnerID.empty() || IsSendingMessage || isBlank || UiInput::IsChangingSelection()) return;

    IsSendingMessage = true;
    const auto message = std::make_shared<ChatMessageModel>(User::Current->username, User::Current->id, partnerID,
                                                            Excerpt(content, Globals::MAX_CHAT_MESSAGE_LENGTH));
    // The message is logged even when this screen is gone by then.
    const auto onSent = [message, endSending = Bind(&ChatView::EndSending)](const std::string& reply) {
        // The id must be set before logging, because the log recognises duplicates by it, and a
        // later poll or save has to find the same message.
        message->id = JsonText::Member(JsonText::Read(reply), "_id");
        ChatSystem::AddToLocalLogCache(message, true);
        endSending("");
        Analytics::SendActionEvent("SendChatMessage");
    };
    // On failure the field gets back the text as typed, not the shortened copy, so the user can
    // try again. The message is not logged, so its bubble lasts only until the conversation is
    // next drawn.
    ChatSystem::SendChatMessage(*message, onSent, Bind([this, typed = input->Text()] { EndSending(typed); }));
    RenderChatMessage(*message);
    ChatEvent::Emit(ChatEvent::SEND_MESSAGE);
}

// Both outcomes end here: success passes an empty text to clear the field, failure the typed one.
// Until then the flag blocks further sending.
void ChatView::EndSending(const std::string& inputText) {
    IsSendingMessage = false;
    input->SetText(inputText);
}

} // namespace Trevalon
