#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Ends a behaviour on every client: by its network id, or the first with an `ID`, whoever cast it.
class BEHAVIOUR_DEACTIVATE : public SkillBehaviour {
public:
    std::string NetworkID;
    std::string BehaviourID;

    /// The message goes out in the name of `sender`.
    static void EndEverywhere(const SkillBehaviour& behaviour, Ref<SceneObject> sender);

private:
    void OnInit(const Value& data) override;
    void OnCast() override;
};

} // namespace Trevalon
