#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Announces its object, once each time that it is switched on, as soon as the nearest canvas group has faded in.
class UIEvents_Reveal : public Component {
public:
    std::string eventName = "SPARK_PUFF";
    Value additionalData;

private:
    void OnEnable() override { m_isAnnounced = false; }
    void OnLateUpdate() override;

    bool m_isAnnounced = false;
};

} // namespace Trevalon
