#pragma once

namespace Trevalon {

/// The stages of progress that unlock worlds, segments and level objects. GameBalance maps a racer's level to one.
enum class ProgressCheckpoint {
    PROGRESS_START,
    PROGRESS_02,
    PROGRESS_03,
    PROGRESS_04,
    PROGRESS_05,
    PROGRESS_06,
    PROGRESS_07,
    PROGRESS_08,
    PROGRESS_09,
    PROGRESS_10
};

} // namespace Trevalon
