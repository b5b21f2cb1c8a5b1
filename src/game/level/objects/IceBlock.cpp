/*
 * Sends a break command when a racer with the juggernaut modifier enters, and breaks the block
 * when that command arrives.
 */
#include "game/level/objects/IceBlock.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/events/LevelDesignEvent.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr auto kCommand = "DestroyBlock";

} // namespace

REFLECT(IceBlock, RaceNetworkObject);

void IceBlock::OnTriggerEnter(Ref<Collider> other) {
    if (isTriggered || !IsOwnRunningRacer(other)) return;
    if (!SkillSystem::HasModifier(other->GetObject(), SkillConstants::MODIFIER_JUGGERNAUT)) return;
    // Set before the command comes back, so further contacts in the meantime send nothing.
    isTriggered = true;
    SendCommand(kCommand);
}

void IceBlock::GotCommand(const std::string& cmd) {
    if (cmd == kCommand) DestroyBlock();
}

void IceBlock::DestroyBlock() {
    // Clients may each send the command for the same block; only the first to arrive emits the
    // event and destroys it.
    if (std::exchange(m_isBroken, true)) return;
    LevelDesignEvent::Emit(LevelDesignEvent::SNOW_ICEBLOCK_DESTROYED, GetTransform());
    GetObject()->Destroy();
}

} // namespace Trevalon
