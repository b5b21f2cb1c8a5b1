/*
 * Describes the segment catalogue to reflection by field name and holds the one shared copy. Init
 * has to come before the first level is built, because until then Get hands out an empty list.
 */
#include "game/level/LevelSegmentList.h"

#include <utility>

#include "engine/reflect/Reflect.h"
#include "game/core/DataAttributes.h"

namespace Trevalon {

REFLECT_ENUM(SpecialSegmentType, {"START", SpecialSegmentType::START}, {"END", SpecialSegmentType::END},
             {"EMPTY", SpecialSegmentType::EMPTY});

REFLECT(LevelSegementsData)
    .Field("prefabPath", &LevelSegementsData::prefabPath)
    .Mark(AssetPathAttribute{"Segment Prefab", nullptr, true})
    .Field("theme", &LevelSegementsData::theme)
    .Field("progressCheckpoint", &LevelSegementsData::progressCheckpoint)
    .Field("specialSegmentType", &LevelSegementsData::specialSegmentType)
    .Field("isDisabled", &LevelSegementsData::isDisabled)
    .Field("isCollapsed", &LevelSegementsData::isCollapsed)
    .Field("tempPriority", &LevelSegementsData::tempPriority)
    .Field("min", &LevelSegementsData::min)
    .Field("max", &LevelSegementsData::max);

REFLECT(LevelSegmentList)
    .Field("m_specialSegments", &LevelSegmentList::m_specialSegments)
    .Field("m_segments", &LevelSegmentList::m_segments);

void LevelSegmentList::Init(std::shared_ptr<LevelSegmentList> initData) {
    // The flag is set whatever is passed, so a null first call uses up the only chance and leaves
    // the catalogue empty.
    if (!std::exchange(IsInitialized, true)) data = std::move(initData);
}

const LevelSegmentList& LevelSegmentList::Get() {
    // A static object, so the reference returned stays valid when there is no data.
    static const LevelSegmentList kEmpty;
    return data ? *data : kEmpty;
}

} // namespace Trevalon
