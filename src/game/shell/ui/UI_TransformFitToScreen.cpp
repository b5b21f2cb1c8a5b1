/*
 * Rescales the object on every update, so it follows changes of the camera's view or the sprite.
 */
#include "game/shell/ui/UI_TransformFitToScreen.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace Trevalon {

REFLECT(UI_TransformFitToScreen, Component).Field("cam", &UI_TransformFitToScreen::cam);

void UI_TransformFitToScreen::OnUpdate() {
    const Ref<Camera> camera = cam ? cam : Camera::Main();
    if (!camera || !spriteRenderer->sprite) return;
    // Each axis is divided separately, so proportions may change: a 16 by 9 view over a 4 by 3
    // sprite gives a scale of 4 by 3.
    GetTransform()->SetLocalScale(Vec3(camera->View().Size() / spriteRenderer->sprite->Size(), 0));
}

} // namespace Trevalon
