#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// A page about the game's website. Only scripts open it.
class WebView : public ModalView {};

} // namespace Trevalon
