#pragma once

#include <string>

#include "game/shell/ui/ModalView.h"

namespace engine {
class Sprite;
} // namespace engine

namespace Trevalon {

/// Reveals what a gear pack gave, one icon after the other. Its show data is the GearDrop.
class ChestRewardView : public ModalView {
public:
    Ref<SceneObject> grid;

    void OnClickAnywhere() override { Close(); }

private:
    void OnShow(const Value& data) override;
    void OnHide() override;
    void CreateIcon(const Sprite* sprite, const std::string& text);
};

} // namespace Trevalon
