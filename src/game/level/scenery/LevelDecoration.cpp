/*
 * Fills a slot with copies of one template, set side by side along x from the slot's origin.
 * ApplyTheme rebuilds the children each time but keeps a template once it has one, so a later call
 * with another theme repeats the same picture.
 */
#include "game/level/scenery/LevelDecoration.h"

#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/level/scenery/Themes.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT(LevelDecoration, Component)
    .Field("prefab", &LevelDecoration::prefab)
    .Field("m_size", &LevelDecoration::m_size)
    .Field("m_cellSizeX", &LevelDecoration::m_cellSizeX)
    .Field("m_type", &LevelDecoration::m_type);

void LevelDecoration::ApplyTheme(LevelTheme theme, bool /*randomRotation*/, bool randomScale) {
    Clear();
    if (!prefab) prefab = Themes::GetDecor(m_type, m_size, theme);
    // With nothing to draw the slot stays empty, and the next call tries again.
    if (!prefab) return;

    for (int cell = 0; cell < m_cellSizeX; ++cell) {
        Transform* copy = prefab.Instantiate({.parent = GetObject()})->GetTransform();
        if (m_type == DecorationType::DECORATIONS && randomScale) {
            // Drawn anew for each cell, and used for both x and y so that the picture keeps its
            // proportions.
            const float scale = 1 + Random::Range(-Globals::SCALE_OFFSET, Globals::SCALE_OFFSET);
            copy->SetLocalScale({scale, scale, 1});
        }
        // Three MEDIUM cells stand at x 0, 6 and 12; the random scale does not change the spacing.
        copy->SetLocalPosition({static_cast<float>(cell) * GetBoundinBoxSize(m_size).x, 0, 0});
        copy->SetLocalRotation(0);
    }
}

void LevelDecoration::Clear() { ExtensionMethods::DestroyChildren(GetObject()); }

Vec3 LevelDecoration::GetBoundinBoxSize(DecorationSize size) {
    switch (size) {
        case DecorationSize::XSMALL: return Vec3(2);
        case DecorationSize::SMALL: return Vec3(4);
        case DecorationSize::MEDIUM: return Vec3(6);
        case DecorationSize::LARGE: return {12, 12, 1};
        default: return Vec3(0);
    }
}

} // namespace Trevalon
