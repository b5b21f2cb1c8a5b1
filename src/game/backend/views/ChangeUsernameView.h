#pragma once

#include "engine/ui/InputField.h"
#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Lets the player choose a new name. The record changes only once the backend has accepted it, which is announced as
/// "USERNAME_UPDATED"; whoever opened the popup then hides it.
class ChangeUsernameView : public ModalView {
public:
    static inline int MIN_CHARS = 3;
    static inline int MAX_CHARS = 15;

    Ref<InputField> newUsername;

    void OnButton_Save();

protected:
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void UnsubcribeEvents() override;

private:
    /// Shows what is wrong with the name, if anything is.
    bool ValidateData();
    void ShowError(std::string message);
};

} // namespace Trevalon
