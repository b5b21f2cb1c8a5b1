#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// The software rasteriser shades a block of pixels along a seam between two triangles once for each of them: about
/// this many pixels again for each pixel of the seam's length.
constexpr float kSeamCostPerPixel = 5;
/// And it sets up and sorts each triangle into the tiles that it touches, which costs about as much as shading this
/// many pixels.
constexpr float kCostPerTriangle = 128;

/// Turns the outline so that its fan of triangles, from its first corner, has the shortest seams, and gives the screen
/// area from which leaving out what it leaves out outweighs its extra triangles and their seams beside the rectangle's
/// two triangles and one diagonal.
float ArrangeOutline(std::vector<Vec2>& outline, Vec2 pixels) {
    if (outline.size() < 3) return 0;
    const auto seams = [&](size_t apex) {
        float length = 0;
        for (size_t i = 2; i + 1 < outline.size(); ++i) {
            length += glm::length((outline[(apex + i) % outline.size()] - outline[apex]) * pixels);
        }
        return length;
    };
    size_t best = 0;
    for (size_t apex = 1; apex < outline.size(); ++apex) {
        if (seams(apex) < seams(best)) best = apex;
    }
    std::ranges::rotate(outline, outline.begin() + best);
    float doubled = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        doubled += from.x * to.y - from.y * to.x;
    }
    const float leftOut = (1 - doubled / 2) * pixels.x * pixels.y;
    const float seamCost = kSeamCostPerPixel * std::max(seams(0) - glm::length(pixels), 0.f);
    const float triangleCost = kCostPerTriangle * static_cast<float>(outline.size() - 4);
    if (seamCost <= 0 && triangleCost <= 0) return 0;
    if (leftOut <= 0) return std::numeric_limits<float>::infinity();
    // At a scale of s screen pixels per texel the outline saves s * s * leftOut pixels and costs s * seamCost plus
    // triangleCost: it pays from the larger root of that quadratic.
    const float scale =
        (seamCost + std::sqrt(seamCost * seamCost + 4 * leftOut * std::max(triangleCost, 0.f))) / (2 * leftOut);
    return scale * scale * pixels.x * pixels.y;
}

/// Filtering skips pixels once a picture is shown at less than half its width, which is a quarter of its area.
constexpr float kHalfPageBelowArea = 0.25f;
/// Within this share of the area that it has at its page's scale, a picture is drawn one to one.
constexpr float kOneToOneArea = 1.0f / 256;
/// How long a picture is shown small before its half copy is made to hold it, at 60 frames a second: longer than it
/// takes to grow in or shrink away.
constexpr int kSmallForFrames = 30;

Vec2 ReadPair(const nlohmann::json& list, int first = 0) {
    return Vec2(list.at(first).get<float>(), list.at(first + 1).get<float>());
}

class Atlas {
public:
    Atlas() : m_folder(Resources::BakedFolder() / "art") {
        const auto text = Files::Read(m_folder / "index.json");
        if (!text) {
            Log::Fault("The pictures have not been baked into " + m_folder.string());
            return;
        }
        const auto index = nlohmann::json::parse(*text);
        std::vector<int> picturesOnPage(index.at("pages").size());
        for (const auto& [id, entry] : index.at("sprites").items()) ++picturesOnPage.at(entry.at("page").get<size_t>());
        for (size_t page = 0; page < picturesOnPage.size(); ++page) {
            AddPage(index["pages"][page], picturesOnPage[page] == 1);
        }
        for (const auto& [id, entry] : index.at("sprites").items()) AddSprite(id, entry);
    }

    struct Page {
        Texture* full;
        Texture* half;
        Vec2 size;
        std::string set;
    };

    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::vector<Page>, std::less<>> sets;

private:
    /// A page of one picture follows the scale at which it is drawn, so it needs no half copy.
    void AddPage(const nlohmann::json& entry, bool holdsOnePicture) {
        using enum Texture::Scaling;
        const Vec2 size(entry.at("width").get<float>(), entry.at("height").get<float>());
        const auto texture = [&](const char* key, Vec2 pixels, Texture::Scaling scaling) {
            return &m_textures.emplace_back(m_folder / entry.at(key).get<std::string>(), pixels,
                                            entry.value("opaque", false), scaling);
        };
        Texture* full = texture("file", size, holdsOnePicture ? AsDrawn : ToWindow);
        Texture* half = holdsOnePicture ? full : texture("half", glm::floor(size / 2.0f), AsFile);
        if (half != full) full->SetHalfCopy(half);
        m_pages.push_back({full, half, size, entry.value("set", "")});
        if (!m_pages.back().set.empty()) sets[m_pages.back().set].push_back(m_pages.back());
    }

    /// Where the texels of a picture whose page holds only its pieces lie on that page.
    void ReadPieces(Sprite& sprite, const nlohmann::json& pieces, const Page& page, int apron) {
        const int width = static_cast<int>(sprite.pixelSize.x), height = static_cast<int>(sprite.pixelSize.y);
        const auto count = static_cast<int>(sprite.strips.size());
        std::vector<Texture::Piece> onPage;
        for (const auto& piece : pieces) {
            const int first = piece.at(0), end = piece.at(1), top = piece.at(2), rows = piece.at(3);
            // The columns that the strips cover as they are drawn, rounded outwards.
            const int left = width * first / count, right = (width * end + count - 1) / count;
            const Vec2 at(piece.at(4).get<float>(), piece.at(5).get<float>());
            onPage.push_back({{left, top, right - left, rows}, at});
            // In fractions made as those of the strips are, so that a piece's edge on a strip's meets it exactly.
            const auto up = [&](int row) { return static_cast<float>(static_cast<double>(height - row) / height); };
            sprite.pieces.push_back({first, end, up(top + rows), up(top), (at - Vec2(left, top)) / page.size});
        }
        page.full->HoldPieces(sprite.pixelSize, std::move(onPage), apron);
    }

    void AddSprite(const std::string& id, const nlohmann::json& entry) {
        const Page& page = m_pages.at(entry.at("page").get<size_t>());
        const Vec2 corner = ReadPair(entry.at("rect"));
        const Vec2 size = ReadPair(entry.at("rect"), 2);
        const Vec2 pivot = ReadPair(entry.at("pivot")) / size;
        Sprite& sprite = sprites[id];
        sprite = {.id = id,
                  .pixelSize = size,
                  .pivot = {pivot.x, 1 - pivot.y},
                  .pixelsPerUnit = entry.at("ppu"),
                  .page = page.full,
                  .halfPage = page.half,
                  .set = page.set};
        // Nine hundred pictures keep these lists for as long as the game runs: each is made at its size at once, rather
        // than grown, which would leave up to half of it unused and the blocks it outgrew between the others.
        const auto strips = entry.value("strips", nlohmann::json::array());
        sprite.strips.reserve(strips.size());
        for (const auto& strip : strips) sprite.strips.push_back({strip.at(0), strip.at(1), strip.at(2), strip.at(3)});
        const auto outline = entry.value("outline", nlohmann::json::array());
        sprite.outline.reserve(outline.size());
        for (const auto& corner : outline) sprite.outline.push_back(ReadPair(corner));
        sprite.outlinedFromArea = ArrangeOutline(sprite.outline, size);
        if (entry.contains("border")) sprite.border = Vec4(ReadPair(entry["border"]), ReadPair(entry["border"], 2));
        sprite.solidMiddle = entry.value("solid_middle", false);
        sprite.round = entry.value("round", false);
        // What it hides must be painted in one batch, with the rest of it, which rules out solid parts painted apart.
        const bool paintsSolidApart = std::ranges::any_of(
            sprite.strips, [](const Sprite::Strip& strip) { return strip.solidTop > strip.solidBottom; });
        for (const auto& hiding : entry.value("hiding", nlohmann::json::array())) {
            if (!paintsSolidApart) sprite.hiding.push_back(Rect::Between(ReadPair(hiding), ReadPair(hiding, 2)));
        }
        sprite.onPage = Rect::Between((corner + Vec2(0, size.y)) / page.size, (corner + Vec2(size.x, 0)) / page.size);
        if (const auto pieces = entry.value("pieces", nlohmann::json::array());
            !pieces.empty() && !sprite.strips.empty()) {
            ReadPieces(sprite, pieces, page, entry.at("apron"));
        }
    }

    std::filesystem::path m_folder;
    std::deque<Texture> m_textures;
    std::vector<Page> m_pages;
};

const Atlas& TheAtlas() {
    static const Atlas atlas;
    return atlas;
}

const auto& AllSprites() { return TheAtlas().sprites; }

} // namespace

const Sprite* Sprite::Find(std::string_view id) {
    const auto found = AllSprites().find(id);
    return found == AllSprites().end() ? nullptr : &found->second;
}

const Sprite* Sprite::Get(std::string_view id) {
    const Sprite* sprite = Find(id);
    if (!sprite) Log::Fault(fmt::format("There is no sprite \"{}\"", id));
    return sprite;
}

std::vector<const Sprite*> Sprite::InFolder(std::string_view folder) {
    const std::string prefix = std::string(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<const Sprite*> found;
    for (auto next = AllSprites().lower_bound(prefix); next != AllSprites().end() && next->first.starts_with(prefix);
         ++next) {
        found.push_back(&next->second);
    }
    return found;
}

namespace {

void KeepAsShown(Texture& full, Texture& half, Sprite::Shown shown) {
    switch (shown) {
        case Sprite::Shown::Small: return half.Keep();
        case Sprite::Shown::LargeAtAnyMoment: return full.KeepWhole();
        default: return full.Keep();
    }
}

} // namespace

void Sprite::Preload(std::string_view folder, Shown shown) {
    if (!Window::Target()) return;
    for (const Sprite* sprite : InFolder(folder)) {
        if (sprite->set.empty()) KeepAsShown(*sprite->page, *sprite->halfPage, shown);
    }
}

namespace {

const std::vector<Atlas::Page>& PagesOfSet(std::string_view set) {
    static const std::vector<Atlas::Page> none;
    const auto found = TheAtlas().sets.find(set);
    if (found != TheAtlas().sets.end()) return found->second;
    Log::Fault(fmt::format("There is no set of pictures \"{}\"", set));
    return none;
}

} // namespace

void Sprite::PreloadSet(std::string_view set, Shown shown) {
    const auto& pages = PagesOfSet(set);
    if (!Window::Target()) return;
    for (const auto& page : pages) KeepAsShown(*page.full, *page.half, shown);
}

void Sprite::ReadAhead(std::string_view folder) {
    for (const Sprite* sprite : InFolder(folder)) sprite->page->ReadAhead();
}

void Sprite::ReadAheadSet(std::string_view set, Shown shown) {
    for (const auto& page : PagesOfSet(set)) (shown == Shown::Small ? page.half : page.full)->ReadAhead();
}

void Sprite::UnloadSet(std::string_view set) {
    for (const auto& page : PagesOfSet(set)) {
        page.full->Release();
        if (page.half != page.full) page.half->Release();
    }
}

void Sprite::Unload(std::string_view folder) {
    for (const Sprite* sprite : InFolder(folder)) {
        sprite->page->Release();
        if (sprite->halfPage != sprite->page) sprite->halfPage->Release();
    }
}

Rect Sprite::Bounds() const { return Rect::Between(-pivot * Size(), (1.0f - pivot) * Size()); }

Texture* Sprite::PageFor(float screenArea) const {
    if (halfPage == page) return page;
    const float area = std::abs(screenArea);
    const float scale = page->Scale();
    if (area >= kHalfPageBelowArea * pixelSize.x * pixelSize.y * scale * scale) {
        if (Window::Target()) {
            // A set whose half copy is kept, as a race keeps those it shows small, shows few of its pictures large, such
            // as the player's portrait in the results: its full page holds only those, beside the half copy, which
            // serves the rest. A full page that holds only some of its pictures is read again for another.
            const Rect cell = CellOnPage();
            if ((!set.empty() && halfPage->IsKept()) || !page->Holds(cell)) page->HoldAlso(cell);
        }
        if (Window::Target() && !page->IsReadyToUpload()) {
            // While the full page is away, the half copy serves a picture that it need not stretch: in a window smaller
            // than the art is baked for, the full page is made smaller too, and a racer shown at half of that is still
            // smaller than it is on its half copy.
            const float halfScale = halfPage->Size().x * scale / page->Size().x;
            const bool halfCopyServes = area <= pixelSize.x * pixelSize.y * halfScale * halfScale;
            const Rect cell = CellOnPage();
            if (halfPage->IsUploaded() && halfPage->Holds(cell)) {
                // Shown larger, the full page is read again without holding up the frame, and the half copy serves
                // until then.
                if (!halfCopyServes) {
                    HoldOnFullPage(area);
                    page->ReadAhead();
                }
                halfPage->HoldAlso(cell);
                return halfPage;
            }
            // With neither copy at hand, the half copy is the quicker to read and holds less; a kept page is read
            // anyway.
            if (halfCopyServes && !page->IsKept()) {
                halfPage->HoldAlso(cell);
                return halfPage;
            }
        }
        if (Window::Target()) HoldOnFullPage(area);
        page->NoteDrawnLarge();
        return page;
    }
    // A kept page is on the card anyway: read beside it, the half copy would only add its memory. It serves the small
    // pictures until it gives way to the half copy, once they have all been shown small for a while.
    if (page->IsKept()) return page;
    if (!Window::Target()) return halfPage;
    const int frame = Texture::FramesSoFar();
    if (smallInFrame < frame - 1) smallSince = frame;
    smallInFrame = frame;
    const Rect cell = CellOnPage();
    // The full page serves a picture shown small only where it holds it already.
    const bool fullServes = page->IsReadyToUpload() && page->Holds(cell);
    const auto fromTheFullPage = [&] {
        page->HoldAlso(cell);
        return page;
    };
    if (!halfPage->IsKept()) {
        // Of the pictures of a page that a screen shows large, the half copy holds only those that it shows small, not
        // those that grow in from small or shrink away: the full page serves them until they have been shown small for
        // a while.
        if (frame - smallSince < kSmallForFrames && fullServes &&
            !(halfPage->IsReadyToUpload() && halfPage->Holds(cell))) {
            return fromTheFullPage();
        }
        halfPage->HoldAlso(cell, fullServes);
    }
    if (!halfPage->IsReadyToUpload()) {
        // With neither copy at hand, the smaller is read at once: the full one would take longer and hold more.
        if (!fullServes) return halfPage;
        // Otherwise the half copy is read without holding up the frame, and the full one serves until then.
        halfPage->ReadAhead();
        return fromTheFullPage();
    }
    return halfPage;
}

void Sprite::HoldOnFullPage(float screenArea) const {
    // A menu draws a few of the icons on a page: the page holds only those. A picture drawn at the page's own scale
    // is drawn one to one, nearest, and where its edges lie on the middles of the window's pixels the device may take
    // the texels beside from a smaller copy: the page holds it whole.
    const float scale = page->Scale();
    const float ofItsOwn = std::abs(screenArea) / (pixelSize.x * pixelSize.y * scale * scale);
    if (std::abs(ofItsOwn - 1) > kOneToOneArea) {
        page->HoldAlso(CellOnPage());
    } else {
        page->HoldWhole();
    }
}

Rect Sprite::CellOnPage() const {
    return Rect::Between(glm::min(onPage.Min(), onPage.Max()), glm::max(onPage.Min(), onPage.Max()));
}

std::span<const Vec2> Sprite::ShapeFor(float screenArea) const {
    if (outline.empty() || std::abs(screenArea) < outlinedFromArea) return {};
    return outline;
}

Value ValueTraits<const Sprite*>::To(const Sprite* sprite) { return sprite ? Value(sprite->id) : Value(); }

const Sprite* ValueTraits<const Sprite*>::From(const Value& value) {
    if (!value.IsTruthy()) return nullptr;
    const Sprite* sprite = Sprite::Find(value.Text());
    if (!sprite) throw ValueError(fmt::format("there is no sprite \"{}\"", value.Text()));
    return sprite;
}

} // namespace engine
