/*
 * Turns loosely typed values into an operation's argument and back. FromJson picks the alternative
 * from the JSON value's own type, ConvertArgument then fits it to the kind an operation takes, and
 * ArgumentToJson writes it out again. Failure is reported by a false return with `out` untouched,
 * so a caller can keep a default there.
 */
#include "platform/core/OperationArgument.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace engine {

std::string_view DescribeKind(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            return "no argument";
        case ArgumentKind::Int:
            return "an int";
        case ArgumentKind::Float:
            return "a float";
        case ArgumentKind::Bool:
            return "a bool";
        case ArgumentKind::String:
            return "a string";
    }
    return "an unknown kind";
}

bool ConvertArgument(const OperationArgument& in, ArgumentKind kind, OperationArgument& out) {
    if (KindOf(in) == kind) {
        out = in;
        return true;
    }
    // The one widening allowed. Large ints lose precision on the way: 16777217 becomes
    // 16777216.0f.
    if (kind == ArgumentKind::Float && KindOf(in) == ArgumentKind::Int) {
        out = static_cast<float>(std::get<int>(in));
        return true;
    }
    return false;
}

namespace {

// A template because Json (ordered) and nlohmann::json are distinct types that share the same
// interface.
template <class AnyJson>
bool FromJson(const AnyJson& in, OperationArgument& out) {
    if (in.is_boolean()) {
        out = in.template get<bool>();
    } else if (in.is_number_integer()) {
        constexpr auto kLow = std::numeric_limits<int>::min();
        constexpr auto kHigh = std::numeric_limits<int>::max();
        // Unsigned values are compared as uint64_t first: 18446744073709551615 read as int64_t
        // would turn into -1 and seem to fit.
        const bool fits =
            in.is_number_unsigned()
                ? in.template get<uint64_t>() <= static_cast<uint64_t>(kHigh)
                : in.template get<int64_t>() >= kLow && in.template get<int64_t>() <= kHigh;
        if (!fits) return false;
        out = static_cast<int>(in.template get<int64_t>());
    } else if (in.is_number_float()) {
        out = in.template get<float>();
    } else if (in.is_string()) {
        out = in.template get<std::string>();
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool ArgumentFromJson(const Json& in, OperationArgument& out) {
    return FromJson(in, out);
}

bool ArgumentFromJson(const nlohmann::json& in, OperationArgument& out) {
    return FromJson(in, out);
}

void ArgumentToJson(const OperationArgument& argument, Json& out) {
    std::visit(
        [&out](const auto& value) {
            // monostate has no JSON form of its own, so it is written as null, which
            // ArgumentFromJson answers with false.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                out = nullptr;
            } else {
                out = value;
            }
        },
        argument);
}

}  // namespace engine
