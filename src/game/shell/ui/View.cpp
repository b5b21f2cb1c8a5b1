/*
 * Collects the buttons and labels below an object into maps by name, and ties reflected methods to
 * the buttons' clicks. OnCreate does this before OnViewAwake, so heirs can use the lookups from
 * there on. Other methods reach children through the maps or by path, and InitAnimation prepares
 * the slide. DestroyView undoes the bindings before it destroys the object.
 */
#include "game/shell/ui/View.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"

namespace Trevalon {

REFLECT(View, Component);

void View::OnCreate() {
    m_rectTransform = RectTransform::Of(GetTransform());
    // Taken at creation, before InitAnimation can move the view away from its resting place.
    if (m_rectTransform) m_anchorPosition = m_rectTransform->AnchoredPosition();
    AttachAllHandlers();
    OnViewAwake();
}

Ref<Label> View::GetLabel(std::string_view id) const {
    const auto found = textLabels.find(id);
    return found == textLabels.end() ? nullptr : found->second;
}

void View::SetLabel(std::string_view id, std::string value) { L::SetText(GetLabel(id), std::move(value)); }

void View::SetTerm(std::string_view id, std::string_view term, std::string_view defaultText) {
    SetLabel(id, L::T(term, defaultText));
}

Ref<UI_Button> View::GetButton(std::string_view id) const {
    if (const auto found = viewButtons.find(id); found != viewButtons.end()) return found->second.As<UI_Button>();
    Log::Info("Could not find button: " + std::string(id));
    return nullptr;
}

void View::SetButtonAction(std::string_view id, Action action) {
    // Set also drops the OnButton handler bound at creation, so the action runs instead of it, not
    // beside it.
    if (const Ref<UI_Button> button = GetButton(id)) button->onClick.Set(Bind(std::move(action)));
}

Ref<SceneObject> View::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first name is searched for at any depth; the rest of the path goes to Find on that
    // object. Without a slash, substr takes the whole path.
    const Ref<SceneObject> first = GetObject()->FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

void View::SetChildActive(std::string_view path, bool active) {
    if (const Ref<SceneObject> child = FindChild(path)) child->SetActive(active);
}

void View::AttachAllHandlers() {
    AttachButtonsClickHandlers();
    FindAllTextLabels();
}

void View::AttachButtonsClickHandlers() {
    // This must come before the loop over the methods, which looks its buttons up in the map.
    for (const Ref<Button> button : GetComponentsInChildren<Button>(Search::IncludeInactive))
        viewButtons[button->Name()] = button;

    for (const Method* method : GetType().Methods()) {
        if (method->isStatic || method->name.find("OnButton") == std::string::npos) continue;
        const auto found = viewButtons.find(Helpers::Replace(method->name, "OnButton", "Button"));
        // A method whose button is absent from this view is passed over without a log entry.
        if (found == viewButtons.end() || !found->second) continue;
        found->second->onClick.Add(Bind([this, method] { Instance::Of(*this).Call(*method); }));
    }
}

void View::FindAllTextLabels() {
    for (const Ref<Label> label : GetComponentsInChildren<Label>(Search::IncludeInactive))
        textLabels[label->Name()] = label;
}

void View::DetachAllHandlers() {
    for (const auto& [name, button] : viewButtons) {
        // A button may have been destroyed since it was collected, which leaves an empty reference
        // in the map.
        if (button) button->onClick.Clear();
    }
}

void View::InitAnimation(UITransitionDirection direction, float time) {
    if (!m_rectTransform) return;
    // The slide's end is computed from the present position, so the view returns to rest first.
    // Otherwise a second call, made while it is off the screen, would start from there and lose
    // the resting place.
    m_rectTransform->SetAnchoredPosition(m_anchorPosition);
    animationTweener.Kill();
    animationTweener = UIHelpers::CreateHideAnchoredTween(m_rectTransform, direction, time, true);
}

void View::DestroyView() {
    // Goes before the maps are cleared, since it finds the buttons through them; the listeners it
    // removes hold a pointer to this view.
    DetachAllHandlers();
    viewButtons.clear();
    textLabels.clear();
    animationTweener = {};
    m_rectTransform = nullptr;
    // The maps and the rectangle are already empty here, so an override of OnViewDestroy can't
    // reach its buttons or labels through them.
    OnViewDestroy();
    GetObject()->Destroy();
}

} // namespace Trevalon
