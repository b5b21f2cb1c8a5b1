#include "game/core/GoogleSheetAsset.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(GoogleSheetAsset).Field("spreadsheetName", &GoogleSheetAsset::spreadsheetName);

REFLECT(GoogleSheetsAuthAsset)
    .Field("accessCode", &GoogleSheetsAuthAsset::accessCode)
    .Field("accessToken", &GoogleSheetsAuthAsset::accessToken)
    .Field("refreshToken", &GoogleSheetsAuthAsset::refreshToken);

} // namespace Trevalon
