#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <variant>

namespace game {

// A loosely typed remote value: a whole number, a text, or nothing.
class RemoteValue {
  public:
    RemoteValue() = default;
    RemoteValue(int value) : value_(value) {}
    RemoteValue(std::string value) : value_(std::move(value)) {}
    RemoteValue(const char* value) : value_(std::string(value)) {}

    // The value as text; nothing reads as an empty text.
    std::string ToString() const {
        if (const int* number = std::get_if<int>(&value_)) return std::to_string(*number);
        if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
        return {};
    }
    // The value as a whole number: a number, or a text that is one (sign and digits, nothing
    // else); nothing otherwise.
    std::optional<int> ToInt() const {
        if (const int* number = std::get_if<int>(&value_)) return *number;
        const std::string* text = std::get_if<std::string>(&value_);
        if (!text || text->empty()) return std::nullopt;
        int number = 0;
        const char* end = text->data() + text->size();
        const char* begin = text->data() + (text->front() == '+' ? 1 : 0);
        const auto [stop, error] = std::from_chars(begin, end, number);
        if (error != std::errc() || stop != end) return std::nullopt;
        return number;
    }
    bool isInt() const { return std::holds_alternative<int>(value_); }
    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const RemoteValue&) const = default;

  private:
    std::variant<std::monostate, int, std::string> value_;
};

}  // namespace game
