#pragma once

#include "engine/ui/InputField.h"
#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// The feedback form.
class ReportPanelView : public ModalView {
public:
    Ref<InputField> m_issueField;

    /// The beginning of a report, for its title.
    static std::string Excerpt(std::string_view message);

    void OnButton_Submit();

private:
    void InitGUI() override { ClearStatus(); }
    void SubscribeEvents() override;
    void UnsubcribeEvents() override;
    void ClearStatus() { SetLabel("Text_Status", ""); }
    void OnSubmitted();
    void OnSubmitFailed();

    bool submissionActive = false;
};

} // namespace Trevalon
