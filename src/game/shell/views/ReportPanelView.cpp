/*
 * Sends the player's text as an issue and reports the outcome in a status label. OnButton_Submit
 * raises submissionActive, and either callback lowers it again; editing the field clears the
 * status.
 */
#include "game/shell/views/ReportPanelView.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/RichText.h"
#include "game/ads_analytics/Analytics.h"
#include "game/devtools/Developer.h"

namespace Trevalon {

REFLECT(ReportPanelView, ModalView)
    .Field("m_issueField", &ReportPanelView::m_issueField)
    .Method("OnButton_Submit", &ReportPanelView::OnButton_Submit);

std::string ReportPanelView::Excerpt(std::string_view message) {
    constexpr size_t kCharacters = 65;
    // The cut is made on decoded characters, since cutting UTF-8 bytes could split one. The dots
    // are added at any length: "Hi" becomes "Hi...".
    return RichText::ToUtf8(RichText::FromUtf8(message).substr(0, kCharacters)) + "...";
}

void ReportPanelView::SubscribeEvents() { m_issueField->onValueChanged.Add(Bind(&ReportPanelView::ClearStatus)); }

void ReportPanelView::UnsubcribeEvents() { m_issueField->onValueChanged.Clear(); }

void ReportPanelView::OnButton_Submit() {
    if (submissionActive) return;
    const std::string text = m_issueField->Text();
    if (text.empty()) return SetTerm("Text_Status", "report_too_short");

    SetTerm("Text_Status", "report_sending");
    // Set before the call, so that a callback arriving at once can still reset it.
    submissionActive = true;
    Developer::SubmitIssue("[GAME] " + Excerpt(text), text, Bind(&ReportPanelView::OnSubmitted),
                           Bind(&ReportPanelView::OnSubmitFailed));
}

void ReportPanelView::OnSubmitted() {
    m_issueField->SetText("");
    SetTerm("Text_Status", "report_success");
    submissionActive = false;
    Analytics::SendActionEvent(AnalyticsGlobals::Feedback);
}

void ReportPanelView::OnSubmitFailed() {
    // The text stays in the field, so the player can submit it again.
    SetTerm("Text_Status", "report_error");
    submissionActive = false;
}

} // namespace Trevalon
