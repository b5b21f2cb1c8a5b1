/*
 * Reads the index of baked fonts once, on first use, and answers from it which font a path names
 * and which face draws a character.
 */
#include "engine/render/Font.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/app/Resources.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

struct Library {
    std::map<std::string, Typeface> faces;
    std::map<std::string, Font, std::less<>> fonts;
    std::string defaultPath;

    Library() {
        const std::filesystem::path folder = Resources::BakedFolder() / "fonts";
        std::ifstream file(folder / "index.json");
        if (!file) throw std::runtime_error("The fonts have not been baked into " + folder.string());
        const auto index = nlohmann::json::parse(file);
        const auto face = [&](const std::string& name) {
            // Builds a face only for a name not met before, so fonts can share one. Entries of a
            // map stay where they are as others are added, which keeps these pointers good.
            return &faces.try_emplace(name, folder / name).first->second;
        };
        for (const auto& [path, font] : index.at("fonts").items()) {
            fonts[path] = {face(font.at("regular")), face(font.at("bold")), face(font.at("fallback"))};
        }
        defaultPath = index.at("default");
    }
};

const Library& Fonts() {
    // If loading throws, the static stays unset and the next call tries again.
    static const Library library;
    return library;
}

} // namespace

const Font* Font::Load(std::string_view path) {
    const auto found = Fonts().fonts.find(path);
    return found == Fonts().fonts.end() ? nullptr : &found->second;
}

const Font& Font::Default() {
    // Throws when the index names a default that it does not list.
    static const Font& font = Fonts().fonts.at(Fonts().defaultPath);
    return font;
}

const Typeface& Font::FaceFor(char32_t character, bool isBold) const {
    const Typeface* face = isBold ? bold : regular;
    // The fall-back is returned without asking whether it has the character.
    return face->Has(character) ? *face : *fallback;
}

} // namespace engine
