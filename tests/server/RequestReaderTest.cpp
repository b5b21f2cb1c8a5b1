/*
 * Feeds byte strings to RequestReader and checks its progress, its refusal status or the request
 * that comes out. Both tables and the plain samples go through ReadBothWays, so a result may not
 * depend on how the bytes were split on arrival. A request is taken from a reader only once its
 * progress is Complete.
 */
#include <gmock/gmock.h>

#include "server/api/RequestReader.h"

using server::HttpLimits;
using server::RequestReader;
using Progress = RequestReader::Progress;

namespace {

// The path limit counts decoded bytes without the query: /user/data/%ff%00%4 is 19 bytes as sent
// but 15 decoded, and passes, while a slash and sixteen times %41 decode to 17 and fail.
const HttpLimits kLimits{.headerLines = 4, .headerBytes = 256, .pathBytes = 16, .bodyBytes = 100};

/// Whole, and then a byte at a time, which must come to the same.
std::vector<RequestReader> ReadBothWays(const std::string& bytes) {
    std::vector<RequestReader> readers{RequestReader(kLimits), RequestReader(kLimits)};
    readers[0].Add(bytes);
    // The view points at the loop variable, so the reader has to copy the byte before Add returns.
    // Bytes keep coming after a refusal or a complete request, and must change neither.
    for (char byte : bytes) readers[1].Add(std::string_view(&byte, 1));
    return readers;
}

} // namespace

TEST(RequestReader, RefusesWhatIsMalformedOrOutgrowsALimit) {
    const std::string lines(4, 'x');
    const struct {
        const char* name;
        std::string bytes;
        // The chunked and gzip rows declare a length of 0, so that a missing length, which gives
        // 411, is not what refuses them. A length of 101 gets 413 on its declaration alone, before
        // any body byte, whereas 99999999999999999999 does not fit 64 bits and counts as
        // malformed.
        int status;
    } cases[] = {
        {"no verb", "/ HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"a relative path", "GET user HTTP/1.1\r\nHost: a\r\n\r\n", 400},
        {"another protocol", "GET / HTTP/2.0\r\n\r\n", 400},
        {"a header without a colon", "GET / HTTP/1.1\r\nHost: a\r\nHost\r\n\r\n", 400},
        {"HTTP/1.1 without a host", "GET / HTTP/1.1\r\nAccept: */*\r\n\r\n", 400},
        {"a lone CR in a value", "GET / HTTP/1.1\r\nHost: a\rX-Forwarded-For: b\r\n\r\n", 400},
        {"a NUL in a value", std::string("GET / HTTP/1.1\r\nHost: a") + '\0' + "b\r\n\r\n", 400},
        {"a space before the colon", "GET / HTTP/1.1\r\nHost: a\r\nHost : a\r\n\r\n", 400},
        {"an unknown verb", "BREW /pot HTTP/1.1\r\nHost: a\r\n\r\n", 405},
        {"a body of no declared length", "POST /user HTTP/1.1\r\nHost: a\r\n\r\n", 411},
        {"chunks", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {"a compressed body", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 0\r\nContent-Encoding: gzip\r\n\r\n",
         400},
        {"a range", "GET /news HTTP/1.1\r\nHost: a\r\nRange: bytes=0-,0-\r\n\r\n", 400},
        {"a negative length", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: -1\r\n\r\n", 400},
        {"two lengths", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 1\r\nContent-length: 2\r\n\r\n", 400},
        {"a body over the limit", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 101\r\n\r\n", 413},
        {"a huge length", "POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
        {"a long path", "GET /aaaaaaaaaaaaaaaa HTTP/1.1\r\nHost: a\r\n\r\n", 414},
        {"a path that is long once decoded",
         "GET /%41%41%41%41%41%41%41%41%41%41%41%41%41%41%41%41 HTTP/1.1\r\nHost: a\r\n\r\n", 414},
        {"too many headers", "GET / HTTP/1.1\r\nHost: a\r\nA: 1\r\nB: 2\r\nC: 3\r\nD: 4\r\nE: 5\r\n\r\n", 431},
        {"a long header", "GET / HTTP/1.1\r\nHost: a\r\nA: " + std::string(300, 'a') + "\r\n\r\n", 431},
        {"an endless line", "GET / HTTP/1.1\r\nHost: a\r\nA: " + std::string(300, 'a'), 431},
        {"headers too long together",
         "GET / HTTP/1.1\r\nHost: a\r\nA: " + std::string(70, 'a') + "\r\nB: " + std::string(70, 'b') +
             "\r\nC: " + std::string(70, 'c') + "\r\nD: " + std::string(70, 'd') + "\r\n\r\n",
         431},
    };
    // The endless line never finishes, so its refusal has to come while the line is still growing.
    for (const auto& c : cases)
        for (const RequestReader& reader : ReadBothWays(c.bytes)) {
            EXPECT_EQ(reader.Now(), Progress::Refused) << c.name;
            EXPECT_EQ(reader.RefusalStatus(), c.status) << c.name;
        }
}

TEST(RequestReader, DecodesThePathAndTheQueryAndTakesTheDeclaredBodyOnly) {
    // A bare LF ends a line as well as CRLF does, and header names match in any case. An
    // incomplete escape such as %4 stays as it is.
    for (RequestReader& reader : ReadBothWays("GET /user/data/%ff%00%4 HTTP/1.1\nHOST: a\n\n")) {
        ASSERT_EQ(reader.Now(), Progress::Complete);
        const auto request = reader.Take();
        // The explicit length keeps the NUL, at which a plain literal would end: 11 bytes up to
        // the last slash, then \xff, \0, % and 4 make 15.
        EXPECT_EQ(request.path, std::string("/user/data/\xff\0%4", 15));
        EXPECT_EQ(request.Header("host"), "a");
    }
    // %41 becomes A and + a space, a name without = gets an empty value, and the nameless =x and
    // the empty piece are dropped. The pairs come out ordered by name, with both values of a in
    // the order sent.
    for (RequestReader& reader : ReadBothWays("GET /news?lastNewsID=%41+b&flag&=x&&a=1&a=2 HTTP/1.0\r\n\r\n")) {
        ASSERT_EQ(reader.Now(), Progress::Complete);
        EXPECT_THAT(reader.Take().query, testing::ElementsAre(std::pair("a", "1"), std::pair("a", "2"),
                                                              std::pair("flag", ""), std::pair("lastNewsID", "A b")));
    }
    for (RequestReader& reader : ReadBothWays("PUT /user HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n{}{}")) {
        ASSERT_EQ(reader.Now(), Progress::Complete);
        const auto request = reader.Take();
        EXPECT_EQ(request.method, "PUT");
        EXPECT_EQ(request.body, "{}");
    }
    for (const RequestReader& reader : ReadBothWays("POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 3\r\n\r\n{}"))
        EXPECT_EQ(reader.Now(), Progress::Reading);
}

TEST(RequestReader, TellsOnceWhenTheClientWaitsToSendItsBody) {
    RequestReader reader(kLimits);
    reader.Add("POST /user HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    // Reading the wish clears it, so a caller that asks again does not send the interim reply
    // twice.
    EXPECT_TRUE(reader.TakeContinueWish());
    EXPECT_FALSE(reader.TakeContinueWish());
    EXPECT_EQ(reader.Add("{}"), Progress::Complete);

    // HTTP/1.0 knows no such word, and would take it for the reply.
    RequestReader older(kLimits);
    older.Add("POST /user HTTP/1.0\r\nContent-Length: 2\r\nExpect: 100-continue\r\n\r\n");
    EXPECT_FALSE(older.TakeContinueWish());
}

TEST(RequestReader, KeepsWhatFollowsARequestForTheNextAndSaysWhetherTheConnectionEnds) {
    // HTTP/1.1 keeps the connection unless Connection lists close, in any case, and HTTP/1.0
    // without that header ends it. An empty line ahead of a request is skipped, but a CRLF after a
    // body is left as excess.
    const struct {
        std::string bytes;
        bool closes;
        std::string excess;
    } cases[] = {
        {"GET /a HTTP/1.1\r\nHost: a\r\n\r\nGET /b", false, "GET /b"},
        {"\r\nGET /a HTTP/1.1\r\nHost: a\r\nConnection: Keep-Alive, CLOSE\r\n\r\n", true, ""},
        {"PUT /a HTTP/1.1\r\nHost: a\r\nContent-Length: 2\r\n\r\n{}\r\n", false, "\r\n"},
        {"GET /a HTTP/1.0\r\n\r\n", true, ""},
    };
    for (const auto& c : cases)
        for (RequestReader& reader : ReadBothWays(c.bytes)) {
            ASSERT_EQ(reader.Now(), Progress::Complete) << c.bytes;
            EXPECT_EQ(reader.Take().closes, c.closes) << c.bytes;
            EXPECT_EQ(reader.TakeExcess(), c.excess) << c.bytes;
        }
}
