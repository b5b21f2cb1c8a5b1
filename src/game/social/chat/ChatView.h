#pragma once

#include "game/shell/ui/ModalView.h"
#include "game/social/chat/ChatSystem.h"

namespace engine {
class Image;
class InputField;
class ScrollView;
} // namespace engine

namespace Trevalon {

class ChatUserItem;

/// The contacts, and the conversation with one of them: the partner. Its show data is the partner's user id; without
/// one it opens the last conversation. The search for players is in ChatViewSearch.cpp.
class ChatView : public ModalView {
public:
    /// The parents of the bubbles and of the contacts' rows.
    Ref<SceneObject> grid;
    Ref<SceneObject> userGrid;
    /// All that goes with the list of contacts. The conversation takes its room when it is hidden.
    Ref<SceneObject> contactsPanel;
    Ref<SceneObject> searchPanel;
    Ref<SceneObject> noContactsNotification;
    Ref<InputField> searchField;
    Ref<InputField> input;
    Ref<ScrollView> scroll;
    /// These two show the player whom the search has found. The portrait's parent is its frame.
    Ref<Label> username;
    Ref<Image> avatarIcon;

    /// From now on the chat's pending notification becomes a toast, wherever that would not disturb.
    static void EnableNotificatons();
    static void ShowNotification(const ChatMessageModel::Ptr& model);

    /// Only an active contact can be the partner.
    void SetPartner(std::string id);
    const std::string& PartnerID() const { return partnerID; }
    void SendChatMessage(const std::string& content);
    void ScrollToBottom();

private:
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void OnHide() override;
    void SubscribeChatEvents();
    void BindControls();

    void OnContactsLoaded();
    Ref<ChatUserItem> FindRow(const std::string& id) const;
    Ref<ChatUserItem> AddContactToGrid(const ChatContact::Ptr& contact);
    void RemoveContactfromGrid(const std::string& id);
    void AddNewMessageToUserGrid(const ChatMessageModel::Ptr& model);

    bool IsWithSupport() const { return partnerID == ChatContact::kSupport; }
    void DropPartner();
    void ConfigureUIBasedOnUserID();
    void ResolveFriendButtonVisibility(const std::string& userID);
    void Confirm(const char* term, const char* defaultText, void (*action)(std::string));
    void RequestFriendship();
    void ChallengePartner();

    void OnMessageReceived(const ChatMessageModel::Ptr& model);
    void RenderConversation();
    static void FilterLog(ChatSystem::Conversation& log);
    void RenderChatMessage(ChatMessageModel& model);
    void ClearMessages();
    void EndSending(const std::string& inputText);

    void OpenSearchPanel();
    void CloseSearchPanel();
    void ClearSearch();
    void SearchForUser();
    void OnSearchReply(const std::string& text);
    void AddSearchUserResultToGrid();
    void SetStatus(const std::string& status);
    void SetUsername(const std::string& name);

    std::string userIDFound;
    std::string avatarFound;
    std::vector<Ref<ChatUserItem>> gridUsers;
    bool IsSendingMessage = false;
    /// Empty without a partner.
    std::string partnerID;
};

} // namespace Trevalon
