/*
 * Registers components with the `RoomSession` on construction, finds their view on demand, and
 * hands out stream values one by one in the order written.
 */
#include "platform/room/NetworkComponent.h"

#include "engine/reflect/Reflect.h"
#include "platform/room/RoomSession.h"

namespace platform {

REFLECT(MessageInfo).Field("sender", &MessageInfo::sender).Field("timestamp", &MessageInfo::timestamp);
REFLECT(NetworkComponent, engine::Component);

const engine::Value& StateStream::Read() {
    if (m_read == m_values.size()) throw engine::ValueError("The stream holds no more values");
    return m_values[m_read++];
}

// Not in OnCreate, which heirs override without calling their base.
NetworkComponent::NetworkComponent() { RoomSession::Get().AddComponent(*this); }

engine::Ref<NetworkView> NetworkComponent::View() const {
    // An empty result is looked up again next time, so a view added later is found.
    if (!m_view) m_view = GetComponent<NetworkView>();
    return m_view;
}

} // namespace platform
