// The scenes that try the event bus, timers, flows, jobs, tweens and Lua. Only their templates know these components.

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Resources.h"
#include "engine/http/Http.h"
#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Label.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/events/IGameEvent.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/timing/ControlFlow.h"
#include "game/core/timing/Job.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"

namespace Trevalon {

/// A sample payload.
struct PetEventTest : GameEvent {
    static constexpr auto MOUNTED = "pet_mounted";
    static constexpr auto UNMOUNTED = "pet_unmounted";
    static constexpr auto KILLED = "pet_killed";

    std::string petID;
    int health = 0;

    // With no sender given, the event type itself stands in as the sender.
    static void Emit(const std::string& type, const std::string& petID, int health) {
        Emit(TypeOf<PetEventTest>(), type, petID, health);
    }

    static void Emit(const Value& sender, const std::string& type, const std::string& petID, int health) {
        // One instance serves all calls and is overwritten by the next, so a handler should copy
        // the fields that it wants to keep.
        static PetEventTest e;
        e.type = type;
        e.petID = petID;
        e.health = health;
        GameEvent::Emit(sender, e);
    }
};

REFLECT(PetEventTest, GameEvent)
    .StaticField("MOUNTED", &PetEventTest::MOUNTED)
    .StaticField("UNMOUNTED", &PetEventTest::UNMOUNTED)
    .StaticField("KILLED", &PetEventTest::KILLED)
    .Field("petID", &PetEventTest::petID)
    .Field("health", &PetEventTest::health);

/// Hears a repeated event, and after five seconds no more.
class Test_GameEvent : public Component, public IGameEvent {
    void OnStart() override {
        Log::Info(fmt::format("{}", fmt::join(GameEvent::GetEventTypes(&TypeOf<PlayerEvent>()).value(), ", ")));
        On<PetEventTest>(PetEventTest::MOUNTED, &Describe);
        const auto emit = [] { PetEventTest::Emit(PetEventTest::MOUNTED, "WOLF", Random::Range(0, 1000)); };
        // At one event every 0.4 seconds, about twelve are heard before End unsubscribes. End does
        // not stop this timer; it ends the listening.
        Timer::Create(0.4f)->OnStep(emit)->Start();
        Timer::Wait(5, Bind(&Test_GameEvent::End))->Start();
    }

    static void Describe(const PetEventTest& e) {
        Log::Info("Who subscribed for the event: " + e.observer.ToText());
        Log::Info("Who sent the event: " + e.sender.ToText());
        Log::Info("What is the type of the event: " + e.type);
        Log::Info("Custom Data for PetEvent: " + e.petID);
        Log::Info(fmt::format("Health: {}", e.health));
    }

    void End() {
        UnsubscribeAll();
        Log::Info("Event Test ENDED");
    }
};

REFLECT(Test_GameEvent, Component);

/// Marks the scene that has nothing but controls, for trying the pointer and the keyboard on them.
class Test_EventSystem : public Component {};

REFLECT(Test_EventSystem, Component);

/// Two control flows: one that never hears from its step, and one that fetches and checks two pages.
class Test_StackTest : public Component {
    using Step = ControlFlowStep<std::string>;

    void OnStart() override {
        L::Init();
        Developer::Init();
        if (Developer::Settings) Developer::Settings->useGameGuard = false;

        // The first step has no earlier result, so Break is not called. As success and error are
        // not called either, the flow stays at this step and the callback given to Start does not
        // run.
        const auto breakOnResult = [](const Step& step) {
            if (!step.GetResult().IsNil()) step.Break("someReason");
        };
        ReportingFlow().ContinueOnError().Add<std::string>(breakOnResult).Start([](ControlFlow flow) {
            flow.GetResult(0);
        });

        Log::Info("Starting flow...");
        CheckPages(RestAPI::URL, "http://" + RestAPI::Domain() + ":8000");
    }

    static ControlFlow ReportingFlow() {
        return ControlFlow::Create()
            .OnBreak([](const Value& reason) { Log::Info("Flow broken due to: " + reason.ToText()); })
            .OnError([](ErrorCode code) { Log::Info("Flow error: " + ExtensionMethods::Message(code)); });
    }

    // Four steps in a row: fetch, validate, fetch, validate. A step finds the outcome of the one
    // before it in step.result and passes its own on through success. The lambdas copy both
    // addresses, as replies can arrive after this method has returned.
    static void CheckPages(const std::string& first, const std::string& second) {
        const auto validate = [](const Step& step) { HTMLValidate(step.result, step.success, step.error); };
        const auto getSecond = [=](const Step& step) {
            // The result here is the verdict on the first page, so a "NO" breaks the flow and the
            // second address is not asked for.
            if (step.result != "YES") return step.Break(first + " is no HTML5 page");
            HTTP::Get(second, nullptr, {}, step.success, step.error);
        };
        ReportingFlow()
            .Add<std::string>([=](const Step& step) { HTTP::Get(first, nullptr, {}, step.success, step.error); })
            .Add<std::string>(validate)
            .Add<std::string>(getSecond)
            .Add<std::string>(validate)
            .Start([=](ControlFlow flow) {
                // Each page left two results, its text and its verdict: 0 and 1 belong to the
                // first address, 2 and 3 to the second.
                for (int result = 0; const std::string& address : {first, second}) {
                    Log::Info("WebSource: " + address + " " + flow.GetResult(result++).ToText());
                    Log::Info("HTML5: " + flow.GetResult(result++).ToText());
                }
                Log::Info("DONE");
            });
    }

    // Answers after a second, and through success in both cases, since "NO" is a verdict and not
    // an error. The search is case-sensitive, so a page with a lower-case doctype gets "NO". The
    // text and the callback are copied into the lambda because it runs after this call has
    // returned.
    static void HTMLValidate(const std::string& data, const ReplyCallback& success, const ErrorCallback& /*error*/) {
        Timer::Wait(1, [=] { success(data.find("<!DOCTYPE html>") == std::string::npos ? "NO" : "YES"); })->Start();
    }
};

REFLECT(Test_StackTest, Component);

/// Asks the backend for its root twice a second.
class Test_NetworkRequest : public Component {
    void OnStart() override {
        // The replies are dropped, and a request goes out whether or not the previous one was
        // answered.
        Timer::Create(0.5f)->OnStep([] { HTTP::Get(RestAPI::URL, nullptr, {}, [](const std::string&) {}); })->Start();
    }
};

REFLECT(Test_NetworkRequest, Component);

/// A job with a child, and a loop that A starts, pauses and resumes.
class Test_JobManager : public Component {
public:
    static Routine StaticRoutine() { return FetchPage("StaticRoutine Start", "StaticRoutine End"); }

private:
    void OnStart() override {
        // Made here but not started; that is left to the A key in OnUpdate.
        m_loopingJob = Job::Make(LoopingTask());
        const Job::Ptr job = Job::Make(FirstTask());
        // The child is attached before the start, so the job has it from the beginning.
        job->CreateAndAddChildJob(FetchPage("Task2 Start", "Task2 End"));
        job->Start();
    }

    void OnUpdate() override {
        if (!Input::KeyPressed("A")) return;
        // This test comes first because pause and resume concern a job that already runs. After
        // the start, A alternates between the two.
        if (!m_loopingJob->IsRunning()) return m_loopingJob->Start();
        m_loopingJob->IsPaused() ? m_loopingJob->Unpause() : m_loopingJob->Pause();
    }

    // Has no end of its own. The wait hands control back between rounds; without it the loop would
    // hold up the frame for good.
    static Routine LoopingTask() {
        while (true) {
            Log::Info("Looping Task..");
            co_await Wait::Seconds(1);
        }
    }

    static Routine FirstTask() {
        Log::Info("Task1 Start");
        co_await Wait::Seconds(2);
        Log::Info("Task1 End");
    }

    // The texts are taken by value because the coroutine outlives the call that made it:
    // references to temporaries built from the callers' literals would dangle by the time `after`
    // is logged.
    static Routine FetchPage(std::string before, std::string after) {
        Log::Info(before);
        // Shared with the reply handler, so the reply still has somewhere to go if the routine is
        // gone by then. An empty optional means no reply yet. A reply with an empty body fills it
        // too, so the loop below still ends.
        const auto page = std::make_shared<std::optional<std::string>>();
        Http::Send({.url = RestAPI::URL}, [page](const HttpResponse& response) { *page = response.body; });
        while (!*page) co_await Wait::NextFrame();
        Log::Info(**page);
        Log::Info(after);
    }

    Job::Ptr m_loopingJob;
};

REFLECT(Test_JobManager, Component);

/// Moves its object along an arc, once.
class Test_Tween : public Component {
    void OnStart() override { StartRoutine(Leap()); }

    Routine Leap() {
        co_await Wait::Seconds(2);
        // Read after the wait, so the arc starts wherever the object stands by then. From (0, 0,
        // 0) it ends at (10, 0, 0) with its control point at (5, 7, 0). A quadratic curve does not
        // reach that point: halfway along, it is at (5, 3.5, 0).
        const Vec3 p0 = GetTransform()->Position();
        const Vec3 p2 = p0 + Vec3(10, 0, 0);
        const Vec3 p1 = p0 + (p2 - p0) / 2.0f + Vec3(0, 7, 0);
        const auto place = [=, this](float t) { GetTransform()->SetPosition(Helpers::GetQBezierPoint(p0, p1, p2, t)); };
        const Tween leap = Tween::Number(0, 1, 0.7f, place).Target(this).Linear();
        co_await leap.Finished();
    }
};

REFLECT(Test_Tween, Component);

struct Enemy {
    std::string name;
    int health = 0;
    float attackPower = 0;
};

REFLECT(Enemy)
    .Property("name", &Enemy::name)
    .Property("health", &Enemy::health)
    .Property("attackPower", &Enemy::attackPower);

/// Runs a script in a state of its own whenever it is saved, and lists the enemies that it defines.
class Test_Lua : public Component {
public:
    std::vector<std::shared_ptr<Enemy>> enemyDefinitions;
    Ref<Label> console;

private:
    static constexpr auto kScript = "Assets/Resources/remote-settings.lua";

    void OnStart() override {
        User::Init();
        // The globals are set before the timer starts, so a script can use them from its first
        // line.
        Define("DefineEnemy", [this](const Value& table) {
            enemyDefinitions.push_back(LuaReader::Read<std::shared_ptr<Enemy>>(table));
        });
        // Nothing on this side empties the list between runs, so a script that is saved again adds
        // to it unless it calls ClearEnemies first.
        Define("ClearEnemies", [this](const Value&) { enemyDefinitions.clear(); });
        Define("l", [](const Value& value) { Log::Info(value.ToText()); });
        m_lua.SetGlobal("RestAPI", TypeOf<RestAPI>());
        m_lua.SetGlobal("User", TypeOf<User>());
        Timer::Create(0.5f)->OnStep(Bind(&Test_Lua::RunWhenSaved))->Start();
    }

    // Fits a function of one value to the form that the script calls: further arguments are
    // ignored, a missing one arrives as an empty Value, and the script gets an empty Value back.
    void Define(std::string_view name, std::function<void(const Value&)> function) {
        m_lua.SetGlobal(name, Function([function](std::span<const Value> arguments) {
                            function(arguments.empty() ? Value() : arguments.front());
                            return Value();
                        }));
    }

    void RunWhenSaved() {
        const std::filesystem::path file = Resources::Find(kScript).value();
        std::error_code isBeingReplaced;
        const auto savedAt = std::filesystem::last_write_time(file, isBeingReplaced);
        // An error skips the exchange, so the stored time stays and the next tick tries again.
        // Otherwise the exchange stores the new time and hands back the old one. At first the old
        // one is empty, which equals no time, so the script runs without having to be saved.
        if (isBeingReplaced || std::exchange(m_savedAt, savedAt) == savedAt) return;

        m_lua.Run(Helpers::OpenFileSync(file), kScript);
        std::string text;
        for (const auto& definition : enemyDefinitions) {
            // Call gets a pointer and a count, so the value needs a variable to point at. The
            // script itself has to define LogEnemy, whose result becomes the enemy's text.
            const Value enemy = definition;
            text += m_lua.GetGlobal("LogEnemy").Call({&enemy, 1}).ToText() + "\n";
        }
        console->SetText(text);
    }

    LuaState m_lua;
    // Empty until the file's time has been read once.
    std::optional<std::filesystem::file_time_type> m_savedAt;
};

REFLECT(Test_Lua, Component).Field("console", &Test_Lua::console);

} // namespace Trevalon
