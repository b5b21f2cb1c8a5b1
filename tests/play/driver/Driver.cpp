/*
 * Lets a Lua script play the game: Run turns the reflected methods into Lua globals and runs the
 * script, whose calls queue SDL events, look up scene objects or wait. Time moves on through
 * Frame, apart from the jumps of SkipTime, and waits, taps and drags all go through it. Frame also
 * throws once the game has logged a fault or was told to quit, which ends the script. The event
 * counts and the log record are filled by listeners set up in the constructor and read by the
 * waiting and counting methods.
 */
#include "play/driver/Driver.h"

#include <SDL.h>

#include <algorithm>

#include "apps/Launch.h"
#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/app/QuitSignal.h"
#include "engine/app/Resources.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"
#include "game/core/events/GameEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/shell/ui/ViewManager.h"
#include "play/driver/FrameMeter.h"

using namespace engine;

namespace play {

// A method becomes a script function only through its entry here: Run makes one Lua global for
// each, under the name in quotes.
REFLECT(Driver)
    .Method("wait", &Driver::Wait)
    .Method("wait_until", &Driver::WaitUntil)
    .Method("wait_screen", &Driver::WaitScreen)
    .Method("wait_event", &Driver::WaitEvent)
    .Method("visible", &Driver::Visible)
    .Method("seen", &Driver::Seen)
    .Method("logged", &Driver::Logged)
    .Method("buttons", &Driver::Buttons)
    .Method("can_tap", &Driver::CanTap)
    .Method("tap", &Driver::Tap)
    .Method("tap_at", &Driver::TapAt)
    .Method("right_click", &Driver::RightClick)
    .Method("drag", &Driver::Drag)
    .Method("wheel", &Driver::Wheel)
    .Method("key", &Driver::Key)
    .Method("type_text", &Driver::TypeText)
    .Method("text", &Driver::Text)
    .Method("bounds", &Driver::Bounds)
    .Method("game", &Driver::Game)
    .Method("find", &Driver::Find)
    .Method("components", &Driver::Components)
    .Method("class", &Driver::Class)
    .Method("now", &Driver::Now)
    .Method("measure", &Driver::Measure)
    .Method("memory", &Driver::Memory)
    .Method("screenshot", &Driver::Screenshot)
    .Method("resize", &Driver::Resize)
    .Method("minimise", &Driver::Minimise)
    .Method("skip_time", &Driver::SkipTime)
    .Method("announce", &Driver::Announce)
    .Method("announced", &Driver::Announced);

// Counts how often each game event is emitted. A subscription is not an occurrence, so Log_On does
// nothing.
class EventCounter : public Trevalon::IGameEventLog {
public:
    std::map<std::string, int> counts;

    void Log_On(const Value&, const std::string&) override {}
    void Log_Emit(const Value&, const std::string& eventName) override { ++counts[eventName]; }
};

// What the log listener gathers. The listener and the driver share it, so it lives as long as
// either of them.
struct LogRecord {
    /// Each different line once, so that a long run does not grow.
    std::map<std::string, int> lines;
    // Set once and never overwritten, so that the failure names the first fault rather than one
    // that followed from it.
    std::optional<std::string> firstFault;
};

namespace {

// Used when a script gives no limit of its own, and counted on Time::Now, the same clock that
// scripts read.
constexpr float kDefaultWaitSeconds = 30;

// Being noreturn lets callers such as Driver::Text end in it without returning a value.
[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string ReadScript(const std::filesystem::path& file) {
    const auto source = Files::Read(file);
    if (!source) Fail("Cannot read the script " + file.string());
    return *source;
}

/// The active objects whose path ends in that name and holds the names before it in order, though not side by side:
/// "Lobby/Button_Close" finds a button deep inside the lobby.
std::vector<Ref<SceneObject>> Matches(const std::filesystem::path& wanted) {
    // Iterating a path yields its parts, so "Lobby/Button_Close" becomes two names.
    const std::vector<std::filesystem::path> names(wanted.begin(), wanted.end());
    std::vector<Ref<SceneObject>> matches;
    for (const SceneObject* root : Scene::Roots()) {
        for (const Ref<SceneObject> object : root->Descendants(Search::ActiveOnly)) {
            if (names.empty() || !object->IsActiveInHierarchy() || object->Name() != names.back().native()) continue;
            // Walks from the object up to its root and moves on one name at each hit. For
            // Lobby/Panel/Button_Close the object takes "Button_Close", Panel takes nothing and
            // Lobby takes "Lobby", which uses up the names. Taking the nearest hit loses no match,
            // as it leaves the most ancestors for the names still to come. One object takes one
            // name at most, so "Row/Row" needs two nested rows.
            auto name = names.rbegin();
            for (const SceneObject* above = object; above && name != names.rend(); above = above->Parent()) {
                if (above->Name() == name->native()) ++name;
            }
            if (name == names.rend()) matches.push_back(object);
        }
    }
    return matches;
}

/// Rows of a list share a path, so "Row/Button#2" is the second that a tap would reach.
std::optional<Vec2> TapPointOf(const std::string& nameOrPath) {
    // Without a mark the first is wanted. A mark needs a number after it, since std::stoi throws
    // otherwise. Only tapping reads the mark: Text, Bounds and Find hand the whole string to
    // Matches, where it counts as part of the name.
    const std::size_t mark = nameOrPath.rfind('#');
    int wanted = mark == std::string::npos ? 1 : std::stoi(nameOrPath.substr(mark + 1));
    for (const Ref<SceneObject> object : Matches(nameOrPath.substr(0, mark))) {
        // Only objects with a tap point are counted. If the first of three rows has none, "#2"
        // gives the third.
        const auto point = UiInput::TapPoint(*object);
        if (point && --wanted == 0) return point;
    }
    return std::nullopt;
}

/// Widens the box from `low` to `high` to take in the part and its children that are on; a part without width, such as
/// a row's anchor, adds nothing of its own.
void Enclose(const SceneObject& part, Vec2& low, Vec2& high) {
    if (const RectTransform* rect = RectTransform::Of(&part); rect && rect->ScreenRect().width > 0) {
        low = glm::min(low, rect->ScreenRect().Min());
        high = glm::max(high, rect->ScreenRect().Max());
    }
    // Children are visited even when the part itself has no width. Asking each child for its own
    // switch is enough, because the walk enters no part that is off.
    for (const SceneObject* child : part.ChildList()) {
        if (child->IsActiveSelf()) Enclose(*child, low, high);
    }
}

// Scripts measure from 0 to 1 from the top left, while the engine's screen counts pixels from the
// bottom. On a screen 800 high, y = 0.25 gives 600.
Vec2 ScreenPoint(float x, float y) { return Vec2(x, 1 - y) * Device::ScreenSize(); }

// Takes an engine point and turns y round again, as SDL counts from the top: 600 on a screen 800
// high is sent as 200. The event is only queued, so the caller has to run a frame for the game to
// act on it.
void PushPointer(Uint32 type, Vec2 point) {
    const auto x = static_cast<int>(std::lround(point.x));
    const auto y = static_cast<int>(std::lround(Device::ScreenSize().y - point.y));
    const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_Event event =
        type == SDL_MOUSEMOTION
            ? SDL_Event{.motion = {.type = type, .x = x, .y = y}}
            : SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .state = state, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 change) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
}

} // namespace

Driver::Driver() : m_events(std::make_shared<EventCounter>()), m_log(std::make_shared<LogRecord>()) {
    Trevalon::GameEvent::eventLogger = m_events;
    // Captures the record and not `this`, so the listener stays valid even if it is called after
    // the driver is gone.
    Log::AddListener([record = m_log](Log::Level level, std::string_view text) {
        ++record->lines[std::string(text)];
        if (level == Log::Level::Fault && !record->firstFault) record->firstFault = text;
    });
}

// Keeps a plain pointer to the game, which must therefore outlive the script's calls.
void Driver::Run(apps::Launch& game, bool fast, const std::filesystem::path& script, const Table& arguments) {
    m_game = &game;
    m_isFast = fast;
    m_meetingFolder = arguments["meeting"].As<std::string>();
    if (fast) Time::StopRealClocks();
    // The built-in server's own clock stops too, because Frame then moves it by one fixed step per
    // frame. Left running, it would drift away from the game's time.
    if (fast && game.BuiltInServer()) game.BuiltInServer()->SetClockRunning(false);

    // The script plays the whole game in one call.
    LuaState lua(
        {.instructions = std::numeric_limits<long>::max(), .seconds = std::numeric_limits<double>::infinity()});
    for (const Method* method : TypeOf<Driver>().Methods()) {
        lua.SetGlobal(method->name,
                      Function([this, method](std::span<const Value> given) { return method->call(this, given); }));
    }
    lua.SetGlobal("args", arguments);
    // A module beside the script wins over one of the same name in the shared folder. If neither
    // exists, ReadScript fails with the shared path.
    lua.AllowModules([&script](const std::string& name) {
        const auto beside = script.parent_path() / (name + ".lua");
        const auto shared =
            std::filesystem::canonical(Resources::ContentFolder()) / "../tests/play/lib" / (name + ".lua");
        return ReadScript(std::filesystem::exists(beside) ? beside : shared);
    });
    lua.Run(ReadScript(script), script.filename().string());
    // One last frame, so that a fault logged after the script's last frame still fails the run.
    Frame();
}

void Driver::Frame() {
    if (m_isFast) {
        // Server and game move by the same step, however long the frame really takes.
        if (server::Server* server = m_game->BuiltInServer()) server->AdvanceClock(Time::FixedStep());
        m_game->App().RunFastFrame();
    } else {
        m_game->App().RunFrame();
    }
    // The fault is looked at before the quit signal, so that when both are there the reason given
    // is the fault.
    if (m_log->firstFault) Fail("The game logged a fault: " + *m_log->firstFault);
    if (QuitSignal::Received()) Fail("The game was told to quit");
}

// Asks first and runs a frame only if the answer is no, so a condition that already holds costs no
// frame. The condition is also asked once more after the last frame before the time limit counts.
void Driver::Await(const std::function<bool()>& isDone, std::optional<float> seconds, const std::string& what) {
    for (const double end = Time::Now() + seconds.value_or(kDefaultWaitSeconds); !isDone(); Frame()) {
        if (Time::Now() < end) continue;
        Fail(fmt::format("Waited in vain for {}. Within reach: {}", what, fmt::join(Buttons(), ", ")));
    }
}

void Driver::Wait(float seconds) {
    // Half a step of slack keeps rounding from adding a frame. With steps of 0.02, Wait(0.1) ends
    // once 0.09 has passed, which is after the fifth frame even if the five steps add up to
    // slightly less than 0.1. At least one frame runs, also for zero seconds.
    const double end = Time::Now() + seconds - Time::FixedStep() / 2;
    do Frame();
    while (Time::Now() < end);
}

void Driver::WaitUntil(const Value& isDone, std::optional<float> seconds, std::optional<std::string> what) {
    Await([&] { return isDone.Call().IsTruthy(); }, seconds, what.value_or("a condition"));
}

void Driver::WaitScreen(const std::string& name, std::optional<float> seconds) {
    Await([&] { return Visible(name); }, seconds, "the screen " + name);
}

void Driver::WaitEvent(const std::string& name, std::optional<float> seconds) {
    // The count is taken when the wait begins, so an event emitted before that does not end it. A
    // script that may have missed the event should compare `seen` itself.
    Await([&, before = Seen(name)] { return Seen(name) > before; }, seconds, "the event " + name);
}

bool Driver::Visible(const std::string& screen) const { return Trevalon::ViewManager::IsViewVisible(screen); }

// An event not emitted so far is entered with a count of zero, which is what the script gets.
int Driver::Seen(const std::string& event) const { return m_events->counts[event]; }

int Driver::Logged(const std::string& text) const {
    int times = 0;
    // Adds up the repeats of each line that holds the text. "Saved slot 1" logged three times and
    // "Saved slot 2" once make 4 for "Saved slot". A line that holds the text twice still counts
    // once per logging.
    for (const auto& [line, count] : m_log->lines) times += line.find(text) == std::string::npos ? 0 : count;
    return times;
}

std::vector<std::string> Driver::Buttons() const {
    std::vector<std::string> paths;
    std::map<std::string, int> namesakes;
    for (const UiInput::Reachable& control : UiInput::ReachableControls()) {
        const std::string path = control.object->Path();
        // Controls that share a path are numbered from the second on: the path alone, then "#2",
        // then "#3", in the notation that Tap reads.
        const int number = ++namesakes[path];
        paths.push_back(number == 1 ? path : fmt::format("{}#{}", path, number));
    }
    return paths;
}

bool Driver::CanTap(const std::string& nameOrPath) const { return TapPointOf(nameOrPath).has_value(); }

void Driver::Tap(const std::string& nameOrPath) {
    const auto point = TapPointOf(nameOrPath);
    if (!point) Fail(fmt::format("Cannot tap {}. Within reach: {}", nameOrPath, fmt::join(Buttons(), ", ")));
    Click(*point);
}

void Driver::TapAt(float x, float y) { Click(ScreenPoint(x, y)); }

// Press and release get a frame each, so that the game sees the button held in between.
void Driver::Click(Vec2 screenPoint) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        PushPointer(type, screenPoint);
        Frame();
    }
}

// Takes 14 frames: one for the press, one for each of the 12 moves and one for the release. The
// loop runs its frame before it pushes, so the press is dealt with before the pointer first moves.
// The last move has the fraction 12/12 and lands on the end point, where it gets a frame of its
// own before the button comes up.
void Driver::Drag(float x1, float y1, float x2, float y2) {
    constexpr int kFrames = 12;
    PushPointer(SDL_MOUSEBUTTONDOWN, ScreenPoint(x1, y1));
    for (int i = 1; i <= kFrames; ++i) {
        Frame();
        PushPointer(SDL_MOUSEMOTION, Lerp(ScreenPoint(x1, y1), ScreenPoint(x2, y2), static_cast<float>(i) / kFrames));
    }
    Frame();
    PushPointer(SDL_MOUSEBUTTONUP, ScreenPoint(x2, y2));
    Frame();
}

void Driver::Wheel(float x, float y, int notches) {
    // The wheel event sets no position, so the pointer has to be moved there first.
    PushPointer(SDL_MOUSEMOTION, ScreenPoint(x, y));
    SDL_Event event{.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}};
    SDL_PushEvent(&event);
    Frame();
}

// Takes no point: x and y of the event stay zero, unlike those that PushPointer sends.
void Driver::RightClick() {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{.button = {.type = type, .button = SDL_BUTTON_RIGHT, .state = type == SDL_MOUSEBUTTONDOWN}};
        SDL_PushEvent(&event);
        Frame();
    }
}

void Driver::Key(const std::string& name) {
    // A chord such as "Ctrl+A": its keys go down in order and come up the other way round, all within one frame, as
    // a quick press often does.
    std::vector<SDL_Keycode> chord;
    for (std::size_t start = 0; start <= name.size();) {
        // The search starts one past the beginning of the part, so that a part may itself be a
        // plus: "Ctrl++" gives "Ctrl" and "+". A plus at the very end belongs to its part too,
        // which keeps SDL's name "Keypad +" whole.
        std::size_t end = name.find('+', start + 1);
        if (end == std::string::npos || end + 1 == name.size()) end = name.size();
        std::string part = name.substr(start, end - start);
        // SDL has names only for the left and right modifier keys, so the short form stands for
        // the left one.
        if (part == "Ctrl" || part == "Shift" || part == "Alt") part = "Left " + part;
        const SDL_Keycode code = SDL_GetKeyFromName(part.c_str());
        // Fails before anything is sent, so a misspelt chord leaves no key down. An empty name
        // ends here as well.
        if (code == SDLK_UNKNOWN) Fail("There is no key named " + part);
        chord.push_back(code);
        start = end + 1;
    }
    const auto send = [](Uint32 type, SDL_Keycode code) {
        SDL_Event event{.key = {.type = type, .state = type == SDL_KEYDOWN, .keysym = {.sym = code}}};
        SDL_PushEvent(&event);
    };
    for (const SDL_Keycode code : chord) send(SDL_KEYDOWN, code);
    // A key alone stays down for a frame, so that the game sees it held.
    if (chord.size() == 1) Frame();
    for (auto code = chord.rbegin(); code != chord.rend(); ++code) send(SDL_KEYUP, *code);
    Frame();
}

void Driver::TypeText(const std::string& text) {
    // An SDL text event holds a fixed array, and one byte stays zero to end the string. Longer
    // text is split over several events, all queued before the one frame below.
    constexpr std::size_t kBytesPerEvent = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (std::size_t start = 0; start < text.size(); start += kBytesPerEvent) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.copy(event.text.text, kBytesPerEvent, start);
        SDL_PushEvent(&event);
    }
    Frame();
}

std::string Driver::Text(const std::string& nameOrPath) const {
    for (const Ref<SceneObject> object : Matches(nameOrPath)) {
        // Matches without a label in them are passed over, so the text may come from a later match
        // than the one Find gives.
        if (const Ref<Label> label = object->GetComponentInChildren<Label>()) return label->Text();
    }
    Fail("No label shows at " + nameOrPath);
}

Table Driver::Bounds(const std::string& nameOrPath) const {
    const Ref<SceneObject> object = Find(nameOrPath);
    if (!object || !RectTransform::Of(object.Get())) Fail("No control is at " + nameOrPath);
    // The box starts inside out, so the first part that takes room sets both corners. If it is
    // still inside out afterwards, nothing was taken in.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    Enclose(*object, low, high);
    if (low.x > high.x) Fail("Nothing of " + nameOrPath + " takes any room");
    const Vec2 screen = Device::ScreenSize();
    // Top and bottom swap as y is turned round: on a screen 800 high, a box from 600 to 700 has
    // its top at 0.125 and its bottom at 0.25.
    return Table{{"left", low.x / screen.x},
                 {"top", 1 - high.y / screen.y},
                 {"right", high.x / screen.x},
                 {"bottom", 1 - low.y / screen.y}};
}

Value Driver::Game(const std::string& source) const { return Trevalon::LuaMap::Run(source); }

// Gives null when nothing matches instead of failing, so that a script can test for absence.
Ref<SceneObject> Driver::Find(const std::string& nameOrPath) const {
    const auto matches = Matches(nameOrPath);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Ref<Component>> Driver::Components(const std::string& type, Ref<SceneObject> below) const {
    // Without an object to look below, the whole scene is searched. Derived classes are kept too,
    // and an unknown class name fails in Class.
    auto components = below ? below->GetComponentsInChildren<Component>() : Scene::FindComponents<Component>();
    std::erase_if(components, [base = Class(type).GetType()](Ref<Component> c) { return !c->GetType().IsA(*base); });
    return components;
}

Value Driver::Class(const std::string& name) const {
    const Type* type = Type::Find(name);
    if (!type) Fail("There is no reflected class " + name);
    return *type;
}

double Driver::Now() const { return Time::Now(); }

Table Driver::Measure(const Value& isDone) {
    FrameMeter meter;
    // Runs at least one frame, which Figures needs. The script's condition is called outside the
    // meter, so its cost is not measured.
    do meter.Measure([this] { Frame(); });
    while (!isDone.Call().IsTruthy());
    return meter.Figures();
}

Table Driver::Memory() const { return FrameMeter::MemoryMegabytes(); }

void Driver::Screenshot(const std::string& file) const { Window::SaveScreenshot(file); }

void Driver::Resize(int width, int height) {
    Window::SetSize(width, height);
    Wait(0.1f);
}

void Driver::Minimise(float seconds) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The game has to handle the minimising before the time jumps, or the gap would not fall
    // within it.
    Frame();
    SkipTime(seconds);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    Frame();
}

// Jumps ahead without running a frame. The server's clock jumps along, so that the two still
// agree.
void Driver::SkipTime(double seconds) {
    Time::Skip(seconds);
    if (server::Server* server = m_game->BuiltInServer()) server->AdvanceClock(seconds);
}

void Driver::Announce(const std::string& mark, const std::string& text) const {
    if (m_meetingFolder.empty()) Fail("announce needs --arg meeting=FOLDER");
    Files::Write(m_meetingFolder / mark, text);
}

std::optional<std::string> Driver::Announced(const std::string& mark) const {
    // Gives nothing while the file cannot be read, so a script can ask again until another process
    // has announced the mark.
    return Files::Read(m_meetingFolder / mark);
}

} // namespace play
