// Exchanges with a server on loopback, http only: what is sent, what comes back, what goes wrong.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <list>
#include <thread>

#include "platform/http_cases.h"
#include "platform/libraries/http_phases.h"
#include "support/scoped_environment.h"

namespace {

/// Holds up the look-up of the name "slow.test" for as long as it lives.
class SlowNames {
  public:
    SlowNames() { set(true); }
    ~SlowNames() { set(false); }
    SlowNames(const SlowNames&) = delete;
    SlowNames& operator=(const SlowNames&) = delete;

    static void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [] { return !is_slow_; });
    }

  private:
    static void set(bool is_slow) {
        const std::lock_guard lock(mutex_);
        is_slow_ = is_slow;
        changed_.notify_all();
    }
    static inline std::mutex mutex_;
    static inline std::condition_variable changed_;
    static inline bool is_slow_ = false;
};

}  // namespace

/// Takes the place of the C library's in this program, so that no test asks a real name server:
/// "missing.test" does not exist, "slow.test" neither, but that takes its time.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints,
                           addrinfo** result) {
    const std::string_view name = node != nullptr ? node : "";
    if (name == "slow.test") SlowNames::wait();
    if (name == "slow.test" || name == "missing.test") return EAI_NONAME;
    using Function = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    static const auto next = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next(node, service, hints, result);
}

namespace zr::test {
namespace {

using namespace std::chrono_literals;

LoopbackServer::Answer always(std::string text) {
    return [text = std::move(text)](const ReceivedRequest&) { return text; };
}

TEST(HttpExchange, CarriesRequestAndReply) {
    LoopbackServer server(LoopbackServer::answering(
        always(reply("404 Not quite here", "caf\xC3\xA9", "Content-Type: text/xml\r\n"))));
    HttpRequest request = post(server.url("/path?a=b"), std::string("one\0two", 7));
    request.user = "user";
    request.password = "secret";
    const HttpReply got = exchange(request);
    EXPECT_EQ(got.status, 404);
    EXPECT_EQ(got.status_text, "Not quite here");
    EXPECT_EQ(got.body, "caf\xC3\xA9");

    ASSERT_EQ(server.requests().size(), 1u);
    const ReceivedRequest sent = server.requests()[0];
    EXPECT_EQ(sent.start_line, "POST /path?a=b HTTP/1.1");
    EXPECT_EQ(sent.header("Host"), server.host_and_port());
    EXPECT_EQ(sent.header("Content-Type"), "text/xml");
    EXPECT_EQ(sent.body, std::string("one\0two", 7));
    for (const char* unwanted :
         {"Expect", "Accept-Encoding", "Authorization", "Upgrade", "Transfer-Encoding"})
        EXPECT_EQ(sent.header(unwanted), "") << unwanted;
}

TEST(HttpExchange, SendsALargeBodyWithoutAsking) {
    LoopbackServer server(LoopbackServer::answering([](const ReceivedRequest& request) {
        return reply("200 OK", std::to_string(request.body.size()));
    }));
    HttpRequest request = post(server.url(), std::string(5'000'000, 'x'));
    request.content_type.clear();
    EXPECT_EQ(exchange(request).body, "5000000");
    EXPECT_EQ(server.requests()[0].header("Expect"), "");
    EXPECT_EQ(server.requests()[0].header("Content-Type"), "");
}

TEST(HttpExchange, ARedirectIsAReply) {
    for (const std::string status : {"301 Moved", "302 Found", "307 Elsewhere", "308 For good"}) {
        LoopbackServer server(LoopbackServer::answering(
            always(reply(status, "there", "Location: http://missing.test/\r\n"))));
        const HttpReply got = exchange(post(server.url()));
        EXPECT_EQ(std::to_string(got.status) + " " + got.status_text, status);
        EXPECT_EQ(got.body, "there");
        EXPECT_EQ(server.requests().size(), 1u);
    }
}

TEST(HttpExchange, StatusTextIsTheFinalReplysOwn) {
    const struct {
        const char* bytes;
        const char* status_text;
    } cases[] = {
        {"HTTP/1.1 200 \r\nContent-Length: 2\r\n\r\nok", ""},
        {"HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", ""},
        {"HTTP/1.0 200 Two  words \r\nContent-Length: 2\r\n\r\nok", "Two  words"},
        {"HTTP/1.1 200 \xFF\r\nContent-Length: 2\r\n\r\nok", "\xEF\xBF\xBD"},
        {"HTTP/1.1 100 Go on\r\n\r\nHTTP/1.1 200 Done\r\nContent-Length: 2\r\n\r\nok", "Done"},
    };
    for (const auto& row : cases) {
        LoopbackServer server(LoopbackServer::answering(always(row.bytes)));
        const HttpReply got = exchange(post(server.url()));
        EXPECT_EQ(got.status, 200) << row.bytes;
        EXPECT_EQ(got.status_text, row.status_text) << row.bytes;
        EXPECT_EQ(got.body, "ok") << row.bytes;
    }
}

TEST(HttpExchange, DecodesByTheFinalReplysCharset) {
    LoopbackServer server(LoopbackServer::answering([](const ReceivedRequest& request) {
        if (request.header("Authorization").empty())
            return reply("401 Who", "?",
                         "WWW-Authenticate: Basic realm=\"x\"\r\nContent-Type: a/b;charset=x\r\n");
        if (request.start_line.starts_with("POST /latin"))
            return reply("200 OK", "caf\xE9", "Content-Type: text/xml; charset=iso-8859-1\r\n");
        return reply("200 OK", "caf\xE9");
    }));
    HttpRequest request = post(server.url("/latin"));
    request.user = "user";
    EXPECT_EQ(exchange(request).body, "caf\xC3\xA9");
    request.url = server.url("/no-charset");
    EXPECT_EQ(exchange(request).body, "caf\xEF\xBF\xBD");
}

TEST(HttpConnection, OneThatDiesInTheMiddleOfALargeRequestIsLost) {
    LoopbackServer server([](LoopbackServer&, Connection& peer) {
        peer.wait_for_bytes();
        peer.reset_on_close();
    });
    EXPECT_EQ(failure_of(post(server.url(), large_body())).number(), error_number::kConnectionLost);
}

TEST(HttpReplyErrors, EveryBrokenReplyHasItsNumber) {
    using namespace error_number;
    const struct {
        const char* bytes;
        std::int32_t number;
    } cases[] = {
        {"", kConnectionLost},
        {"HTTP/1.1 200 OK", kConnectionLost},
        {"HTTP/1.1 200 OK\r\nContent-Len", kConnectionLost},
        {"HTTP/1.1 100 Go on\r\n\r\nHTTP/1.1 200 OK\r\nContent-Len", kConnectionLost},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfour", kConnectionLost},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nfour\r\n", kConnectionLost},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nfo", kConnectionLost},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nfour\r\n", kInvalidReply},
        {"HTTP/1.1 200 OK\r\nContent-Length: four\r\n\r\nfour", kInvalidReply},
        {"HTTP/1.1 20 OK\r\n\r\n", kInvalidReply},
        {"HTTP/1.1 2000 OK\r\n\r\n", kInvalidReply},
        {"<html>HTTP 0.9</html>\r\n", kInvalidReply},
        {"HTTP/1.1 200 OK\r\nContent-Type: a/b;charset=klingon\r\n\r\nx", kInvalidReply},
    };
    for (const auto& row : cases) {
        LoopbackServer server([&row](LoopbackServer& self, Connection& peer) {
            self.receive(peer);
            peer.write(row.bytes);
        });
        const PlatformError error = failure_of(post(server.url()));
        EXPECT_EQ(error.number(), row.number) << row.bytes << "\n" << error.description();
        EXPECT_EQ(error.source(), "");
        EXPECT_EQ(server.requests().size(), 1u) << row.bytes;
    }
}

TEST(HttpReplyErrors, AReplyIsReadUpToItsLimit) {
    const std::string chunked =
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n3\r\ndef\r\n0\r\n\r\n";
    for (const std::string& bytes : {reply("200 OK", "abcdef"), chunked}) {
        LoopbackServer server(LoopbackServer::answering(always(bytes)));
        HttpRequest request = post(server.url());
        request.max_reply_bytes = 6;
        EXPECT_EQ(exchange(request).body, "abcdef");
        request.max_reply_bytes = 5;
        const PlatformError error = failure_of(request);
        EXPECT_EQ(error.number(), error_number::kInvalidReply);
        EXPECT_EQ(error.description(), "The reply is larger than 5 bytes");
    }
}

TEST(HttpReplyErrors, AChallengeIsReadUpToTheLimitToo) {
    LoopbackServer server([](LoopbackServer& self, Connection& peer) {
        self.receive(peer);
        peer.write("HTTP/1.1 401 Who\r\nWWW-Authenticate: Basic realm=\"x\"\r\n\r\n");
        peer.write(std::string(100'000, 'x'));
        peer.wait_until_closed();
    });
    HttpRequest request = post(server.url());
    request.user = "user";
    request.max_reply_bytes = 50'000;
    EXPECT_EQ(failure_of(request).number(), error_number::kInvalidReply);
}

TEST(HttpAddress, OnlyCompleteWebAddressesAreAccepted) {
    for (const char* url :
         {"", "missing.test/path", "ftp://missing.test/", "file:///etc/hostname", "https://",
          "http://user@missing.test/", "http://user:hush@missing.test/",
          "http://:hush@missing.test", "http://missing.test:99999/", "http://missing .test/",
          "//missing.test/", "javascript:x"}) {
        const PlatformError error = failure_of(post(url));
        EXPECT_EQ(error.number(), error_number::kInvalidAddress) << url;
        EXPECT_EQ(error.description().find("hush"), std::string::npos);
    }
    LoopbackServer server(LoopbackServer::answering(always(reply("200 OK", "ok"))));
    EXPECT_EQ(exchange(post("HTTP://" + server.host_and_port())).body, "ok");
}

TEST(HttpAddress, ControlCharactersAreRefusedAndNotShown) {
    LoopbackServer server(LoopbackServer::answering(always(reply("200 OK", "ok"))));
    const struct {
        std::string name;
        std::string HttpRequest::*member;
    } cases[] = {{"address", &HttpRequest::url},
                 {"user", &HttpRequest::user},
                 {"password", &HttpRequest::password},
                 {"content type", &HttpRequest::content_type}};
    const struct {
        std::string name;
        std::string HttpProxy::*member;
    } proxy_cases[] = {{"proxy server", &HttpProxy::server},
                       {"proxy user", &HttpProxy::user},
                       {"proxy password", &HttpProxy::password}};
    for (const char control : {'\0', '\t', '\n', '\r', '\x1f', '\x7f'}) {
        const auto refuses = [&](const HttpRequest& request, const std::string& name) {
            const PlatformError error = failure_of(request);
            EXPECT_EQ(error.number(), error_number::kInvalidAddress) << name;
            EXPECT_EQ(error.description(), "The " + name + " contains a control character");
        };
        for (const auto& [name, member] : cases) {
            HttpRequest request = post(server.url());
            request.*member += std::string("hush") + control + "X-Header: 1";
            refuses(request, name);
        }
        for (const auto& [name, member] : proxy_cases) {
            HttpRequest request = post(server.url());
            request.proxy.*member += std::string("hush") + control;
            refuses(request, name);
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST(HttpConnectErrors, HaveTheirNumbers) {
    EXPECT_EQ(failure_of(post("http://missing.test/")).number(), error_number::kNameNotResolved);
    HttpRequest proxied = post("http://127.0.0.1/");
    proxied.proxy = {HttpProxy::Mode::kNamed, "missing.test:8080", "", ""};
    EXPECT_EQ(failure_of(proxied).number(), error_number::kNameNotResolved);
    std::string nobody_listens;
    {
        const LoopbackServer gone([](LoopbackServer&, Connection&) {});
        nobody_listens = gone.url();
    }
    EXPECT_EQ(failure_of(post(nobody_listens)).number(), error_number::kCannotConnect);
}

TEST(HttpTimeout, EveryPhaseHasItsOwn) {
    const SlowNames slow_names;
    LoopbackServer silent([](LoopbackServer&, Connection& peer) { peer.wait_until_closed(); });
    LoopbackServer deaf([](LoopbackServer&, Connection& peer) { peer.leave_unread(); });
    LoopbackServer stalling([](LoopbackServer& self, Connection& peer) {
        self.receive(peer);
        peer.write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfour");
        peer.wait_until_closed();
    });
    const std::string large = large_body();
    const struct {
        const char* phase;
        std::string url;
        std::chrono::milliseconds HttpTimeouts::*limit;
        std::string body;
    } cases[] = {
        {"resolve", "http://slow.test/", &HttpTimeouts::resolve, "x"},
        {"connect: no TLS greeting", silent.url("/", "https"), &HttpTimeouts::connect, "x"},
        {"send", deaf.url(), &HttpTimeouts::send, large},
        {"receive: no reply", silent.url(), &HttpTimeouts::receive, "x"},
        {"receive: half a reply", stalling.url(), &HttpTimeouts::receive, "x"},
    };
    for (const auto& row : cases) {
        HttpRequest request = post(row.url, row.body);
        request.timeouts.*row.limit = 50ms;
        const PlatformError error = failure_of(request);
        EXPECT_EQ(error.number(), error_number::kTimeout) << row.phase << error.description();
        EXPECT_EQ(error.description(), "The operation timed out") << row.phase;
    }
}

TEST(HttpTimeout, TheTransportWorksOnAfterwards) {
    const SlowNames slow_names;
    LoopbackServer server(LoopbackServer::answering(always(reply("200 OK", "ok"))));
    const auto transport = make_http_transport();
    HttpRequest request = post("http://slow.test/");
    request.timeouts.resolve = 20ms;
    EXPECT_EQ(failure_of(*transport, request).number(), error_number::kTimeout);
    EXPECT_EQ(transport->exchange(post(server.url())).body, "ok");
}

TEST(HttpTimeout, SendAndReceiveCountTimeWithoutProgress) {
    HttpTimeouts timeouts{1ms, 2ms, 30ms, 40ms};
    HttpPhaseClock::Clock::time_point now{};
    HttpPhaseClock clock(timeouts, now);
    EXPECT_EQ(clock.left(now), 1ms);
    clock.enter(HttpPhase::kConnect, now += 5ms);
    clock.note_bytes(0, 100, 0, now += 1ms);
    EXPECT_EQ(clock.left(now), 1ms);
    clock.enter(HttpPhase::kSend, now);
    clock.note_bytes(50, 100, 0, now += 20ms);
    EXPECT_EQ(clock.left(now), 30ms) << "bytes went out";
    clock.note_bytes(50, 100, 0, now += 20ms);
    EXPECT_EQ(clock.left(now), 10ms) << "none did";
    clock.note_bytes(100, 100, 0, now);
    EXPECT_EQ(clock.left(now), 40ms) << "all are out";
    clock.note_bytes(100, 100, 7, now += 30ms);
    EXPECT_EQ(clock.left(now), 40ms) << "some came in";
    clock.note_bytes(100, 100, 7, now += 41ms);
    EXPECT_EQ(clock.left(now), -1ms);
}

TEST(HttpTransport, NothingIsReadFromThePersonsFiles) {
    const auto home = std::filesystem::temp_directory_path() / "zr_http_home";
    std::filesystem::create_directories(home);
    std::ofstream(home / ".netrc") << "machine 127.0.0.1 login someone password hush\n";
    const ScopedEnvironment scoped("HOME", home);
    LoopbackServer server(LoopbackServer::answering(
        always(reply("401 Who", "?", "WWW-Authenticate: Basic realm=\"x\"\r\n"))));
    EXPECT_EQ(exchange(post(server.url())).status, 401);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("Authorization"), "");
    std::filesystem::remove_all(home);
}

TEST(HttpTransport, TransportsRunSideBySide) {
    LoopbackServer server(LoopbackServer::answering(
        [](const ReceivedRequest& request) { return reply("200 OK", request.body); }));
    std::list<std::thread> threads;
    std::atomic<int> good = 0;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&good, &server, body = std::to_string(i)] {
            const auto transport = make_http_transport();
            for (int n = 0; n < 5; ++n)
                if (transport->exchange(post(server.url(), body)).body == body) ++good;
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(good, 40);
}

}  // namespace
}  // namespace zr::test
