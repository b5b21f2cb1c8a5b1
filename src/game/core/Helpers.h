#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Small functions on texts, numbers and files.
class Helpers {
public:
    /// "999", "1K", "12.3K", "1.5M": cut, not rounded.
    static std::string KFormat(int input);
    /// "I" to "IV", and "XX" for anything else.
    static std::string IntToRoman(int v);
    /// "jUNGLE" gives "Jungle".
    static std::string UppercaseFirst(std::string_view s);
    /// JUNGLE gives "Jungle", and a value without a name nothing.
    template <class T> static std::string GetEnumName(T s) {
        const std::string name = EnumName(s);
        return ParseEnum<T>(name) ? UppercaseFirst(name) : std::string();
    }
    static std::string BuildString(const std::vector<Value>& items);
    /// Fills "{0}", "{1}", ... in a localised text. Other braces stay, and what is filled in is not looked at again.
    static std::string Format(std::string_view text, const std::vector<Value>& items);
    static std::string Replace(std::string_view text, std::string_view what, std::string_view with);
    /// These two change ASCII letters only.
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);

    /// A letter followed by one or more letters, digits, "-" or "_".
    static bool IsValidUsername(std::string_view username);
    static bool IsValidEMail(std::string_view email);

    /// An index, each as likely as its weight; 0 for an empty list.
    static int WeightedRandomIndex(const std::vector<float>& weights);
    /// The point of a quadratic curve, with t clamped to 0..1.
    static Vec3 GetQBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t);
    /// "AN", "IO", or "ED" in the editor.
    static std::string ShortPlatformHash();

    /// The whole file; nothing when it is missing or unreadable.
    static std::string OpenFileSync(const std::filesystem::path& path);
    /// Sorted names without extension. The filter includes its dot. Throws for a missing folder, as does GetFolders.
    static std::vector<std::string> GetFiles(const std::filesystem::path& path, std::string_view filterExtension = {});
    /// The sorted names that hold no dot.
    static std::vector<std::string> GetFolders(const std::filesystem::path& path);
    /// The template files in a folder; none when it does not exist.
    static std::optional<std::vector<std::filesystem::path>> GetPrefabsInFolder(const std::filesystem::path& folder);

    /// Where a resource path lies on disk.
    static std::filesystem::path GetResourcesPath(std::string_view path);
    /// Fills the list with the names of the resources at any depth under the path, all or those of one extension.
    static void GetResourcesListInFolder(std::vector<std::string>& list, std::string_view path, std::string_view extension = {});
};

} // namespace Trevalon
