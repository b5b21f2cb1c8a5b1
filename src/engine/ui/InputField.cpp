/*
 * Edits a UTF-8 text by way of UTF-32, so that the caret, the selection and the limit count
 * characters and not bytes. Each late update reads the keyboard if the field has the focus, then
 * hands caret and selection to the label and scrolls it. Every change of the text goes through
 * `Commit`, which stores it, moves the caret, refreshes the label and tells the listeners, in that
 * order.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/app/Input.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiInput.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr char32_t kDelete = 0x7f;

} // namespace

REFLECT(InputField, Control)
    .Field("text", &InputField::m_text)
    .Field("label", &InputField::label)
    .Field("placeholder", &InputField::placeholder)
    .Field("characterLimit", &InputField::characterLimit)
    .Field("multiline", &InputField::multiline);

void InputField::SetText(const std::string& text) {
    const std::u32string characters = RichText::FromUtf8(text);
    Commit(characters, characters.size());
}

bool InputField::IsFocused() const { return UiInput::Focus() == this; }

void InputField::Focus() {
    if (!IsActiveAndEnabled()) return;
    UiInput::SetFocus(this);
    MoveCaret(Label::kAllCharacters);
}

// `Focus` puts the caret at the end, so the move to the clicked character has to come after it.
void InputField::OnPointerDown(const PointerEvent& event) {
    if (!IsInteractable()) return;
    Focus();
    if (label) MoveCaret(label->CharacterAt(label->GetRectTransform()->ScreenToLocal(event.position)));
}

void InputField::SelectAll() {
    MoveCaret(Label::kAllCharacters);
    // Set after the move, because `MoveCaret` clears the selection.
    m_selectedFrom = 0;
}

// The caret may stand on either side of the start, so the two are put in order. A selection of no
// characters counts as none, as after selecting all of an empty text.
std::optional<Label::Span> InputField::Selection() const {
    if (!m_selectedFrom || *m_selectedFrom == m_caret) return std::nullopt;
    return Label::Span{std::min(*m_selectedFrom, m_caret), std::max(*m_selectedFrom, m_caret)};
}

bool InputField::EraseSelection() {
    const std::optional<Label::Span> selected = Selection();
    if (!selected) return false;
    std::u32string characters = RichText::FromUtf8(m_text);
    Commit(characters.erase(selected->first, selected->end - selected->first), selected->first);
    return true;
}

void InputField::OnCreate() {
    if (label) {
        label->style.richText = false;
        label->style.wrap = multiline;
        label->style.minSize = 0;
    }
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (IsFocused()) UiInput::DropFocus();
}

void InputField::OnLateUpdate() {
    if (IsFocused() && IsInteractable() && UiInput::IsEnabled()) ReadKeyboard();
    if (!label) return;
    // Counted from the last move, so the caret shows for the first half second after it and does
    // not vanish during typing: moved at 10.0, it shows at 10.3, is hidden at 10.7 and shows again
    // at 11.1.
    const bool blinkOn = std::fmod(Time::Now() - m_caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    label->caret = IsFocused() && blinkOn ? std::optional(m_caret) : std::nullopt;
    label->selection = IsFocused() ? Selection() : std::nullopt;
    ScrollToCaret();
}

void InputField::ReadKeyboard() {
    if (Input::KeyTypedWithCtrl("A")) SelectAll();
    Insert(Input::TypedText());
    if (Input::KeyTypedWithCtrl("V")) Insert(Input::ClipboardText());
    // A selection goes as a whole; only without one does a single character go. At either end of
    // the text the index falls outside it, and `Erase` ignores it.
    if (Input::KeyTyped("Backspace") && !EraseSelection()) Erase(m_caret - 1);
    if (Input::KeyTyped("Delete") && !EraseSelection()) Erase(m_caret);
    // An arrow lands at that end of a selection, as the caret leaves it.
    const std::optional<Label::Span> selected = Selection();
    if (Input::KeyTyped("Left")) MoveCaret(selected ? selected->first : m_caret - 1);
    if (Input::KeyTyped("Right")) MoveCaret(selected ? selected->end : m_caret + 1);
    if (Input::KeyTyped("Home")) MoveCaret(0);
    if (Input::KeyTyped("End")) MoveCaret(Label::kAllCharacters);

    if (!Input::KeyPressed("Return") && !Input::KeyPressed("Keypad Enter")) return;
    if (multiline) return Insert("\n");
    // A copy, so that a listener that calls `SetText` does not change the string the others are
    // given.
    onEndEdit.Invoke(std::string(m_text));
}

void InputField::Insert(std::string_view typed) {
    // Runs on every read of the keyboard, mostly with nothing typed; going on would erase the
    // selection.
    if (typed.empty()) return;
    EraseSelection();
    std::u32string added = RichText::FromUtf8(typed);
    // Before the filter below, which lets line breaks through and drops the other control
    // characters, tabs among them.
    if (!multiline) std::ranges::replace(added, U'\n', U' ');
    std::erase_if(added,
                  [](char32_t character) { return (character < ' ' && character != '\n') || character == kDelete; });

    // Read after the selection is gone, so its room counts as free: with a limit of 10 and 8
    // characters left, a paste of 5 keeps its first 2.
    std::u32string characters = RichText::FromUtf8(m_text);
    if (characterLimit > 0) added = added.substr(0, std::max<int>(0, characterLimit - std::ssize(characters)));
    Commit(characters.insert(m_caret, added), m_caret + added.size());
}

void InputField::Erase(int character) {
    std::u32string characters = RichText::FromUtf8(m_text);
    if (character >= 0 && character < std::ssize(characters)) Commit(characters.erase(character, 1), character);
}

void InputField::Commit(const std::u32string& characters, int caret) {
    const std::string text = RichText::ToUtf8(characters);
    const bool changed = text != m_text;
    // Must precede `MoveCaret`, which clamps to the length of the stored text.
    m_text = text;
    MoveCaret(caret);
    ShowText();
    if (changed) onValueChanged.Invoke(text);
}

void InputField::MoveCaret(int character) {
    m_selectedFrom.reset();
    m_caret = std::clamp<int>(character, 0, RichText::FromUtf8(m_text).size());
    m_caretMovedAt = Time::Now();
}

void InputField::ShowText() {
    if (label) label->SetText(m_text);
    if (placeholder) placeholder->SetEnabled(m_text.empty());
}

void InputField::ScrollToCaret() {
    RectTransform* rect = label->GetRectTransform();
    const Rect room = rect->LocalRect();
    // Without the focus the caret counts as standing at 0, which brings the beginning of the text
    // back into view.
    const Rect caret = label->CaretRect(IsFocused() ? m_caret : 0);
    const Rect end = label->CaretRect(label->CharacterCount());
    Vec2 shift = rect->AnchoredPosition();
    if (multiline) {
        shift.y = std::min({shift.y, room.y - end.y, room.Max().y - caret.Max().y});
        shift.y = std::max({shift.y, room.y - caret.y, 0.0f});
    } else {
        // First no gap may open behind the end of the text, nor the caret leave on the left; then
        // the caret must not leave on the right, nor the text start inside the room. In a room
        // from 0 to 200, a caret at the end with its right edge at 260 turns a shift of 0 into
        // -60.
        shift.x = std::max({shift.x, room.Max().x - end.Max().x, room.x - caret.x});
        shift.x = std::min({shift.x, room.Max().x - caret.Max().x, 0.0f});
    }
    rect->SetAnchoredPosition(shift);
}

} // namespace engine
