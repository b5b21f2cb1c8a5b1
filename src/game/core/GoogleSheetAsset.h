#pragma once

#include <string>
#include <vector>

namespace Trevalon {

/// The base of data assets whose lists are imported from a spreadsheet.
struct GoogleSheetAsset {
    std::string spreadsheetName;
};

/// The heroes' names and prices, as the designers keep them.
struct CharacterListAsset : GoogleSheetAsset {
    std::vector<std::string> characterNames;
    std::vector<float> prices;
};

/// The import's credentials. Never commit or ship a filled one.
struct GoogleSheetsAuthAsset {
    std::string accessCode;
    std::string accessToken;
    std::string refreshToken;
};

} // namespace Trevalon
