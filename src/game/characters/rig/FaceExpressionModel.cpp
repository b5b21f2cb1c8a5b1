/*
 * Looks up faces in one shelf of models that all callers share, filled from the faces folder on
 * the first GetSupported call. The other static methods go to the same shelf by id, and
 * FindExpression searches within a single model.
 */
#include "game/characters/rig/FaceExpressionModel.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/characters/rig/ModelShelf.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT_ENUM(FaceExpressionType, {"HAPPY", FaceExpressionType::HAPPY}, {"EVIL", FaceExpressionType::EVIL},
             {"DEAD", FaceExpressionType::DEAD}, {"IDLE", FaceExpressionType::IDLE},
             {"CONFIDENT", FaceExpressionType::CONFIDENT});
REFLECT(FaceExpressionEntry)
    .Field("sprite", &FaceExpressionEntry::sprite)
    .Field("expression", &FaceExpressionEntry::expression);
REFLECT(FaceExpressionModel)
    .Field("expressions", &FaceExpressionModel::expressions)
    .Field("id", &FaceExpressionModel::id);

namespace {

ModelShelf<FaceExpressionModel>& SupportedModels() {
    // Built on first use rather than at program start, so it does not depend on the order in which
    // globals are initialised.
    static ModelShelf<FaceExpressionModel> shelf(Globals::PATH_CHARACTER_FACES);
    return shelf;
}

} // namespace

const FaceExpressionEntry* FaceExpressionModel::FindExpression(FaceExpressionType type) const {
    // The first entry wins when a type occurs twice. The pointer leads into the vector, so adding
    // an expression can invalidate it.
    const auto entry = std::ranges::find(expressions, type, &FaceExpressionEntry::expression);
    return entry == expressions.end() ? nullptr : &*entry;
}

const FaceExpressionModel::List& FaceExpressionModel::GetSupported(bool refresh) {
    auto& shelf = SupportedModels();
    return refresh || !shelf.IsStarted() ? shelf.FetchAll() : shelf.Models();
}

bool FaceExpressionModel::IsSupported(std::string_view id) { return SupportedModels().Find(id) != nullptr; }

void FaceExpressionModel::Reload(std::string_view id) { SupportedModels().Fetch(id); }

bool FaceExpressionModel::Exists(std::string_view id) { return SupportedModels().HasFile(id); }

} // namespace Trevalon
