#include "game/audio_fx/FallenHero.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/ParticleFX.h"
#include "game/characters/Character.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/characters/rig/Inventory.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

constexpr auto kPoolID = "FallenHero";
/// When the clip has the body hit the ground.
constexpr float kSecondsToLand = 0.6f;
constexpr float kLongestDrop = 14;

} // namespace

REFLECT(FallenHero, Component);

void FallenHero::Show(const Character& racer) {
    const auto effect = ParticleFX::Create(kPoolID);
    effect->Position(racer.GetTransform()->Position())->CameraCulling()->AutoRecycle()->Play();
    if (!effect->effectObject) return;
    effect->effectObject->GetComponent<FallenHero>()->Tumble(racer);
    // Once it wears its racer's parts, at its racer's depth, as the racer was: two bodies at one depth would draw their
    // parts in turn, one from each.
    effect->VirtualLayerDepth(racer.VirtualDepth());
}

void FallenHero::Tumble(const Character& racer) {
    GetComponentInChildren<Inventory>()->Load(racer.InventoryID())->DisableBoneMeshRenderers();
    GetComponentInChildren<FaceExpression>()->SetFace(racer.InventoryID());
    GetComponentInChildren<Animator>()->Play("character_die");

    const Vec3 start = GetTransform()->Position();
    const auto ground = Physics::Raycast(racer.Center->Position(), {0, -1}, kLongestDrop, LayerMask::Of({Globals::LAYER_NAME_GROUND}));
    const Vec3 end(start.x, ground ? ground->point.y : start.y - kLongestDrop, start.z);
    Tween::Move(GetTransform(), end, kSecondsToLand).SetEase(Ease::InQuad).Target(this);
}

void FallenHero::OnDisable() { Tween::Of(this).Kill(); }

} // namespace Trevalon
