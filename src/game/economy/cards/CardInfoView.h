#pragma once

#include <string>

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

class SkillCard;
enum class SkillCardRarety;
struct GearItem;

/// One card, large, with its name and description. Its show data is a SkillCard or a GearItem.
class CardInfoView : public ModalView {
public:
    void OnClickAnywhere() override;

private:
    void OnViewInit() override;
    void OnShow(const Value& data) override;
    void OnHide() override;
    void ShowCard(const SkillCard& skillCard);
    void ShowGearItem(const GearItem& item);
    void ShowLargeCard(SkillCardRarety rarety, const Sprite* icon, const std::string& termBase);

    Ref<SceneObject> cardParent;
    Ref<SceneObject> card;
    Ref<CanvasGroup> cGroup;
};

} // namespace Trevalon
