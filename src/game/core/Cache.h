#pragma once

#include <any>
#include <map>
#include <string>

namespace Trevalon {

/// Things that are computed or loaded once and looked up often, by key, in memory only. Values are copied in and out,
/// so keep a Ref or a shared_ptr for anything that changes in place. An empty key reads as absent.
class Cache {
public:
    template <class T> using Table = std::map<std::string, T>;

    /// A context is a table of its own, with values of one type, kept under the context's name.
    template <class T> static T Set(const std::string& key, T data, const std::string& context = {}) {
        if (context.empty()) {
            GetCache()[key] = data;
        } else {
            std::any& table = GetCache()[context];
            if (table.type() != typeid(Table<T>)) table = Table<T>();
            std::any_cast<Table<T>&>(table).insert_or_assign(key, data);
        }
        return data;
    }
    static std::string Set(const std::string& key, const char* text) { return Set(key, std::string(text)); }

    /// `T{}` when absent. Throws when a plain key holds another type.
    template <class T> static T Get(const std::string& key, const std::string& context = {}) {
        if (context.empty()) return Exists(key) ? std::any_cast<T>(Get(key)) : T{};
        const auto* table = std::any_cast<Table<T>>(&Get(context));
        return table && !key.empty() && table->contains(key) ? table->at(key) : T{};
    }
    static const std::any& Get(const std::string& key);

    static bool Exists(const std::string& key);
    static void Clear(const std::string& key);
    static void Flush();
    static Table<std::any>& GetCache();
};

} // namespace Trevalon
