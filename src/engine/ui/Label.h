#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/render/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A text in a rectangle; `RichText` lists the tags. What a player wrote goes in a label whose `style.richText` is off,
/// or through `RichText::Escape`.
class Label : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    TextStyle style;
    /// The characters from this one on keep their room but do not show, for typing a text out.
    int visibleCharacters = kAllCharacters;
    /// Draws a caret before that character.
    std::optional<int> caret;
    /// Marks the characters from `first` up to, not including, `end` as selected.
    struct Span {
        int first = 0;
        int end = 0;
    };
    std::optional<Span> selection;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    /// Null is the default font.
    void SetFont(const Font* font) { style.font = font; }

    /// Tags count as none, and an inline picture as one.
    int CharacterCount() { return Block().SymbolCount(); }
    /// Where a caret before that character stands, and the character before which one at that point would, in the
    /// label's own space.
    Rect CaretRect(int character) { return Block().CaretRect(GetRectTransform()->LocalRect(), character); }
    int CharacterAt(Vec2 point);

    float PreferredWidth() override { return Block().PreferredWidth(); }
    float PreferredHeightAt(float width) override { return Block().PreferredHeight(width); }
    void Draw(const Painter& painter) override;

private:
    friend struct LabelReflection;

    TextBlock& Block();
    void DrawSelection(const Painter& painter, Span span);

    std::string m_text;
    TextBlock m_block;
};

} // namespace engine
