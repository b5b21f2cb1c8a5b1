#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>

#include "support/server/TestRoomClient.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace protocol::room;
using platform::ConnectionState;

namespace {

constexpr int kAccounts = 10'000;
constexpr int kPollingThreads = 4;
constexpr int kRooms = 100;
constexpr int kPlayersPerRoom = 4;
constexpr double kStreamSeconds = 0.1;
constexpr double kRaceSeconds = 5;

/// Every account polls once, each on a new connection, as the game does. Wanted: 2,000 a second.
void StatusPolls(benchmark::State& state) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::vector<std::string> headers;
    while (std::ssize(headers) < kAccounts) headers.push_back(TestAccount(server.Port()).Authorization());

    std::atomic<int> answered = 0;
    for (auto _ : state) {
        std::vector<std::jthread> threads;
        for (int first = 0; first < kPollingThreads; ++first)
            threads.emplace_back([&, first] {
                for (int i = first; i < kAccounts; i += kPollingThreads)
                    answered += AskHttp(server.Port(), "GET /status", "", headers[i]).body == R"({"requests":[]})";
            });
    }
    if (answered != kAccounts) state.SkipWithError("Some polls went unanswered");
    state.counters["polls"] = benchmark::Counter(answered, benchmark::Counter::kIsRate);
}

/// Stamps its streams with the machine's own clock, so that the delay owes nothing to the shared one.
struct Racer : TestRoomClient {
    std::vector<double> delays;
    double nextStreamAt = 0;

    int ViewId() const { return connection.LocalActor() * kViewIdsPerActor + 1; }

    void StreamWhenDue() {
        if (SteadySeconds() < nextStreamAt) return;
        nextStreamAt += kStreamSeconds;
        connection.SendToRoom(Stream{{.viewId = ViewId(), .sentAt = SteadySeconds(), .payload = std::string(22, 'x')}});
        connection.Flush();
    }

    void OnEntered() override { connection.SendToRoom(Spawn{.viewId = ViewId()}); }
    void OnStream(const Stream& stream) override { delays.push_back(SteadySeconds() - stream.sentAt); }
};

bool FillRooms(std::deque<Racer>& racers, int port) {
    for (int i = 0; i < kRooms * kPlayersPerRoom; ++i) {
        Racer& racer = racers.emplace_back();
        racer.Connect(port);
        if (!PollUntil(racers, [&] { return racer.Heard("connected"); })) return false;
        racer.connection.Enter({EnterMode::JoinOrCreate, {.name = std::to_string(i / kPlayersPerRoom)}});
    }
    return PollUntil(racers, [&] { return racers.back().connection.State() == ConnectionState::InRoom; });
}

/// The widest gap between two clients' shared clocks. Each is read against the machine's clock three times and the
/// middle reading counts, in case the thread was put aside in between.
double ClockSpread(const std::deque<Racer>& racers) {
    std::vector<double> offsets;
    for (const Racer& racer : racers) {
        std::array<double, 3> readings;
        for (double& reading : readings) reading = racer.connection.SharedTime() - SteadySeconds();
        std::ranges::sort(readings);
        offsets.push_back(readings[1]);
    }
    return std::ranges::max(offsets) - std::ranges::min(offsets);
}

/// The delay runs from one client's send to another's callback, so it includes this thread's round over all of them.
/// Wanted: under 10 ms for the delay's 99th percentile and for the clocks.
void RelayStreams(benchmark::State& state) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    std::deque<Racer> racers;
    if (!FillRooms(racers, server.Port())) return state.SkipWithError("The rooms did not fill");

    for (auto _ : state) {
        const double start = SteadySeconds();
        for (size_t i = 0; i < racers.size(); ++i) racers[i].nextStreamAt = start + kStreamSeconds * i / racers.size();
        while (SteadySeconds() < start + kRaceSeconds)
            for (Racer& racer : racers) {
                racer.StreamWhenDue();
                racer.connection.Poll();
            }
    }

    std::vector<double> delays;
    for (const Racer& racer : racers) delays.insert(delays.end(), racer.delays.begin(), racer.delays.end());
    if (delays.empty()) return state.SkipWithError("No stream arrived");
    std::ranges::sort(delays);
    state.counters["delivered"] = benchmark::Counter(delays.size(), benchmark::Counter::kIsRate);
    state.counters["delay_p99_ms"] = delays[delays.size() * 99 / 100] * 1000;
    state.counters["clock_spread_ms"] = ClockSpread(racers) * 1000;
}

} // namespace

BENCHMARK(StatusPolls)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RelayStreams)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
