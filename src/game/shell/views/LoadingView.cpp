/*
 * Shows a progress bar and a random text while the game loads. OnShow sets the first text and then
 * hides LoadingScreen; each LOADING_PROGRESS event moves the slider and picks another text. The
 * list of texts is static, so it outlives the view, which is destroyed on hiding.
 */
#include "game/shell/views/LoadingView.h"

#include "engine/app/Device.h"
#include "engine/app/Random.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/localization/Language.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LoadingScreen.h"

namespace Trevalon {

REFLECT(LoadingView, BaseView)
    .Field("loadingSlider", &LoadingView::loadingSlider)
    .Field("loadingText", &LoadingView::loadingText);

std::string LoadingView::RandomLoadingText() {
    // The list holds term keys, not translations, and is filled by the first call that finds a
    // language. Until then the fixed fallback is returned.
    if (LoadingTexts.empty() && L::GetLanguage()) LoadingTexts = L::GetLanguage()->TermsContaining("loading_text_");
    return LoadingTexts.empty() ? "Loading..." : L::T(Random::Pick(LoadingTexts));
}

void LoadingView::OnViewInit() {
    for (const Ref<Inventory> runner : GetComponentsInChildren<Inventory>()) {
        // The parent object's name is what Load receives, so renaming that object changes the
        // request.
        runner->Load(runner->GetObject()->Parent()->Name());
        runner->GetComponent<Animator>()->Play("character_run", Random::Value());
    }
}

void LoadingView::OnShow(const Value&) {
    L::SetText(loadingText, RandomLoadingText());
    LoadingScreen::Hide();
}

void LoadingView::AttachUIGameEvents() {
    UnsubscribeAll();
    On<UIEvent>(UIEvent::BACK_BUTTON, [] {
        if (User::Current) Device::Quit();
    });
    On<ClientEvent>(ClientEvent::LOADING_PROGRESS, [this](const ClientEvent& e) {
        loadingSlider->SetValue(e.eventParam1.As<float>());
        L::SetText(loadingText, RandomLoadingText());
    });
}

void LoadingView::OnHide() { ViewManager::DestroyView(ScreenName()); }

} // namespace Trevalon
