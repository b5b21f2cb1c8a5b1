#pragma once

#include <optional>
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/Listeners.h"

namespace engine {

/// A text that the player types, in UTF-8. Clicking it gives it the focus; Enter ends the edit and keeps the focus for
/// the next line of a chat, and a click elsewhere ends it and takes the focus away. Ctrl+A selects the whole text,
/// which what is typed or pasted next replaces, and Backspace or Delete erases.
class InputField : public Control, public IPointerClickHandler {
public:
    /// Shows the text. It fills its parent, which should clip it, and is moved to keep the caret in view.
    Ref<Label> label;
    /// Shows while the text is empty.
    Ref<Label> placeholder;
    /// In characters; 0 is no limit. It holds for typing and pasting, not for `SetText`.
    int characterLimit = 0;
    /// Wraps the text, and makes Enter a line break.
    bool multiline = false;
    /// Also for changes made by code.
    Listeners<const std::string&> onValueChanged;
    /// See `UiInput::IsChangingSelection`.
    Listeners<const std::string&> onEndEdit;

    const std::string& Text() const { return m_text; }
    /// Puts the caret at the end.
    void SetText(const std::string& text);

    bool IsFocused() const;
    void Focus();
    void SelectAll();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override {}

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    friend struct InputFieldReflection;

    void OnLateUpdate() override;
    void ReadKeyboard();
    void Insert(std::string_view typed);
    void Erase(int character);
    void Commit(const std::u32string& characters, int caret);
    /// Any move of the caret ends the selection.
    void MoveCaret(int character);
    std::optional<Label::Span> Selection() const;
    /// Whether there was a selection to erase.
    bool EraseSelection();
    void ShowText();
    void ScrollToCaret();

    std::string m_text;
    int m_caret = 0;
    /// Where the selection, which runs to the caret, begins.
    std::optional<int> m_selectedFrom;
    double m_caretMovedAt = 0;
};

} // namespace engine
