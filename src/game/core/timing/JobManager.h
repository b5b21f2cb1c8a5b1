#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The component whose routines are the jobs' work loops.
class JobManager : public Component {
public:
    /// The one in the scene, made when there is none.
    static Ref<JobManager> Instance();

private:
    void OnApplicationQuit() override { m_instance = nullptr; }

    static inline Ref<JobManager> m_instance;
};

} // namespace Trevalon
