#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// Pages read side by side, each on a thread of its own that hands its rows over a band at a time to the thread that
/// sends them to the graphics card, so that no page's pixels are ever held whole beside the card's copy of them. Each
/// reader keeps at most a couple of bands ahead of the sending, and waits for room meanwhile.
///
/// Only the thread that made it takes bands, and it must take them all, or let it go: it stops the readers still at
/// work and waits for their threads, so that none outlives it.
class PageStreams {
public:
    /// Reads one page into the bands it is given, in the card's layout; it may throw.
    using Reader = std::function<void(const Bitmap::Bands&)>;

    /// Rows of one page, or the reason it could not be read.
    struct Band {
        /// As `Start` numbered it.
        std::size_t page = 0;
        /// Of the page's copy, `rows` rows from the row `top`, one after another, each `width` pixels.
        int top = 0;
        int rows = 0;
        int width = 0;
        const Pixel* pixels = nullptr;
        /// Set instead when its reading failed, after the bands it made before.
        std::exception_ptr error;
    };

    PageStreams() = default;
    PageStreams(const PageStreams&) = delete;
    PageStreams& operator=(const PageStreams&) = delete;
    ~PageStreams();

    /// Starts reading a page of `width` pixels a row through `read`, and gives its number among these.
    std::size_t Start(int width, Reader read);
    /// Waits for the next band of any page, each page's in order, and gives it; its pixels stay the page's until
    /// `Sent`. Empty once every page is read.
    std::optional<Band> Next();
    /// The next band of any page if one is made already, without waiting.
    std::optional<Band> Ready();
    /// Whether every page is read and every band of them given.
    bool IsDone();
    /// The band's pixels may be made over.
    void Sent(const Band& band);

private:
    /// Bands a reader may make before the first of them has been sent.
    static constexpr int kBandsAhead = 2;
    static constexpr int kRowsABand = 64;

    struct Stream {
        int width = 0;
        std::vector<Pixel> room[kBandsAhead];
        int tops[kBandsAhead] = {};
        int rows[kBandsAhead] = {};
        /// Bands made, given to be sent, and sent.
        int made = 0;
        int given = 0;
        int sent = 0;
        bool finished = false;
        std::exception_ptr error;
        std::thread thread;
    };
    void Read(Stream& stream, const Reader& read);
    Pixel* RoomFor(Stream& stream, int top, int count);
    void Made(Stream& stream);
    /// Frees a finished page's bands once they are all sent. Called with `m_lock` held.
    void LetGoOfRoomOnceSent(Stream& stream);
    /// The next band, the next failure, or neither, and whether any page is still being read. Called with `m_lock`
    /// held.
    std::optional<Band> Take(bool& reading);

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_stopping = false;
    std::vector<std::unique_ptr<Stream>> m_streams;
};

} // namespace engine
