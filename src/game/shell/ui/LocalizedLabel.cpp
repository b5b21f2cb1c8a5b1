/*
 * Writes the translated term at creation, on each enabling and on a language change, as long as
 * the label still holds the text last written here.
 */
#include "game/shell/ui/LocalizedLabel.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/localization/L.h"

namespace Trevalon {

REFLECT(LocalizedLabel, Component).Field("term", &LocalizedLabel::term);

void LocalizedLabel::OnCreate() {
    // Both start as the label's own text, so the first Translate passes its comparison.
    m_defaultText = m_written = GetComponent<Label>()->Text();
    Translate();
}

void LocalizedLabel::OnEnable() {
    On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, &LocalizedLabel::Translate);
    // The language may have changed while the component was disabled and unsubscribed.
    Translate();
}

void LocalizedLabel::Translate() {
    const Ref<Label> label = GetComponent<Label>();
    if (label->Text() != m_written) return;
    m_written = L::T(term, m_defaultText);
    L::SetText(label, m_written);
}

} // namespace Trevalon
