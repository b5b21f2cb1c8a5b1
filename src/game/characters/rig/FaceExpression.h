#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/characters/rig/FaceExpressionType.h"
#include "game/core/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace Trevalon {

class Inventory;
struct FaceExpressionModel;

/// Shows a hero's mood by swapping the sprite on the face bone. It sits beside the rig's `Inventory`.
class FaceExpression : public Component {
public:
    std::shared_ptr<FaceExpressionModel> model;
    Ref<SpriteRenderer> FaceRenderer;
    FaceExpressionType expression = FaceExpressionType::IDLE;
    Ref<Inventory> inventory;

    /// Takes the hero's faces and shows the expression in force. Call it after `Inventory::Load`.
    FaceExpression* SetFace(std::string_view id);
    /// Takes the hero's faces and leaves the sprite as it is.
    FaceExpression* Load(std::string_view id);
    void SetExpression(FaceExpressionType type);
    /// Shows the first now and the second after `changeTime` seconds, unless another toggle comes first.
    void ToggleExpressions(FaceExpressionType firstExp, FaceExpressionType secondExp, float changeTime);
    void SetSpriteRenderer(Ref<SpriteRenderer> renderer);

    /// Whether the rig's model lets its face change.
    bool IsAllowed() const;
    void FindFaceRenderer();
    /// The sorting order and layer for something drawn just above the head.
    int GetHeadSortingDepth() const;
    int GetHeadSortingID() const;

private:
    void OnDisable() override;
    Ref<SpriteRenderer> HeadRenderer() const;
};

} // namespace Trevalon
