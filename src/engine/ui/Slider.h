#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Listeners.h"

namespace engine {

class Image;

/// A value from 0 to 1 along a horizontal track. Without a handle it is a progress bar and takes no input.
class Slider : public Control, public IDragHandler {
public:
    Ref<Image> fill;
    /// Moves across its parent.
    Ref<RectTransform> handle;
    /// Also for changes made by code.
    Listeners<float> onValueChanged;

    float GetValue() const { return m_value; }
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowValue(); }

private:
    friend struct SliderReflection;

    void ShowValue();

    float m_value = 0;
};

} // namespace engine
