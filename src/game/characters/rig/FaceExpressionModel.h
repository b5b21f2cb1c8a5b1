#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/characters/rig/FaceExpressionType.h"
#include "game/core/Prelude.h"

namespace engine {
class Sprite;
}

namespace Trevalon {

struct FaceExpressionEntry {
    const Sprite* sprite = nullptr;
    FaceExpressionType expression = FaceExpressionType::HAPPY;
};

/// One hero's faces: a file in Prefabs/Faces/.
struct FaceExpressionModel {
    using List = std::vector<std::shared_ptr<FaceExpressionModel>>;

    std::vector<FaceExpressionEntry> expressions;
    std::string id;

    /// Null when the hero has no such face.
    const FaceExpressionEntry* FindExpression(FaceExpressionType type) const;
    void AddExpression(const FaceExpressionEntry& entry) { expressions.push_back(entry); }
    std::shared_ptr<FaceExpressionModel> Clone() const { return std::make_shared<FaceExpressionModel>(*this); }

    /// Reads the whole folder the first time, and again with `refresh`.
    static const List& GetSupported(bool refresh);
    /// Whether the model has been loaded.
    static bool IsSupported(std::string_view id);
    static void Reload(std::string_view id);
    /// Whether there is a file for it.
    static bool Exists(std::string_view id);
    static std::shared_ptr<FaceExpressionModel> Create() { return std::make_shared<FaceExpressionModel>(); }

    /// The game never writes its content, so these do nothing.
    static bool Save(const FaceExpressionModel&) { return false; }
    static void Delete(const FaceExpressionModel&) {}
};

} // namespace Trevalon
