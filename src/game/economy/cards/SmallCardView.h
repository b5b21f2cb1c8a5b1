#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"
#include "game/core/timing/TimerTask.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace Trevalon {

class SkillCard;
enum class SkillCardType;
struct GearItem;

/// One skill card or gear item, face up or face down. A pooled card keeps its face and its mark, so every user sets
/// the ones it needs. Parts that a template lacks are skipped.
class SmallCardView : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> qty;
    Ref<Label> skillType;
    Ref<Image> skillTypeBG;
    Ref<RectTransform> qtyRect;
    Ref<Image> back;
    Ref<Image> front;
    Ref<Image> skillIcon;
    Ref<Image> qtyBg;
    Ref<Button> button;
    Ref<RectTransform> rect;
    /// A SkillCard or a GearItem.
    Value content;
    bool isTurnedFront = true;
    /// When set, a tap does nothing else.
    Action overwriteClickAction;

    /// With `showOnFront`, a tap lifts the card above its siblings. An unknown id leaves the picture as it is.
    void PopulateInfo(const std::string& cardID, bool showQty, bool showOnFront);
    void PopulateGearInfo(const std::shared_ptr<GearItem>& item, bool showOnFront);
    /// Shows the skill card's present count.
    void UpdateSkillCardInfo();
    /// Null for a gear item.
    std::shared_ptr<SkillCard> Card() const;

    void ShowFront();
    void ShowBack();
    void ShowFrontAnimated();
    /// What a tap does: flips a face-down card, and opens a face-up one in "CardInfo".
    void ShowInfo();
    void ShowSkillType(SkillCardType type);
    void HideSkillType();

    /// Whether it is marked as chosen for the race.
    bool IsEquiped() const { return m_isEquiped; }
    void SetIsEquiped(bool isEquiped);

private:
    void OnCreate() override;
    void SetOwned(bool isOwned);

    Ref<SceneObject> selectedIcon;
    bool showQty = true;
    bool showOnFront = false;
    bool m_isEquiped = false;
};

} // namespace Trevalon
