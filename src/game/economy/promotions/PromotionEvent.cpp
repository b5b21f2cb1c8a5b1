/*
 * Registers the event's offer with the reflection system under its name.
 */
#include "game/economy/promotions/PromotionEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(PromotionEvent, GameEvent).Field("promotionModel", &PromotionEvent::promotionModel);

} // namespace Trevalon
