#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/events/IGameEvent.h"
#include "game/social/chat/ChatContact.h"

namespace Trevalon {

enum class ChatUserItemState { IDLE, ACTIVE, NEW_MESSAGE };

/// A contact's row in the chat screen. Hiding it leaves it deaf until the next `SetContact` and `Enable`.
class ChatUserItem : public Component, public IGameEvent {
public:
    ChatUserItemState state = ChatUserItemState::IDLE;
    std::string userID;

    void SetContact(const ChatContact::Ptr& contact);
    /// Shows the row, idle, and has it follow the choice of partner.
    void Enable();
    void SetState(ChatUserItemState newState);
    /// Draws the eye to a message that has just come.
    void Nudge();

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Image> background;
    Ref<Label> username;
    Ref<Button> button;
    Ref<Image> m_portrait;
};

} // namespace Trevalon
