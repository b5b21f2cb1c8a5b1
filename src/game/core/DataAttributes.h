#pragma once

#include <string>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"

/// Notes for authoring tools, put on a member in its reflection table with `.Mark(...)`. The game never reads them.
namespace Trevalon {

/// The text field holds the path of an asset of this type.
struct AssetPathAttribute {
    std::string label;
    /// Null for any asset.
    const Type* type = nullptr;
    bool isResource = false;

    const Type* GetAttributeType() const { return type; }
    const std::string& GetLabel() const { return label; }
};

/// The list field of a GoogleSheetAsset is filled from this column, counted from 0.
struct GoogleSheetColumnAttribute {
    int columnIndex = 0;
    const Type* valueType = nullptr;

    int GetColumnIndex() const { return columnIndex; }
    const Type* GetValueType() const { return valueType; }
};

} // namespace Trevalon
