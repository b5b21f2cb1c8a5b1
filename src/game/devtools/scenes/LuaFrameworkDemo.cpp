// The scene that shows LuaReader and LuaWriter at work. Only its template knows the component.

#include "engine/app/Resources.h"
#include "engine/reflect/Reflect.h"
#include "engine/script/LuaState.h"
#include "engine/ui/Label.h"
#include "game/core/Helpers.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/lua/LuaTypes.h"
#include "game/core/lua/LuaWriter.h"

namespace Trevalon {
namespace Tests {

/// Keeps the order of writing.
template <class T>
using Dictionary = std::vector<std::pair<std::string, T>>;

struct BuiltInTypesObject {
    bool myBool = false;
    int myInt = 0;
    float myFloat = 0;
    std::string myString;
    uint8_t myByte = 0;
    Decimal myDecimal;
    Array<int> myIntArray;
    // Three levels deep: a key leads to a list, and each entry of that list is an array of
    // numbers.
    Dictionary<std::vector<Array<int>>> myDictionaryListArray;
};

// The same exercise for engine types, first as single values and then inside an array, a list and
// a dictionary.
struct EngineTypesObject {
    Color myColor;
    Color32 myColor32;
    Rect myRect;
    Vec2 myVector2{0};
    Vec3 myVector3{0};
    Vec4 myVector4{0};
    Array<Vec3> myVector3Array;
    std::vector<Color> myColorList;
    Dictionary<Rect> myRectDictionary;
};

struct Attack {
    float cooldown = 0;
    int power = 0;
};

// The attacks are records of their own, so reading an enemy also involves the reader for Attack.
struct Enemy {
    int health = 0;
    bool flying = false;
    Dictionary<Attack> attacks;
};

/// The records as text.
class TestsDebug {
public:
    // A power of 5 and a cooldown of 3.2 give "{Power: 5, Cooldown: 3.2}", as fmt prints a doubled
    // brace as a single one.
    static std::string Debug(const Attack& attack) {
        return fmt::format("{{Power: {}, Cooldown: {}}}", attack.power, attack.cooldown);
    }

    // The numbers 1, 2 and 3 give "{1, 2, 3}", and an empty array gives "{}".
    static std::string Debug(const Array<int>& numbers) { return fmt::format("{{{}}}", fmt::join(numbers, ", ")); }

    static std::string Debug(const Enemy& enemy) {
        std::string text = fmt::format("  Health: {}\n  Flying: {}\n", enemy.health, Debug(enemy.flying));
        // An enemy without attacks gets no heading, so its text ends after the flying line.
        if (!enemy.attacks.empty()) text += "  Attacks:\n";
        for (const auto& [key, attack] : enemy.attacks) text += "    " + key + ": " + Debug(attack) + ",\n";
        return text;
    }

    // Follows the stored order, so equal dictionaries give equal texts, which is what the
    // comparison of the two panels rests on.
    static std::string Debug(const Dictionary<Enemy>& enemies) {
        std::string text;
        for (const auto& [key, enemy] : enemies) text += "Enemy: " + key + "\n" + Debug(enemy) + "\n";
        return text;
    }

    // myByte comes out as a number, since fmt treats uint8_t as an integer and not as a character.
    static std::string Debug(const BuiltInTypesObject& o) {
        std::string text = fmt::format(
            "Built-in types test object:\nmyBool: {}\nmyInt: {}\nmyFloat: {}\nmyString: {}\nmyByte: {}\nmyDecimal: {}\n"
            "myIntArray: {}\n",
            Debug(o.myBool), o.myInt, o.myFloat, o.myString, o.myByte, o.myDecimal.value, Debug(o.myIntArray));
        if (!o.myDictionaryListArray.empty()) text += "myDictionaryListArray:\n";
        // One line for the key, then one for each array in its list. A key with an empty list
        // still gets its line.
        for (const auto& [key, arrays] : o.myDictionaryListArray) {
            text += "  Key: " + key + ", Values List: \n";
            for (const Array<int>& numbers : arrays) text += "    Array: " + Debug(numbers) + ",\n";
        }
        return text;
    }

    // The single values are printed in any case, while a container that is empty loses its heading
    // too.
    static std::string Debug(const EngineTypesObject& o) {
        std::string text = fmt::format(
            "Engine types test object:\nmyColor: {}\nmyColor32: {}\nmyRect: {}\nmyVector2: {}\nmyVector3: "
            "{}\nmyVector4: {}\n",
            Debug(o.myColor), Debug(o.myColor32), Debug(o.myRect), Debug(o.myVector2), Debug(o.myVector3),
            Debug(o.myVector4));
        if (!o.myVector3Array.empty()) text += "myVector3Array:\n";
        for (const Vec3& vector : o.myVector3Array) text += "  " + Debug(vector) + "\n";
        if (!o.myColorList.empty()) text += "myColorList:\n";
        for (const Color& color : o.myColorList) text += "  " + Debug(color) + "\n";
        if (!o.myRectDictionary.empty()) text += "myRectDictionary:\n";
        for (const auto& [key, rect] : o.myRectDictionary) text += "  " + key + ": " + Debug(rect) + "\n";
        return text;
    }

private:
    // Capitalised here, where fmt by itself would print "true" and "false".
    static std::string Debug(bool value) { return value ? "True" : "False"; }
    static std::string Debug(Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }
    static std::string Debug(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
    static std::string Debug(Vec4 v) { return fmt::format("({}, {}, {}, {})", v.x, v.y, v.z, v.w); }
    // Goes through the Vec4 form, so opaque red reads "RGBA(1, 0, 0, 1)".
    static std::string Debug(Color c) { return "RGBA" + Debug(Vec4(c.r, c.g, c.b, c.a)); }
    // The channels are not scaled down, so opaque red reads "RGBA(255, 0, 0, 255)" here.
    static std::string Debug(Color32 c) { return "RGBA" + Debug(Vec4(c.r, c.g, c.b, c.a)); }
    static std::string Debug(Rect r) {
        return fmt::format("(x:{}, y:{}, width:{}, height:{})", r.x, r.y, r.width, r.height);
    }
};

/// Reads the records of tests.lua into the left panel. The right one gets the enemies after a round trip through
/// written source, and then a record from a custom reader.
class LuaFrameworkDemo : public Component {
public:
    Ref<Label> console;
    Ref<Label> consoleRight;
    std::vector<BuiltInTypesObject> builtInTypesObjects;
    std::vector<EngineTypesObject> engineTypesObjects;
    Dictionary<Enemy> enemies;

private:
    // The functions are defined before tests.lua runs, as the script needs them to hand over its
    // records. The order of the last three calls matters as well. ShowRecords needs the enemies
    // before ShowRoundTrip clears them, ShowRoundTrip sets the right panel that ShowCustomReader
    // adds to, and the custom reader for Attack must not be in place while the round trip reads
    // its attacks.
    void OnStart() override {
        Define<BuiltInTypesObject>("defineBuiltInTypesObject",
                                   [this](auto read) { builtInTypesObjects.push_back(read); });
        Define<EngineTypesObject>("defineEngineTypesObject", [this](auto read) { engineTypesObjects.push_back(read); });
        // Replaces the whole dictionary, where the two functions above add one record a call.
        Define<Dictionary<Enemy>>("defineEnemies", [this](auto read) { enemies = read; });
        m_lua.Run(Resources::ReadText("tests.lua").value(), "tests.lua");

        ShowRecords();
        ShowRoundTrip();
        ShowCustomReader();
    }

    // Makes a global function that reads its first argument as a T and passes it to `keep`. Called
    // without arguments, it reads an empty Value. `keep` is copied into the function, which stays
    // in m_lua after this method has returned.
    template <class T>
    void Define(std::string_view name, std::function<void(const T&)> keep) {
        m_lua.SetGlobal(name, Function([keep](std::span<const Value> arguments) {
                            keep(LuaReader::Read<T>(arguments.empty() ? Value() : arguments.front()));
                            return Value();
                        }));
    }

    void ShowRecords() {
        std::string text = "Records read from the Lua file:\n\n";
        for (const auto& record : builtInTypesObjects) text += TestsDebug::Debug(record) + "\n";
        for (const auto& record : engineTypesObjects) text += TestsDebug::Debug(record) + "\n";
        console->SetText(text + TestsDebug::Debug(enemies));
    }

    // Lua lets a call with a single table leave out the parentheses, so the name followed by the
    // written table is a complete call. Running the text thus ends up in the function that OnStart
    // defined.
    void ShowRoundTrip() {
        LuaWriter writer;
        writer.Write("defineEnemies");
        writer.WriteObject(enemies);
        // The spaces are for the label; the source that runs below keeps its tabs. This replaces
        // the panel's text, while the later sections are appended.
        consoleRight->SetText("Lua source written from those enemies:\n\n" +
                              Helpers::Replace(writer.ToString(), "\t", "    "));

        // Emptied first, so that the enemies shown next can come only from the second reading.
        enemies.clear();
        m_lua.Run(writer.ToString());
        AddSection("Read again from that source; they should equal those on the left:", TestsDebug::Debug(enemies));
    }

    void ShowCustomReader() {
        // Replaces reading by property names with reading by position, for tables that carry no
        // keys.
        LuaReader::AddCustomReader<Attack>([](const Value& luaValue) {
            // Lua counts from 1: in {5, 3.2}, entry 1 is the power 5 and entry 2 the cooldown 3.2.
            // The cooldown is still set first, because designated initialisers have to follow the
            // order of declaration.
            const Table& numbers = luaValue.GetTable();
            return Attack{.cooldown = numbers.Get(2).As<float>(), .power = numbers.Get(1).As<int>()};
        });
        const std::string source = "attack = {5, 3.2}";
        m_lua.Run(source);
        const auto attack = LuaReader::Read<Attack>(m_lua.GetGlobal("attack"));
        AddSection("A record from a custom reader:", "Lua:\n" + source + "\n\nResult:\n" + TestsDebug::Debug(attack));
    }

    // Keeps what the panel already shows, so it relies on ShowRoundTrip having set the first text.
    void AddSection(const std::string& header, const std::string& body) {
        consoleRight->SetText(consoleRight->Text() + "\n\n" + header + "\n\n" + body);
    }

    // One state for all the runs, so the functions from OnStart are still there for the written
    // source, and a global such as `attack` can be fetched after its script has ended.
    LuaState m_lua;
};

REFLECT(BuiltInTypesObject)
    .Property("myBool", &BuiltInTypesObject::myBool)
    .Property("myInt", &BuiltInTypesObject::myInt)
    .Property("myFloat", &BuiltInTypesObject::myFloat)
    .Property("myString", &BuiltInTypesObject::myString)
    .Property("myByte", &BuiltInTypesObject::myByte)
    .Property("myDecimal", &BuiltInTypesObject::myDecimal)
    .Property("myIntArray", &BuiltInTypesObject::myIntArray)
    .Property("myDictionaryListArray", &BuiltInTypesObject::myDictionaryListArray);

REFLECT(EngineTypesObject)
    .Property("myColor", &EngineTypesObject::myColor)
    .Property("myColor32", &EngineTypesObject::myColor32)
    .Property("myRect", &EngineTypesObject::myRect)
    .Property("myVector2", &EngineTypesObject::myVector2)
    .Property("myVector3", &EngineTypesObject::myVector3)
    .Property("myVector4", &EngineTypesObject::myVector4)
    .Property("myVector3Array", &EngineTypesObject::myVector3Array)
    .Property("myColorList", &EngineTypesObject::myColorList)
    .Property("myRectDictionary", &EngineTypesObject::myRectDictionary);

REFLECT(Attack).Property("cooldown", &Attack::cooldown).Property("power", &Attack::power);

// Another scene has the name "Enemy".
using DemoEnemy = Enemy;
REFLECT(DemoEnemy)
    .Property("health", &Enemy::health)
    .Property("flying", &Enemy::flying)
    .Property("attacks", &Enemy::attacks);

// Only the labels are listed; the record lists are left out because the script fills them.
REFLECT(LuaFrameworkDemo, Component)
    .Field("console", &LuaFrameworkDemo::console)
    .Field("consoleRight", &LuaFrameworkDemo::consoleRight);

} // namespace Tests
} // namespace Trevalon
