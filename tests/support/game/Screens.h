#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/ViewManager.h"
#include "support/engine/EngineTest.h"

namespace support {

/// What screens need of the boot.
inline void StartScreens() {
    Trevalon::L::Init();
    engine::SceneObject::Create("Boot")->AddComponent<Trevalon::ViewManager>();
}

/// Lets first shows, bounces and fades of popups end.
inline void SettleScreens() { RunSeconds(0.4f); }

inline engine::Ref<engine::SceneObject> ScreenPart(std::string_view screen, std::string_view name) {
    return engine::Scene::Find(screen, engine::Search::IncludeInactive)->FindDescendant(name);
}

/// Clicks the button even where a pointer could not reach it.
inline void Click(std::string_view screen, std::string_view button) {
    ScreenPart(screen, button)->GetComponent<engine::Button>()->OnPointerClick({});
}

inline std::string ShownText(std::string_view screen, std::string_view label) {
    return ScreenPart(screen, label)->GetComponent<engine::Label>()->Text();
}

} // namespace support
