/*
 * Fills a grid with pooled flag buttons, one for each language that has a flag, and applies a pick
 * at once through `Select`. `m_isFirstRun` decides how the popup can be left: by the close button,
 * or by a continue button that appears only after a pick.
 */
#include "game/shell/views/LanguageSwitchView.h"

#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "game/ads_analytics/Analytics.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/race/tutorial/TutorialView.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

REFLECT(LanguageSwitchView, ModalView);

void LanguageSwitchView::OnShow(const Value&) {
    grid = GetComponentInChildren<GridLayout>(Search::IncludeInactive)->GetObject();
    // Clears first, or a second show without a hide between would list the flags twice. It needs
    // `grid`, so that is looked up before.
    RemoveLanguages();
    for (const auto& [id, version] : L::GetVersions()) Addlanguage(id);

    m_isFirstRun = !TutorialView::HasPassedLobbyTutorial;
    // The ViewManager's back key leaves such a screen alone, so a new player cannot skip the
    // choice. Set on every show, since the value may have changed since the last.
    OverrideOnBackButton = m_isFirstRun;
    SetChildActive("Button_Close", !m_isFirstRun);
    SetChildActive("Button_Continue", false);
    SetButtonAction("Button_Continue", [this] { Close(); });
    // A new player has chosen nothing yet; anyone else sees the language in use.
    if (!m_isFirstRun) MarkChosen(NameOf(L::CurrentLanguage));
}

void LanguageSwitchView::Addlanguage(const std::string& id) {
    const Sprite* flag = UISprites::Get("Icons", id + "-flag");
    // A language without a "-flag" sprite is left out; the others still appear.
    if (!flag) return Log::Error("NO FLAG FOR LANGUAGE: " + id);

    const Ref<SceneObject> button = AssetPool::GetInto(R::LanguageButton, grid);
    button->Find("Mask/Flag")->GetComponent<Image>()->sprite = flag;
    button->GetComponent<Button>()->onClick.Set(Bind([this, id] { Select(id); }));
    m_buttons.emplace_back(id, button);
}

void LanguageSwitchView::MarkChosen(const std::string& id) {
    for (const auto& [language, button] : m_buttons) {
        if (const Ref<SceneObject> tick = button->Find("Chosen")) tick->SetActive(language == id);
    }
}

void LanguageSwitchView::RemoveLanguages() {
    m_buttons.clear();
    if (!grid) return;
    for (const Ref<SceneObject> button : grid->Children()) {
        // The button returns to the pool with its handler, which holds this screen and a language.
        // Uncleared, its next user could inherit both that and the tick.
        button->GetComponent<Button>()->onClick.Clear();
        if (const Ref<SceneObject> tick = button->Find("Chosen")) tick->SetActive(false);
        AssetPool::Recycle(button);
    }
}

void LanguageSwitchView::Select(const std::string& id) {
    // The language changes before the event goes out, so listeners that fetch texts get the new
    // ones.
    L::SetLanguage(id);
    Preferences::SetString(kPreference, id);
    ClientEvent::Emit(ClientEvent::LANGUAGE_CHANGE, {}, {.eventParam1 = id});
    Analytics::SendActionEvent("Language_" + id);
    SetChildActive("Button_Continue", m_isFirstRun);
    MarkChosen(id);
}

} // namespace Trevalon
