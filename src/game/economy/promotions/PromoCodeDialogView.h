#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "game/core/ErrorCode.h"
#include "game/shell/ui/ModalView.h"

namespace engine {
class InputField;
} // namespace engine

namespace Trevalon {

/// Where the player types a promo code, which the backend checks.
class PromoCodeDialogView : public ModalView {
public:
    Ref<InputField> codeInput;

private:
    void OnShow(const Value& data) override;
    void Submit();
    /// The backend's outcome of the code's change: its gifts, or why there are none.
    void ProcessOutcome(const nlohmann::ordered_json& outcome);
    void ProcessError(ErrorCode error);
    void Refuse(std::string reason);
};

} // namespace Trevalon
