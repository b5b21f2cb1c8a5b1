/*
 * Hangs a collider object on the caster and gives it a shared handle to this behaviour, through
 * which the two work together. OnCast builds it, though not on a replica, and OnDeactivate takes
 * it down. OnInit has to run first, since OnCast relies on Offset and OneShot.
 */
#include "game/skills/kinds/BEHAVIOUR_AOE.h"

#include "engine/app/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/skills/BehaviourAOECollider.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {
namespace {

constexpr auto kTagAndLayer = "AOE";
constexpr int kOneShotFrames = 3;

} // namespace

REFLECT(BEHAVIOUR_AOE, SkillBehaviour)
    .Field("OneShot", &BEHAVIOUR_AOE::OneShot)
    .Field("Radius", &BEHAVIOUR_AOE::Radius)
    .Field("Offset", &BEHAVIOUR_AOE::Offset);

void BEHAVIOUR_AOE::OnInit(const Value& data) {
    Radius = SkillParser::ReadFloat(data["Radius"]);
    OneShot = SkillParser::ReadFlag(data["OneShot"]);
    Offset = data["Offset"].As<Vec3>();
}

void BEHAVIOUR_AOE::OnCast() {
    if (IsRemote || !caster) return;
    proxy = SceneObject::Create("AOE_Collider", caster);
    proxy->GetTransform()->SetLocalScale(caster->GetTransform()->LocalScale());
    // Offset is added as it stands, so the caster's turn and scale don't change it.
    proxy->GetTransform()->SetPosition(caster->GetTransform()->Position() + Offset);
    proxy->SetLayer(Layer(kTagAndLayer));
    proxy->SetTag(kTagAndLayer);
    proxy->AddComponent<BehaviourAOECollider>()->SetBehaviour(Shared<BEHAVIOUR_AOE>());
    // At 0.02 seconds a frame this waits 0.06 seconds. The delay is fixed at the cast, so slower
    // frames later don't stretch it.
    if (OneShot) After(kOneShotFrames * Time::Delta(), Keeping(&SkillBehaviour::LateDeactivate));
}

void BEHAVIOUR_AOE::OnDeactivate() {
    // A replica, or a cast without a caster, has no proxy to remove.
    if (!proxy) return;
    proxy->SetActive(false);
    proxy->Destroy();
}

} // namespace Trevalon
