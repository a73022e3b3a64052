#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace testing_support {

// An HTTP server on 127.0.0.1 for tests, listening on a free port from Start() until it is
// destroyed (or stopped).
class LoopbackServer {
  public:
    ~LoopbackServer() { Stop(); }

    httplib::Server& routes() { return server_; }
    // Binds, listens on a thread, and waits until it does: a stop that came before the server
    // listens would be lost, and joining it would never end.
    int Start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return port_;
    }
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace testing_support
