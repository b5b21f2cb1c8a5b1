/*
 * Puts text on the system clipboard while SDL's video is running.
 */
#include "engine/app/Clipboard.h"

#include <SDL.h>

namespace engine {

void CopyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

} // namespace engine
