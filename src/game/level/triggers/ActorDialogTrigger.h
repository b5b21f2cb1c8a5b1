#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/core/events/IGameEvent.h"
#include "game/level/triggers/BaseTrigger.h"

namespace Trevalon {

/// Pauses a human racer behind a speech dialog. Its box is as the template has it.
class ActorDialogTrigger : public BaseTrigger, public IGameEvent {
public:
    /// Also the term of its message.
    std::string DialogID;
    const Sprite* ActorIcon = nullptr;
    /// Action events for its opening and its closing; empty for none.
    std::string EventID;
    std::string EventIDOnClose;
    bool CloseOnTap = true;
    std::string ContinueMessage;

private:
    void OnDestroy() override { UnsubscribeAll(); }
};

} // namespace Trevalon
