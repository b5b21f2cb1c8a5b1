#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// One flag for each loaded language. A new player must pick one before they can go on.
class LanguageSwitchView : public ModalView {
public:
    /// The preference that holds the name of the chosen language.
    static constexpr auto kPreference = "user_langauge";

private:
    void OnShow(const Value& data) override;
    void OnHide() override { RemoveLanguages(); }
    void Addlanguage(const std::string& id);
    void RemoveLanguages();
    void Select(const std::string& id);
    /// Ticks the flag of that language and no other.
    void MarkChosen(const std::string& id);

    Ref<SceneObject> grid;
    bool m_isFirstRun = false;
    /// The flag buttons on show, each with its language.
    std::vector<std::pair<std::string, Ref<SceneObject>>> m_buttons;
};

} // namespace Trevalon
