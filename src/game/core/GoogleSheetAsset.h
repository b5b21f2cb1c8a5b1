#pragma once

#include <string>

namespace Trevalon {

/// The base of data assets whose lists are imported from a spreadsheet.
struct GoogleSheetAsset {
    std::string spreadsheetName;
};

/// The import's credentials. Never commit or ship a filled one.
struct GoogleSheetsAuthAsset {
    std::string accessCode;
    std::string accessToken;
    std::string refreshToken;
};

} // namespace Trevalon
