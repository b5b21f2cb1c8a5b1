/*
 * Keeps one cover object, made by the first `Show` and switched on and off after that. `IsVisible`
 * is a flag, not a count: after two shows a single `Hide` uncovers the screen and gives input
 * back.
 */
#include "game/shell/views/LoadingScreen.h"

#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/localization/L.h"
#include "game/core/localization/Language.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(LoadingScreen, Component)
    .Field("fadeCanvas", &LoadingScreen::fadeCanvas)
    .Field("tip", &LoadingScreen::tip)
    .Field("fadeScreen", &LoadingScreen::fadeScreen)
    .Field("tipTitle", &LoadingScreen::tipTitle)
    .Field("tipText", &LoadingScreen::tipText)
    .Field("loadingText", &LoadingScreen::loadingText);

void LoadingScreen::OnCreate() {
    SetCovering(false);
    s_instance = this;
}

void LoadingScreen::Show(bool fade, bool tip) {
    if (!s_instance) Template::Load("Prefabs/Misc/LoadingScreen").Instantiate();
    // `OnCreate` sets `s_instance` during the instantiation above; if it is still null, there is
    // nothing to show and input stays on.
    if (!s_instance || IsVisible) return;
    IsVisible = true;

    L::SetText(s_instance->tipTitle, L::T("tip_title"));
    L::SetText(s_instance->loadingText, L::T("loading"));
    s_instance->tip->SetActive(tip);
    if (tip) SetRandomTip();
    s_instance->fadeScreen->SetActive(fade);
    s_instance->SetCovering(true);
    ViewManager::EnableUIEvents(false);
}

void LoadingScreen::Hide() {
    if (!IsVisible) return;
    IsVisible = false;
    ViewManager::EnableUIEvents(true);
    s_instance->SetCovering(false);
    // Low-profile devices give up the object after each use. The pointer is emptied first, so the
    // next `Show` builds a new one.
    if (DeviceInfo::IsLowProfile()) std::exchange(s_instance, nullptr)->GetObject()->Destroy();
}

void LoadingScreen::SetRandomTip() {
    if (!s_instance) return;
    std::vector<std::string>& ids = s_instance->tipIds;
    // Ids are gathered once per object, but translated at each pick, so a tip follows a change of
    // language. With no ids, the default message appears.
    if (ids.empty() && L::GetLanguage()) ids = L::GetLanguage()->TermsContaining("tip_text_");
    L::SetText(s_instance->tipText, ids.empty() ? DEFAULT_MESSAGE : L::T(Random::Pick(ids), DEFAULT_MESSAGE));
}

void LoadingScreen::SetCovering(bool covering) {
    fadeCanvas->alpha = covering ? 1 : 0;
    fadeCanvas->GetObject()->SetActive(covering);
}

} // namespace Trevalon
