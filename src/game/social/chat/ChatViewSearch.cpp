/*
 * Runs the search for a player to chat with: it opens the panel, sends a name to the backend,
 * shows the first match, and turns that match into a contact and the chat's partner. The id in
 * userIDFound links the steps: OnSearchReply sets it, SetStatus clears it, and
 * AddSearchUserResultToGrid does nothing while it is empty. The panel shows either a status or a
 * found player, so SetStatus and SetUsername each hide the other's part.
 */
#include "game/social/chat/ChatView.h"

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/UISprites.h"
#include "game/social/ReplyFields.h"

namespace Trevalon {

void ChatView::OpenSearchPanel() {
    searchPanel->SetActive(true);
    noContactsNotification->SetActive(false);
    SetChildActive("Button_Search", false);
    ClearSearch();
    searchField->Focus();
}

void ChatView::CloseSearchPanel() {
    SetChildActive("Button_Search", true);
    searchPanel->SetActive(false);
}

void ChatView::ClearSearch() {
    searchField->SetText("");
    SetStatus("");
}

void ChatView::SearchForUser() {
    const std::string name = searchField->Text();
    if (name.empty() || name.find('*') != std::string::npos) return;

    // Only active contacts count here, so the name of an inactive one can still be searched for.
    const auto hasName = [&](const ChatContact::Ptr& contact) { return contact->IsActive() && contact->username == name; };
    if (std::ranges::any_of(ChatSystem::Contacts, hasName)) return SetStatus(L::T("already_a_contact"));
    if (name == User::Current->username) return SetStatus(L::T("contact_self"));
    SetStatus(L::T("searching") + "...");
    RestAPI::SearchUsers("username", name, Bind(&ChatView::OnSearchReply));
}

void ChatView::OnSearchReply(const std::string& text) {
    const JsonText::Json reply = JsonText::Read(text);
    if (reply.is_discarded()) return;
    if (!reply.is_array() || reply.empty()) return SetStatus(L::T("no_results"));

    const JsonText::Json& found = reply.front();
    // Only the name is compulsory. Should the id come out empty, AddSearchUserResultToGrid refuses
    // it.
    if (!ReplyFields::HasAll(found, {"username"})) return;
    SetUsername(JsonText::Member(found, "username"));
    userIDFound = JsonText::Member(found, "_id");
    avatarFound = JsonText::Member(found, "inventory");
    avatarIcon->sprite = UISprites::Get("Character", "icon_character_" + avatarFound);
    avatarIcon->GetObject()->Parent()->SetActive(true);
    SetChildActive("Button_AddUser", true);
}

void ChatView::AddSearchUserResultToGrid() {
    if (userIDFound.empty() || FindRow(userIDFound)) return;
    if (!ChatSystem::IsUserAContact(userIDFound)) {
        ChatSystem::AddContact(ChatContact::Active(userIDFound, username->Text(), avatarFound));
        ChatSystem::UnblockContact(userIDFound);
    }
    // Comes after AddContact, because only an active contact can be the partner, and before
    // ClearSearch, which empties userIDFound through SetStatus.
    SetPartner(userIDFound);
    ClearSearch();
    CloseSearchPanel();
}

/// The status takes the place of whoever was found.
void ChatView::SetStatus(const std::string& status) {
    userIDFound.clear();
    username->GetObject()->SetActive(false);
    avatarIcon->GetObject()->Parent()->SetActive(false);
    SetChildActive("Button_AddUser", false);
    SetChildActive("Text_Status", true);
    SetLabel("Text_Status", status);
}

void ChatView::SetUsername(const std::string& name) {
    username->GetObject()->SetActive(true);
    username->SetText(name);
    SetChildActive("Text_Status", false);
}

} // namespace Trevalon
