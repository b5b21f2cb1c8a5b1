#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

/// Keeps the label on its object showing a term in the current language. The label's text in the template stands in
/// for a missing term. Once other code has written a text of its own, the label is left alone.
class LocalizedLabel : public Component, public IGameEvent {
public:
    std::string term;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }
    void Translate();

    std::string m_defaultText;
    std::string m_written;
};

} // namespace Trevalon
