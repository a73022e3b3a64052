/*
 * Loads a JSON object of Chinese keys and English values once, then answers lookups from that map.
 * A lookup tries the text itself first, then the text with its numbers turned into holes. Shown
 * puts the numbers back into the English entry, so one entry serves every count.
 */
#include "platform/ui/TextTable.h"

#include <nlohmann/json.hpp>

#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr std::string_view kNumber = "{}";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text with each run of digits put as "{}"; false when it has none.
bool NumbersAsHoles(std::string_view text, std::string& pattern) {
    // "12/30" becomes "{}/{}", and "3.5" becomes "{}.{}", since a point ends a run.
    pattern.clear();
    bool holed = false;
    for (size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            pattern += text[i++];
            continue;
        }
        pattern += kNumber;
        holed = true;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    return holed;
}

}  // namespace

TextTable::TextTable(const std::string& path) {
    std::string error;
    const std::optional<std::string> bytes = ReadRegularFile(path, error);
    std::optional<nlohmann::json> table;
    if (bytes) table = ParseJson<nlohmann::json>(*bytes, error);
    // An empty error is what lets the loop below dereference table.
    if (table && !table->is_object()) error = "not an object of texts";
    if (!error.empty()) {
        Log::Error("Texts: {} cannot be read ({}); texts are shown as they are", path, error);
        return;
    }
    for (const auto& [chinese, english] : table->items()) {
        if (english.is_string())
            english_.emplace(chinese, english.get<std::string>());
        else
            Log::Error("Texts: the English of \"{}\" is not a text", chinese);
    }
}

bool TextTable::NeedsEntry(std::string_view text) {
    // Chinese characters and full-width marks are three bytes in UTF-8, led by 0xE3 to 0xE9 or
    // 0xEF (full-width forms); Latin letters with marks are two.
    for (const char c : text) {
        // Where char is signed, a lead byte would be negative and fail the range test without this
        // cast.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 0xE3 && byte <= 0xE9) || byte == 0xEF) return true;
    }
    return false;
}

const std::string* TextTable::Find(std::string_view text) const {
    // The exact key goes first, so an entry for one particular number overrides the holed one.
    if (auto exact = english_.find(text); exact != english_.end()) return &exact->second;
    if (!NumbersAsHoles(text, pattern_)) return nullptr;
    auto holed = english_.find(pattern_);
    return holed == english_.end() ? nullptr : &holed->second;
}

bool TextTable::Has(std::string_view text) const {
    return Find(text) != nullptr;
}

// The result may view text, the table's own entry or buffer, so it lasts only as long as they do.
// Text must not lie in buffer, which is cleared before the digits are copied.
std::string_view TextTable::Shown(std::string_view text, std::string& buffer) const {
    if (language == Language::Chinese) return text;
    const std::string* english = Find(text);
    if (!english) return text;
    if (english->find(kNumber) == std::string::npos) return *english;
    // The text's numbers, in order, into the English one's holes.
    buffer.clear();
    size_t from = 0, at = 0;
    for (size_t hole; (hole = english->find(kNumber, from)) != std::string::npos;) {
        // With "Wave {} of {}" and a text holding 2 and 5, this gives "Wave 2 of 5". Numbers are
        // matched by order alone; a hole beyond the last number is filled with nothing.
        buffer.append(*english, from, hole - from);
        while (at < text.size() && !IsDigit(text[at]))
            ++at;
        const size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        buffer.append(text.substr(start, at - start));
        from = hole + kNumber.size();
    }
    buffer.append(*english, from);
    return buffer;
}

void TextTable::ForEach(
    const std::function<void(const std::string&, const std::string&)>& visit) const {
    for (const auto& [chinese, english] : english_)
        visit(chinese, english);
}

}  // namespace engine
