/*
 * Drives one percentage bar: OnCreate finds the image and the two labels once, and both setters
 * rely on it having run.
 */
#include "game/screens/profile/RankProgresBar.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/localization/L.h"

namespace Trevalon {

REFLECT(RankProgresBar, Component);

void RankProgresBar::OnCreate() {
    valueFill = GetComponentInChildren<Image>(Search::IncludeInactive);
    caption = GetObject()->Find("Caption")->GetComponent<Label>();
    label = GetObject()->Find("Label")->GetComponent<Label>();
}

void RankProgresBar::SetCaption(std::string text) { L::SetText(caption, std::move(text)); }

void RankProgresBar::SetValue(float percent) {
    // The fill takes a fraction while the label keeps the percentage: 12.5 gives a fillAmount of
    // 0.125 and the text "12.5%".
    valueFill->fillAmount = percent / 100;
    L::SetText(label, fmt::format("{}%", percent));
}

} // namespace Trevalon
