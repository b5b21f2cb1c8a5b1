#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/LevelTheme.h"
#include "game/shell/ui/ModalView.h"

namespace engine {
class InputField;
}

namespace Trevalon {

class SkillCard;

/// Starts a practice race on copies of one segment, with any three cards. The choice is kept in `Developer`.
class DevRaceView : public ModalView {
public:
    Ref<Transform> gridSegments;
    /// The card picker, which shows only while a slot is being filled.
    Ref<SceneObject> skillScroll;
    Ref<Transform> gridSkills;
    Ref<InputField> filterName;
    LevelTheme selectedTheme = LevelTheme::JUNGLE;
    Template segmentTemplate;
    Template skillTemplate;
    /// Each is a button with a child "Icon".
    std::vector<Ref<SceneObject>> skillCardSlots;
    int currentSkillButtonID = 0;

    /// Null empties the slot.
    void SelectSkill(int idx, std::shared_ptr<SkillCard> c);
    void ShowSkillSelector() { skillScroll->SetActive(true); }

    void OnButton_Jungle() { SelectTheme(LevelTheme::JUNGLE); }
    void OnButton_Egypt() { SelectTheme(LevelTheme::EGYPT); }
    void OnButton_Snow() { SelectTheme(LevelTheme::SNOW); }
    void OnButton_SkillA_Clear() { SelectSkill(0, nullptr); }
    void OnButton_SkillB_Clear() { SelectSkill(1, nullptr); }
    void OnButton_SkillC_Clear() { SelectSkill(2, nullptr); }
    void OnButton_SetBots();
    void OnButton_ResetCloud();

private:
    void OnViewInit() override;
    void OnShow(const Value& data) override;

    void SelectTheme(LevelTheme theme);
    void UpdateSkills();
    void UpdateSegments();
    void RaceOn(const std::string& segmentPath);
};

} // namespace Trevalon
