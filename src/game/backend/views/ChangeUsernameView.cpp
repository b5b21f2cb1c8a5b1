/*
 * Checks a typed name locally, sends it to the backend and updates the current user only after it
 * is accepted. InitGUI fills the field and wires Enter to OnButton_Save, which stops if
 * ValidateData finds an objection. Success goes to OnAccepted, which announces the change as an
 * event; failure comes back to the popup's error label.
 */
#include "game/backend/views/ChangeUsernameView.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "engine/ui/UiInput.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/characters/BotName.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"

namespace Trevalon {
namespace {

std::string CurrentName() { return User::Current ? User::Current->username : std::string(); }

std::string LimitForTag(const std::string& tag) {
    if (tag == "min_chars") return std::to_string(ChangeUsernameView::MIN_CHARS);
    // An unknown tag comes back unchanged, while "max_chars" becomes "15" with the default limit.
    return tag == "max_chars" ? std::to_string(ChangeUsernameView::MAX_CHARS) : tag;
}

/// Empty for a good name.
std::string ObjectionTo(const std::string& name) {
    // Tested first, so saving an untouched field sends no request. Without a current user the
    // current name is empty, and an empty field ends here.
    if (name == CurrentName()) return L::T("username_same");
    if (!Helpers::IsValidUsername(name)) return L::T("username_invalid");
    if (BotName::Exists(name)) return ErrorMap::Message(ErrorCode::USERNAME_ALREDY_REGISTERED);
    // Both limits are included: lengths 3 and 15 fit, 2 and 16 do not. std::ssize is signed, like
    // the limits it is compared with.
    const bool fits =
        std::ssize(name) >= ChangeUsernameView::MIN_CHARS && std::ssize(name) <= ChangeUsernameView::MAX_CHARS;
    return fits ? std::string() : L::T("username_too_short");
}

/// Not the popup's own, since the name holds even when the popup is gone by now.
void OnAccepted(const std::string& name) {
    // The user may be gone by the time the backend answers.
    if (!User::Current) return;
    User::Current->username = name;
    User::SyncLocal();
    Analytics::SendActionEvent(AnalyticsGlobals::ChangeUsername);
    UIEvent::Emit(UIEvent::USERNAME_UPDATED);
}

} // namespace

REFLECT(ChangeUsernameView, ModalView)
    .Field("newUsername", &ChangeUsernameView::newUsername)
    .Method("OnButton_Save", &ChangeUsernameView::OnButton_Save);

void ChangeUsernameView::InitGUI() {
    newUsername->SetText(CurrentName());
    ShowError("");
    // Enter saves, as the button does; a click elsewhere only ends the edit.
    newUsername->onEndEdit.Set(Bind([this] {
        if (!UiInput::IsChangingSelection()) OnButton_Save();
    }));
}

void ChangeUsernameView::OnShow(const Value&) {
    L::AddTagParser("ChangeUsername", LimitForTag);
    SetTerm("Text_Header", "username_change_header");
    SetTerm("Text_Label", "username_change_label");
    SetTerm("Text_Save", "username_change_save");
}

void ChangeUsernameView::UnsubcribeEvents() {
    newUsername->onValueChanged.Clear();
    newUsername->onEndEdit.Clear();
}

void ChangeUsernameView::OnButton_Save() {
    if (!ValidateData()) return;
    // Copied, so that the name stored on success is the one that was sent, even if the field has
    // been edited since.
    const std::string name = newUsername->Text();
    RestAPI::UserUpdate(
        {{"username", name}}, [name](const std::string&) { OnAccepted(name); },
        Bind([this](ErrorCode code) { ShowError(ErrorMap::Message(code)); }));
}

bool ChangeUsernameView::ValidateData() {
    const std::string objection = ObjectionTo(newUsername->Text());
    // An empty objection also clears the message of an earlier attempt.
    ShowError(objection);
    return objection.empty();
}

void ChangeUsernameView::ShowError(std::string message) { SetLabel("Text_ErrorMessage", std::move(message)); }

} // namespace Trevalon
