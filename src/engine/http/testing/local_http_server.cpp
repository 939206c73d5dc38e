/*
 * Answers GET requests on a loopback port, looking each path up in a route table that the test can
 * change while the server runs. The catch-all route calls Handle, which counts the request, waits
 * while the route is held and copies the answer out; the lambda then sends it whole or in pieces.
 * One mutex guards the routes, the hit counts and the stop flag, and one condition variable wakes
 * held requests. PumpUntil serves the client side by running the input phase until a condition
 * holds.
 */
#include "engine/http/testing/local_http_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "engine/frame_hooks.h"
#include "engine/http/http_client.h"

namespace ashvale::engine::testing {

LocalHttpServer::LocalHttpServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        int status = 404;
        std::string body, type;
        bool chunked = false;
        Handle(req.path, status, body, type, chunked);
        res.status = status;
        // The provider runs after this lambda has returned, so it shares ownership of the body
        // instead of referring to a local. A 20-byte body goes out as 7, 7 and 6 bytes, and the
        // call at offset 20 ends it.
        if (chunked) {
            auto shared = std::make_shared<std::string>(std::move(body));
            res.set_chunked_content_provider(
                type, [shared](size_t offset, httplib::DataSink& sink) {
                    if (offset < shared->size()) {
                        // Small pieces so the body really arrives in chunks.
                        const size_t n = std::min<size_t>(7, shared->size() - offset);
                        sink.write(shared->data() + offset, n);
                    } else {
                        sink.done();
                    }
                    return true;
                });
        } else if (!body.empty()) {
            res.set_content(body, type.c_str());
        }
    });
    // One request per connection: a kept-alive connection would hold stop() for seconds.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    // Thrown before the thread starts, so no joinable thread is left behind.
    if (port_ <= 0) throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
    // The socket is bound and listening, so connections queue even before accept starts.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs; wait for it (briefly: the
    // thread starts within microseconds).
    while (!server_->is_running()) std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

void LocalHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set and announced before the join below: a request still held would otherwise keep
        // waiting and the join would never return.
        stopping_ = true;
    }
    changed_.notify_all();
    // A second call, such as the destructor's after an explicit Stop, finds nothing to join.
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Serve(const std::string& path, int status, std::string body,
                            std::string contentType) {
    std::lock_guard lock(mutex_);
    // Leaves `held` as it is, so an answer can be set or changed while its requests wait.
    auto& r = routes_[path];
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    r.chunked = false;
}

void LocalHttpServer::ServeChunked(const std::string& path, std::string body) {
    std::lock_guard lock(mutex_);
    auto& r = routes_[path];
    r.status = 200;
    r.body = std::move(body);
    r.contentType = "application/json";
    r.chunked = true;
}

void LocalHttpServer::Hold(const std::string& path) {
    std::lock_guard lock(mutex_);
    // On a path without an answer this creates a route whose default status is 404.
    routes_[path].held = true;
}

void LocalHttpServer::Release(const std::string& path) {
    {
        std::lock_guard lock(mutex_);
        routes_[path].held = false;
    }
    changed_.notify_all();
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void LocalHttpServer::Handle(const std::string& path, int& status, std::string& body,
                             std::string& type, bool& chunked) {
    std::unique_lock lock(mutex_);
    // Counted before the wait, so Hits shows that a held request has arrived.
    ++hits_[path];
    changed_.notify_all();
    // Waiting gives up the mutex, so Serve, Release and Hits keep working meanwhile.
    changed_.wait(lock, [&] {
        auto it = routes_.find(path);
        return stopping_ || it == routes_.end() || !it->second.held;
    });
    // Looked up after the wait, so a held request gets the answer set at that moment, not the one
    // from its arrival.
    auto it = routes_.find(path);
    if (stopping_ || it == routes_.end()) {
        status = stopping_ ? 503 : 404;
        return;
    }
    status = it->second.status;
    body = it->second.body;
    type = it->second.contentType;
    chunked = it->second.chunked;
}

std::string LocalHttpServer::ClosedUrl(const std::string& path) {
    // Bind a port and close it again: nothing listens there afterwards.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LocalHttpServer: no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(fd);
        throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
    }
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + path;
}

bool PumpUntil(const std::function<bool()>& done, int maxRounds) {
    // The condition is checked before each round, so one that already holds runs no hooks.
    for (int i = 0; i < maxRounds; ++i) {
        if (done()) return true;
        Http::WaitForActivity(20);
        FrameHooks::Run(FramePhase::Input);
    }
    return done();
}

}  // namespace ashvale::engine::testing
