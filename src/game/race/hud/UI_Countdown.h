#pragma once

#include <vector>

#include "game/shell/ui/View.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace Trevalon {

/// Spells out the start portal's lights. The picture is switched on anew for each, which plays its animations. Its
/// pictures are on a page that no screen keeps, read as the countdown is about to begin.
class UI_Countdown : public View {
public:
    Ref<Image> picture;
    std::vector<const Sprite*> steps;
    const Sprite* go = nullptr;

private:
    void OnViewShow() override;
    void Flash(const Sprite* sprite);

    size_t m_stepsShown = 0;
};

} // namespace Trevalon
