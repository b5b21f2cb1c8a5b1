/*
 * Builds offers from script tables, with LuaReader filling in the model and its content lines, and
 * with the flags and the list itself read by hand.
 */
#include "game/economy/promotions/PromotionModel.h"

#include "engine/reflect/Reflect.h"
#include "game/core/lua/LuaReader.h"

namespace Trevalon {

REFLECT(PromotionRewardModel)
    .Property("Amount", &PromotionRewardModel::Amount)
    .Property("ID", &PromotionRewardModel::ID)
    .Property("AmountType", &PromotionRewardModel::AmountType);

REFLECT(PromotionModel)
    .Property("ID", &PromotionModel::ID)
    .Property("Title", &PromotionModel::Title)
    .Property("Info", &PromotionModel::Info)
    .Property("IAP_ID", &PromotionModel::IAP_ID)
    .Property("Priority", &PromotionModel::Priority)
    .Property("Expire", &PromotionModel::Expire)
    .Property("Discount", &PromotionModel::Discount)
    .Field("Remaining", &PromotionModel::Remaining);

PromotionModel::Ptr PromotionModel::FromLuaModel(const Value& table) {
    if (!table["Contents"].IsTable()) return nullptr;
    auto model = std::make_shared<PromotionModel>();
    LuaReader::ReadClassData(model.get(), table);
    // The ID is known only after ReadClassData, so this check cannot move up to the one for
    // Contents.
    if (model->ID.empty()) return nullptr;
    // A missing `Enabled` means on and a missing `SinglePurchase` means off, the same as the
    // defaults of the struct.
    model->Enabled = table["Enabled"].IsNil() || table["Enabled"].IsTruthy();
    model->SinglePurchase = table["SinglePurchase"].IsTruthy();
    model->Contents = ReadContents(table["Contents"]);
    return model;
}

std::vector<PromotionRewardModel> PromotionModel::ReadContents(const Value& contents) {
    std::vector<PromotionRewardModel> lines;
    // Keeps the script's order, which is also the order of the rows in PromotionView.
    for (const Value& line : contents.GetTable().items) lines.push_back(LuaReader::Read<PromotionRewardModel>(line));
    return lines;
}

} // namespace Trevalon
