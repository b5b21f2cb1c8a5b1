#pragma once

#include "game/shell/ui/View.h"

namespace engine {
class InputField;
class ScrollView;
} // namespace engine

namespace Trevalon {

struct LobbyEvent;

/// The chat of a friend race's lobby. While its window is closed, its button counts the messages that came.
class UI_Chat : public View {
public:
    /// The window.
    Ref<RectTransform> container;
    Ref<InputField> input;
    Ref<ScrollView> scroll;
    /// The whole log, a line for each message.
    Ref<Label> chatField;

    void OnButton_OpenChat();
    void OnButton_CloseChat() { SetOpen(false); }

private:
    void OnViewShow() override;
    void OnViewHide() override;

    void Photon_RoomJoined();
    void SetOpen(bool open);
    void Send();
    void NewMessage(const LobbyEvent& e);
    void UpdateUnread(int value);
    void ScrollToBottom();

    bool isOpen = false;
    int unreadMessages = 0;
};

} // namespace Trevalon
