#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Identity.h"

namespace Trevalon {

class GameEvent;

template <class T> using Callback = std::function<void(T&)>;

/// One event name, or several in braces.
struct EventNames {
    EventNames(const char* name);
    EventNames(std::string name);
    EventNames(std::initializer_list<std::string> names);
    EventNames(std::vector<std::string> names);
    ~EventNames();

    std::vector<std::string> list;
};

/// Everything that one observer has subscribed to one event name with one payload class.
struct GameEventObserver {
    Identity observer;
    const Type* eType = nullptr;
    std::vector<std::shared_ptr<Callback<GameEvent>>> callbacks;
};

/// Hears of all traffic on the bus.
class IGameEventLog {
public:
    virtual ~IGameEventLog() = default;
    virtual void Log_On(const Value& observer, const std::string& eventName) = 0;
    virtual void Log_Emit(const Value& sender, const std::string& eventName) = 0;
};

/// The base of every payload and, through its static members, the event bus. Components use it through IGameEvent.
///
///     GameEvent::On<RaceEvent>("RaceWorld", RaceEvent::RACE_STARTED, [](const RaceEvent& e) { ... });
///     RaceEvent::Emit(RaceEvent::LOCAL_PLAYER_FINISHED, this, {.finishIndex = place, .character = racer});
///
/// Handlers run inside the emitting call, observers in the order of their first subscription, and only for exactly the
/// payload class that they subscribed with. They may emit, subscribe and unsubscribe: observers that come or go count
/// from the next emission, while a handler added to a present observer runs in this one. The bus catches nothing.
/// An observer that is a destroyed object hears no more, so a handler may capture the `this` that it subscribes with.
class GameEvent {
public:
    using ObserverMap = std::map<std::string, std::vector<std::shared_ptr<GameEventObserver>>, std::less<>>;

    std::string type;
    Value sender;
    /// The observer that is being served.
    Value observer;

    static std::shared_ptr<IGameEventLog> eventLogger;

    /// The handler takes the payload, or nothing.
    template <class T, class Handler> static void On(const Identity& observer, const EventNames& types, Handler handler) {
        Subscribe(observer, types, TypeOf<T>(), Adapt<T>(std::move(handler)));
    }

    /// Its first delivery ends all of the observer's subscriptions to that name, not just this one.
    template <class T, class Handler> static void Once(const Identity& observer, const std::string& type, Handler handler) {
        SubscribeOnce(observer, type, TypeOf<T>(), Adapt<T>(std::move(handler)));
    }

    template <class T> static void Emit(Value sender, T& e) {
        static_cast<GameEvent&>(e).Deliver(sender, TypeOf<T>(), [](GameEvent* base) -> void* { return static_cast<T*>(base); });
    }
    template <class T> static void Emit(T& e) { Emit<T>(e.sender, e); }

    static void Unsubscribe(const Identity& observer, std::string_view type);
    static void UnsubscribeAll(const Identity& observer);

    /// The names, not the values, of the text constants in the class's reflection table.
    static std::optional<std::vector<std::string>> GetEventTypes(const Type* eventClass);
    static const ObserverMap& Observers();

    /// A field in the reflection table of the class that this payload was emitted as; an empty T when there is none.
    template <class T> T Param(std::string_view id) const { return Field(id).As<T>(); }

protected:
    /// Takes a missing or destroyed sender for none, and gives the payload class in its place.
    static Value SenderOrClass(Value sender, const Type& eventClass);

private:
    using Downcast = void* (*)(GameEvent*);

    template <class T, class Handler> static Callback<GameEvent> Adapt(Handler handler) {
        return [handler = std::move(handler)]([[maybe_unused]] GameEvent& e) mutable {
            if constexpr (std::is_invocable_v<Handler&, T&>) {
                handler(static_cast<T&>(e));
            } else {
                handler();
            }
        };
    }

    static void Subscribe(const Identity& observer, const EventNames& types, const Type& eventClass, Callback<GameEvent> handler);
    static void SubscribeOnce(const Identity& observer, const std::string& type, const Type& eventClass, Callback<GameEvent> handler);
    void Deliver(const Value& from, const Type& eventClass, Downcast downcast);
    Value Field(std::string_view id) const;

    const Type* m_class = nullptr;
    Downcast m_downcast = nullptr;
};

/// Gives a payload class its `Emit`. Declare the class as a plain struct with event names and fields:
///
///     struct ShopEvent : Payload<ShopEvent> {
///         static constexpr auto ITEM_SELECTED = "ITEM_SELECTED";
///         std::string itemID;
///     };
///
/// It needs a reflection table only for Param, GetEventTypes and scripts.
template <class T> struct Payload : GameEvent {
    /// Without a sender, the sender is `TypeOf<T>()`.
    static void Emit(std::string_view type, Value sender = {}) { Emit(type, std::move(sender), T{}); }

    /// Name the fields in the order of their declaration: `{.finishIndex = 1, .character = racer}`.
    static void Emit(std::string_view type, Value sender, T fields) {
        fields.type = type;
        fields.sender = SenderOrClass(std::move(sender), TypeOf<T>());
        GameEvent::Emit<T>(fields);
    }
};

} // namespace Trevalon
