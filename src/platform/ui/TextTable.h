#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/EngineSystem.h"

namespace engine {

// Every text the UI shows passes through this table on its way to the screen: texts stay the
// system's own (Chinese) in the code and content, and are shown in the chosen language. An
// entry's key may hold "{}" for a number, so "淘汰 {} 敌人" also answers "淘汰 12 敌人". The
// table also holds how large texts are drawn.
class TextTable : public EngineSystem {
  public:
    enum class Language { Chinese, English };

    TextTable() = default;
    // The table in `path`: a JSON object from each Chinese text to its English one. A missing or
    // malformed file is logged and leaves the table empty (every text shown as it is).
    explicit TextTable(const std::string& path);

    Language language = Language::Chinese;
    // Drawn text height over the authored one (1: as authored).
    float textScale = 1.0f;

    // Whether a text needs an entry: it holds Chinese characters.
    static bool NeedsEntry(std::string_view text);
    // Whether the table has an entry for the text (exactly, or with its numbers as "{}").
    bool Has(std::string_view text) const;
    // The text as shown in the language: itself in Chinese or when it has no entry.
    // `buffer` holds the result when it had to be put together.
    std::string_view Shown(std::string_view text, std::string& buffer) const;
    // Entries in the table's order of keys.
    void ForEach(const std::function<void(const std::string&, const std::string&)>& visit) const;

  private:
    const std::string* Find(std::string_view text) const;

    std::map<std::string, std::string, std::less<>> english_;
    mutable std::string pattern_;
};

}  // namespace engine
