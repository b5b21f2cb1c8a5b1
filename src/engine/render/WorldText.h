#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextBlock.h"

namespace engine {

/// A text in the world, such as a racer's name tag. The style's size is in world units, and its alignment says which
/// point of the text is on the object.
class WorldText : public Renderer {
public:
    Color color;
    TextStyle style{.size = 0.5f, .bold = true, .wrap = false, .richText = false, .outline = 0.1f};

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }

    Rect LocalBounds() const override;
    void Draw(const Painter& painter) override;

private:
    friend struct WorldTextReflection;

    std::string m_text;
    mutable TextBlock m_block;
};

} // namespace engine
