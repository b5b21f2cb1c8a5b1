#include "game/race/hud/UI_Countdown.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/events/RaceEvent.h"

namespace Trevalon {

REFLECT(UI_Countdown, View)
    .Field("picture", &UI_Countdown::picture)
    .Field("steps", &UI_Countdown::steps)
    .Field("go", &UI_Countdown::go);

void UI_Countdown::OnViewShow() {
    m_stepsShown = 0;
    picture->GetObject()->SetActive(false);
    On<RaceEvent>(RaceEvent::COUNTDOWN_STEP, [this] {
        if (m_stepsShown < steps.size()) Flash(steps[m_stepsShown++]);
    });
    On<RaceEvent>(RaceEvent::RACE_STARTED, [this] { Flash(go); });
}

void UI_Countdown::Flash(const Sprite* sprite) {
    picture->sprite = sprite;
    picture->GetObject()->SetActive(false);
    picture->GetObject()->SetActive(true);
}

} // namespace Trevalon
