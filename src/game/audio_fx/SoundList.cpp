/*
 * Searches the table of names in both directions, either as the table spells them or in the upper
 * case of the enumerators.
 */
#include "game/audio_fx/SoundList.h"

#include <algorithm>
#include <cctype>

namespace Trevalon {

// Fails the build when a name or an enumerator is added on one side only. It compares the count,
// not the order.
static_assert(SoundList::soundIDS.size() == static_cast<std::size_t>(SoundID::IMHOTEP_WIN) + 1);

int SoundList::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(soundIDS, name);
    return found == soundIDS.end() ? -1 : static_cast<int>(found - soundIDS.begin());
}

std::string SoundList::EnumeratorOf(SoundID id) {
    std::string name(NameOf(id));
    for (char& letter : name) letter = static_cast<char>(std::toupper(letter));
    return name;
}

SoundID SoundList::ParseEnumerator(std::string_view enumerator) {
    for (std::size_t i = 0; i < soundIDS.size(); ++i) {
        if (EnumeratorOf(static_cast<SoundID>(i)) == enumerator) return static_cast<SoundID>(i);
    }
    return SoundID::NONE;
}

} // namespace Trevalon
