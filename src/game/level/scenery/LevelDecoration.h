#pragma once

#include "engine/scene/Template.h"
#include "game/core/events/IGameEvent.h"
#include "game/level/scenery/LevelAssets.h"

namespace Trevalon {

/// A slot in a segment that is filled with one of the world's decorations or obstacles, repeated over a row of cells.
class LevelDecoration : public Component, public IGameEvent {
public:
    /// Drawn by the first `ApplyTheme` unless the segment names one.
    Template prefab;

    DecorationSize Size() const { return m_size; }
    int CellSizeX() const { return m_cellSizeX; }
    DecorationType Type() const { return m_type; }
    void SetType(DecorationType type) { m_type = type; }

    /// Only scenery varies in scale, and nothing in rotation.
    void ApplyTheme(LevelTheme theme, bool randomRotation, bool randomScale);
    void Clear();
    /// One cell.
    static Vec3 GetBoundinBoxSize(DecorationSize size);

private:
    friend struct LevelDecorationReflection;

    DecorationSize m_size = DecorationSize::XSMALL;
    int m_cellSizeX = 1;
    DecorationType m_type = DecorationType::DECORATIONS;
};

} // namespace Trevalon
