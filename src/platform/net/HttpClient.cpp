/*
 * Fetches URLs on worker threads and hands the answers back on the thread that calls BeginFrame.
 * Get starts one thread per request; it runs Fetch, then the digest, and queues the response with
 * its callback in done_ under mutex_. BeginFrame empties that queue and runs the callbacks, so
 * WaitForAnswers alone delivers nothing: it returns once the answers are queued, and a BeginFrame
 * has to follow. Get and the destructor change workers_ without the lock, so these calls belong on
 * one thread.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <stop_token>

namespace engine {

namespace {

struct Body {
    std::string text;
    std::size_t limit;
    bool tooLong = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* sink) {
    Body& body = *static_cast<Body*>(sink);
    const std::size_t bytes = size * count;
    // Compared with the room left, since adding to the size could overflow: with a limit of 10 and
    // 8 held, 2 bytes fit and 3 are refused whole.
    if (bytes > body.limit - body.text.size()) {
        body.tooLong = true;
        return 0;  // curl stops the transfer
    }
    body.text.append(data, bytes);
    return bytes;
}

// Runs one transfer until it ends or a stop is requested (CURLE_ABORTED_BY_CALLBACK then). The
// wait is curl's poll, which a stop request wakes at once.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    CURLM* multi = curl_multi_init();
    if (!multi) return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, curl);
    // Stays so unless curl reports the transfer done, which is how a stop request shows up in
    // Fetch.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    {
        // The inner scope ends this callback before the multi handle is cleaned up; its destructor
        // waits for a wake-up still running on another thread.
        std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        int running = 1;
        while (running > 0 && !stop.stop_requested()) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

}  // namespace

HttpClient::HttpClient(long timeoutSeconds, std::size_t maxBodyBytes)
    : timeoutSeconds_(timeoutSeconds), maxBodyBytes_(maxBodyBytes) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpClient::~HttpClient() {
    // Every transfer is told to stop before any is waited for: exit does not wait on a slow
    // server, each worker leaves within its next wake-up.
    for (Worker& worker : workers_)
        worker.thread.request_stop();
    // Must precede the cleanup below, as a worker may still be inside curl.
    workers_.clear();  // joins
    curl_global_cleanup();
}

void HttpClient::Get(std::string url, Callback callback, Digest digest) {
    // Finished workers are joined (at once) and forgotten.
    std::erase_if(workers_, [](const Worker& worker) { return worker.finished->load(); });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([this, finished, url = std::move(url), callback = std::move(callback),
                         digest = std::move(digest)](std::stop_token stop) mutable {
        Response response = Fetch(url, stop);
        if (digest) digest(response);
        {
            // Queued and marked finished under one lock, so WaitForAnswers cannot miss the change
            // between its check and its sleep, and the response is already in done_ when it
            // returns.
            std::lock_guard lock(mutex_);
            done_.push_back({std::move(callback), std::move(response)});
            finished->store(true);
        }
        answered_.notify_all();
    });
    workers_.push_back({std::move(finished), std::move(thread)});
}

void HttpClient::WaitForAnswers() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] {
        return std::ranges::all_of(workers_,
                                   [](const Worker& worker) { return worker.finished->load(); });
    });
}

void HttpClient::BeginFrame() {
    std::vector<Done> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(done_);
    }
    // The lock is released by now, so workers can queue answers during the callbacks and a
    // callback may call Get; what arrives meanwhile waits for the next BeginFrame.
    for (Done& done : ready) {
        if (done.callback) done.callback(done.response);
    }
}

HttpClient::Response HttpClient::Fetch(const std::string& url, std::stop_token stop) const {
    Response response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    Body body{{}, maxBodyBytes_};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds_);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The loopback is never reached through a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    const CURLcode result = Perform(curl, stop);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        response.error = "the transfer was cancelled";
        return response;
    }
    // Tested before the general result, which would only report a write error after AppendBody
    // returned 0.
    if (body.tooLong) {
        response.error = "the answer is longer than " + std::to_string(maxBodyBytes_) + " bytes";
        return response;
    }
    // Kept for the failures below too: a 404 gives the error "HTTP status 404" along with the
    // page's text in body.
    response.body = std::move(body.text);
    if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
    } else if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    return response;
}

}  // namespace engine
