#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numeric>
#include <semaphore>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/Camera.h"
#include "engine/render/PageStreams.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// A shape drawn within this share of its page's own scale drifts by half a pixel across 512 of them, which nearest
/// sampling shows as a column or row of texels shown twice, or left out, at most.
constexpr float kOneToOne = 1.0f / 1024;
/// Noted scales this close are the same, and a page is remade once it has been drawn at one scale alone for that many
/// frames, which lets a camera finish its zoom first; and at most that many times, for a camera that never rests.
constexpr float kSteady = 1.0f / 4096;
constexpr int kSteadyFrames = 30;
constexpr int kMostRemakes = 4;
/// A page is never read larger than its file: drawn larger, it is filtered from the file's own texels, which shows the
/// same as a copy enlarged beforehand (both interpolate between the same texels), holds fewer texels, and in the
/// software driver costs less a pixel than a larger page drawn one to one, with no remakes as a camera zooms in.
constexpr float kLargestScale = 1;

/// A page first drawn smaller than this, as one that pops in, is read at the file's size, so that it is not shown
/// blurred once it is drawn larger.
constexpr float kSmallestReadScale = 0.5f;

/// The height of the window that the art is baked for: the camera's view at 64 pixels a unit.
constexpr float kBakedForHeight = 2 * Camera::kDefaultSize * 64;
/// Below that the half copies serve.
constexpr float kSmallestWindowScale = 0.5f;

/// Unkept pages that have not been drawn for this long are freed: past a change of screen, so that the pages of
/// the screen before and of the next one are seldom on the graphics card together.
constexpr int kUndrawnFrames = 180;
constexpr int kFramesBetweenChecks = 30;
/// The frame in which a screen last opened: what no frame has drawn since then is the screen before's alone.
int screenOpenedInFrame = -1;

/// Those read from files that are on the graphics card.
std::vector<Texture*> onTheCard;
/// The page last remade at another scale: one at a time, since each holds its old copy and its new one on the way, and
/// a camera that settles has every layer of a race remade in the same frame otherwise.
Texture* lastRemade = nullptr;
/// Those read from files in the background that are not on the graphics card yet.
std::vector<Texture*> readAhead;
/// Kept pages not yet on the graphics card, loaded at the end of the frame.
std::vector<Texture*> toLoad;
int frameCount = 0;
/// Every copy on the graphics card, run-time pages included, and its bytes.
std::unordered_map<SDL_Texture*, std::size_t> copies;

void Destroy(SDL_Texture* copy) {
    copies.erase(copy);
    SDL_DestroyTexture(copy);
}

/// An empty copy on the graphics card, filtered, laid out as the window lays out its pixels.
SDL_Texture* NewCopy(int width, int height) {
    SDL_Texture* copy =
        SDL_CreateTexture(Window::Target(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!copy) throw std::runtime_error(std::string("Cannot make a texture: ") + SDL_GetError());
    copies[copy] = static_cast<std::size_t>(width) * height * sizeof(Pixel);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    Texture::StoreLikeTheWindow(copy, width, height);
    return copy;
}

/// Pages are read and remade two at a time: a page takes its size and a few rows of its file while it is read, so more
/// at once would raise the memory of the process for good, and fewer would hold up the first frame.
std::counting_semaphore<> reading(2);

/// The GL driver holds on to a page that it was told to free as long as the draws that read it are listed, and lets go
/// of it only as it starts on later ones: that would be in the middle of the frame that reads the next screen's pages,
/// and their memory and the last screen's would add up. Called between frames, when a screen gives way to the next.
void LetGoOfFreedPages() {
    if (Window::GraphicsName() != "opengl") return;
    using Finish = void(APIENTRY*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    // The driver lets go of what its finished draws held as it starts on the next ones: a clear, which the next frame
    // paints over, is the least of them.
    SDL_RenderFlush(Window::Target());
    if (finish) finish();
    SDL_RenderClear(Window::Target());
    SDL_RenderFlush(Window::Target());
    if (finish) finish();
    // What the driver let go of lies between blocks still in use, where the next screen's pages seldom fit: it goes
    // back to the system now, rather than adding to theirs.
    malloc_trim(0);
}

/// Sends rows of a page, blue first, a few at a time, so that no copy of the whole page is made on the way.
void Send(SDL_Texture* texture, const SDL_Rect& rows, const Pixel* first) {
    constexpr int kRowsAtOnce = 64;
    std::vector<Pixel> swapped;
    for (int row = 0; row < rows.h; row += kRowsAtOnce) {
        const int count = std::min(kRowsAtOnce, rows.h - row);
        swapped.assign(first + row * rows.w, first + (row + count) * rows.w);
        for (Pixel& pixel : swapped) std::swap(pixel.r, pixel.b);
        const SDL_Rect part{rows.x, rows.y + row, rows.w, count};
        SDL_UpdateTexture(texture, &part, swapped.data(), rows.w * static_cast<int>(sizeof(Pixel)));
    }
}

/// Sends rows of a white page's coverage, a few at a time, as white pixels of that opacity.
void SendWhite(SDL_Texture* texture, const SDL_Rect& rows, const uint8_t* first) {
    constexpr int kRowsAtOnce = 64;
    std::vector<Pixel> white;
    for (int row = 0; row < rows.h; row += kRowsAtOnce) {
        const int count = std::min(kRowsAtOnce, rows.h - row);
        white.resize(static_cast<std::size_t>(count) * rows.w);
        const uint8_t* coverage = first + static_cast<std::ptrdiff_t>(row) * rows.w;
        std::ranges::transform(coverage, coverage + white.size(), white.begin(), [](uint8_t alpha) {
            return Pixel{255, 255, 255, alpha};
        });
        const SDL_Rect part{rows.x, rows.y + row, rows.w, count};
        SDL_UpdateTexture(texture, &part, white.data(), rows.w * static_cast<int>(sizeof(Pixel)));
    }
}

/// Held while a page is read.
struct ReadingTurn {
    ReadingTurn() { reading.acquire(); }
    ~ReadingTurn() { reading.release(); }
    ReadingTurn(const ReadingTurn&) = delete;
};

Bitmap Read(const std::filesystem::path& file, Vec2 size, PixelRect part) {
    const ReadingTurn turn;
    return Bitmap::Load(file, static_cast<int>(size.x), static_cast<int>(size.y), part);
}

void ReadInBands(const std::filesystem::path& file, Vec2 size, PixelRect part, const Bitmap::Bands& bands) {
    const ReadingTurn turn;
    Bitmap::Load(file, static_cast<int>(size.x), static_cast<int>(size.y), part, bands);
}

/// A white page's copies hold its rows from the top down to its lowest glyph, in steps of this many: the glyphs of a race
/// or of a screen seldom fill a page, and go nearest its top.
constexpr int kWhiteRowsAStep = 64;

/// Filtering reads the texels next to the one under a pixel's middle.
constexpr int kFilteredTexels = 1;
/// A copy that holds the cells of the pictures drawn from it holds, when read again, those drawn within so many frames.
constexpr int kLatelyFrames = 10;
/// It is read again holding less only once it has held what it holds for so many frames, and only where that holds at
/// most this share of it.
constexpr int kSettledFrames = 60;
constexpr float kShrinkBelow = 0.6f;
/// A full page whose cells cover this share of it holds the whole page, which costs little more and is never read again
/// for another cell; so does a copy read again for more of them this many times within so many frames, as for a list
/// that scrolls through a page, rather than as a screen's widgets come in one after another as it opens.
constexpr float kCellsHeldWholeFrom = 0.5f;
constexpr int kMostRegrowths = 4;
constexpr int kRegrowthFrames = 120;

float AreaOf(const std::vector<Rect>& cells) {
    float area = 0;
    for (const Rect& cell : cells) area += cell.width * cell.height;
    return area;
}

} // namespace

namespace {

/// Whether each piece's copy lands within its own cell on the file, no two cells meet, and the copy is no larger than
/// the file: then the copy can be made over the file's own pixels, each piece's texels written where only its own were
/// read from.
bool FitsOverTheFile(const Bitmap& page, const std::vector<Rect>& cells, const std::vector<PixelRect>& landing,
                     const PixelRect& copy) {
    if (copy.width > page.width || copy.height > page.height) return false;
    for (size_t i = 0; i < cells.size(); ++i) {
        const PixelRect& to = landing[i];
        if (to.x < 0 || to.y < 0 || to.x < cells[i].x || to.y < cells[i].y || to.x + to.width > cells[i].Max().x ||
            to.y + to.height > cells[i].Max().y || to.x + to.width > page.width || to.y + to.height > page.height) {
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            const bool apart = cells[i].Max().x <= cells[j].x || cells[j].Max().x <= cells[i].x ||
                               cells[i].Max().y <= cells[j].y || cells[j].Max().y <= cells[i].y;
            if (!apart) return false;
        }
    }
    return true;
}

/// Lays the copy of `copy`'s size out at the start of the file's pixels, clear but where a piece landed, row after row:
/// each row goes no later than it was, so what is still to be moved is never written over.
void ShrinkToTheCopy(Bitmap& page, const std::vector<PixelRect>& landing, const PixelRect& copy) {
    std::vector<std::pair<int, int>> spans;
    for (int y = 0; y < copy.height; ++y) {
        spans.clear();
        for (const PixelRect& to : landing) {
            if (y >= to.y && y < to.y + to.height) spans.emplace_back(to.x, std::min(to.x + to.width, copy.width));
        }
        std::ranges::sort(spans);
        Pixel* row = page.pixels.data() + static_cast<std::ptrdiff_t>(y) * copy.width;
        const Pixel* from = page.pixels.data() + static_cast<std::ptrdiff_t>(y) * page.width;
        int x = 0;
        for (const auto& [left, right] : spans) {
            std::fill(row + x, row + left, Pixel{});
            std::memmove(row + left, from + left, static_cast<std::size_t>(right - left) * sizeof(Pixel));
            x = right;
        }
        std::fill(row + x, row + copy.width, Pixel{});
    }
    page.width = copy.width;
    page.height = copy.height;
    page.pixels.resize(static_cast<std::size_t>(copy.width) * copy.height);
}

} // namespace

/// Each piece's texels at the copy's scale, made from what the file holds of the picture around it, with the texels
/// beyond the picture's edges repeating those at its edges, as a graphics card reads beyond the edges of a page.
Bitmap Texture::ReadPieces(const std::filesystem::path& file, Vec2 picture, const std::vector<Piece>& pieces, int apron,
                           const PiecesLayout& layout) {
    const ReadingTurn turn;
    // Read a row at a time, so the decoded file is never held beside its pixels.
    const Vec2 fileSize = glm::round(layout.size / layout.scale);
    Bitmap page = Bitmap::Load(file, static_cast<int>(fileSize.x), static_cast<int>(fileSize.y));
    const Vec2 drawn = glm::round(picture * layout.scale);
    const int width = static_cast<int>(picture.x), height = static_cast<int>(picture.y);
    std::vector<Rect> cells;
    std::vector<PixelRect> landing;
    for (const PieceCopy& place : layout.pieces) {
        cells.push_back(place.cell);
        landing.push_back({static_cast<int>(place.at.x), static_cast<int>(place.at.y), place.held.width,
                           place.held.height});
    }
    // Made over the file's pixels where it fits there, a remade page takes its own size and a piece beside the copy
    // drawn meanwhile, rather than twice that.
    const bool overTheFile = FitsOverTheFile(page, cells, landing, layout.copy);
    Bitmap apart;
    if (!overTheFile) apart = Bitmap(layout.copy.width, layout.copy.height);
    Bitmap& copy = overTheFile ? page : apart;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PixelRect& piece = pieces[i].inPicture;
        const int left = std::max(piece.x - apron, 0), top = std::max(piece.y - apron, 0);
        const PixelRect onFile{left, top, std::min(piece.x + piece.width + apron, width) - left,
                               std::min(piece.y + piece.height + apron, height) - top};
        const Vec2 at = pieces[i].onPage + Vec2(left - piece.x, top - piece.y);
        const PixelRect& held = layout.pieces[i].held;
        const int keptLeft = std::max(held.x, 0), keptTop = std::max(held.y, 0);
        const PixelRect kept{keptLeft, keptTop, std::min(held.x + held.width, static_cast<int>(drawn.x)) - keptLeft,
                             std::min(held.y + held.height, static_cast<int>(drawn.y)) - keptTop};
        const Bitmap block = Bitmap::ResampledPart(page, onFile, at, width, height, static_cast<int>(drawn.x),
                                                   static_cast<int>(drawn.y), kept);
        const PixelRect& to = landing[i];
        for (int row = 0; row < held.height; ++row) {
            const int from = std::clamp(held.y + row, kept.y, kept.y + kept.height - 1) - kept.y;
            for (int column = 0; column < held.width; ++column) {
                copy.At(to.x + column, to.y + row) =
                    block.At(std::clamp(held.x + column, kept.x, kept.x + kept.width - 1) - kept.x, from);
            }
        }
    }
    if (!overTheFile) return apart;
    ShrinkToTheCopy(page, landing, layout.copy);
    return page;
}

Bitmap& Texture::Edit(int top, int rows) {
    ++m_changes;
    m_editedTop = m_editedBottom > m_editedTop ? std::min(m_editedTop, top) : top;
    m_editedBottom = std::max(m_editedBottom, top + rows);
    return m_pixels;
}

std::span<uint8_t> Texture::EditCoverage(int top, int rows) {
    Edit(top, rows);
    m_whiteRows = std::max(m_whiteRows, top + rows);
    m_staleTop = m_staleBottom > m_staleTop ? std::min(m_staleTop, top) : top;
    m_staleBottom = std::max(m_staleBottom, top + rows);
    const auto width = static_cast<std::size_t>(m_fileSize.x);
    return std::span(m_coverage).subspan(top * width, rows * width);
}

int Texture::WhiteRowsHeld() const {
    const int height = static_cast<int>(m_fileSize.y);
    const int steps = std::max(1, (m_whiteRows + kWhiteRowsAStep - 1) / kWhiteRowsAStep);
    return std::min(height, steps * kWhiteRowsAStep);
}

const Bitmap& Texture::PixelsOfWhite() {
    if (m_pixels.height != WhiteRowsHeld()) {
        m_pixels = Bitmap(static_cast<int>(m_fileSize.x), WhiteRowsHeld());
        m_staleTop = 0;
        m_staleBottom = m_pixels.height;
    }
    const auto first = static_cast<std::ptrdiff_t>(m_staleTop) * m_pixels.width;
    const auto last = static_cast<std::ptrdiff_t>(m_staleBottom) * m_pixels.width;
    std::transform(m_coverage.begin() + first, m_coverage.begin() + last, m_pixels.pixels.begin() + first,
                   [](uint8_t alpha) {
                       return Pixel{255, 255, 255, alpha};
                   });
    m_staleTop = m_staleBottom = 0;
    return m_pixels;
}

const Bitmap& Texture::Pixels() {
    if (IsWhite()) return PixelsOfWhite();
    TakeFinishedCopy();
    if (m_pixels.pixels.empty()) m_pixels = ReadCopy();
    return m_pixels;
}

SDL_Texture* Texture::Upload(Sampling sampling) {
    TakeFinishedCopy();
    // Wanted before it has all come, it waits for the rest.
    if (!IsUploaded() && m_bandsComing) SendReadBands(true);
    if (!IsUploaded()) {
        if (IsWhite()) {
            CreateWhite();
        } else if (IsStreamed()) {
            Texture* const self = this;
            Load(std::span(&self, 1), 1);
        } else {
            Create(m_file.empty() ? m_pixels : ReadCopy());
        }
    } else if (IsWhite() && m_whiteRowsOnTheCard != WhiteRowsHeld()) {
        // Its glyphs reach below its copy: a taller one takes its place, with every row.
        Destroy(m_uploaded);
        CreateWhite();
    } else if (m_editedBottom > m_editedTop) {
        const int width = static_cast<int>(m_fileSize.x);
        const SDL_Rect rows{0, m_editedTop, width, m_editedBottom - m_editedTop};
        if (IsWhite()) {
            SendWhite(m_uploaded, rows, &m_coverage[static_cast<std::size_t>(m_editedTop) * width]);
        } else {
            Send(m_uploaded, rows, &m_pixels.At(0, m_editedTop));
        }
    }
    m_editedTop = m_editedBottom = 0;
    m_drawnInFrame = frameCount;
    std::erase(readAhead, this);
    if (sampling != m_sampling) {
        // The device keeps earlier draws queued, and they must keep the sampling they were given.
        SDL_RenderFlush(Window::Target());
        SDL_SetTextureScaleMode(m_uploaded, sampling == Sampling::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        m_sampling = sampling;
    }
    return m_uploaded;
}

void Texture::ReadAhead() {
    if (IsUploaded() || m_file.empty() || m_reading.valid() || m_bandsComing) return;
    if (IsReadAheadOnTheCard()) {
        m_size = SizeToRead();
        StartReadingOnTheCard(m_size);
    } else {
        m_reading = StartReading(SizeToRead());
    }
    readAhead.push_back(this);
}

std::future<Bitmap> Texture::StartReading(Vec2 size) const {
    if (HoldsCellsApart()) return std::async(std::launch::async, &Texture::ReadCells, m_file, size, CellsAt(size));
    if (m_pieces.empty()) return std::async(std::launch::async, &Read, m_file, size, HeldOf(size));
    return std::async(std::launch::async, &Texture::ReadPieces, m_file, m_picture, m_pieces, m_apron, PiecesAt(size));
}

Bitmap Texture::ReadAt(Vec2 size) const {
    if (HoldsCellsApart()) return ReadCells(m_file, size, CellsAt(size));
    if (m_pieces.empty()) return Read(m_file, size, HeldOf(size));
    return ReadPieces(m_file, m_picture, m_pieces, m_apron, PiecesAt(size));
}

PixelRect Texture::CopyAt(Vec2 size) const {
    if (HoldsCellsApart()) return CellsAt(size).copy;
    return m_pieces.empty() ? HeldOf(size) : PiecesAt(size).copy;
}

const Texture::CellsLayout& Texture::CellsAt(Vec2 size) const {
    if (m_cellsLayout.size == size && !m_cellsLayout.held.empty()) return m_cellsLayout;
    CellsLayout layout{.size = size};
    for (const Rect& cell : m_heldCells) {
        const Vec2 low = glm::max(glm::floor(cell.Min() * size) - Vec2(kFilteredTexels), Vec2(0));
        const Vec2 high = glm::min(glm::ceil(cell.Max() * size) + Vec2(kFilteredTexels), size);
        const Vec2 extent = glm::max(high - low, Vec2(1));
        layout.held.push_back(
            {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(extent.x), static_cast<int>(extent.y)});
    }
    // On shelves, the tallest first, each as wide as the widest cell or the square that they would fill together.
    std::vector<std::size_t> order(layout.held.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, std::greater<>(), [&](std::size_t i) { return layout.held[i].height; });
    double area = 0;
    int widest = 0;
    for (const PixelRect& held : layout.held) {
        area += static_cast<double>(held.width) * held.height;
        widest = std::max(widest, held.width);
    }
    const int shelfWidth = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area))));
    layout.at.resize(layout.held.size());
    int x = 0, y = 0, shelf = 0, used = 0;
    for (const std::size_t i : order) {
        const PixelRect& held = layout.held[i];
        if (x > 0 && x + held.width > shelfWidth) {
            y += shelf;
            x = shelf = 0;
        }
        layout.at[i] = Vec2(x, y);
        x += held.width;
        shelf = std::max(shelf, held.height);
        used = std::max(used, x);
    }
    layout.copy = {0, 0, used, y + shelf};
    int left = layout.held.front().x, top = layout.held.front().y, right = left, bottom = top;
    for (const PixelRect& held : layout.held) {
        left = std::min(left, held.x);
        top = std::min(top, held.y);
        right = std::max(right, held.x + held.width);
        bottom = std::max(bottom, held.y + held.height);
    }
    layout.box = {left, top, right - left, bottom - top};
    m_cellsLayout = std::move(layout);
    return m_cellsLayout;
}

/// The rows of the box around the cells are read a band at a time, and each cell's texels copied from them to its
/// place, so that nothing more than the copy and a band is ever held.
Bitmap Texture::ReadCells(const std::filesystem::path& file, Vec2 size, const CellsLayout& layout) {
    const ReadingTurn turn;
    Bitmap copy(layout.copy.width, layout.copy.height);
    const PixelRect& box = layout.box;
    std::vector<Pixel> band;
    Bitmap::Bands bands{.room = [&](int, int count) {
                            band.resize(static_cast<std::size_t>(count) * box.width);
                            return band.data();
                        },
                        .made = [&](int top, int count) {
                            for (std::size_t i = 0; i < layout.held.size(); ++i) {
                                const PixelRect& held = layout.held[i];
                                const int first = std::max(held.y, box.y + top);
                                const int end = std::min(held.y + held.height, box.y + top + count);
                                for (int row = first; row < end; ++row) {
                                    const Pixel* from =
                                        &band[static_cast<std::size_t>(row - box.y - top) * box.width + held.x - box.x];
                                    std::copy_n(from, held.width,
                                                &copy.At(static_cast<int>(layout.at[i].x),
                                                         static_cast<int>(layout.at[i].y) + row - held.y));
                                }
                            }
                        }};
    Bitmap::Load(file, static_cast<int>(size.x), static_cast<int>(size.y), box, bands);
    return copy;
}

Vec2 Texture::SizeAt(Vec2 perFilePixel) const {
    if (m_pieces.empty()) return glm::round(m_fileSize * perFilePixel);
    return m_fileSize * (glm::round(m_picture * perFilePixel) / m_picture);
}

void Texture::HoldPieces(Vec2 picture, std::vector<Piece> pieces, int apron) {
    m_picture = picture;
    m_pieces = std::move(pieces);
    m_apron = apron;
    m_layout = {};
    m_part = kWhole;
    if (!HasCopy() && !m_reading.valid() && !m_bandsComing) return;
    const bool kept = m_kept;
    Release();
    if (kept) Keep();
}

const Texture::PiecesLayout& Texture::PiecesAt(Vec2 size) const {
    if (m_layout.size == size && !m_layout.pieces.empty()) return m_layout;
    PiecesLayout layout{.size = size, .scale = size / m_fileSize};
    // Each where it lies on the file: a copy is never larger than the file, so no two meet, and a piece made smaller
    // keeps its texels beyond it.
    Vec2 extent{0};
    for (const Piece& piece : m_pieces) {
        const Vec2 corner(piece.inPicture.x, piece.inPicture.y);
        const Vec2 low = glm::floor(corner * layout.scale) - Vec2(kFilteredTexels);
        const Vec2 high = glm::ceil((corner + Vec2(piece.inPicture.width, piece.inPicture.height)) * layout.scale) +
                          Vec2(kFilteredTexels);
        const Vec2 apron(static_cast<float>(m_apron));
        const Rect cell = Rect::Between(piece.onPage - apron,
                                        piece.onPage + Vec2(piece.inPicture.width, piece.inPicture.height) + apron);
        const Vec2 at = glm::floor(cell.Min());
        layout.pieces.push_back({cell,
                                 {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                                  static_cast<int>(high.y - low.y)},
                                 at});
        extent = glm::max(extent, at + high - low);
    }
    layout.copy = {0, 0, static_cast<int>(extent.x), static_cast<int>(extent.y)};
    m_layout = std::move(layout);
    return m_layout;
}

bool Texture::IsReadyToUpload() {
    SendReadBands(false);
    return IsUploaded() || m_file.empty() ||
           (m_reading.valid() && m_reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

Vec2 Texture::Size() const { return HasCopy() ? m_size : SizeToRead(); }

Vec2 Texture::SizeToRead() const {
    if (m_scaling == Scaling::AsDrawn) return SizeAsDrawn();
    if (m_scaling != Scaling::ToWindow) return m_size;
    const float scale = std::clamp(Window::Height() / kBakedForHeight, kSmallestWindowScale, 1.0f);
    return glm::max(glm::round(m_fileSize * scale), Vec2(1));
}

void Texture::HoldOnly(const Rect& part) {
    // What was read holding cells apart is read again.
    if (HoldsCellsApart() && (HasCopy() || m_reading.valid() || m_bandsComing)) Release();
    m_holdsCells = false;
    m_heldCells.clear();
    m_cellsLayout = {};
    SetPart(part);
}

bool Texture::Holds(const Rect& cell) const {
    const auto contains = [&](const Rect& held) { return held.Contains(cell.Min()) && held.Contains(cell.Max()); };
    if (HoldsCellsApart()) return std::ranges::any_of(m_heldCells, contains);
    return contains(m_part);
}

void Texture::HoldCells(std::vector<Rect> cells) {
    if (m_holdsCells && cells == m_heldCells) return;
    std::vector<DrawnCell> drawn = std::move(m_cells);
    const int since = m_cellsSince, regrowths = m_regrowths, regrowthsSince = m_regrowthsSince;
    if (HasCopy() || m_reading.valid() || m_bandsComing) Release();
    m_holdsCells = true;
    m_cells = std::move(drawn);
    m_cellsSince = since;
    m_regrowths = regrowths;
    m_regrowthsSince = regrowthsSince;
    m_heldCells = std::move(cells);
    m_cellsLayout = {};
    Rect box = m_heldCells.front();
    for (const Rect& cell : m_heldCells) {
        box = Rect::Between(glm::min(box.Min(), cell.Min()), glm::max(box.Max(), cell.Max()));
    }
    m_part = box;
}

void Texture::HoldWhole() {
    if (m_kept || m_file.empty() || !m_pieces.empty() || m_wholeUntilGone) return;
    if (m_holdsCells) return HoldWholeUntilGone();
    if (m_part == kWhole) m_wholeUntilGone = true;
}

void Texture::HoldWholeUntilGone() {
    if (HasCopy() || m_reading.valid() || m_bandsComing) Release();
    m_holdsCells = false;
    m_cells.clear();
    m_heldCells.clear();
    m_cellsLayout = {};
    m_part = kWhole;
    m_wholeUntilGone = true;
}

void Texture::HoldAlso(const Rect& cell, bool mayShrink) {
    if (m_kept || m_file.empty() || !m_pieces.empty()) return;
    const bool first = !m_holdsCells;
    if (first) {
        // Read whole already, or on the way, it serves every picture as it is.
        if (m_wholeUntilGone || (m_part == kWhole && (HasCopy() || m_reading.valid() || m_bandsComing))) return;
        m_holdsCells = true;
        m_cells.clear();
        m_heldCells.clear();
        m_cellsSince = frameCount;
        m_regrowths = 0;
        m_regrowthsSince = frameCount;
    }
    const auto drawn = std::ranges::find(m_cells, cell, &DrawnCell::cell);
    if (drawn != m_cells.end()) {
        drawn->inFrame = frameCount;
    } else {
        m_cells.push_back({cell, frameCount});
    }
    const bool settled = mayShrink && frameCount - m_cellsSince >= kSettledFrames;
    const bool holds = !first && !m_heldCells.empty() && Holds(cell);
    if (holds && !settled) return;
    // It holds the pictures drawn from it lately, not those that were only passing through, as a screen's first
    // frames draw its widgets small before its full pages are at hand.
    std::erase_if(m_cells, [](const DrawnCell& each) { return each.inFrame < frameCount - kLatelyFrames; });
    std::vector<Rect> wanted;
    wanted.reserve(m_cells.size());
    for (const DrawnCell& each : m_cells) wanted.push_back(each.cell);
    if (holds) {
        // Read again only where that lets go of much, while what it holds has served long enough to tell.
        m_cellsSince = frameCount;
        if (AreaOf(wanted) > kShrinkBelow * AreaOf(m_heldCells)) return;
    } else if (HasCopy() || m_reading.valid() || m_bandsComing) {
        if (frameCount - m_regrowthsSince > kRegrowthFrames) {
            m_regrowths = 0;
            m_regrowthsSince = frameCount;
        }
        if (++m_regrowths > kMostRegrowths) return HoldWholeUntilGone();
    }
    // A full page read again holds up the frame, where a half copy is read while the full page serves.
    if (m_half && AreaOf(wanted) >= kCellsHeldWholeFrom) return HoldWholeUntilGone();
    m_cellsSince = frameCount;
    HoldCells(std::move(wanted));
}

void Texture::SetPart(const Rect& part) {
    // A page filled at run time is edited and sent whole.
    if (part == m_part || m_file.empty() || !m_pieces.empty()) return;
    m_part = part;
    if (!HasCopy() && !m_reading.valid() && !m_bandsComing) return;
    // What was read, or is being read, holds another part: it is read again, kept as it was.
    const bool kept = m_kept, holdsCells = m_holdsCells;
    std::vector<DrawnCell> cells = std::move(m_cells);
    Release();
    m_part = part;
    m_holdsCells = holdsCells;
    m_cells = std::move(cells);
    if (kept) Keep();
}

PixelRect Texture::HeldOf(Vec2 size) const {
    if (m_part == kWhole) return {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    const Vec2 low = glm::max(glm::floor(m_part.Min() * size) - Vec2(kFilteredTexels), Vec2(0));
    const Vec2 high = glm::min(glm::ceil(m_part.Max() * size) + Vec2(kFilteredTexels), size);
    const Vec2 extent = glm::max(high - low, Vec2(1));
    return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(extent.x), static_cast<int>(extent.y)};
}

Vec2 Texture::OnCopy(Vec2 uv) const {
    if (IsWhite()) return {uv.x, uv.y * m_fileSize.y / static_cast<float>(WhiteRowsHeld())};
    if (!m_pieces.empty()) {
        const Vec2 point = uv * m_fileSize;
        const PiecesLayout& layout = PiecesAt(Size());
        for (size_t i = 0; i < m_pieces.size(); ++i) {
            const PieceCopy& place = layout.pieces[i];
            if (!place.cell.Contains(point)) continue;
            const Vec2 inPicture = point - m_pieces[i].onPage + Vec2(m_pieces[i].inPicture.x, m_pieces[i].inPicture.y);
            const Vec2 texel = inPicture * layout.scale - Vec2(place.held.x, place.held.y) + place.at;
            return texel / Vec2(layout.copy.width, layout.copy.height);
        }
        return uv;
    }
    if (HoldsCellsApart()) {
        const Vec2 point = uv * Size();
        const CellsLayout& layout = CellsAt(Size());
        for (std::size_t i = 0; i < layout.held.size(); ++i) {
            const PixelRect& held = layout.held[i];
            if (point.x < held.x || point.y < held.y || point.x > held.x + held.width || point.y > held.y + held.height) {
                continue;
            }
            return (point + (layout.at[i] - Vec2(held.x, held.y))) / Vec2(layout.copy.width, layout.copy.height);
        }
        return uv;
    }
    if (m_part == kWhole) return uv;
    const PixelRect held = Held();
    return (uv * Size() - Vec2(held.x, held.y)) / Vec2(held.width, held.height);
}

void Texture::Release() {
    if (lastRemade == this) lastRemade = nullptr;
    DropCopyBeingRead();
    if (IsUploaded()) Destroy(m_uploaded);
    m_uploaded = nullptr;
    ++m_changes;
    m_kept = false;
    m_keptWhole = false;
    // Pages filled at run time are never listed, and some outlive the list at exit.
    if (!m_file.empty()) std::erase(onTheCard, this);
    std::erase(toLoad, this);
    std::erase(readAhead, this);
    m_reading = {};
    m_rescaling = {};
    m_remakes = 0;
    // Read again, it holds the cells of the pictures drawn from it from then on.
    if (std::exchange(m_holdsCells, false)) {
        m_part = kWhole;
        m_cells.clear();
        m_heldCells.clear();
        m_cellsLayout = {};
    }
    m_wholeUntilGone = false;
    if (!m_file.empty()) {
        m_pixels = {};
        m_size = m_fileSize;
    }
}

void Texture::ReleaseUndrawn() {
    // Those read ahead onto the card take what has been read of them once a frame, drawn or not. One that cannot be
    // read fails where it is drawn, as it is read again then, rather than at the end of every frame until then.
    for (Texture* page : std::vector(readAhead)) {
        try {
            page->SendReadBands(false);
        } catch (const std::exception&) {
        }
    }
    // So does a page being remade on the card, such as a level's object remade as it went off screen: it would
    // otherwise hold up every other page's remake until it is drawn again.
    if (lastRemade && lastRemade->m_bandsComing) {
        try {
            lastRemade->SendReadBands(false);
        } catch (const std::exception&) {
        }
    }
    if (++frameCount % kFramesBetweenChecks == 0) ReleaseUndrawnSince(frameCount - kUndrawnFrames);
    // A screen keeps its pages as it starts, behind its curtain: each is read alone, so that the memory of the
    // process rises no higher than that of the pages themselves and the file being read.
    if (!toLoad.empty()) Load(std::exchange(toLoad, {}), 1);
}

void Texture::ReleaseUndrawnSince(int drawnSince) {
    const int longUndrawn = frameCount - kUndrawnFrames;
    std::vector<Texture*> undrawn;
    for (Texture* page : onTheCard) {
        if (!page->m_kept && page->m_drawnInFrame < drawnSince &&
            std::ranges::find(readAhead, page) == readAhead.end()) {
            undrawn.push_back(page);
        } else if (page->m_kept && !page->m_keptWhole && page->m_half && page->m_drawnInFrame >= longUndrawn &&
                   page->m_drawnLargeInFrame < longUndrawn) {
            // Its pictures are all shown small, such as a race's icons: the half copy is kept in its place, and read
            // once this one has left, so that the two are never on the card together.
            page->m_half->Keep();
            undrawn.push_back(page);
        }
    }
    for (Texture* page : undrawn) page->Release();
}

int Texture::FramesSoFar() { return frameCount; }

void Texture::Keep() {
    // Kept, it may serve any of its pictures at any moment.
    if (m_holdsCells) HoldOnly(kWhole);
    m_kept = true;
    if (!IsUploaded() && std::ranges::find(toLoad, this) == toLoad.end()) toLoad.push_back(this);
}

void Texture::NoteDrawnLarge() { m_drawnLargeInFrame = frameCount; }

void Texture::KeepWhole() {
    Keep();
    m_keptWhole = true;
}

void Texture::KeepNone() {
    for (Texture* page : onTheCard) page->m_kept = page->m_keptWhole = false;
    for (Texture* page : toLoad) page->m_kept = page->m_keptWhole = false;
    toLoad.clear();
}

void Texture::Load(std::span<Texture* const> pages, std::size_t atOnce) {
    std::vector<Texture*> missing;
    for (Texture* page : pages) {
        if (!page->IsUploaded() && std::ranges::find(missing, page) == missing.end()) missing.push_back(page);
    }
    for (std::size_t first = 0; first < missing.size(); first += atOnce) {
        const auto few = std::span(missing).subspan(first, std::min(atOnce, missing.size() - first));
        std::vector<Texture*> streamed;
        std::exception_ptr failed;
        {
            PageStreams streams;
            try {
                for (Texture* page : few) {
                    if (!page->IsStreamed()) {
                        page->ReadAhead();
                        continue;
                    }
                    page->StartStreaming(streams);
                    streamed.push_back(page);
                }
            } catch (...) {
                for (Texture* page : streamed) page->DropHalfSent();
                throw;
            }
            failed = SendBands(streams, streamed);
        }
        for (Texture* page : few) {
            if (std::ranges::find(streamed, page) == streamed.end()) page->Upload();
        }
        if (failed) std::rethrow_exception(failed);
    }
}

void Texture::NoteScreenOpened() { screenOpenedInFrame = frameCount; }

void Texture::LoadForFrame(std::span<Texture* const> pages, std::size_t atOnce) {
    std::vector<Texture*> missing;
    bool gaveWay = false;
    for (Texture* page : pages) {
        if (page->IsUploaded() && page->IsRemadeInTheBackground()) {
            page->GiveWayToTheRemake();
            gaveWay = true;
        }
        if (!page->IsUploaded()) missing.push_back(page);
    }
    if (missing.empty()) return;
    std::vector<Texture*> leaving;
    for (Texture* page : onTheCard) {
        if (!page->m_kept && page->m_drawnInFrame < screenOpenedInFrame &&
            std::ranges::find(pages, page) == pages.end() && std::ranges::find(readAhead, page) == readAhead.end()) {
            leaving.push_back(page);
        }
    }
    for (Texture* page : leaving) page->Release();
    // The driver still holds what the frame before drew from them, and the copy that a remade page takes the place of,
    // until it starts on draws after those: it lets go of it before the new pages are read, rather than once they are
    // on the card beside it. The window is cleared already in the background's colour, which the clear that it takes
    // leaves as it is.
    if (!leaving.empty() || gaveWay) LetGoOfFreedPages();
    Load(missing, atOnce);
}

bool Texture::IsStreamed() const {
    return !m_file.empty() && m_pieces.empty() && !HoldsCellsApart() && !m_reading.valid() && m_pixels.pixels.empty() &&
           !m_bandsComing;
}

void Texture::StartStreaming(PageStreams& streams) {
    m_size = SizeToRead();
    m_readAtNoted = false;
    const PixelRect held = CopyAt(m_size);
    MakeOnTheCard(held.width, held.height);
    try {
        streams.Start(held.width, [file = m_file, size = m_size, held](const Bitmap::Bands& bands) {
            ReadInBands(file, size, held, bands);
        });
    } catch (...) {
        DropHalfSent();
        throw;
    }
}

std::exception_ptr Texture::SendBands(PageStreams& streams, std::span<Texture* const> streamed) {
    std::exception_ptr failed;
    while (const std::optional<PageStreams::Band> band = streams.Next()) {
        Texture& page = *streamed[band->page];
        if (band->error) {
            page.DropHalfSent();
            if (!failed) failed = band->error;
            continue;
        }
        // Made in the card's own layout, a band goes as it is.
        const SDL_Rect rows{0, band->top, band->width, band->rows};
        SDL_UpdateTexture(page.m_uploaded, &rows, band->pixels, band->width * static_cast<int>(sizeof(Pixel)));
        streams.Sent(*band);
    }
    return failed;
}

void Texture::DropHalfSent() {
    if (m_uploaded) Destroy(m_uploaded);
    m_uploaded = nullptr;
    ++m_changes;
    std::erase(onTheCard, this);
}

void Texture::ReleaseUnkept() {
    // A page read ahead for the screen before, such as a hero select's heroes shown large, would otherwise hold its
    // pixels, and go on the card with the next screen's first frame even where that one draws from its half copy.
    const std::size_t before = onTheCard.size();
    for (Texture* page : std::vector(readAhead)) {
        if (!page->m_kept) page->Release();
    }
    ReleaseUndrawnSince(frameCount + 1);
    if (onTheCard.size() < before) LetGoOfFreedPages();
}

Texture::OnTheCard Texture::Resident() {
    OnTheCard held;
    for (const Texture* page : onTheCard) {
        int width = 0, height = 0;
        if (!page->IsUploaded() || SDL_QueryTexture(page->m_uploaded, nullptr, nullptr, &width, &height) != 0) continue;
        ++held.pages;
        const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(Pixel);
        held.bytes += bytes;
        held.listed.emplace_back(page->m_file.filename().string(), bytes);
    }
    held.copies = copies.size();
    for (const auto& [copy, bytes] : copies) held.copyBytes += bytes;
    return held;
}

Vec2 Texture::SizeAsDrawn() const {
    if (HasCopy() || m_readAt == Vec2(0)) return m_size;
    const Vec2 size = SizeAt(glm::min(m_readAt, Vec2(kLargestScale)));
    if (glm::any(glm::lessThan(m_readAt, Vec2(kSmallestReadScale)))) {
        return m_size;
    }
    return size;
}

void Texture::NoteFirstScale(Vec2 pixelsPerTexel) {
    // Shapes of a frame are noted before it reads its new pages, so the page is read at once at the size that it is
    // drawn at, never at the file's and then again. Of two sizes in that frame the larger serves both.
    const Vec2 perFilePixel = pixelsPerTexel * SizeToRead() / m_fileSize;
    m_readAt = m_readAtNoted ? glm::max(m_readAt, perFilePixel) : perFilePixel;
    m_readAtNoted = true;
}

void Texture::NoteScale(Vec2 pixelsPerTexel) {
    if (m_scaling != Scaling::AsDrawn || m_rescaling.valid() || m_bandsComing || m_remakes >= kMostRemakes) return;
    if (!HasCopy()) {
        if (!m_reading.valid()) NoteFirstScale(pixelsPerTexel);
        return;
    }
    // A page drawn at two scales, such as a lip that follows the slopes, sees them in turn and is never steady.
    const Vec2 perFilePixel = pixelsPerTexel * m_size / m_fileSize;
    if (glm::any(glm::greaterThan(glm::abs(perFilePixel - m_noted), m_noted * kSteady))) {
        m_noted = perFilePixel;
        m_notedSince = frameCount;
    }
    // Drawn larger than its file, a copy read smaller, as the camera was zoomed out, gives way to the file's size.
    const Vec2 readAt = glm::min(perFilePixel, Vec2(kLargestScale));
    const Vec2 size = SizeAt(readAt);
    // A page of pieces holds around each only the texels that a copy down to the smallest scale read is made from.
    const bool beyondItsAprons = !m_pieces.empty() && glm::any(glm::lessThan(readAt, Vec2(kSmallestReadScale)));
    if (IsOneToOne(pixelsPerTexel) || frameCount - m_notedSince < kSteadyFrames ||
        glm::any(glm::lessThan(size, Vec2(1))) || size == m_size || beyondItsAprons) {
        // A copy already of the nearest size in whole pixels would only be read again as it is.
        return;
    }
    if (lastRemade && lastRemade != this && lastRemade->IsBeingRemade()) return;
    lastRemade = this;
    ++m_remakes;
    // Read again after it has left the graphics card, it comes back at the size that it was last drawn at.
    m_readAt = readAt;
    m_rescaledSize = size;
    if (IsRemadeOnTheCard()) {
        StartReadingOnTheCard(size);
    } else {
        m_rescaling = StartReading(size);
    }
}

bool Texture::IsBeingRemade() const {
    // One read in the background whose page is not drawn for a while waits to be taken, and holds up no other.
    return (m_rescaling.valid() && m_rescaling.wait_for(std::chrono::seconds(0)) != std::future_status::ready) ||
           m_bandsComing;
}

bool Texture::IsRemadeOnTheCard() const { return IsUploaded() && m_pixels.pixels.empty() && m_pieces.empty(); }

bool Texture::IsReadAheadOnTheCard() const {
    // A page of one picture chooses its scale as it is first drawn.
    return Window::Target() && !m_file.empty() && m_pieces.empty() && !HoldsCellsApart() && m_pixels.pixels.empty() &&
           m_scaling != Scaling::AsDrawn;
}

void Texture::StartReadingOnTheCard(Vec2 size) {
    const PixelRect held = HeldOf(size);
    m_copyComing = NewCopy(held.width, held.height);
    m_copyComingGeneration = Window::TargetGeneration();
    m_bandsComing = std::make_shared<PageStreams>();
    // Without a turn among the readings: the game's thread takes these bands a frame at a time, and while it waits for
    // the pages of a frame, a reading of these that waits for room would hold its turn from them.
    m_bandsComing->Start(held.width, [file = m_file, size, held](const Bitmap::Bands& bands) {
        Bitmap::Load(file, static_cast<int>(size.x), static_cast<int>(size.y), held, bands);
    });
}

void Texture::SendReadBands(bool wait) {
    if (!m_bandsComing) return;
    if (m_copyComingGeneration != Window::TargetGeneration()) return DropCopyBeingRead();
    while (const std::optional<PageStreams::Band> band = wait ? m_bandsComing->Next() : m_bandsComing->Ready()) {
        if (band->error) {
            DropCopyBeingRead();
            std::rethrow_exception(band->error);
        }
        const SDL_Rect rows{0, band->top, band->width, band->rows};
        SDL_UpdateTexture(m_copyComing, &rows, band->pixels, band->width * static_cast<int>(sizeof(Pixel)));
        m_bandsComing->Sent(*band);
    }
    if (!m_bandsComing->IsDone()) return;
    m_bandsComing.reset();
    if (IsUploaded()) {
        Destroy(m_uploaded);
        m_size = m_rescaledSize;
    } else {
        // Listed as read ahead until it is first drawn, it is kept as its pixels were, rather than leaving once undrawn
        // for a while.
        if (std::ranges::find(onTheCard, this) == onTheCard.end()) onTheCard.push_back(this);
        m_targetGeneration = m_copyComingGeneration;
        m_drawnInFrame = m_drawnLargeInFrame = frameCount;
    }
    m_uploaded = std::exchange(m_copyComing, nullptr);
    ++m_changes;
    m_sampling = Sampling::Filtered;
}

void Texture::DropCopyBeingRead() {
    // The reading stops before its copy goes.
    m_bandsComing.reset();
    // A copy made for a device since closed went with it.
    if (m_copyComing && m_copyComingGeneration == Window::TargetGeneration()) Destroy(m_copyComing);
    m_copyComing = nullptr;
}

bool Texture::IsOneToOne(Vec2 pixelsPerTexel) {
    return glm::all(glm::lessThanEqual(glm::abs(pixelsPerTexel - Vec2(1)), Vec2(kOneToOne)));
}

Bitmap Texture::ReadCopy() {
    m_size = SizeToRead();
    m_readAtNoted = false;
    const PixelRect held = CopyAt(m_size);
    Bitmap pixels = m_reading.valid() ? m_reading.get() : ReadAt(m_size);
    if (pixels.width == held.width && pixels.height == held.height) return pixels;
    // Read ahead before the frame that first drew it chose another scale.
    if (m_part == kWhole && m_pieces.empty() && !HoldsCellsApart()) return pixels.Resampled(held.width, held.height);
    return ReadAt(m_size);
}

bool Texture::IsRemadeInTheBackground() const {
    return m_rescaling.valid() && m_pixels.pixels.empty() &&
           m_rescaling.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::GiveWayToTheRemake() {
    // The driver lets go of the copy drawn so far only as it starts on draws after the last that read it: it goes
    // first, and the remade one is sent as a page read in the background, once the driver has let go of it.
    Destroy(m_uploaded);
    m_uploaded = nullptr;
    ++m_changes;
    m_size = m_rescaledSize;
    m_reading = std::move(m_rescaling);
}

void Texture::TakeFinishedCopy() {
    SendReadBands(false);
    if (!m_rescaling.valid() || m_rescaling.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Bitmap copy = m_rescaling.get();
    m_size = m_rescaledSize;
    if (IsUploaded()) {
        Destroy(m_uploaded);
        Create(copy);
    }
    if (!m_pixels.pixels.empty()) m_pixels = std::move(copy);
}

void Texture::Create(const Bitmap& pixels) {
    MakeOnTheCard(pixels.width, pixels.height);
    Send(m_uploaded, SDL_Rect{0, 0, pixels.width, pixels.height}, pixels.pixels.data());
}

void Texture::CreateWhite() {
    const int width = static_cast<int>(m_fileSize.x), height = WhiteRowsHeld();
    m_whiteRowsOnTheCard = height;
    MakeOnTheCard(width, height);
    SendWhite(m_uploaded, SDL_Rect{0, 0, width, height}, m_coverage.data());
}

// The device takes pages with blue first, as the window lays out its own pixels. Stored so, and given to the GL device
// without a size of its own, a page lets the software driver paint the upright pictures on it a row at a time, with
// blending and filtering, at about half the cost a pixel of its general path; any other device takes them as well.
void Texture::StoreLikeTheWindow(SDL_Texture* texture, int width, int height) {
    if (Window::GraphicsName() != "opengl") return;
    using TexImage = void(APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*);
    static const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
    float texelsX = 0, texelsY = 0;
    if (!texImage || SDL_GL_BindTexture(texture, &texelsX, &texelsY) != 0) return;
    if (texelsX == 1 && texelsY == 1) {
        texImage(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    }
    SDL_GL_UnbindTexture(texture);
}

void Texture::MakeOnTheCard(int width, int height) {
    m_uploaded = NewCopy(width, height);
    ++m_changes;
    m_targetGeneration = Window::TargetGeneration();
    m_drawnInFrame = m_drawnLargeInFrame = frameCount;
    if (!m_file.empty() && std::ranges::find(onTheCard, this) == onTheCard.end()) onTheCard.push_back(this);
    std::erase(readAhead, this);
    m_sampling = Sampling::Filtered;
}

bool Texture::IsUndrawnFor(int frames) const { return IsUploaded() && frameCount - m_drawnInFrame >= frames; }

bool Texture::IsUploaded() const { return m_uploaded && m_targetGeneration == Window::TargetGeneration(); }

} // namespace engine
