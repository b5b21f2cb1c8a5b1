#include "engine/render/PageStreams.h"

#include <SDL_thread.h>

#include <algorithm>

namespace engine {

PageStreams::~PageStreams() {
    {
        const std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (const auto& stream : m_streams) {
        if (stream->thread.joinable()) stream->thread.join();
    }
}

std::size_t PageStreams::Start(int width, Reader read) {
    auto& stream = *m_streams.emplace_back(std::make_unique<Stream>());
    stream.width = width;
    stream.thread = std::thread(&PageStreams::Read, this, std::ref(stream), std::move(read));
    return m_streams.size() - 1;
}

void PageStreams::Read(Stream& stream, const Reader& read) {
    std::exception_ptr error;
    try {
        read({.rows = kRowsABand,
              .blueFirst = true,
              .room = [&](int top, int count) { return RoomFor(stream, top, count); },
              .made = [&](int, int) { Made(stream); }});
    } catch (...) {
        error = std::current_exception();
    }
    // SDL keeps the last error of each thread that met one, and frees it by itself only for threads of its own.
    SDL_TLSCleanup();
    const std::lock_guard lock(m_lock);
    stream.error = error;
    stream.finished = true;
    LetGoOfRoomOnceSent(stream);
    m_changed.notify_all();
}

void PageStreams::LetGoOfRoomOnceSent(Stream& stream) {
    // The others of the few may still be reading, and would take room of their own beside it.
    if (!stream.finished || stream.sent < stream.made) return;
    for (std::vector<Pixel>& room : stream.room) std::vector<Pixel>().swap(room);
}

Pixel* PageStreams::RoomFor(Stream& stream, int top, int count) {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [&] { return m_stopping || stream.made - stream.sent < kBandsAhead; });
    // A reader is stopped by being given no room rather than by an exception, since the first exception that the game
    // throws has its tables for unwinding read in, which nothing else needs.
    if (m_stopping) return nullptr;
    const int slot = stream.made % kBandsAhead;
    stream.tops[slot] = top;
    stream.rows[slot] = count;
    lock.unlock();
    // The slot is the reader's alone until it is made: the sending reads only those made and not yet sent.
    std::vector<Pixel>& room = stream.room[slot];
    room.resize(static_cast<std::size_t>(count) * stream.width);
    return room.data();
}

void PageStreams::Made(Stream& stream) {
    {
        const std::lock_guard lock(m_lock);
        ++stream.made;
    }
    m_changed.notify_all();
}

std::optional<PageStreams::Band> PageStreams::Take(bool& reading) {
    reading = false;
    for (std::size_t page = 0; page < m_streams.size(); ++page) {
        Stream& stream = *m_streams[page];
        if (stream.given < stream.made) {
            const int slot = stream.given++ % kBandsAhead;
            return Band{.page = page,
                        .top = stream.tops[slot],
                        .rows = stream.rows[slot],
                        .width = stream.width,
                        .pixels = stream.room[slot].data()};
        }
        if (!stream.finished) {
            reading = true;
        } else if (stream.error) {
            return Band{.page = page, .error = std::exchange(stream.error, {})};
        }
    }
    return std::nullopt;
}

std::optional<PageStreams::Band> PageStreams::Next() {
    std::unique_lock lock(m_lock);
    for (;;) {
        bool reading = false;
        if (std::optional<Band> band = Take(reading)) return band;
        if (!reading) return std::nullopt;
        m_changed.wait(lock);
    }
}

std::optional<PageStreams::Band> PageStreams::Ready() {
    const std::lock_guard lock(m_lock);
    bool reading = false;
    return Take(reading);
}

bool PageStreams::IsDone() {
    const std::lock_guard lock(m_lock);
    return std::ranges::all_of(m_streams, [](const std::unique_ptr<Stream>& stream) {
        return stream->finished && !stream->error && stream->given == stream->made;
    });
}

void PageStreams::Sent(const Band& band) {
    {
        const std::lock_guard lock(m_lock);
        Stream& stream = *m_streams[band.page];
        ++stream.sent;
        LetGoOfRoomOnceSent(stream);
    }
    m_changed.notify_all();
}

} // namespace engine
