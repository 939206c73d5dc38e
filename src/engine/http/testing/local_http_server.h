#pragma once
// A real HTTP server on 127.0.0.1 for tests: it listens on a free port in its own
// thread (the server's, never the game's) and answers from a route table the test fills.
// Routes can be held: their requests wait until the test releases them, so a slow
// server is shown without sleeping.
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace ashvale::engine::testing {

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path) const;

    // Answers GET `path` with this status and body (replacing an earlier answer).
    void Serve(const std::string& path, int status, std::string body,
               std::string contentType = "application/json");
    // Answers with a chunked body (no length known in advance).
    void ServeChunked(const std::string& path, std::string body);
    // Requests to `path` wait until Release(path) or the server stops.
    void Hold(const std::string& path);
    void Release(const std::string& path);
    // Requests received for `path` (also the held and unrouted ones).
    int Hits(const std::string& path) const;

    void Stop();

    // A URL on 127.0.0.1 where nothing listens (a port just closed).
    static std::string ClosedUrl(const std::string& path);

  private:
    struct Route {
        int status = 404;
        std::string body;
        std::string contentType;
        bool chunked = false;
        bool held = false;
    };
    void Handle(const std::string& path, int& status, std::string& body, std::string& type,
                bool& chunked);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> hits_;
    bool stopping_ = false;
};

// Runs the loop's input phase (where HTTP completions arrive) until `done` holds,
// waiting on socket activity between rounds; gives up after `maxRounds`.
bool PumpUntil(const std::function<bool()>& done, int maxRounds = 500);

}  // namespace ashvale::engine::testing
