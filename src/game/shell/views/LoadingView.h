#pragma once

#include "engine/ui/Slider.h"
#include "game/shell/ui/BaseView.h"

namespace Trevalon {

/// The screen of the start-up and of every reload. It is destroyed when the first real screen takes over.
class LoadingView : public BaseView {
public:
    Ref<Slider> loadingSlider;
    Ref<Label> loadingText;

    static std::string RandomLoadingText();

private:
    void OnViewInit() override;
    void OnShow(const Value& data) override;
    void AttachUIGameEvents() override;
    void OnHide() override;

    static inline std::vector<std::string> LoadingTexts;
};

} // namespace Trevalon
