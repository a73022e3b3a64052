#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#ifndef __EMSCRIPTEN__
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <thread>
#endif

#include "platform/core/EngineSystem.h"

namespace engine {

// HTTP GET requests run on worker threads (in a browser, through its fetch); each answer is
// handed to its callback on the main thread at the start of a frame. Destroying the client cancels
// the requests in flight (it does not wait for their server) and drops their answers.
class HttpClient : public EngineSystem {
  public:
    struct Response {
        bool ok = false;  // transfer done and status 2xx
        long status = 0;
        std::string body;
        std::string error;  // why it failed, when it did
    };
    using Callback = std::function<void(const Response&)>;
    // Runs on the worker thread once the transfer is over, before the answer goes to the main
    // thread: the place to parse a large answer into what the callback needs. It may touch only
    // the response.
    using Digest = std::function<void(Response&)>;

    // An answer longer than `maxBodyBytes` fails: a wrong or hostile endpoint cannot fill the
    // memory.
    explicit HttpClient(long timeoutSeconds = 10, std::size_t maxBodyBytes = 1 << 20);
    ~HttpClient() override;

    void Get(std::string url, Callback callback, Digest digest = {});
    void BeginFrame() override;
    // Blocks until every request asked for so far has its answer (or failure) waiting for the
    // next frame start: a caller with nothing else to do than wait, such as a test, need not spin.
    // A page cannot block: there it returns at once.
    void WaitForAnswers();

  private:
    struct Done {
        Callback callback;
        Response response;
    };

#ifdef __EMSCRIPTEN__
    struct Request;  // a fetch under way, which knows its client
    static void Answer(Request& request, Response response);

    long timeoutSeconds_;
    std::size_t maxBodyBytes_;
    std::vector<Done> done_;
    std::vector<std::unique_ptr<Request>> requests_;
#else
    struct Worker {
        std::shared_ptr<std::atomic<bool>> finished;
        std::jthread thread;
    };

    Response Fetch(const std::string& url, std::stop_token stop) const;

    long timeoutSeconds_;
    std::size_t maxBodyBytes_;
    std::mutex mutex_;  // guards done_: workers append, the main thread takes
    std::condition_variable answered_;
    std::vector<Done> done_;
    std::vector<Worker> workers_;
#endif
};

}  // namespace engine
