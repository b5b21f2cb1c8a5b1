#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace engine

namespace Trevalon {

class CurrencyPackPI;
class GearPack;
class Reward;
struct MarketCurrencyPack;

/// One tile of the store: it presents an offer and carries it out when tapped. Activate a pooled tile first, and then
/// call one of the setters.
class TabItem : public Component {
public:
    Ref<Label> title;

    void SetCurrencyPackInfo(std::shared_ptr<CurrencyPackPI> item);
    void SetGearPackInfo(std::shared_ptr<GearPack> item);
    /// Free diamonds for a video.
    void SetAdPackInfo(const Reward& item);
    void SetPurchasableVirtualItemInfo(const MarketCurrencyPack& pack);

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetVirtualGearPackInfo(std::shared_ptr<GearPack> item);
    void SetAdPackInfo(std::shared_ptr<GearPack> item);

    /// The main picture and the raised one exclude each other, as do the price and its picture.
    void SetIcon(const Sprite* sprite);
    void SetIconUp(const Sprite* sprite);
    void SetPrice(std::string text);
    void SetPriceIcon(const Sprite* sprite);
    void SetAmount(std::string text);
    void SetTitle(std::string text);
    void SetDescription(const std::string& text);
    void ShowVideoPrice();

    Ref<Image> icon;
    Ref<Image> iconUp;
    Ref<Image> priceIcon;
    Ref<Label> description;
    Ref<Label> amount;
    Ref<Label> price;
    Ref<SceneObject> freeAnim;
    Ref<Button> buyButton;
};

} // namespace Trevalon
