/*
 * Registers the spreadsheet assets and the import's credentials for reflection by field name. Each
 * Mark belongs to the Field before it, so the two must stay together when fields are moved.
 */
#include "game/core/GoogleSheetAsset.h"

#include "engine/reflect/Reflect.h"
#include "game/core/DataAttributes.h"

namespace Trevalon {

REFLECT(GoogleSheetAsset).Field("spreadsheetName", &GoogleSheetAsset::spreadsheetName);

// Names come from column 0 and prices from column 1.
REFLECT(CharacterListAsset, GoogleSheetAsset)
    .Field("characterNames", &CharacterListAsset::characterNames)
    .Mark(GoogleSheetColumnAttribute{0, &TypeOf<std::string>()})
    .Field("prices", &CharacterListAsset::prices)
    .Mark(GoogleSheetColumnAttribute{1, &TypeOf<float>()});

REFLECT(GoogleSheetsAuthAsset)
    .Field("accessCode", &GoogleSheetsAuthAsset::accessCode)
    .Field("accessToken", &GoogleSheetsAuthAsset::accessToken)
    .Field("refreshToken", &GoogleSheetsAuthAsset::refreshToken);

} // namespace Trevalon
