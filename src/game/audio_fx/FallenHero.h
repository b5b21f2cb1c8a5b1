#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class Character;

/// A racer turns into a wisp the moment that it dies. This double takes the tumble in its place.
class FallenHero : public Component {
public:
    /// Puts one where the racer stands, if the camera sees that.
    static void Show(const Character& racer);

private:
    void Tumble(const Character& racer);
    void OnDisable() override;
};

} // namespace Trevalon
