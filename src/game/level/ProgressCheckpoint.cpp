/*
 * Pairs each progress stage with its text name for the reflection system; a stage added to the
 * enum needs its own pair here.
 */
#include "game/level/ProgressCheckpoint.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

using enum ProgressCheckpoint;

REFLECT_ENUM(ProgressCheckpoint, {"PROGRESS_START", PROGRESS_START}, {"PROGRESS_02", PROGRESS_02},
             {"PROGRESS_03", PROGRESS_03}, {"PROGRESS_04", PROGRESS_04}, {"PROGRESS_05", PROGRESS_05},
             {"PROGRESS_06", PROGRESS_06}, {"PROGRESS_07", PROGRESS_07}, {"PROGRESS_08", PROGRESS_08},
             {"PROGRESS_09", PROGRESS_09}, {"PROGRESS_10", PROGRESS_10});

} // namespace Trevalon
