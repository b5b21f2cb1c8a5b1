/*
 * Sends the player's lines in a friend race's lobby and shows those that arrive. Text goes out
 * through the local racer's network part, and the log grows in NewMessage alone, on a chat event,
 * so Send itself writes nothing there. Showing the view clears the log and the unread count, and
 * hiding it takes back the input handler and the timers.
 */
#include "game/race/lobby/UI_Chat.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/render/RichText.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiInput.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterNetwork.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkManager.h"

namespace Trevalon {
namespace {

constexpr auto kOpenButton = "Button_OpenChat";
/// The log has been laid out with its new line by then.
constexpr float kSecondsToScroll = 0.05f;

/// Tags or a line break would let a peer forge the lines of others.
std::string AsLiteralLine(std::string text) {
    // A message of "hi", a line break and "Bob: yes" stays on one line as "hi Bob: yes".
    std::ranges::replace(text, '\n', ' ');
    return RichText::Escape(text);
}

} // namespace

REFLECT(UI_Chat, View)
    .Field("container", &UI_Chat::container)
    .Field("input", &UI_Chat::input)
    .Field("scroll", &UI_Chat::scroll)
    .Field("chatField", &UI_Chat::chatField)
    .Method("OnButton_OpenChat", &UI_Chat::OnButton_OpenChat)
    .Method("OnButton_CloseChat", &UI_Chat::OnButton_CloseChat);

void UI_Chat::OnViewShow() {
    chatField->SetText("");
    input->SetText("");
    SetOpen(false);
    // Must follow SetOpen(false), which shows this button. It stays hidden until a room is joined
    // and proves to be a friend race.
    SetChildActive(kOpenButton, false);
    UpdateUnread(0);
    On(LobbyEvent::ROOM_CHAT_MESSAGE, &UI_Chat::NewMessage);
    On<NetworkEvent>(NetworkEvent::PHOTON_ROOM_JOINED, &UI_Chat::Photon_RoomJoined);
    input->onEndEdit.Add(Bind(&UI_Chat::Send));
}

void UI_Chat::OnViewHide() {
    Timer::StopOwnedBy(this);
    // Each showing adds a handler, so one left behind would send every line twice.
    input->onEndEdit.Clear();
}

void UI_Chat::Photon_RoomJoined() { SetChildActive(kOpenButton, NetworkManager::raceType == RaceType::FRIEND_RACE); }

void UI_Chat::OnButton_OpenChat() {
    UpdateUnread(0);
    SetOpen(true);
    SetTerm("Text_Chat_Placeholder", "type_message_here");
}

void UI_Chat::SetOpen(bool open) {
    isOpen = open;
    container->GetObject()->SetActive(open);
    SetChildActive(kOpenButton, !open);
}

void UI_Chat::Send() {
    const Ref<Character> racer = RaceWorld::LocalCharacter();
    if (!racer || input->Text().empty() || UiInput::IsChangingSelection()) return;
    racer->Network->SendChatMessage(input->Text());
    input->SetText("");
}

void UI_Chat::NewMessage(const LobbyEvent& e) {
    if (!isOpen) {
        Transform* button = FindChild(kOpenButton)->GetTransform();
        // Ends the punch of an earlier message first, so that the button is back at its resting
        // scale when the next begins.
        Tween::Of(button).CompleteAndKill();
        Tween::PunchScale(button, Vec3(0.5f), 0.2f, 2, 0.5f);
        UpdateUnread(unreadMessages + 1);
    }
    const std::string& log = chatField->Text();
    // Only the new name and text are escaped, since the log already holds tags that must keep
    // working.
    L::SetText(chatField, fmt::format("{}{}<b><color=#8A7326FF>{}</color></b> {}", log, log.empty() ? "" : "\n",
                                      AsLiteralLine(e.username), AsLiteralLine(e.message)));
    // The owner lets OnViewHide stop a scroll that is still waiting.
    Timer::Wait(kSecondsToScroll, Bind(&UI_Chat::ScrollToBottom))->Owner(this)->Start();
}

void UI_Chat::UpdateUnread(int value) {
    unreadMessages = value;
    GetLabel("Text_Unread")->GetObject()->Parent()->SetActive(value != 0);
    SetLabel("Text_Unread", std::to_string(value));
}

void UI_Chat::ScrollToBottom() {
    if (scroll) scroll->SetVerticalPosition(0);
}

} // namespace Trevalon
