#include "platform/scene/SceneDocument.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/file/FileReading.h"

namespace engine {

namespace {

using Parser = simdjson::dom::parser;

// The parsers not in use. A parser keeps its buffers (the padded copy of the text included),
// grown to the largest file it has read, so a big file read again costs no fresh pages. Files are
// read on the main thread and on loading workers: each parse takes a parser and gives it back.
class ParserPool {
  public:
    std::unique_ptr<Parser> Take() {
        const std::scoped_lock lock(mutex_);
        if (idle_.empty()) return std::make_unique<Parser>(kMaxFileBytes);
        std::unique_ptr<Parser> parser = std::move(idle_.back());
        idle_.pop_back();
        return parser;
    }
    void Give(std::unique_ptr<Parser> parser) {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(parser));
    }

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Parser>> idle_;
};

ParserPool& Pool() {
    static ParserPool pool;
    return pool;
}

// The tapes of documents gone, the largest kept first. A tape is sized to its file and filled
// page by page: a fresh one for a big file costs thousands of page faults, a kept one none. As
// many are kept as parses may run at once (the main thread's and a loading worker's). A file
// takes the smallest kept tape it fits in, so that a small one kept for long (a template) does not
// hold on to a big one.
class TapePool {
  public:
    static constexpr std::size_t kKept = 2;

    // An empty document when none is kept that holds `bytes`.
    simdjson::dom::document Take(std::size_t bytes) {
        const std::scoped_lock lock(mutex_);
        const auto fits = std::find_if(idle_.rbegin(), idle_.rend(), [bytes](const auto& kept) {
            return kept.capacity() >= bytes;
        });
        if (fits == idle_.rend()) return {};
        simdjson::dom::document tape = std::move(*fits);
        idle_.erase(std::next(fits).base());
        return tape;
    }
    void Give(simdjson::dom::document tape) {
        if (tape.capacity() == 0) return;
        const std::scoped_lock lock(mutex_);
        const auto place = std::find_if(idle_.begin(), idle_.end(), [&](const auto& kept) {
            return kept.capacity() < tape.capacity();
        });
        idle_.insert(place, std::move(tape));
        if (idle_.size() > kKept) idle_.pop_back();
    }

  private:
    std::mutex mutex_;
    std::vector<simdjson::dom::document> idle_;
};

TapePool& Tapes() {
    static TapePool pool;
    return pool;
}

}  // namespace

std::shared_ptr<SceneDocument> SceneDocument::Parse(std::string file, std::string_view text,
                                                    std::string& error) {
    struct Lease {
        std::unique_ptr<Parser> parser = Pool().Take();
        ~Lease() { Pool().Give(std::move(parser)); }
    } lease;
    Parser& parser = *lease.parser;
    // Allocating sizes the buffers anew whenever the size differs: only a larger file needs it
    // (or a new parser, which has no depth limit of ours yet).
    if ((parser.capacity() < text.size() || parser.max_depth() != kMaxJsonDepth) &&
        parser.allocate(text.size(), kMaxJsonDepth) != simdjson::SUCCESS) {
        error = "cannot be parsed (out of memory)";
        return nullptr;
    }
    auto document = std::make_shared<SceneDocument>();
    document->tape = Tapes().Take(text.size());
    const simdjson::error_code failure =
        parser.parse_into_document(document->tape, text.data(), text.size()).error();
    if (failure == simdjson::DEPTH_ERROR) {
        error = fmt::format("nests lists and objects deeper than {} levels", kMaxJsonDepth);
        return nullptr;
    }
    if (failure != simdjson::SUCCESS) {
        error = fmt::format("is not valid JSON: {}", simdjson::error_message(failure));
        return nullptr;
    }
    document->file = std::move(file);
    return document;
}

SceneDocument::~SceneDocument() {
    Tapes().Give(std::move(tape));
}

// Recurses once per nesting level, which the depth limit in Parse bounds. The result copies its
// strings and does not depend on the tape.
Json ToJson(simdjson::dom::element value) {
    using simdjson::dom::element_type;
    switch (value.type()) {
        case element_type::ARRAY: {
            Json out = Json::array();
            // The unchecked getters in this switch are valid only because each case has already
            // established the element's type.
            const simdjson::dom::array items = value.get_array().value_unsafe();
            out.get_ref<Json::array_t&>().reserve(items.size());
            for (simdjson::dom::element item : items)
                out.push_back(ToJson(item));
            return out;
        }
        case element_type::OBJECT: {
            Json out = Json::object();
            const simdjson::dom::object fields = value.get_object().value_unsafe();
            for (simdjson::dom::key_value_pair field : fields)
                out[std::string(field.key)] = ToJson(field.value);
            return out;
        }
        case element_type::STRING:
            return std::string(value.get_string().value_unsafe());
        case element_type::INT64: {
            const int64_t number = value.get_int64().value_unsafe();
            // simdjson gives INT64 to whole numbers that fit, and UINT64 only above that range. So
            // 5 becomes unsigned here, -5 stays signed, and 9223372036854775808 arrives through
            // the UINT64 case.
            if (number >= 0) return static_cast<uint64_t>(number);
            return number;
        }
        case element_type::UINT64:
            return value.get_uint64().value_unsafe();
        case element_type::DOUBLE:
            return value.get_double().value_unsafe();
        case element_type::BOOL:
            return value.get_bool().value_unsafe();
        case element_type::NULL_VALUE:
            return nullptr;
    }
    return nullptr;
}

}  // namespace engine
