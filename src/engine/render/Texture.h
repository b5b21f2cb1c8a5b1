#pragma once

#include <exception>
#include <filesystem>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace engine {

class PageStreams;

/// How a shape reads its page. A shape whose texels land one to one on pixels is drawn `Nearest`, which costs a
/// software rasteriser far less per pixel and shows the same picture.
enum class Sampling { Filtered, Nearest };

/// A page of sprites or glyphs. Nothing is read or sent to the graphics card until it is first drawn.
///
/// A copy of a page may have another size than its file; its uv coordinates stay the same, since they are fractions
/// of the page, so only the sampling and the choice between copies need to know.
class Texture {
public:
    enum class Scaling {
        /// As the file is.
        AsFile,
        /// The art is baked for a window about 1000 pixels high, as the world's camera shows it at 64 pixels a unit;
        /// in a smaller window the copy is made smaller to match, which costs memory and filtering in proportion.
        ToWindow,
        /// For a page of one large picture: it is read at the scale of the frame that first draws it, and once it has
        /// been drawn at another scale for a moment, remade at that one, so that the picture lands one to one on the
        /// window's pixels. Read again later, it comes back at the scale it was last drawn at.
        AsDrawn,
    };

    /// `size` is that of the file, in pixels.
    Texture(std::filesystem::path file, Vec2 size, bool opaque, Scaling scaling = Scaling::AsFile)
        : m_file(std::move(file)), m_fileSize(size), m_size(size), m_opaque(opaque), m_scaling(scaling) {}
    /// A page that is filled at run time, through `Edit`.
    explicit Texture(Bitmap pixels)
        : m_fileSize(pixels.width, pixels.height), m_size(m_fileSize), m_pixels(std::move(pixels)) {}
    /// A page of white pictures, such as glyphs, that is filled at run time through `EditCoverage`, starting clear. It
    /// holds only their coverage, a quarter of what the graphics card holds; its pixels are made only for painting
    /// without a graphics card. Its copies hold its rows from the top down to the lowest edited, in a few steps.
    struct White {
        int width = 0;
        int height = 0;
    };
    explicit Texture(White size)
        : m_fileSize(size.width, size.height),
          m_size(m_fileSize),
          m_coverage(static_cast<std::size_t>(size.width) * size.height) {}
    Texture(const Texture&) = delete;
    ~Texture() { Release(); }

    bool IsOpaque() const { return m_opaque; }
    /// Counts the changes to its pixels on the graphics card: its copies there, and the edits of a run-time page. A
    /// picture of what was drawn from it holds while this stays the same.
    std::uint32_t Changes() const { return m_changes; }
    /// In pixels, of the whole page at the scale of the copy that is drawn now or will be read next; the copy itself
    /// may hold only part of it (see `HoldOnly`).
    Vec2 Size() const;
    /// Of `Size()` to the file's.
    float Scale() const { return Size().x / m_fileSize.x; }

    /// The pixels of a run-time page, of which the caller is about to change the rows [top, top + rows).
    Bitmap& Edit(int top, int rows);
    /// The coverage of the rows [top, top + rows) of a white page, row by row, which the caller is about to change.
    std::span<uint8_t> EditCoverage(int top, int rows);

    /// For painting without a graphics card. They stay in memory until `Release`.
    const Bitmap& Pixels();
    /// The up-to-date copy on the graphics card, read as `sampling` says.
    SDL_Texture* Upload(Sampling sampling = Sampling::Filtered);
    /// Lays out a texture just made on the graphics card as the window lays out its pixels, which the software GL
    /// driver paints fastest.
    static void StoreLikeTheWindow(SDL_Texture* texture, int width, int height);
    bool IsUploaded() const;
    /// Whether it has been on the graphics card for `frames` frames and drawn in none of them.
    bool IsUndrawnFor(int frames) const;
    /// Whether `Upload` would not wait for the file. Of a page read ahead onto the card, it sends what has been read.
    bool IsReadyToUpload();
    /// Starts reading the file in the background, unless the page is on the graphics card or being read; `Upload`
    /// waits for it. With a window open, its copy is made on the card at once and filled a band at a time as the file
    /// is read, once a frame; it then stays there, undrawn, until it is drawn or given up, as its pixels did.
    void ReadAhead();
    /// Frees what the next drawing can load again.
    void Release();
    /// Keeps the page on the graphics card until `Release`, drawn or not, as a screen does with what it may need at any
    /// moment: reading it then would hold up a frame. One not yet there is loaded at the end of the frame.
    void Keep();
    /// Keeps it as `Keep` does, and its half copy never stands in for it, as it may for a page whose pictures have all
    /// been shown small for a while: for pictures that may come on screen large at any moment, such as a level's
    /// objects, which would otherwise show blurred until the page is read again.
    void KeepWhole();
    bool IsKept() const { return m_kept; }
    /// A picture was drawn from it at a size that its half copy would stretch: a kept page gives way to its half copy
    /// only once that has not happened for a while.
    void NoteDrawnLarge();
    /// The screen that kept its pages is gone: they leave the graphics card as others do, once undrawn for a while.
    static void KeepNone();
    /// The same page at half the size, for pictures shown small. Once this one has served only pictures shown small
    /// for a while, it leaves the graphics card even if kept, and the keep passes to the smaller copy, which is read
    /// in its stead.
    void SetHalfCopy(Texture* half) { m_half = half; }
    /// Frees the pages read from files that nothing has drawn for a few seconds and no one keeps, such as those of the
    /// screen before. Called once a frame.
    static void ReleaseUndrawn();
    /// The frames so far, each counted as it calls `ReleaseUndrawn`.
    static int FramesSoFar();
    /// Frees now the pages that no one keeps, also those being read in the background: a screen that keeps its own
    /// pages calls it as it starts, so that those of the screen before leave the graphics card before its own are read,
    /// rather than a few seconds later beside them. Those that its first frame still draws are read again. Called
    /// between frames: on a GL device it clears the window, so that the driver lets go of the freed pages at once.
    static void ReleaseUnkept();
    /// What the pages read from files hold on the graphics card now, in bytes, and how many they are.
    struct OnTheCard {
        std::size_t pages = 0;
        std::size_t bytes = 0;
        /// Every copy, of run-time pages too.
        std::size_t copies = 0;
        std::size_t copyBytes = 0;
        /// Each listed page's file and bytes.
        std::vector<std::pair<std::string, std::size_t>> listed;
    };
    static OnTheCard Resident();

    /// Reads those that are not on the graphics card `atOnce` at a time side by side, and sends them there: it takes
    /// about as long as reading the slowest of each few. A page read from its file, unless it was read ahead or is a
    /// page of pieces, goes to the card a band of rows at a time as it is read, so that its pixels are never held whole
    /// beside the card's copy. Throws what the reading of a page threw, once the others of its few are on the card;
    /// that page is not, and is read again when next drawn.
    static void Load(std::span<Texture* const> pages, std::size_t atOnce);
    /// Loads those of a frame's pages that are not on the graphics card as `Load` does. First, the pages that no one
    /// keeps, that this frame does not draw and that nothing has drawn since a screen last opened, those of the screen
    /// before, leave the card, rather than a few seconds later beside the new screen's.
    static void LoadForFrame(std::span<Texture* const> pages, std::size_t atOnce);
    /// A screen opens now: what no frame draws from now on is the screen before's alone.
    static void NoteScreenOpened();

    /// For a page of one large picture of which no more than `part` can ever show, in fractions of the page with rows
    /// from the top, such as a sky that keeps its place on screen: from its next reading on, the copy holds only that
    /// part and a texel around it for filtering, cut from the page as read at its scale, so that what it holds is the
    /// same texel for texel and lands on the same pixels. A shape drawn from it must keep within the part. Given
    /// another part, a copy already made is read again, at the same scale; `kWhole` holds all of the page again.
    void HoldOnly(const Rect& part);
    static constexpr Rect kWhole{0, 0, 1, 1};
    /// For a copy that serves only some of its pictures, as a menu draws a few of the icons on a page, or a half copy
    /// beside its full page serves those shown small, called for each drawn from it: from its next reading on, it holds
    /// the cells of those drawn from it lately, `cell` among them, in fractions of the page with rows from the top, each
    /// with a texel around it for filtering, side by side, texel for texel as the whole copy would. One that does not
    /// hold `cell` is read again, and serves in the meantime no picture; with `mayShrink`, as when another copy could
    /// serve meanwhile, so is one that holds far more than the pictures drawn lately. A copy read whole, or kept, holds
    /// the whole page, and so does a full page whose cells come to cover much of it, or a copy that has had to be read
    /// again for more of them a few times in a short while, until it leaves the graphics card.
    void HoldAlso(const Rect& cell, bool mayShrink = false);
    /// Whether the copy, once read, holds that cell.
    bool Holds(const Rect& cell) const;
    /// As `HoldAlso` for a page that holds its cells, but of a picture that it serves only whole: from then on, until it
    /// leaves the graphics card, it holds the whole page.
    void HoldWhole();
    /// In texels of `Size()`, what the copy drawn now or read next holds of the page.
    PixelRect Held() const { return HeldOf(Size()); }
    /// Where a point of the page, in fractions of it, lies on the copy drawn now, in fractions of that copy.
    Vec2 OnCopy(Vec2 uv) const;

    /// A block of a picture that lies apart on a page of its own that holds only the parts of it that show:
    /// `inPicture` in the picture's pixels from its top left, and `onPage` where its top left lies on the file, which
    /// holds an apron of the picture's texels around it.
    struct Piece {
        PixelRect inPicture;
        Vec2 onPage{0};
    };
    /// For a page of one picture of `picture` pixels that is drawn only from its pieces, from its next reading on:
    /// the copy is made for the scale at which the whole picture is drawn, and each piece's texels are those that the
    /// picture's own page would have at that scale, so that a shape within a piece, in the file's coordinates, lands on
    /// the same pixels as from that page. The apron, of `apron` pixels of the file, must hold what the picture's texels
    /// in a piece are made from when read at half the file's scale up to the file's own; drawn smaller than that, the
    /// page is not remade. Such a page never holds only a part.
    void HoldPieces(Vec2 picture, std::vector<Piece> pieces, int apron);

    /// A shape of this page is drawn upright at that many pixels per texel of `Size()`.
    void NoteScale(Vec2 pixelsPerTexel);
    /// Whether a shape drawn at that many pixels per texel may be drawn `Nearest`.
    static bool IsOneToOne(Vec2 pixelsPerTexel);

private:
    static void ReleaseUndrawnSince(int frame);
    void SetPart(const Rect& part);
    /// Whether `Load` would send it to the card as it is read.
    bool IsStreamed() const;
    /// Makes its copy on the card, empty, and starts reading its file into it.
    void StartStreaming(PageStreams& streams);
    /// Sends each band of those being streamed as it comes; gives the first failure.
    static std::exception_ptr SendBands(PageStreams& streams, std::span<Texture* const> streamed);
    /// A copy on the card whose reading failed goes, sent in part or not at all.
    void DropHalfSent();
    void Create(const Bitmap& pixels);
    void CreateWhite();
    /// An empty copy on the graphics card, filtered.
    void MakeOnTheCard(int width, int height);
    const Bitmap& PixelsOfWhite();
    /// The rows of a white page that its copies hold, from the top: those its glyphs reach, in a few steps.
    int WhiteRowsHeld() const;
    bool IsWhite() const { return !m_coverage.empty(); }
    bool HasCopy() const { return IsUploaded() || !m_pixels.pixels.empty(); }
    Vec2 SizeToRead() const;
    PixelRect HeldOf(Vec2 size) const;
    Vec2 SizeAsDrawn() const;
    void NoteFirstScale(Vec2 pixelsPerTexel);
    /// The file, at the size of the copy that is drawn now.
    Bitmap ReadCopy();
    /// Of the whole page at `perFilePixel`, the size in texels, which need not be whole for a page of pieces.
    Vec2 SizeAt(Vec2 perFilePixel) const;
    /// Where the pieces go on a copy for a page of `size`.
    struct PieceCopy {
        /// On the file, with its apron.
        Rect cell;
        /// The texels of the picture at the copy's scale that it holds, one beyond the piece on every side.
        PixelRect held;
        /// Where `held` starts on the copy.
        Vec2 at{0};
    };
    struct PiecesLayout {
        Vec2 size{0};
        /// Of the picture's texels to its pixels.
        Vec2 scale{1};
        PixelRect copy;
        std::vector<PieceCopy> pieces;
    };
    const PiecesLayout& PiecesAt(Vec2 size) const;
    static Bitmap ReadPieces(const std::filesystem::path& file, Vec2 picture, const std::vector<Piece>& pieces,
                             int apron, const PiecesLayout& layout);
    /// Where the cells go on a copy for a page of `size`, of one that holds them apart.
    struct CellsLayout {
        Vec2 size{0};
        /// The box around all that they hold, on the page at `size`.
        PixelRect box;
        PixelRect copy;
        /// Each cell's texels on the page at `size`, a texel beyond it on every side, and where they start on the copy.
        std::vector<PixelRect> held;
        std::vector<Vec2> at;
    };
    const CellsLayout& CellsAt(Vec2 size) const;
    static Bitmap ReadCells(const std::filesystem::path& file, Vec2 size, const CellsLayout& layout);
    bool HoldsCellsApart() const { return m_holdsCells && !m_heldCells.empty(); }
    /// From its next reading on, it holds those cells apart; what was read holding others is read again.
    void HoldCells(std::vector<Rect> cells);
    /// From its next reading on, it holds the whole page, until it leaves the graphics card.
    void HoldWholeUntilGone();
    /// The width and height of the copy of a page of `size`.
    PixelRect CopyAt(Vec2 size) const;
    /// Reads the file for a page of `size` in the background.
    std::future<Bitmap> StartReading(Vec2 size) const;
    Bitmap ReadAt(Vec2 size) const;
    void TakeFinishedCopy();
    /// Whether a copy at another scale has been read in the background, to take the place of the one drawn.
    bool IsRemadeInTheBackground() const;
    /// Frees the copy drawn, so that the one remade is sent as the frame's pages are.
    void GiveWayToTheRemake();
    /// Whether a copy at another scale goes to the card a band at a time as it is read, beside the one drawn meanwhile,
    /// rather than being read whole first: so the page is held twice on the way, never three times.
    bool IsRemadeOnTheCard() const;
    /// Whether a copy at another scale is still being read, or one is on its way to the card.
    bool IsBeingRemade() const;
    /// Whether a page read in the background goes to the card a band at a time as it is read, rather than being held
    /// whole until it is first drawn and then copied there.
    bool IsReadAheadOnTheCard() const;
    /// Starts reading a copy of `size` into one made on the card, a band at a time: in place of the one drawn now, if
    /// any, once it is whole.
    void StartReadingOnTheCard(Vec2 size);
    /// Sends the bands of the copy being read onto the card, those read already or, with `wait`, all of them; puts it
    /// in place of the one drawn, or makes it the page's first, once it is whole.
    void SendReadBands(bool wait);
    void DropCopyBeingRead();

    std::filesystem::path m_file;
    Vec2 m_fileSize{0};
    Vec2 m_size{0};
    bool m_opaque = false;
    Scaling m_scaling = Scaling::AsFile;
    Bitmap m_pixels;
    std::vector<uint8_t> m_coverage;
    /// Of a white page, the rows edited so far from the top, and those that its copy on the card holds.
    int m_whiteRows = 0;
    int m_whiteRowsOnTheCard = 0;
    /// Rows of a white page's coverage not yet in its pixels, when it has any.
    int m_staleTop = 0;
    int m_staleBottom = 0;
    std::future<Bitmap> m_reading;
    std::future<Bitmap> m_rescaling;
    /// A copy being read onto the card a band at a time, and the device it was made on.
    std::shared_ptr<PageStreams> m_bandsComing;
    SDL_Texture* m_copyComing = nullptr;
    int m_copyComingGeneration = 0;
    Rect m_part = kWhole;
    /// Whether `m_part` is the box of the cells drawn from it, grown by `HoldAlso`, and when each was drawn last.
    bool m_holdsCells = false;
    struct DrawnCell {
        Rect cell;
        int inFrame = 0;
    };
    std::vector<DrawnCell> m_cells;
    /// The frame since which it has held what it holds.
    int m_cellsSince = 0;
    /// The cells that it holds apart, and how they lie on the copy.
    std::vector<Rect> m_heldCells;
    mutable CellsLayout m_cellsLayout;
    /// How often a copy holding cells has been read again for more of them since the frame `m_regrowthsSince`.
    int m_regrowths = 0;
    int m_regrowthsSince = 0;
    bool m_wholeUntilGone = false;
    /// Of the whole page, the size that the copy being remade is cut from.
    Vec2 m_rescaledSize{0};
    Vec2 m_noted{0};
    /// Per file pixel, the scale at which an `AsDrawn` page is read next: that of its last remake, or of the frame
    /// that first draws it.
    Vec2 m_readAt{0};
    bool m_readAtNoted = false;
    int m_notedSince = 0;
    int m_remakes = 0;
    int m_editedTop = 0;
    int m_editedBottom = 0;
    SDL_Texture* m_uploaded = nullptr;
    Sampling m_sampling = Sampling::Filtered;
    bool m_kept = false;
    bool m_keptWhole = false;
    Texture* m_half = nullptr;
    Vec2 m_picture{0};
    std::vector<Piece> m_pieces;
    int m_apron = 0;
    mutable PiecesLayout m_layout;
    int m_drawnInFrame = 0;
    int m_drawnLargeInFrame = 0;
    int m_targetGeneration = 0;
    std::uint32_t m_changes = 0;
};

} // namespace engine
