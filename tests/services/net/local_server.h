#pragma once
// A web server on 127.0.0.1 for the tests, plain or TLS, on a port of its own
// choosing. It records every request exactly as it arrives and answers from a
// script; an answer may be held back until the test lets it go.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace ravi::test {

struct seen_request {
    std::string method, target, body;
    httplib::Headers headers;
    std::string header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? "" : it->second;
    }
};

struct canned_answer {
    int status = 200;
    std::string body;
    bool hold = false;  // no answer until released (or the client gives up)
    int delay_ms = 0;
    std::string location = {};  // a redirect's target
};

class local_server {
public:
    // Plain HTTP, or TLS with this certificate chain and key.
    local_server() : server_(std::make_unique<httplib::Server>()) { start(); }
    local_server(const std::string& cert_file, const std::string& key_file)
        : server_(std::make_unique<httplib::SSLServer>(cert_file.c_str(), key_file.c_str())) {
        start();
    }
    ~local_server() {
        release();
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

    // Answers in order; when they run out, every request gets `fallback`.
    void answer(canned_answer a) {
        std::lock_guard<std::mutex> l(m_);
        answers_.push_back(std::move(a));
    }
    canned_answer fallback{404, "no such page"};
    // When set, chooses the answer by the request instead (runs on the server's thread).
    std::function<canned_answer(const seen_request&)> route;

    std::vector<seen_request> requests() const {
        std::lock_guard<std::mutex> l(m_);
        return seen_;
    }
    // Lets every answer held so far go.
    void release() {
        std::lock_guard<std::mutex> l(m_);
        ++releases_;
        cv_.notify_all();
    }
    void clear_answers() {
        std::lock_guard<std::mutex> l(m_);
        answers_.clear();
    }
    bool valid() const { return server_->is_valid() && port_ > 0; }

private:
    void start() {
        auto handler = [this](const httplib::Request& req, httplib::Response& res) {
            canned_answer a;
            {
                std::unique_lock<std::mutex> l(m_);
                seen_.push_back({req.method, req.target, req.body, req.headers});
                if (route) {
                    a = route(seen_.back());
                } else if (!answers_.empty()) {
                    a = answers_.front();
                    answers_.erase(answers_.begin());
                } else {
                    a = fallback;
                }
                const int gen = releases_;
                if (a.hold) cv_.wait(l, [this, gen] { return releases_ > gen; });
            }
            if (a.delay_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(a.delay_ms));
            res.status = a.status;
            if (!a.location.empty()) res.set_header("Location", a.location);
            res.set_content(a.body, "application/json");
        };
        // One request a connection: stopping never waits for an idle client.
        server_->set_keep_alive_max_count(1);
        server_->Get(".*", handler);
        server_->Post(".*", handler);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    mutable std::mutex m_;
    std::condition_variable cv_;
    int releases_ = 0;
    std::vector<canned_answer> answers_;
    std::vector<seen_request> seen_;
};

}  // namespace ravi::test
