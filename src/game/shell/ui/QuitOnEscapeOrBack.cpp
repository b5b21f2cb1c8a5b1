/*
 * Polls the back key on every update and quits the application when it is pressed.
 */
#include "game/shell/ui/QuitOnEscapeOrBack.h"

#include "engine/app/Device.h"
#include "engine/app/Input.h"
#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(QuitOnEscapeOrBack, Component);

void QuitOnEscapeOrBack::OnUpdate() {
    if (Input::BackPressed()) Device::Quit();
}

} // namespace Trevalon
