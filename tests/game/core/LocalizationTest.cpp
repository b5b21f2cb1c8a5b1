/*
 * Tests the static text lookup L and the Language packs beneath it. Tests that need known content
 * write an index and a pack to disk before L::Init, because Init loads from there; afterwards they
 * look terms up or compare the files that were written back. They cover fallbacks, tag parsers,
 * damaged and absent files, packs sent by the backend and edits. The last two walk the shipped
 * packs and check that these are complete.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/app/Resources.h"
#include "game/core/Helpers.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"
#include "game/core/localization/Language.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using nlohmann::ordered_json;

void Store(const char* name, const char* json) { Files::Write(L::LanguagePath(name), json); }

// Parsing and dumping again removes differences in layout, while ordered_json keeps the order of
// the members, so comparisons still notice a changed order.
std::string Stored(const char* name) {
    return ordered_json::parse(Helpers::OpenFileSync(L::LanguagePath(name))).dump();
}

// The index says version 0 and the pack says "3" as text, so a test can tell which of the two was
// used. The term "blank" exists but has no text.
void StoreEnglish(const char* index = R"({"English": 0})") {
    Store("Localization", index);
    Store("English",
          R"({"id": "English", "version": "3", "terms": [{"id": "hi", "text": "Hi"}, {"id": "blank", "text": ""}]})");
}

TEST(Localization, FallsBackFromTextToDefaultToTerm) {
    StoreEnglish();
    // Before Init even the given default is passed over and the term comes back.
    EXPECT_EQ(L::T("hi", "default"), "hi");
    L::Init();
    EXPECT_EQ(L::T("hi", "default"), "Hi");
    // A term that exists without text yields its own id; the default is for terms the pack does
    // not have.
    EXPECT_EQ(L::T("blank", "default"), "blank");
    EXPECT_EQ(L::T("missing", "default"), "default");
    EXPECT_EQ(L::T("missing"), "missing");

    // Names are compared with case, so "english" is ignored like an unknown one and the current
    // language stays.
    for (const char* ignored : {"", "Unknown", "english"}) L::SetLanguage(ignored);
    EXPECT_EQ(L::T("hi"), "Hi");
    // French is accepted though no pack was stored for it, and lookups then give the bare term as
    // they did before Init.
    L::SetLanguage("French");
    EXPECT_EQ(L::T("hi", "default"), "hi");
}

TEST(Localization, FillsPlaceholdersOnceFromTheFirstParserThatAnswers) {
    L::Init();
    // Returning the tag unchanged counts as no answer, which is how {n} gets past this parser to
    // the second one. An empty string, as the second parser returns, counts the same.
    L::AddTagParser("first", [](const std::string& tag) {
        return tag == "name" ? "Ana" : tag == "nested" ? "{name}" : tag;
    });
    // The name is taken, so this registration changes nothing.
    L::AddTagParser("first", [](const std::string&) { return "ignored"; });
    L::AddTagParser("second", [](const std::string& tag) { return tag == "name" || tag == "n" ? "2" : ""; });
    // A filled-in value is not scanned again: {nested} ends as the text {name}. In the last case
    // the first brace opens no valid tag and stays, while the {n} after it is filled.
    const std::pair<const char*, const char*> cases[] = {{"{name} and {name} won {n}", "Ana and Ana won 2"},
                                                         {"{0} {} {", "{0} {} {"},
                                                         {"{nested}", "{name}"},
                                                         {"{\n{n}", "{\n2"}};
    for (const auto& [text, filled] : cases) EXPECT_EQ(L::T("missing", text), filled);

    L::RemoveTagParser("first");
    EXPECT_EQ(L::T("missing", "{name}"), "2");
}

TEST(Localization, CopiesTheShippedPacksAgainWhenTheIndexIsEmpty) {
    StoreEnglish("{}");
    L::Init();
    // The stored pack was overwritten by the shipped one, which knows server_error but not "hi".
    EXPECT_EQ(L::T("hi"), "hi");
    EXPECT_NE(L::T("server_error"), "server_error");
}

TEST(Localization, ADamagedPackGivesWayToTheShippedOne) {
    StoreEnglish();
    // The JSON breaks off in the middle of a term. The shipped pack must replace it both in memory
    // and on disk.
    Store("English", R"({"id": "English", "terms": [{"id": "hi")");
    L::Init();
    EXPECT_NE(L::T("server_error"), "server_error");
    EXPECT_EQ(Stored("English"), ordered_json::parse(*Resources::ReadText("Localization/English.json")).dump());
    EXPECT_EQ(support::TimesLogged("Bad language pack for English"), 1);
}

TEST(Localization, AMissingPackStopsLoadingAndLeavesTheIndex) {
    StoreEnglish(R"({"English": 1, "Bulgarian": 7})");
    L::Init();
    // English is listed before the absent pack, so it was loaded before loading stopped. The index
    // keeps its version 1 even though the pack says 3.
    EXPECT_EQ(L::T("hi"), "Hi");
    EXPECT_EQ(support::TimesLogged("No language file: Bulgarian"), 1);
    EXPECT_EQ(Stored("Localization"), R"({"English":1,"Bulgarian":7})");
}

TEST(Localization, TheBackendReplacesLoadedPacksWithSoundOnesOnly) {
    StoreEnglish();
    L::Init();
    // Each entry is refused for its own reason: not an object, no source, a language that is not
    // loaded, an id that contradicts the language, and a term without text. Even the higher
    // version 9 does not get the last one in.
    L::LanguagesFromJSON(ordered_json::parse(R"([7, {"language": "English"},
        {"language": "French", "source": {"id": "French", "terms": []}},
        {"language": "English", "source": {"id": "French", "terms": []}},
        {"language": "English", "source": {"id": "English", "version": 9, "terms": [{"id": "hi"}]}}])"));
    EXPECT_EQ(L::T("hi"), "Hi");
    // The version now comes from the loaded pack, as a number, instead of the 0 in the stored
    // index.
    EXPECT_EQ(Stored("Localization"), R"({"English":3})");

    const std::string pack = R"({"id":"English","version":4,"terms":[{"id":"bye","text":"Bye"}]})";
    L::LanguagesFromJSON(ordered_json::parse(R"([{"language": "English", "source": )" + pack + "}]"));
    // The new pack replaces the old one whole instead of being merged: "hi" is gone and reads as
    // its own id.
    EXPECT_EQ(L::T("hi") + L::T("bye"), "hiBye");
    EXPECT_EQ(Stored("English"), pack);
    EXPECT_EQ(Stored("Localization"), R"({"English":4})");
}

TEST(Localization, EditedPacksKeepTheirOrder) {
    StoreEnglish();
    L::Init();
    // The argument holds a backslash and an n, and the pack stores a real line break, which JSON
    // writes as \n.
    L::AddTerm("new", "two\\nlines");
    L::RemoveTerm("hi");
    // The term exists with empty text, so it is filled where it stands, ahead of "new".
    L::AddTerm("blank", "filled");
    L::SyncLocal();
    EXPECT_EQ(
        Stored("English"),
        R"({"id":"English","version":3,"terms":[{"id":"blank","text":"filled"},{"id":"new","text":"two\nlines"}]})");
}

TEST(Localization, APackFindsEachTermByItsIdAsTermsComeAndGo) {
    // Of the two "alpha" entries the later text wins, but the term keeps the earlier place.
    Language pack = Language::FromJSON(R"({"id": "English", "terms": [{"id": "zeta", "text": "Z"},
        {"id": "alpha", "text": "A"}, {"id": "mid", "text": "M"}, {"id": "alpha", "text": "A2"}]})");
    // Removing the first term moves all the later ones forward, so lookups by id must follow the
    // shift.
    pack.RemoveTerm("zeta");
    pack.AddTerm("beta", "B");
    // AddTerm leaves an existing text alone, whereas UpdateTerm on the next line adds the term it
    // does not find.
    pack.AddTerm("mid", "kept as it was");
    pack.UpdateTerm("omega", "O");
    pack.RemoveTerm("nothing");

    const struct {
        const char* id;
        const char* text;
    } cases[] = {{"alpha", "A2"}, {"mid", "M"}, {"beta", "B"}, {"omega", "O"}, {"zeta", "zeta"}, {"gamma", "gamma"}};
    for (const auto& c : cases) EXPECT_EQ(pack.FindText(c.id), c.text) << c.id;
    std::vector<std::string> order;
    for (const Language::Term& term : pack.Terms()) order.push_back(term.id);
    EXPECT_THAT(order, testing::ElementsAre("alpha", "mid", "beta", "omega"));
}

TEST(Localization, EveryShippedPackLoadsAndExplainsEveryError) {
    L::Init();
    // Without loaded packs the loop below would pass without checking anything.
    ASSERT_FALSE(L::GetVersions().empty());
    for (const auto& [name, version] : L::GetVersions()) {
        L::SetLanguage(name);
        // A message equal to the lower-case member name would be the bare term, a sign that the
        // pack has no text for that error.
        for (const auto& [member, code] : protocol::ErrorCodes())
            EXPECT_NE(ErrorMap::Message(code), Helpers::ToLower(member)) << name;
        EXPECT_EQ(ErrorMap::Message(static_cast<ErrorCode>(1234)),
                  L::GetLanguage()->FindText("unknown_error", "missing"));
    }
}

/// Every pack says all that the English one says, with the same placeholders and line breaks.
TEST(Localization, EveryShippedPackHasEveryEnglishTermWithItsPlaceholders) {
    L::Init();
    const auto english = Language::FromJSON(Helpers::OpenFileSync(L::LanguagePath("English")));
    // Translations may order placeholders differently, so they are sorted before comparing. The
    // number of line breaks goes in last, after the sort: "{b} {a}" followed by one break gives
    // {a}, {b}, 1.
    const auto tokens = [](const std::string& text) {
        std::vector<std::string> found;
        for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
            found.push_back(text.substr(open, text.find('}', open) - open + 1));
        std::ranges::sort(found);
        found.push_back(std::to_string(std::ranges::count(text, '\n')));
        return found;
    };
    // With a single pack, English would just be compared with itself.
    ASSERT_GE(L::GetVersions().size(), 2u);
    for (const auto& [name, version] : L::GetVersions()) {
        const auto pack = Language::FromJSON(Helpers::OpenFileSync(L::LanguagePath(name)));
        // Equal sizes, together with the search for each English term below, rule out extra terms.
        EXPECT_EQ(pack.Terms().size(), english.Terms().size()) << name;
        EXPECT_EQ(pack.TranslationProgress(), 100) << name;
        for (const auto& term : english.Terms())
            EXPECT_EQ(tokens(pack.FindText(term.id, "")), tokens(term.text)) << name << ": " << term.id;
    }
}

} // namespace
} // namespace Trevalon
