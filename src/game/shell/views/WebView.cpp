/*
 * Registers WebView for reflection as a plain ModalView without added behaviour.
 */
#include "game/shell/views/WebView.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(WebView, ModalView);

} // namespace Trevalon
