#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

/// Lets a component, or any other Object, use the event bus with itself as the observer and the sender.
///
///     On(RaceEvent::PLAYER_FINISHED, &Gate::OnFinished);        // void OnFinished(const RaceEvent&)
///     On<RaceEvent>(RaceEvent::RACE_STARTED, &Gate::Open);      // void Open()
///     On<UIEvent>({UIEvent::CLICK, UIEvent::BACK_BUTTON}, [this] { Close(); });
///
/// No handler is called once the object is destroyed.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;

    template <class T, class Handler> void On(const EventNames& types, Handler handler) {
        GameEvent::On<T>(AsObject(), types, Bound<T>(std::move(handler)));
    }
    /// Deduces the payload class. The unnamed parameter keeps this form out of calls that name the class.
    template <int = 0, class C, class T> void On(const EventNames& types, void (C::*method)(T&)) {
        GameEvent::On<std::remove_const_t<T>>(AsObject(), types, Bound<T>(method));
    }

    template <class T, class Handler> void Once(const std::string& type, Handler handler) {
        GameEvent::Once<T>(AsObject(), type, Bound<T>(std::move(handler)));
    }
    template <int = 0, class C, class T> void Once(const std::string& type, void (C::*method)(T&)) {
        GameEvent::Once<std::remove_const_t<T>>(AsObject(), type, Bound<T>(method));
    }

    template <class T> void Emit(T& e) { GameEvent::Emit<T>(AsObject(), e); }

    void Unsubscribe(std::string_view type);
    void UnsubscribeAll();

private:
    Object* AsObject();

    template <class T, class Handler> Handler Bound(Handler handler) { return handler; }
    template <class T, class C, class Signature> auto Bound(Signature C::*method) {
        return [self = &dynamic_cast<C&>(*this), method]([[maybe_unused]] T& e) {
            if constexpr (std::is_invocable_v<Signature C::*, C*, T&>) {
                (self->*method)(e);
            } else {
                (self->*method)();
            }
        };
    }
};

} // namespace Trevalon
