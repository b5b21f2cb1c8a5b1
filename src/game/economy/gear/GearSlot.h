#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Trevalon {

struct GearItem;

/// A place for one gear item on the home screen: one of the hero's slots, or a button in the list of spare gear.
class GearSlot : public Component, public IGameEvent {
public:
    /// Deselecting a slot leaves this as it is; the screens clear it.
    static inline Ref<GearSlot> selection;

    /// The object's name without "Slot".
    std::string slotType;
    /// False for the hero's slots.
    bool IsInventoryUI = true;
    bool IsLocked = false;

    /// Whether the player's level is too low for the item.
    static bool IsTierLocked(const GearItem& item);

    const std::shared_ptr<GearItem>& GetItem() const { return item; }
    void SetItem(std::shared_ptr<GearItem> shown);
    void Empty();
    bool IsEmpty() const { return !item; }
    bool IsEquiped() const;
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    bool Selected() const { return selected; }
    /// Selecting one deselects the one before.
    void SetSelected(bool isSelected);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();
    void SetLocked(bool isLocked);
    void UpdateLock(const std::string& hero);
    void UpdateTierLabel();

    std::shared_ptr<GearItem> item;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<SceneObject> lockIcon;
    /// Optional.
    Ref<Label> tierLabel;
    bool selected = false;
    bool m_isSubscribed = false;
};

} // namespace Trevalon
