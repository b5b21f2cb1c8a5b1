#pragma once

#include "engine/ui/Image.h"
#include "game/shell/ui/View.h"

namespace Trevalon {

/// One achievement in the list: claimable, in progress, or completed.
class AchievementCardView : public View {
public:
    Ref<Image> m_progress;
    Ref<SceneObject> m_progressBar;
    /// Its children are the stars.
    Ref<SceneObject> m_starBar;
    const Sprite* starNormal = nullptr;
    const Sprite* starEmpty = nullptr;

    void Reset();
    void SetProgress(int progress, int target);
    void SetStars(int count);
    void SetClaim(Action action);
    void DisableClaim();
    void SetCompleted();

private:
    void ShowAsCompleted(bool isCompleted);
};

} // namespace Trevalon
