#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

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
constexpr float kOutlineStepsPerPixel = 4;

using Key = std::tuple<const Typeface*, char32_t, int, int>;

/// A page and the outline of what is taken on it, from the top: each span of columns is taken down to its `bottom`.
/// A glyph goes where its bottom edge is nearest the top, so that glyphs of many heights, as a text that drops in from
/// large passes through a few sizes, fill a page rather than each height a shelf of its own.
struct Skyline {
    struct Span {
        int left, width, bottom;
    };
    Texture* page;
    std::vector<Span> spans{{0, kPageWidth, 0}};
};

/// Where a glyph goes on a page: its left and top.
struct Spot {
    int left = 0, top = 0;
};

std::list<Texture> pages;
std::vector<Skyline> skylines;
std::map<Key, GlyphAtlas::Glyph> glyphs;
int generation = 0;
int framesToCheck = kFramesBetweenChecks;

/// The spot nearest the top, and then the left, where `width` x `height` fits; with the index of the first span that
/// it covers.
std::optional<std::pair<Spot, size_t>> FindSpot(const Skyline& skyline, int width, int height) {
    std::optional<std::pair<Spot, size_t>> best;
    const auto& spans = skyline.spans;
    for (size_t first = 0; first < spans.size() && spans[first].left + width <= kPageWidth; ++first) {
        int top = 0;
        for (size_t next = first; next < spans.size() && spans[next].left < spans[first].left + width; ++next) {
            top = std::max(top, spans[next].bottom);
        }
        if (top + height > kPageHeight) continue;
        if (!best || top < best->first.top) best = {{spans[first].left, top}, first};
    }
    return best;
}

/// Takes the spot's columns down to the glyph's bottom.
void Take(Skyline& skyline, Spot spot, size_t first, int width, int height) {
    auto& spans = skyline.spans;
    const int right = spot.left + width;
    size_t last = first;
    while (last < spans.size() && spans[last].left + spans[last].width <= right) ++last;
    // The span that the glyph ends within keeps its columns beyond it.
    if (last < spans.size() && spans[last].left < right) {
        spans[last].width -= right - spans[last].left;
        spans[last].left = right;
    }
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(first), spans.begin() + static_cast<std::ptrdiff_t>(last));
    spans.insert(spans.begin() + static_cast<std::ptrdiff_t>(first), {spot.left, width, spot.top + height});
    // Neighbours of one depth are one span, so that a wide glyph finds them whole.
    for (size_t i = 1; i < spans.size();) {
        if (spans[i - 1].bottom == spans[i].bottom) {
            spans[i - 1].width += spans[i].width;
            spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

/// The first page with room for it, or a new one.
std::pair<Texture*, Spot> Room(int width, int height) {
    for (Skyline& skyline : skylines) {
        if (const auto found = FindSpot(skyline, width, height)) {
            Take(skyline, found->first, found->second, width, height);
            return {skyline.page, found->first};
        }
    }
    Skyline& skyline = skylines.emplace_back(Skyline{&pages.emplace_back(Texture::White{kPageWidth, kPageHeight})});
    const auto found = FindSpot(skyline, width, height);
    Take(skyline, found->first, found->second, width, height);
    return {skyline.page, found->first};
}

/// Frees the pages that nothing has drawn for a while. The texts that drew from them lay themselves out again.
void ReleaseUndrawn() {
    if (--framesToCheck > 0) return;
    framesToCheck = kFramesBetweenChecks;
    const auto undrawn = [](const Texture& page) { return page.IsUndrawnFor(kUndrawnFrames); };
    if (std::ranges::none_of(pages, undrawn)) return;
    std::erase_if(glyphs, [&](const auto& entry) { return entry.second.page && undrawn(*entry.second.page); });
    std::erase_if(skylines, [&](const Skyline& skyline) { return undrawn(*skyline.page); });
    pages.remove_if(undrawn);
    ++generation;
}

GlyphAtlas::Glyph Place(const Typeface::GlyphImage& image) {
    const int width = image.width + 2 * kMargin;
    const int height = image.height + 2 * kMargin;
    if (image.coverage.empty() || width > kPageWidth || height > kPageHeight) return {};

    const auto [page, spot] = Room(width, height);
    const std::span<uint8_t> rows = page->EditCoverage(spot.top, height);
    for (int y = 0; y < image.height; ++y) {
        const auto coverage = image.coverage.begin() + y * image.width;
        std::copy(coverage, coverage + image.width, rows.begin() + (kMargin + y) * kPageWidth + spot.left + kMargin);
    }
    const Vec2 corner(image.left - kMargin, image.top + kMargin - height);
    return {page, Rect::Between(corner, corner + Vec2(width, height)),
            Rect::Between(Vec2(spot.left, spot.top + height) / kPage, Vec2(spot.left + width, spot.top) / kPage)};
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
    skylines.clear();
    pages.clear();
    ++generation;
}

int GlyphAtlas::Generation() { return generation; }

} // namespace engine
