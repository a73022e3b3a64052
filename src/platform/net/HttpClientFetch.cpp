// The browser's HttpClient: Emscripten's fetch, whose callbacks run on the page's one thread.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/net/HttpClient.h"

namespace engine {

// Carries a GET from the browser's fetch to the caller's callback. Get stores a Request and starts
// the fetch; the success or error handler builds a Response and passes it to Answer, which queues
// it in done_ and drops the Request. BeginFrame later empties that queue into the callbacks. With
// one thread for all of it, no lock is needed.
struct HttpClient::Request {
    HttpClient* client;
    Callback callback;
    Digest digest;
    emscripten_fetch_t* fetch = nullptr;
};

HttpClient::HttpClient(long timeoutSeconds, std::size_t maxBodyBytes)
    : timeoutSeconds_(timeoutSeconds), maxBodyBytes_(maxBodyBytes) {}

HttpClient::~HttpClient() {
    // Closing a fetch under way aborts it without calling back.
    for (const auto& request : requests_)
        if (request->fetch) emscripten_fetch_close(request->fetch);
}

void HttpClient::Answer(Request& request, Response response) {
    HttpClient& client = *request.client;
    if (request.digest) request.digest(response);
    // Queue before erasing: the erase below destroys the request, so nothing may use it
    // afterwards.
    client.done_.push_back({std::move(request.callback), std::move(response)});
    emscripten_fetch_close(request.fetch);
    std::erase_if(client.requests_, [&](const auto& held) { return held.get() == &request; });
}

void HttpClient::Get(std::string url, Callback callback, Digest digest) {
    auto request = std::make_unique<Request>(Request{this, std::move(callback), std::move(digest)});
    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The fetch counts in milliseconds: the default 10 seconds become 10000.
    attributes.timeoutMSecs = static_cast<unsigned>(timeoutSeconds_ * 1000);
    attributes.userData = request.get();
    attributes.onsuccess = [](emscripten_fetch_t* fetch) {
        Request& request = *static_cast<Request*>(fetch->userData);
        // An immediate answer arrives before Get has stored the handle, and Answer needs it to
        // close the fetch.
        request.fetch = fetch;
        Response response;
        response.status = fetch->status;
        if (fetch->numBytes > request.client->maxBodyBytes_) {
            response.error = "the answer is longer than " +
                             std::to_string(request.client->maxBodyBytes_) + " bytes";
        } else if (fetch->status < 200 || fetch->status >= 300) {
            response.error = "HTTP status " + std::to_string(fetch->status);
        } else {
            response.body.assign(fetch->data, fetch->numBytes);
            response.ok = true;
        }
        Answer(request, std::move(response));
    };
    attributes.onerror = [](emscripten_fetch_t* fetch) {
        Request& request = *static_cast<Request*>(fetch->userData);
        request.fetch = fetch;
        Response response;
        response.status = fetch->status;
        // Status 0 means no HTTP answer came at all, so the status text has to explain the
        // failure.
        response.error = fetch->status
                             ? "HTTP status " + std::to_string(fetch->status)
                             : std::string("the request failed (") + fetch->statusText + ")";
        Answer(request, std::move(response));
    };
    // Stored before the fetch starts, so that Answer can find and erase it; the heap object stays
    // put when the vector grows.
    Request* held = requests_.emplace_back(std::move(request)).get();
    // A fetch that fails at once calls back before returning: it is then already answered.
    emscripten_fetch_t* fetch = emscripten_fetch(&attributes, url.c_str());
    // held may already be destroyed, so its address is only compared, never followed.
    for (const auto& request : requests_)
        if (request.get() == held) request->fetch = fetch;
}

void HttpClient::WaitForAnswers() {}

void HttpClient::BeginFrame() {
    std::vector<Done> ready;
    // A callback may call Get, which can append to done_ at once; the swap keeps this loop valid
    // and leaves such answers for the next frame.
    ready.swap(done_);
    for (Done& done : ready) {
        if (done.callback) done.callback(done.response);
    }
}

}  // namespace engine
