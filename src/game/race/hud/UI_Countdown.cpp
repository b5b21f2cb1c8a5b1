#include "game/race/hud/UI_Countdown.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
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
    // The numbers' page is kept by no one, so that it leaves the graphics card a few seconds after the start; read
    // while the portal wakes, it is ready when the first is shown.
    On<RaceEvent>(RaceEvent::COUNTDOWN_STARTED, [this] {
        for (const Sprite* sprite : steps) sprite->page->ReadAhead();
        if (go) go->page->ReadAhead();
    });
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
