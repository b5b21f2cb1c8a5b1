/*
 * Grows its own offset by rate times frame time, even while the renderer is disabled, and copies
 * it over only when enabled.
 */
#include "game/level/scenery/ScrollUVs.h"

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(ScrollUVs, Component).Field("uvAnimationRate", &ScrollUVs::uvAnimationRate);

void ScrollUVs::OnLateUpdate() {
    uvOffset += uvAnimationRate * Time::Delta();
    if (m_renderer && m_renderer->IsEnabled()) m_renderer->uvOffset = uvOffset;
}

} // namespace Trevalon
