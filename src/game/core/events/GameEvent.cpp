/*
 * Keeps the registry of observers by event name and delivers payloads from it. Subscribing finds
 * or makes the entry for an observer and payload class and appends the handler. Emitting copies
 * the list of matching entries and calls their handlers in turn, inside the call. Removal takes
 * out whole entries and clears away those of destroyed objects on the way. The registry has no
 * lock, so calls from several threads must not overlap.
 */
#include "game/core/events/GameEvent.h"

#include <algorithm>

#include "engine/app/Immortal.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"

namespace Trevalon {
namespace {

using Entries = GameEvent::ObserverMap::mapped_type;

GameEvent::ObserverMap& Registry() {
    // Static objects still unsubscribe while the process ends.
    static Immortal<GameEvent::ObserverMap> observers;
    return *observers;
}

/// Also sweeps out observers that were destroyed without unsubscribing.
void Remove(Entries& entries, const Identity* observer) {
    // Releasing a handler can destroy an object that then unsubscribes, so it happens once the list is whole again.
    Entries removed;
    std::erase_if(entries, [&](const auto& entry) {
        const bool goes = entry->observer.IsGone() || (observer && entry->observer == *observer);
        if (goes) removed.push_back(entry);
        return goes;
    });
}

GameEventObserver& EntryFor(Entries& entries, const Identity& observer, const Type& eventClass) {
    // A null observer matches nobody, so this drops just the entries of destroyed objects.
    Remove(entries, nullptr);
    for (const auto& entry : entries) {
        // The class counts too: one observer that uses two payload classes for a name has two
        // entries.
        if (entry->eType == &eventClass && entry->observer == observer) return *entry;
    }
    return *entries.emplace_back(std::make_shared<GameEventObserver>(observer, &eventClass));
}

// The list is a copy, because handlers may change the registry's own. Its entries are shared with
// the registry, so a handler added to one of them shows up here as well.
Entries Audience(const std::string& type, const Type& eventClass) {
    Entries audience;
    if (const auto found = Registry().find(type); found != Registry().end()) {
        for (const auto& entry : found->second) {
            if (entry->eType == &eventClass) audience.push_back(entry);
        }
    }
    return audience;
}

} // namespace

REFLECT(GameEvent)
    .Field("type", &GameEvent::type)
    .Field("sender", &GameEvent::sender)
    .Field("observer", &GameEvent::observer);

EventNames::EventNames(const char* name) : list{name} {}
EventNames::EventNames(std::string name) : list{std::move(name)} {}
EventNames::EventNames(std::initializer_list<std::string> names) : list(names) {}
EventNames::EventNames(std::vector<std::string> names) : list(std::move(names)) {}
EventNames::~EventNames() = default;

std::shared_ptr<IGameEventLog> GameEvent::eventLogger;

void GameEvent::Subscribe(const Identity& observer, const EventNames& types, const Type& eventClass,
                          Callback<GameEvent> handler) {
    // One handler serves all the names, so any state that it holds is common to them.
    const auto shared = std::make_shared<Callback<GameEvent>>(std::move(handler));
    for (const std::string& type : types.list) {
        if (eventLogger) eventLogger->Log_On(observer.AsValue(), type);
        EntryFor(Registry()[type], observer, eventClass).callbacks.push_back(shared);
    }
}

void GameEvent::SubscribeOnce(const Identity& observer, const std::string& type, const Type& eventClass,
                              Callback<GameEvent> handler) {
    Subscribe(observer, type, eventClass, [observer, type, handler = std::move(handler)](GameEvent& e) {
        // Comes first, so that the handler can emit the same name without being called again. The
        // entry being served lives on in Deliver's audience.
        Unsubscribe(observer, type);
        handler(e);
    });
}

void GameEvent::Deliver(const Value& from, const Type& eventClass, Downcast downcast) {
    if (eventLogger) eventLogger->Log_Emit(from, type);
    if (type.empty()) return Log::Error("Missing event type..");

    m_class = &eventClass;
    m_downcast = downcast;
    for (const auto& entry : Audience(type, eventClass)) {
        // Set again for each observer, because the handlers share the payload and may change it.
        sender = from;
        observer = entry->observer.AsValue();
        // Both conditions are tested before each call, as a handler may add another to this entry
        // or destroy the observer.
        for (size_t i = 0; i < entry->callbacks.size() && !entry->observer.IsGone(); ++i) (*entry->callbacks[i])(*this);
    }
}

void GameEvent::Unsubscribe(const Identity& observer, std::string_view type) {
    if (const auto found = Registry().find(type); found != Registry().end()) Remove(found->second, &observer);
}

void GameEvent::UnsubscribeAll(const Identity& observer) {
    // Names stay in the map even when no entries are left, so a handler released here can
    // unsubscribe without upsetting the loop.
    for (auto& [type, entries] : Registry()) Remove(entries, &observer);
}

std::optional<std::vector<std::string>> GameEvent::GetEventTypes(const Type* eventClass) {
    if (!eventClass) return std::nullopt;
    std::vector<std::string> names;
    for (const Member* member : eventClass->Members()) {
        const bool isConstant = member->isStatic && !member->isProperty && !member->set;
        if (isConstant && member->shape->kind == Shape::Kind::Text) names.push_back(member->name);
    }
    return names;
}

const GameEvent::ObserverMap& GameEvent::Observers() { return Registry(); }

Value GameEvent::SenderOrClass(Value sender, const Type& eventClass) {
    const bool isGone = sender.GetKind() == Value::Kind::Object && !sender.GetHandle();
    return sender.IsNil() || isGone ? Value(eventClass) : std::move(sender);
}

Value GameEvent::Field(std::string_view id) const {
    // Instance gets the address as the derived class, through the cast that Deliver stored. Before
    // a first delivery there is no class, and the value is empty.
    return m_class ? Instance(m_downcast(const_cast<GameEvent*>(this)), *m_class).Get(id) : Value();
}

} // namespace Trevalon
