/*
 * Builds bot names by joining a random noun and a random second part, and recognises names that
 * could have been built that way. Both word lists are read from the data on first use and kept.
 */
#include "game/characters/BotName.h"

#include <algorithm>
#include <deque>

#include "engine/app/Random.h"
#include "engine/scene/Template.h"
#include "game/core/Helpers.h"

namespace Trevalon {
namespace {

constexpr size_t kRememberedNames = 3;

struct NameParts {
    std::vector<std::string> NOUNS;
    std::vector<std::string> HASHID;
};

const NameParts& Parts() {
    static const NameParts parts = [] {
        const Value lists = Assets::Evaluate("Data/BotNames");
        return NameParts{lists["NOUNS"].As<std::vector<std::string>>(), lists["HASHID"].As<std::vector<std::string>>()};
    }();
    return parts;
}

/// The text without any occurrence of the first of the words that it holds.
std::string WithoutFirstOf(const std::vector<std::string>& words, const std::string& text) {
    const auto word = std::ranges::find_if(words, [&](const auto& w) { return text.find(w) != std::string::npos; });
    return word == words.end() ? text : Helpers::Replace(text, *word, "");
}

} // namespace

const std::string& BotName::Pull(const std::vector<std::string>& collection) {
    // Five entries and a draw of 0.5 give 0.5 * 4 = 2, the third entry. The collection must not be
    // empty, since size() - 1 would wrap around.
    return collection[static_cast<size_t>(Random::Value() * static_cast<float>(collection.size() - 1))];
}

std::string BotName::Generate() {
    static std::deque<std::string> uniqueBuffer;
    if (uniqueBuffer.size() == kRememberedNames) uniqueBuffer.pop_front();
    std::string name;
    // The oldest name was dropped above if three were held, so a new one is compared with two at
    // most and can return after two others.
    do {
        name = Pull(Parts().NOUNS);
        name += Pull(Parts().HASHID);
    } while (std::ranges::count(uniqueBuffer, name) > 0);
    return uniqueBuffer.emplace_back(name);
}

bool BotName::Exists(std::string username) {
    // If the lists held "Wolf" and "42", "Wolf42" would shrink to "42" and then to nothing, which
    // makes it a bot name; "Wolf" alone is empty after the first step and does not count.
    username = WithoutFirstOf(Parts().NOUNS, username);
    return !username.empty() && WithoutFirstOf(Parts().HASHID, username).empty();
}

} // namespace Trevalon
