#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Trevalon {

/// A bar that shows a percentage. The first image in it is the fill; its texts are the children "Caption" and "Label".
class RankProgresBar : public Component {
public:
    void SetCaption(std::string text);
    void SetValue(float percent);

private:
    void OnCreate() override;

    Ref<Image> valueFill;
    Ref<Label> caption;
    Ref<Label> label;
};

} // namespace Trevalon
