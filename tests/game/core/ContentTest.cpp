#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "engine/app/Files.h"
#include "engine/app/Resources.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/core/localization/L.h"
#include "game/core/localization/Language.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/AssetPoolItem.h"
#include "game/level/triggers/ActorDialogTrigger.h"
#include "game/shell/ui/BaseView.h"
#include "game/shell/ui/LocalizedLabel.h"
#include "game/shell/ui/UISprites.h"
#include "support/engine/EngineTest.h"

// What the code and the content name must be there: a name that is spelt wrong shows as an empty screen, an invisible
// icon or a raw term id, and only on the path that reaches it.
namespace Trevalon {
namespace {

namespace fs = std::filesystem;

constexpr auto kMissing = "\x01missing";

bool HasTerm(const std::string& term) { return L::T(term, LanguageId::English, kMissing) != kMissing; }

/// The shipped content's resource paths of one kind, fixtures and the test bench's overlay left out.
std::vector<std::string> ShippedPaths(std::string_view extension) {
    const fs::path content = fs::canonical(Resources::ContentFolder());
    std::vector<std::string> paths;
    for (const std::string& name : Resources::All()) {
        if (!name.ends_with(extension) || name.starts_with("kit/") || name.starts_with("testbench/")) continue;
        if (!fs::canonical(*Resources::Find(name)).string().starts_with(content.string())) continue;
        paths.push_back(name.substr(0, name.size() - extension.size()));
    }
    return paths;
}

/// The C++ sources of the game, comments left out, by their path below src/.
const std::map<std::string, std::string>& Sources() {
    static const auto sources = [] {
        std::map<std::string, std::string> read;
        const fs::path root = fs::canonical(Resources::ContentFolder()).parent_path() / "src";
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            read[fs::relative(entry.path(), root).string()] =
                std::regex_replace(Files::Read(entry.path()).value(), std::regex("//[^\n]*"), "");
        }
        return read;
    }();
    return sources;
}

/// The texts that `call` takes as its first argument, written as a literal or as a constant of the same file, each with
/// the file that names it.
std::vector<std::pair<std::string, std::string>> NamedIn(const std::string& call) {
    const std::regex use(call + R"re(\(\s*("([^"]*)"|k[A-Za-z]+)\s*[,)])re");
    std::vector<std::pair<std::string, std::string>> named;
    for (const auto& [file, source] : Sources()) {
        for (std::sregex_iterator match(source.begin(), source.end(), use), end; match != end; ++match) {
            const auto& written = (*match)[match->size() - 2];
            if (const auto& literal = (*match)[match->size() - 1]; literal.matched) {
                named.emplace_back(literal, file);
                continue;
            }
            std::smatch constant;
            const std::regex definition("\\b" + written.str() + R"re(\s*=\s*"([^"]*)")re");
            if (std::regex_search(source, constant, definition)) named.emplace_back(constant[1], file);
        }
    }
    return named;
}

/// Every template loads, with every sprite, component and inner template that it names, and every label and tutorial
/// dialog that shows a term has that term.
TEST(Content, EveryTemplateLoadsAndEveryTermThatItShowsHasItsText) {
    L::Init();
    int templates = 0, terms = 0;
    for (const std::string& path : ShippedPaths(".lua")) {
        if (path.starts_with("served/")) continue;
        const Value returned = Assets::Evaluate(path);
        if (!returned.IsTable() || returned["object"].IsNil()) continue; // a data asset
        const Template loaded = Template::Load(path);
        ASSERT_TRUE(loaded) << path;
        ++templates;
        for (const auto& label : loaded.Root()->GetComponentsInChildren<LocalizedLabel>(Search::IncludeInactive)) {
            EXPECT_TRUE(label->term.empty() || HasTerm(label->term)) << path << " shows " << label->term;
            terms += !label->term.empty();
        }
        for (const auto& dialog : loaded.Root()->GetComponentsInChildren<ActorDialogTrigger>(Search::IncludeInactive)) {
            for (const std::string& term : {dialog->DialogID, dialog->ContinueMessage})
                EXPECT_TRUE(HasTerm(term)) << path << " says " << term;
        }
    }
    EXPECT_GT(templates, 300);
    EXPECT_GT(terms, 100);
}

/// Each screen class has its template, which holds that class; each screen template is one of them.
TEST(Content, EveryScreenHasItsTemplateAndEveryScreenTemplateItsClass) {
    std::set<std::string> classes;
    for (const Type* screen : Type::DerivedFrom(TypeOf<BaseView>())) {
        const std::string name = BaseView::ScreenNameOf(*screen);
        const std::string path = "Prefabs/Views/" + name;
        // Bases of other screens and parts of one have no template.
        if (!screen->Name().starts_with(name) || !Assets::Exists(path)) continue;
        classes.insert(name);
        const Template screenTemplate = Template::Load(path);
        ASSERT_TRUE(screenTemplate) << path;
        const auto parts = screenTemplate.Root()->GetComponentsInChildren<Component>(Search::IncludeInactive);
        EXPECT_TRUE(std::ranges::any_of(parts, [&](Ref<Component> part) { return part->GetType().IsA(*screen); }))
            << path << " lacks " << screen->Name();
    }
    for (const std::string& path : Assets::List("Prefabs/Views"))
        EXPECT_TRUE(classes.contains(path.substr(path.rfind('/') + 1))) << path << " is no screen class's";
    for (const auto& [screen, file] : NamedIn(R"re(ViewManager::(Show|Hide|TransitionTo|IsViewVisible|DestroyView))re"))
        EXPECT_TRUE(classes.contains(screen)) << file << " names the screen " << screen;
}

/// What C++ names by a literal: resource paths, pool kinds, sprites and their tables.
TEST(Content, EveryNameThatTheCodeSpellsOutExists) {
    AssetPool::Init();
    std::set<std::string> pooled;
    for (const auto& kind : AssetPool::GetAllocationPool()) pooled.insert(kind->id);

    // A folder that the game would read, but nothing is shipped in.
    const std::set<std::string> emptyFolders = {"Prefabs/InventoryItems/"};
    const std::regex resourcePath(R"re("((Prefabs|Data|Audio|Scenes|Animations)/[A-Za-z0-9_/]*)")re");
    int paths = 0;
    for (const auto& [file, source] : Sources()) {
        for (std::sregex_iterator match(source.begin(), source.end(), resourcePath), end; match != end; ++match) {
            const std::string path = (*match)[1];
            const bool found = path.ends_with('/') ? !Resources::All(path).empty() || emptyFolders.contains(path)
                                                   : Assets::Exists(path) || !Resources::All(path + '/').empty();
            EXPECT_TRUE(found) << file << " names " << path;
            ++paths;
        }
    }
    EXPECT_GT(paths, 20);

    const std::string& ids = Sources().at("game/core/pools/R.h");
    const std::regex field(R"re(constexpr auto (\w+) = "([^"]*)")re");
    int fields = 0;
    for (std::sregex_iterator match(ids.begin(), ids.end(), field), end; match != end; ++match, ++fields) {
        EXPECT_EQ((*match)[1], (*match)[2]) << "R's field holds its own name";
        const std::string id = (*match)[2];
        EXPECT_TRUE(pooled.contains(id)) << "R::" << id;
    }
    EXPECT_EQ(fields, 110);
    for (const auto& [id, file] : NamedIn(R"re(AssetPool::Get(Into)?(<\w+>)?)re"))
        EXPECT_TRUE(pooled.contains(id)) << file << " takes " << id << " from the pool";

    for (const auto& [id, file] : NamedIn(R"re(Sprite::(Get|Find))re"))
        EXPECT_TRUE(Sprite::Find(id)) << file << " draws " << id;
    const std::regex fromTable(R"re(UISprites::Get\(\s*"(\w+)",\s*("(\w+)"\s*\))?)re");
    for (const auto& [file, source] : Sources()) {
        for (std::sregex_iterator match(source.begin(), source.end(), fromTable), end; match != end; ++match) {
            const std::string category = (*match)[1];
            EXPECT_TRUE(Assets::Exists("Data/Sprites/" + category + "Sprites")) << file << " picks from " << category;
            if ((*match)[3].matched) {
                EXPECT_TRUE(UISprites::Get(category, (*match)[3].str())) << file << " shows " << (*match)[3];
            }
        }
    }
    // Tables of icons, such as the status icons of skill events, spell a picture's name whole.
    std::set<std::string> pictures;
    for (const Sprite* sprite : Sprite::InFolder("")) pictures.insert(sprite->Name());
    const std::set<std::string> timerTags = {"icon_anim"};
    const std::regex pictureName(R"re("((icon|ui)_[a-z0-9_]*[a-z0-9])")re");
    for (const auto& [file, source] : Sources()) {
        for (std::sregex_iterator match(source.begin(), source.end(), pictureName), end; match != end; ++match) {
            const std::string name = (*match)[1];
            EXPECT_TRUE(pictures.contains(name) || timerTags.contains(name)) << file << " shows " << name;
        }
    }
    for (const std::string& path : Assets::List("Data/Sprites")) {
        EXPECT_TRUE(Assets::Load<UISpritesData>(path)) << path; // and a sprite that it lacks is a fault
    }
}

/// The terms that C++ says: to `L::T`, in the table of race notices and in the lists of wordings of the progress
/// toasts.
TEST(Content, EveryTermThatTheCodeSaysIsInThePacks) {
    L::Init();
    int terms = 0;
    for (const auto& [term, file] : NamedIn(R"re(L::T)re")) {
        EXPECT_TRUE(HasTerm(term)) << file << " says " << term;
        ++terms;
    }
    EXPECT_GT(terms, 100);
    const std::regex notice(R"re("(notification_\w+)")re");
    for (const auto& [file, source] : Sources()) {
        for (std::sregex_iterator match(source.begin(), source.end(), notice), end; match != end; ++match)
            EXPECT_TRUE(HasTerm((*match)[1])) << file << " says " << (*match)[1];
    }
    const std::string& toasts = Sources().at("game/social/NotificationMap.cpp");
    const std::regex wordings(R"re(\{\s*"\w+",\s*\{([^}]*)\})re"), wording(R"re("(\w+)")re");
    int lists = 0;
    for (std::sregex_iterator list(toasts.begin(), toasts.end(), wordings), end; list != end; ++list, ++lists) {
        const std::string written = (*list)[1];
        for (std::sregex_iterator match(written.begin(), written.end(), wording); match != end; ++match)
            EXPECT_TRUE(HasTerm((*match)[1])) << "a toast says " << (*match)[1];
    }
    EXPECT_EQ(lists, 3);
}

} // namespace
} // namespace Trevalon
