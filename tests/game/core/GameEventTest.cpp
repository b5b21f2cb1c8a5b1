/*
 * Exercises the event bus from both sides: plain observers subscribe through the static GameEvent
 * functions under an explicit identity, and a component subscribes through its own members.
 * Handlers append short marks to one string held by the fixture, so a single comparison checks who
 * was called and in what order. The closing tests read the payload itself: its sender, its fields
 * by name and the names of its event constants.
 */
#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/IGameEvent.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UIEvent.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"

namespace Trevalon {
namespace {

using testing::Contains;
using testing::Not;

struct Bus : testing::Test {
    std::string heard;

    // Keeps the bare pointer, not a copy of the text, so the mark has to outlive the subscription;
    // string literals do.
    auto Note(const char* mark) {
        return [this, mark] { heard += mark; };
    }
    std::string Click() {
        // Cleared first, so the result holds the marks of this one emission.
        heard.clear();
        UIEvent::Emit(UIEvent::CLICK);
        return heard;
    }
};

struct Marshal : Component, IGameEvent {
    std::string* heard = nullptr;

    // Subscribes with a handler that takes the payload, one that takes nothing and a lambda, for
    // single names and for a list. heard must be set before an event arrives, because the handlers
    // dereference it.
    void Listen() {
        On(RaceEvent::PLAYER_FINISHED, &Marshal::OnFinished);
        On<RaceEvent>({RaceEvent::RACE_READY, RaceEvent::RACE_STARTED}, &Marshal::Wave);
        Once<RaceEvent>(RaceEvent::TIMEOUT_STARTED, [this] { *heard += "late"; });
        Once(RaceEvent::LOCAL_PLAYER_FINISHED, &Marshal::OnFinished);
    }
    void OnFinished(const RaceEvent& e) { *heard += std::to_string(e.finishIndex); }
    void Wave() { *heard += "w"; }
};

TEST_F(Bus, ServesObserversInOrderOfFirstSubscriptionAndOnlyTheirPayloadClass) {
    GameEvent::On<UIEvent>("a", UIEvent::CLICK, Note("a1 "));
    GameEvent::On<UIEvent>(TypeOf<Bus>(), UIEvent::CLICK, Note("b "));
    // The text "a" names the same observer whether it comes as a literal or a std::string, so a2
    // joins the first observer and is served before b.
    GameEvent::On<UIEvent>(std::string("a"), UIEvent::CLICK, Note("a2 "));
    // Same event name but another payload class, so a UIEvent emission passes it by.
    GameEvent::On<ClientEvent>("a", UIEvent::CLICK, Note("client "));
    EXPECT_EQ(Click(), "a1 a2 b ");

    GameEvent::UnsubscribeAll("a");
    // Unsubscribing gave up the first place: the same observer now queues behind b.
    GameEvent::On<UIEvent>("a", UIEvent::CLICK, Note("a3 "));
    EXPECT_EQ(Click(), "b a3 ");
}

TEST_F(Bus, ChangesDuringAnEmissionCountFromTheNextOneExceptForAddedHandlers) {
    // On the first click "leaver" is still served although it was just removed, and "newcomer" has
    // to wait, but "added" runs at once because it joins the observer being served. The second
    // click finds just "newcomer", since "a" removed itself too.
    GameEvent::On<UIEvent>("a", UIEvent::CLICK, [&] {
        GameEvent::Unsubscribe("leaver", UIEvent::CLICK);
        GameEvent::On<UIEvent>("newcomer", UIEvent::CLICK, Note("newcomer "));
        GameEvent::On<UIEvent>("a", UIEvent::CLICK, Note("added "));
        GameEvent::Unsubscribe("a", UIEvent::CLICK);
    });
    GameEvent::On<UIEvent>("leaver", UIEvent::CLICK, Note("leaver "));
    EXPECT_EQ(Click(), "added leaver ");
    EXPECT_EQ(Click(), "newcomer ");
}

TEST_F(Bus, OnceEndsAllOfTheObserversSubscriptionsToTheName) {
    GameEvent::Once<UIEvent>("a", UIEvent::CLICK, Note("once "));
    // This plain subscription ends as well, because the Once of the same observer clears the whole
    // name for it.
    GameEvent::On<UIEvent>("a", UIEvent::CLICK, Note("on "));
    EXPECT_EQ(Click(), "once on ");
    EXPECT_EQ(Click(), "");
}

TEST_F(Bus, ComponentsHearThroughTheirMembersUntilDestroyed) {
    const auto marshal = SceneObject::Create("Marshal")->AddComponent<Marshal>();
    marshal->heard = &heard;
    marshal->Listen();
    RaceEvent::Emit(RaceEvent::RACE_READY);
    RaceEvent::Emit(RaceEvent::RACE_STARTED);
    RaceEvent::Emit(RaceEvent::PLAYER_FINISHED, {}, {.finishIndex = 2});
    EXPECT_EQ(heard, "ww2");

    // The wrecker subscribed first, so the component is gone before its own turn in the same
    // emission. Destruction takes effect at once, unlike the plain Unsubscribe tested above.
    GameEvent::On<UIEvent>("wrecker", UIEvent::CLICK, [&] { marshal->GetObject()->DestroyImmediate(); });
    marshal->On<UIEvent>(UIEvent::CLICK, &Marshal::Wave);
    EXPECT_EQ(Click(), "");
}

TEST_F(Bus, AFailingHandlerEndsTheEmissionAndANamelessPayloadReachesNobody) {
    GameEvent::On<UIEvent>("a", {UIEvent::CLICK, ""}, [] { throw std::runtime_error("handler"); });
    GameEvent::On<UIEvent>("b", UIEvent::CLICK, Note("b"));
    // The exception reaches the emitter, and b, next in line, is not called.
    EXPECT_THROW(Click(), std::runtime_error);
    EXPECT_EQ(heard, "");

    UIEvent::Emit("");
    EXPECT_EQ(support::TimesLogged("Missing event type.."), 1);
}

TEST(Payload, AMissingOrDestroyedSenderBecomesThePayloadClass) {
    const support::EventLog<PlayerEvent> jumps(PlayerEvent::ON_JUMP);
    const auto racer = SceneObject::Create("Racer");
    PlayerEvent::Emit(PlayerEvent::ON_JUMP, racer);
    EXPECT_EQ(jumps.Last().sender.AsObject<SceneObject>(), racer);

    racer->DestroyImmediate();
    // The handle now refers to a destroyed object, so the sender falls back to the type of the
    // payload.
    PlayerEvent::Emit(PlayerEvent::ON_JUMP, racer);
    EXPECT_EQ(jumps.Last().sender.GetType(), &TypeOf<PlayerEvent>());
}

TEST(Payload, FieldsAndConstantsCanBeFoundByName) {
    // Listens by the constant's value, which differs from its name PLAYER_KILLED_BY_USER; the list
    // of names further down holds the constant's name.
    const support::EventLog<PlayerEvent> deaths("PLAYER_KILLED_BY");
    PlayerEvent::Emit(PlayerEvent::PLAYER_KILLED_BY_USER, {}, {.DeathCause = "axe"});
    const GameEvent& e = deaths.Last();
    EXPECT_EQ(e.Param<std::string>("DeathCause"), "axe");
    // Multiplier was not given at the emission, so 1 is its default.
    EXPECT_EQ(e.Param<float>("Multiplier"), 1);
    EXPECT_EQ(e.Param<int>("finishIndex"), 0);

    const auto names = GameEvent::GetEventTypes(&TypeOf<PlayerEvent>()).value();
    EXPECT_THAT(names, Contains("PLAYER_KILLED_BY_USER"));
    EXPECT_THAT(names, Not(Contains("ON_RACE_TAP")));
    EXPECT_THAT(names, Not(Contains("DeathCause")));
}

} // namespace
} // namespace Trevalon
