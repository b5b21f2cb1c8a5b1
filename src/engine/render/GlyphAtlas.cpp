#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

/// Pages half as high as they are wide: the glyphs of a screen or of a race at 720 pixels mostly fit one. Glyphs are
/// white, so a page holds only their coverage here, beside its whole pixels on the graphics card.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 512;
constexpr size_t kPagesBeforeTrim = 12;
/// A page that nothing has drawn for this long, such as the one of the screen before or of a count that grew through
/// many sizes, leaves the graphics card with its glyphs; those that are wanted again are made anew.
constexpr int kUndrawnFrames = 180;
constexpr int kFramesBetweenChecks = 30;
const Vec2 kPage(kPageWidth, kPageHeight);
/// Clear pixels round each glyph, so that filtering neither cuts its edge nor reaches its neighbour.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr float kOutlineStepsPerPixel = 4;

struct Shelf {
    Texture* page;
    int top, height, used;
};

using Key = std::tuple<const Typeface*, char32_t, int, int>;

std::list<Texture> pages;
std::vector<Shelf> shelves;
std::map<Key, GlyphAtlas::Glyph> glyphs;
/// The page that new shelves go on, and the top of the next one there.
Texture* filling = nullptr;
int fillingTop = kPageHeight;
int generation = 0;
int framesToCheck = kFramesBetweenChecks;

Shelf& ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto found = std::ranges::find_if(
        shelves, [&](const Shelf& shelf) { return shelf.height == height && shelf.used + width <= kPageWidth; });
    if (found != shelves.end()) return *found;

    if (!filling || fillingTop + height > kPageHeight) {
        filling = &pages.emplace_back(Texture::White{kPageWidth, kPageHeight});
        fillingTop = 0;
    }
    const int top = std::exchange(fillingTop, fillingTop + height);
    return shelves.emplace_back(Shelf{filling, top, height, 0});
}

/// Frees the pages that nothing has drawn for a while. The texts that drew from them lay themselves out again.
void ReleaseUndrawn() {
    if (--framesToCheck > 0) return;
    framesToCheck = kFramesBetweenChecks;
    const auto undrawn = [](const Texture& page) { return page.IsUndrawnFor(kUndrawnFrames); };
    if (std::ranges::none_of(pages, undrawn)) return;
    std::erase_if(glyphs, [&](const auto& entry) { return entry.second.page && undrawn(*entry.second.page); });
    std::erase_if(shelves, [&](const Shelf& shelf) { return undrawn(*shelf.page); });
    if (filling && undrawn(*filling)) filling = nullptr;
    pages.remove_if(undrawn);
    ++generation;
}

GlyphAtlas::Glyph Place(const Typeface::GlyphImage& image) {
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    if (image.coverage.empty() || width > kPageWidth || height > kPageHeight) return {};

    Shelf& shelf = ShelfFor(width, height);
    const int left = std::exchange(shelf.used, shelf.used + width);
    const std::span<uint8_t> rows = shelf.page->EditCoverage(shelf.top, height);
    for (int y = 0; y < image.height; ++y) {
        const auto coverage = image.coverage.begin() + y * image.width;
        std::copy(coverage, coverage + image.width, rows.begin() + (kMargin + y) * kPageWidth + left + kMargin);
    }
    const Vec2 corner(image.left - kMargin, image.top + kMargin - height);
    return {shelf.page, Rect::Between(corner, corner + Vec2(width, height)),
            Rect::Between(Vec2(left, shelf.top + height) / kPage, Vec2(left + width, shelf.top) / kPage)};
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Get(const Typeface& face, char32_t character, int pixelsPerEm,
                                         float outlinePixels) {
    const int outlineSteps = std::lround(outlinePixels * kOutlineStepsPerPixel);
    const auto [entry, isNew] = glyphs.try_emplace({&face, character, pixelsPerEm, outlineSteps});
    if (isNew) entry->second = Place(face.Rasterise(character, pixelsPerEm, outlineSteps / kOutlineStepsPerPixel));
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (pages.size() > kPagesBeforeTrim) return StartAfresh();
    ReleaseUndrawn();
}

void GlyphAtlas::StartAfresh() {
    glyphs.clear();
    shelves.clear();
    pages.clear();
    filling = nullptr;
    ++generation;
}

int GlyphAtlas::Generation() { return generation; }

} // namespace engine
