#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class CanvasGroup;
class Label;
} // namespace engine

namespace Trevalon {

/// Covers everything, and switches UI input off, while the next screen is being built.
class LoadingScreen : public Component {
public:
    static constexpr auto DEFAULT_MESSAGE = "Watch short video ads to earn free Coins";
    static inline bool IsVisible = false;

    /// The cover.
    Ref<CanvasGroup> fadeCanvas;
    Ref<SceneObject> tip;
    Ref<SceneObject> fadeScreen;
    Ref<Label> tipTitle;
    Ref<Label> tipText;
    Ref<Label> loadingText;

    /// Changes nothing while it is up.
    static void Show(bool fade = false, bool tip = false);
    static void Hide();
    static void SetRandomTip();

private:
    void OnCreate() override;
    void SetCovering(bool covering);

    static inline Ref<LoadingScreen> s_instance;
    std::vector<std::string> tipIds;
};

} // namespace Trevalon
