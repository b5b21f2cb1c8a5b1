#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Math.h"
#include "engine/reflect/Value.h"

namespace engine {

class Texture;

/// One picture of data/art/, on its baked page. Sprites live as long as the process, so everyone holds a plain
/// `const Sprite*`; a template writes one as its id, "heroes/dutch/head".
class Sprite {
public:
    /// Null when there is no such picture.
    static const Sprite* Find(std::string_view id);
    /// The same, but a missing one is logged as a fault.
    static const Sprite* Get(std::string_view id);
    /// All in that folder and below it, by id.
    static std::vector<const Sprite*> InFolder(std::string_view folder);

    /// Pages load when they are first drawn. These two keep a folder's pages loaded from the end of the frame on (see
    /// `Texture::Keep`), and free them; the half copies, which only smaller pictures need, load when first wanted.
    /// A folder whose pictures a screen shows only below half their size keeps only its half copies, and a picture
    /// shown larger after all is drawn from the half copy while its full page is read. The pictures of the folder that
    /// a set gathered are not kept: their pages are the set's, which `PreloadSet` keeps.
    /// `LargeAtAnyMoment`: shown at any size, and its pages kept whole even while only small ones have been shown for
    /// a while, such as a level's objects.
    enum class Shown { AtAnySize, Small, LargeAtAnyMoment };
    static void Preload(std::string_view folder, Shown shown = Shown::AtAnySize);
    /// The same for the pages of a set that the bake gathered from several folders (see data/art/sets.txt), such as
    /// the pictures a race draws, which would otherwise share their pages with every menu's.
    static void PreloadSet(std::string_view set, Shown shown = Shown::AtAnySize);
    static void Unload(std::string_view folder);
    /// Frees a set's pages and their half copies, also those read ahead but never drawn, which would hold their pixels.
    static void UnloadSet(std::string_view set);
    /// Starts reading the full pages of a folder, or of a set, in the background, before there is a window to load
    /// them into; of a set shown `Small`, its half copies. A page read but never drawn holds its pixels until it is
    /// released, so read only what will be shown.
    static void ReadAhead(std::string_view folder);
    static void ReadAheadSet(std::string_view set, Shown shown = Shown::AtAnySize);

    /// The last segment of the id.
    std::string Name() const { return id.substr(id.rfind('/') + 1); }
    /// In world units.
    Vec2 Size() const { return pixelSize / pixelsPerUnit; }
    /// In world units, around the pivot.
    Rect Bounds() const;

    /// The page to draw from when the whole sprite would cover that many pixels. A kept full page serves the pictures
    /// shown small as well, so that its half copy is never read beside it. Otherwise the first time the half copy is
    /// wanted, a full one already at hand serves until the half one has been read, and with neither at hand the half
    /// one is read at once. While the full one is away from the graphics card, the half one serves a picture shown no
    /// larger than it is on the half copy without reading the full one, and a larger one while the full one is read
    /// again.
    Texture* PageFor(float screenArea) const;
    /// Drawn from its full page over `screenArea` pixels: the page holds it, alone with the others drawn from it lately
    /// where it can.
    void HoldOnFullPage(float screenArea) const;
    /// Where the sprite lies on its pages, in fractions of a page with rows from the top.
    Rect CellOnPage() const;
    /// The convex polygon to draw the whole sprite with when it covers `screenArea` pixels, in its own coordinates: its
    /// outline once it is shown large enough that what the outline leaves out outweighs the seams of its extra
    /// triangles, and otherwise empty, for its rectangle.
    std::span<const Vec2> ShapeFor(float screenArea) const;
    /// From the sprite's own coordinates to the page's.
    Vec2 PageUv(Vec2 uv) const { return {onPage.x + uv.x * onPage.width, onPage.y + uv.y * onPage.height}; }

    std::string id;
    Vec2 pixelSize{0};
    /// A fraction of the size, from the bottom left.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 64;
    /// The nine-slice margins in pixels: left, top, right, bottom.
    Vec4 border{0};
    /// Whether the middle slice is solid, as far around it as filtering reaches, so that it hides what lies behind.
    bool solidMiddle = false;
    /// For a large picture on an atlas, such as a statue: the largest upright rectangles of it that are solid, as far
    /// around as filtering reaches, in fractions of its size from the bottom left, largest first, so that drawn upright
    /// and untinted it hides what lies behind it there. Empty when it has none large enough to be worth it.
    std::vector<Rect> hiding;
    /// Whether it looks the same however it is turned about its middle, as a round dot does, so that what would turn
    /// it may draw it upright: an upright rectangle costs the software rasteriser less than a turned one.
    bool round = false;
    Texture* page = nullptr;
    Texture* halfPage = nullptr;
    /// The set whose pages it is on, or empty when it shares those of its folder.
    std::string set;
    /// Its height is negative, since a page's rows run downward.
    Rect onPage;

    /// One of the equally wide upright strips of the picture, in fractions of its height from the bottom: where it
    /// shows anything, and within that where it hides all that is behind.
    struct Strip {
        float bottom, solidBottom, solidTop, top;
    };
    /// Known for a large picture, which is then drawn strip by strip, leaving out what is empty.
    std::vector<Strip> strips;
    /// For a picture whose page holds only what its strips show: the blocks of it that lie apart there, each the part
    /// of the strips [first, end) from `bottom` to `top`, in fractions of its height from the bottom, and moved on the
    /// page by `shift`, in fractions of the page. Such a picture is always drawn whole and strip by strip.
    struct Piece {
        int first, end;
        float bottom, top;
        Vec2 shift{0};
    };
    std::vector<Piece> pieces;

    /// For a picture on an atlas: the corners of a convex polygon, anticlockwise in the sprite's own coordinates,
    /// around every texel that shows and as far beyond it as filtering reaches, so that leaving out the rest keeps the
    /// picture under any blending. Empty when it would leave out little of the rectangle.
    std::vector<Vec2> outline;
    /// The smallest `screenArea` at which the outline is worth drawing.
    float outlinedFromArea = 0;
    /// The first and the last of the frames in a row in which a window has drawn it at a size its half copy serves.
    mutable int smallSince = 0;
    mutable int smallInFrame = -2;
};

template <>
struct ValueTraits<const Sprite*> : CustomTraits<Sprite> {
    static Value To(const Sprite* sprite);
    static const Sprite* From(const Value& value);
};

} // namespace engine
