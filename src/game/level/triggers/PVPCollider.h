#pragma once

#include <string_view>

#include "engine/physics/Collider.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class Character;

/// A racer's volume that reports, on its owner's client, meeting and passing other racers.
class PVPCollider : public Component, public ITriggerListener {
public:
    static constexpr auto kTag = "PVPCollider";

    Ref<Character> Player;

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

    /// None unless the contact is one to report.
    Ref<Character> RivalOf(Ref<Collider> other) const;
    void Report(std::string_view event, Ref<Character> rival);
};

} // namespace Trevalon
