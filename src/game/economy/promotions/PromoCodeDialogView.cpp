/*
 * Sends a typed code to the backend and turns the answer into a rewards screen or an error text.
 * Submit asks through GoodsChanges, and ProcessOutcome receives the reply. Refusals and malformed
 * replies both end in Refuse, which leaves the dialog open for another try. An excess of requests
 * is reported separately, by an ErrorEvent that writes to the same label.
 */
#include "game/economy/promotions/PromoCodeDialogView.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "engine/ui/InputField.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/ErrorEvent.h"
#include "game/core/ExtensionMethods.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/ledger/Reward.h"
#include "game/screens/ShopText.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

// Null stands for a missing member, and also for an `object` that is no JSON object, as `contains`
// is false there. Callers need not check the shape first.
Json Member(const Json& object, const char* name) { return object.contains(name) ? object[name] : Json(); }

Json ReplyMember(const std::string& reply, const char* name) {
    // The `false` turns parse exceptions off: text that is not JSON gives a discarded value, in
    // which Member finds nothing.
    return Member(Json::parse(reply, nullptr, false), name);
}

// A string comes without quotes, the number 25 as its digits, and a missing value as the word
// null.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

} // namespace

REFLECT(PromoCodeDialogView, ModalView).Field("codeInput", &PromoCodeDialogView::codeInput);

void PromoCodeDialogView::OnShow(const Value&) {
    SetLabel("Text_ErrorMessage", "");
    codeInput->SetText("");
    codeInput->onValueChanged.Set(Bind([this](const std::string& typed) {
        const std::string code = ShopText::UpperCase(typed);
        // Writing only when the case differs ends the loop, should SetText raise this event again.
        if (code != typed) codeInput->SetText(code);
    }));
    SetButtonAction("Button_Submit", [this] { Submit(); });
    On<ErrorEvent>(ErrorEvent::TOO_MANY_REQUESTS, [this](const ErrorEvent& e) {
        SetLabel("Text_ErrorMessage", TextOf(ReplyMember(e.message, "error")));
    });
}

/// The backend adds the code's gifts itself, in a change of their own, so a reply that is lost and a resend that is
/// answered cost nothing and give nothing twice. A code whose answer never comes is applied when it does.
void PromoCodeDialogView::Submit() {
    Analytics::SendActionEvent("PromoCode_Attemps");
    SetLabel("Text_ErrorMessage", "");
    GoodsChanges::Ask({{"promo", codeInput->Text()}}, Bind(&PromoCodeDialogView::ProcessOutcome));
}

void PromoCodeDialogView::ProcessOutcome(const Json& outcome) {
    if (outcome.contains("error")) return Refuse(TextOf(Member(outcome, "reason")));
    const Json verdict = Member(outcome, "gifts");
    // A missing list is null here and so ends as a server error, while an empty one passes.
    if (!verdict.is_array()) return ProcessError(ErrorCode::SERVER_ERROR);

    std::vector<std::shared_ptr<RewardGift>> gifts;
    for (const Json& entry : verdict) {
        // Going through text accepts both a number and a quoted number; a missing value becomes 0.
        const int amount = std::atoi(TextOf(Member(entry, "value")).c_str());
        gifts.push_back(
            std::make_shared<RewardGift>(RewardGift{.ItemID = TextOf(Member(entry, "resource")), .Amount = amount}));
    }
    ViewManager::Show("PromoCodeRewards", Table{{"code", codeInput->Text()}, {"rewards", gifts}});
    Close();
    Analytics::SendActionEvent("PromoCode_Success");
}

void PromoCodeDialogView::ProcessError(ErrorCode error) { Refuse(ExtensionMethods::Message(error)); }

void PromoCodeDialogView::Refuse(std::string reason) {
    Analytics::SendActionEvent("PromoCode_Error");
    SetLabel("Text_ErrorMessage", std::move(reason));
}

} // namespace Trevalon
