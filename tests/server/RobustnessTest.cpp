/*
 * Runs real servers on temporary folders and checks what they do after a kill, with damaged
 * storage, with bad options or content, and under malformed traffic. Where stored state matters, a
 * second server or backend opens the folder of the first, and finds the accounts there. Refusals
 * at start show as std::runtime_error; under traffic the test is that the server still answers
 * afterwards. Garbage supplies the random input, and RelayPutsUpWith tells a hang-up from an
 * answer.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <random>

#include "protocol/RoomSocket.h"
#include "server/Clock.h"
#include "server/api/Backend.h"
#include "server/store/Secrets.h"
#include "support/FileDamage.h"
#include "support/server/TestServer.h"

using namespace support;
using namespace protocol::room;
using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

// Draws from a fixed seed, so each run makes the same draws in the same order. An added or removed
// call shifts everything drawn after it.
class Garbage {
public:
    // Gives 0 to bound - 1. A bound of 0 would divide by zero, so Bytes needs a positive maxCount
    // and Damage a non-empty string.
    size_t Below(size_t bound) { return m_random() % bound; }

    std::string Bytes(size_t maxCount) {
        std::string bytes(Below(maxCount), '\0');
        for (char& byte : bytes) byte = static_cast<char>(m_random());
        return bytes;
    }

    // Overwrites none, one or two bytes, and then cuts one string in eight short, possibly to
    // nothing. Much of the input thus stays well formed enough to get past the first checks.
    std::string Damage(std::string bytes) {
        for (size_t hits = Below(3); hits > 0; --hits) bytes[Below(bytes.size())] = static_cast<char>(m_random());
        return Below(8) == 0 ? bytes.substr(0, Below(bytes.size())) : bytes;
    }

    /// Every key that some route reads, each with a value of any kind.
    Json Body(const std::string& someId) {
        const Json values[] = {nullptr, true, -1, 1e300, "", "[", "password", "username", "fbfriends", "blocked", someId,
                               Json::object(), R"([{"id": [], "hash": 1}, null])"_json, R"({"items": {"a": {}}})"_json};
        Json body = Json::object();
        for (const char* key : {"grant_type", "userId", "username", "level", "economy", "cards", "achievements", "gear",
                                "analytics", "friendUserId", "to", "message", "messages", "contactId", "userState", "code",
                                "query", "searchData", "localization", "platform", "league_points_min", "league_points_max",
                                "id", "sold", "updated", "slots"})
            if (Below(2) == 0) body[key] = values[Below(std::size(values))];
        return body;
    }

private:
    std::mt19937 m_random{2026};
};

/// Says the packets to the relay, and returns whether it then still answers rather than hangs up.
bool RelayPutsUpWith(int port, const std::vector<std::string>& packets) {
    const auto socket = Socket::Dial("127.0.0.1", port);
    constexpr double kLastProbe = 12345;
    // Bounds the wait to about 25 seconds of silence, 5000 polls of 5 ms.
    for (int polls = 0; polls < 5000; ++polls) {
        const auto event = socket->Poll(5ms);
        if (!event) continue;
        if (event->kind == Socket::Event::Kind::Closed) return false;
        if (event->kind == Socket::Event::Kind::Opened) {
            for (const auto& packet : packets) socket->SendPacket(event->peer, packet, true);
            // The probe goes last, so its echo shows that the relay got through the packets before
            // it and kept the peer.
            socket->Send(event->peer, ClockProbe{kLastProbe});
            continue;
        }
        const Message answer = Decode(event->packet);
        if (const auto* probe = std::get_if<ClockProbe>(&answer); probe && probe->clientTime == kLastProbe) return true;
    }
    // Silence is neither an answer nor a hang-up. It fails the test here, so that a caller that
    // expects false or ignores the result does not miss it.
    ADD_FAILURE() << "The relay is silent";
    return false;
}

const std::string kHello = Encode(Hello{});
const std::string kCreate = Encode(EnterRoom{});

} // namespace

TEST(Robustness, AnAcknowledgedWriteSurvivesAKill) {
    const ServerFolder folder;
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // The server lives in a child process, so that SIGKILL can end it without any destructor
    // running.
    const pid_t child = fork();
    if (child == 0) {
        // Ends the child after a minute should the parent fail before killing it.
        alarm(60);
        const server::Server server(folder.Options());
        const int port = server.Port();
        if (write(channel[1], &port, sizeof port) > 0) pause();
        _exit(1);
    }
    // With the parent's copy of the writing end closed, read returns 0 if the child dies early,
    // instead of blocking for ever.
    close(channel[1]);
    int port = 0;
    ASSERT_GT(read(channel[0], &port, sizeof port), 0);
    TestAccount ann(port);
    // Each change has an id of its own and adds 1, so 50 acknowledged changes must still make 50
    // after the restart.
    for (int xp = 1; xp <= 50; ++xp)
        ann.Ask("POST /changes", {{"changes", {{{"id", std::to_string(xp)}, {"xp", 1}}}}});
    kill(child, SIGKILL);
    // Waits until the process is gone, so that the next server does not open the database while
    // the old one still holds it.
    waitpid(child, nullptr, 0);

    const server::Server server(folder.Options());
    ann.port = server.Port();
    EXPECT_EQ(ann.Ask("GET /user/data")["xp"], 50);
}

TEST(Robustness, ADamagedDatabaseStopsAStandaloneServerAndTheGamesOwnSetsItAside) {
    for (const FileDamage& damage : kFileDamages) {
        SCOPED_TRACE(damage.name);
        const ServerFolder folder;
        const std::filesystem::path file = folder.Options().dataFolder / "server.db";
        const std::filesystem::path aside = file.string() + ".damaged";
        {
            const server::Server server(folder.Options());
            const TestAccount ann(server.Port());
            for (int xp = 1; xp <= 30; ++xp)
                ann.Ask("POST /changes", {{"changes", {{{"id", std::to_string(xp)}, {"xp", 1}}}}});
        }
        damage.apply(file);
        const std::string damaged = FileDamage::Bytes(file);
        // SQLite takes an empty file for a new database, which is what the player gets anyway.
        const bool isNothing = std::string_view(damage.name) == "empty";

        if (!isNothing) {
            // The standalone server is tried first, because the built-in one moves the file away.
            EXPECT_THAT([&] { server::Server{folder.Options()}; },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("is damaged")));
            // Compared as a bool, since EXPECT_EQ would print both databases on failure.
            EXPECT_TRUE(FileDamage::Bytes(file) == damaged) << "the refused file was changed";
        }
        auto builtIn = folder.Options();
        builtIn.builtIn = true;
        const server::Server server(builtIn);
        EXPECT_EQ(TestAccount(server.Port()).Ask("GET /user/data")["xp"], 0);
        EXPECT_EQ(std::filesystem::exists(aside), !isNothing);
        if (!isNothing) {
            EXPECT_TRUE(FileDamage::Bytes(aside) == damaged) << "the file set aside is not the damaged one";
        }
    }
}

TEST(Robustness, AValueThatNoLongerReadsIsDamageThoughSQLiteFindsNone) {
    const struct {
        const char* damage;
        std::string (*before)(const TestAccount& ann);
        char changed;
    } cases[] = {
        {"a profile that is no JSON", [](const TestAccount&) { return std::string(R"("cards")"); }, ';'},
        {"a password hash that is not hexadecimal",
         [](const TestAccount& ann) { return server::HashSecret(ann.record["password"].get<std::string>()); }, 'x'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const ServerFolder folder;
        const std::filesystem::path file = folder.Options().dataFolder / "server.db";
        std::string found;
        {
            const server::Server server(folder.Options());
            found = c.before(TestAccount(server.Port()));
        }
        std::string bytes = FileDamage::Bytes(file);
        // Just the last byte of each occurrence changes, so "cards" loses its closing quote to a
        // semicolon while the length, and with it SQLite's own structure, stays intact. If the
        // text is not in the file, nothing changes and the refusal expected below fails the test.
        for (size_t at = bytes.find(found); at != std::string::npos; at = bytes.find(found, at + 1))
            bytes[at + found.size() - 1] = c.changed;
        FileDamage::Put(file, bytes);
        EXPECT_THAT([&] { server::Server{folder.Options()}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("unreadable")));
    }
}

TEST(Robustness, RefusesToStartWhereItWouldBeUnsafeOrUnheard) {
    const ServerFolder folder;
    auto exposed = folder.Options();
    exposed.host = "0.0.0.0";
    EXPECT_THROW(server::Server{exposed}, std::runtime_error);

    const server::Server first(folder.Options());
    auto samePort = folder.Options();
    samePort.port = first.Port();
    EXPECT_THROW(server::Server{samePort}, std::runtime_error);
}

TEST(Robustness, RefusesToServeWhatTheGameCouldNotRead) {
    // nested(2) gives [[]]. The outermost level counts as 0, so 66 brackets nest 65 deep. In a
    // pack three levels surround the text: 60 brackets reach 62, and 59 reach the limit of 61.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto packWithText = [](const std::string& text) {
        return R"({"terms": [{"id": "hello", "text": )" + text + "}]}";
    };
    const struct {
        const char* file;
        std::string content;
        const char* reason;
    } cases[] = {
        {"Localization/English.json", packWithText(nested(60)), "nests 62 deep, and the game reads it only to 61"},
        {"Localization/German.json", packWithText(R"("\ud800")"), "surrogate"},
        {"served/news.json", nested(66), "nests 65 deep"},
        {"served/news.json", R"([{"newsID": "a"}, {"title": "b"}])", "no \"newsID\""},
        {"served/promo-codes.json", R"({"Welcome": {"coins": 5}})", "not in capitals"},
        {"served/promo-codes.json", R"({"GIFT": 5})", "no JSON object"},
        {"Versions/ANDROID.txt", R"({"version": 2})", "\"version\" is no text"},
        {"Versions/IOS.txt", "[]", "a release is a JSON object"},
        {"served/skills/extra.lua", "print('\xff\xfe')", "not UTF-8"},
        {"served/skills/extra.lua", "SKILLS.x = {\n  speed = 2\n", "extra.lua:3: '}' expected (to close '{' at line 1)"},
        {"served/remote-settings/global.lua", "Globals.BOTS_USE = = true", "global.lua:1: unexpected symbol"},
        {"served/remote-settings/user-ann.lua", "\xc3", "not UTF-8"},
        {"served/gear.lua", std::string(13 << 20, ' '), "17.3 MiB"},
    };
    for (const auto& c : cases) {
        const ServerFolder folder;
        folder.WriteContent("served/skills.lua", "SKILLS = {}");
        folder.WriteContent(c.file, c.content);
        try {
            const server::Server server(folder.Options());
            ADD_FAILURE() << c.file << " is served";
        } catch (const std::runtime_error& error) {
            // The message has to name the file as well as the reason, or nobody could tell which
            // of the content files to mend.
            EXPECT_THAT(error.what(), testing::HasSubstr(c.file));
            EXPECT_THAT(error.what(), testing::HasSubstr(c.reason)) << c.file;
        }
    }

    const ServerFolder folder;
    folder.WriteContent("Localization/English.json", packWithText(nested(59)));
    // The size is counted at four thirds of the file: the 13 MiB above come to 17.3 MiB and are
    // refused, while 11 MiB come to 14.7 and pass.
    folder.WriteContent("served/gear.lua", std::string(11 << 20, ' '));
    EXPECT_NO_THROW(server::Server{folder.Options()}) << "as deep and as long as the game takes";
}

TEST(Robustness, BeyondLoopbackABareServiceIdOpensNothing) {
    const ServerFolder folder;
    const server::Clock clock;
    const server::Server local(folder.Options());
    const TestAccount victim(local.Port(), {{"googlePlayId", "g1"}});
    const TestAccount thief(local.Port());
    // Opens the database of the running local server, so the account linked to g1 exists here too.
    server::Backend exposed(folder.Options().dataFolder / "server.db", folder.Options().contentFolder, clock, false);

    Json body = thief.Credentials();
    // One body holds the fields for all five paths, on top of the thief's own credentials.
    body.update({{"grant_type", "socialhub"}, {"service", "googleplay"}, {"service_userid", "g1"}, {"currency", "coins"}, {"amount", 9}});
    for (const char* path : {"/oauth/token", "/socialhub/user/googleplay", "/socialhub/authorizeclient/googleplay",
                             "/socialhub/link/gamecenter", "/offer-wall/reward"}) {
        EXPECT_EQ(exposed.Ask({"POST", path, thief.token, {}, body.dump()}).body, R"({"error":1015})") << path;
    }
}

TEST(Robustness, GarbageLeavesTheBackendUp) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    const TestAccount ann(server.Port()), bob(server.Port());
    const char* routes[] = {"POST /user", "PUT /user", "POST /oauth/token", "POST /search", "POST /friends", "POST /message",
                            "PUT /message", "PUT /contacts", "POST /changes", "POST /platform-manifest", "POST /leaderboards/place", "GET /user/data/%ff%00",
                            "GET /news?lastNewsID=%ff"};
    Garbage garbage;
    for (int round = 0; round < 1000; ++round) {
        const char* route = routes[garbage.Below(std::size(routes))];
        const Json body = garbage.Body(bob.id);
        const Json reply = ann.Ask(route, body);
        // Any answer will do, other errors included, except error 1009.
        EXPECT_NE(reply, Json({{"error", 1009}})) << route << body;
        // The reply is ignored, since a damaged request may get any status or none. What counts is
        // that the server goes on answering in the next rounds.
        ExchangeBytes(server.Port(), garbage.Damage(HttpRequest(route, body.dump(), ann.Authorization())), false);
        if (round % 10 == 0) ExchangeBytes(server.Port(), garbage.Bytes(2000), false);
    }

    // These 200,000 or so bytes pass the size limit that stops the 1,048,576 below, so it is the
    // depth that gets them refused. A parser that recursed once per level could run out of stack.
    const std::string deep = R"({"economy": {"items": {}, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}}";
    EXPECT_EQ(AskHttp(server.Port(), "PUT /user", deep, ann.Authorization()).body, R"({"error":1007})");
    EXPECT_EQ(AskHttp(server.Port(), "POST /user", std::string(1 << 20, ' ')).status, 413);
    for (const char* header : {"Transfer-Encoding: chunked\r\n", "Content-Encoding: gzip\r\n", "Range: bytes=0-,0-,9-\r\n"})
        EXPECT_THAT(AskHttp(server.Port(), "POST /user", "", header).status, testing::AnyOf(400, 416)) << header;
    // The account bob took no part in the rounds, yet many bodies named his id, so his record must
    // still be his own.
    EXPECT_EQ(bob.Ask("GET /user/data")["id"], bob.id);
}

TEST(Robustness, TheRelayHangsUpOnWhatNoHonestClientSends) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    // A greeting and a new room come first, so that the messages from make, called with 0 up to
    // count - 1, are judged as coming from a player in a room.
    const auto inRoom = [](int count, const std::function<Message(int)>& make) {
        std::vector packets{kHello, kCreate};
        for (int i = 0; i < count; ++i) packets.push_back(Encode(make(i)));
        return packets;
    };
    const auto object = [](int i) { return Spawn{.viewId = 1001 + i}; };
    // Each property has a key of its own, so the values add up: 10 make 10,000 bytes and 100 make
    // 100,000.
    const auto property = [](int i) { return SetProperties{{{std::to_string(i), std::string(1000, 'x')}}}; };

    EXPECT_TRUE(RelayPutsUpWith(server.Port(), inRoom(10, object)));
    EXPECT_TRUE(RelayPutsUpWith(server.Port(), inRoom(10, property)));
    EXPECT_TRUE(RelayPutsUpWith(server.Port(), inRoom(100, property))) << "too much is refused, and the sender stays";
    EXPECT_TRUE(RelayPutsUpWith(server.Port(), inRoom(100, object))) << "so are too many objects";
    // Unlike too many objects or properties, each of these must end the connection. The Spawn with
    // 2001 differs from the accepted ones, which start at 1001, just in its view id.
    const std::map<std::string, std::vector<std::string>> cases = {
        {"no hello", {kCreate}},
        {"another protocol", {Encode(Hello{.protocolVersion = -1})}},
        {"a call outside a room", {kHello, Encode(Call{})}},
        {"trailing bytes", {kHello, kCreate + "x"}},
        {"the relay's own message", inRoom(1, [](int) { return PlayerLeft{1, 1}; })},
        {"another's view id", inRoom(1, [](int) { return Spawn{.viewId = 2001}; })},
        {"a huge packet", inRoom(1, [](int) { return Call{{.payload = std::string(20'000, 'x')}}; })},
    };
    for (const auto& [name, packets] : cases) EXPECT_FALSE(RelayPutsUpWith(server.Port(), packets)) << name;
}

TEST(Robustness, GarbageLeavesTheRelayUp) {
    const ServerFolder folder;
    const server::Server server(folder.Options());
    // Damage starts from whole messages, so that much of it lands inside a known type instead of
    // failing at the first byte.
    const Message samples[] = {EnterRoom{EnterMode::JoinOrCreate, {"a", true, true, 4, {{"k", "v"}}}}, CloseConnection{1},
                               SetAccess{}, SetProperties{{{"k", "v"}}}, SetMaster{1}, Spawn{1, 1001, true, "x"},
                               Despawn{1001}, Call{{1, 2, 3, "x"}}, Stream{{1, 1001, 3, "x"}}};
    // A plain UDP socket goes around the protocol's own connection, so its datagrams reach the
    // relay as noise from a stranger.
    const int raw = socket(AF_INET, SOCK_DGRAM, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(server.Port())), {htonl(INADDR_LOOPBACK)}};

    Garbage garbage;
    for (int round = 0; round < 300; ++round) {
        const std::string datagram = garbage.Bytes(200);
        sendto(raw, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        // The first two packets stay whole, which puts the six damaged ones inside a room.
        std::vector packets{kHello, kCreate};
        for (int i = 0; i < 6; ++i) packets.push_back(garbage.Damage(Encode(samples[garbage.Below(std::size(samples))])));
        // Hanging up is as good as answering here, so the result is dropped; silence still fails
        // inside the call.
        RelayPutsUpWith(server.Port(), packets);
    }
    close(raw);
    EXPECT_TRUE(RelayPutsUpWith(server.Port(), {kHello, kCreate}));
}
