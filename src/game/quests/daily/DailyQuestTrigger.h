#pragma once

#include <memory>
#include <string>

#include "game/core/events/IGameEvent.h"

namespace Trevalon {

class DailyQuest;

/// Turns the local player's feats in races into progress on one quest. The kinds are in QuestTriggers.h.
class DailyQuestTrigger : public Object, public IGameEvent {
public:
    /// The quest that owns this trigger.
    DailyQuest* quest = nullptr;

    /// Null, with a line in the log, unless `questEvent` is exactly one of the kinds in DailyQuestEvent.
    static std::shared_ptr<DailyQuestTrigger> Create(const std::string& questEvent);

    /// Starts listening, with fresh counts, in place of any earlier registration.
    void Register();
    /// Safe from within the trigger's own handlers.
    void Unregister() { UnsubscribeAll(); }

    /// Like `On`, but deaf in practice races.
    template <class E, class Handler>
    void OnCounted(const EventNames& names, Handler handler) {
        On<E>(names, [handler](const E& e) {
            if (!IsPractice()) handler(e);
        });
    }

protected:
    virtual void Subscribe() = 0;
    /// Completes the quest.
    void Fill() const;

private:
    static bool IsPractice();
};

} // namespace Trevalon
