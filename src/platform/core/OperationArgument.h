#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <variant>

namespace engine {

using Json = nlohmann::ordered_json;

// The one value an operation called by name may take: a scene button's `"argument"`, a delayed
// call's or an animation event's. `std::monostate` is no argument.
using OperationArgument = std::variant<std::monostate, int, float, bool, std::string>;

// What an operation takes, in the order of OperationArgument's alternatives.
enum class ArgumentKind { None, Int, Float, Bool, String };

inline ArgumentKind KindOf(const OperationArgument& argument) {
    return static_cast<ArgumentKind>(argument.index());
}
// "no argument", "an int", "a float", "a bool", "a string": for messages.
std::string_view DescribeKind(ArgumentKind kind);

// The argument as an operation taking `kind` receives it: the same kind, or a whole number for a
// float. Answers false, leaving `out` alone, for anything else (3.5 for an int, "3" for an int,
// a missing argument for an operation that takes one, an argument for one that takes none).
bool ConvertArgument(const OperationArgument& in, ArgumentKind kind, OperationArgument& out);

// A value written in a file as it stands: a whole number is an int, another number a float.
// Answers false for null, lists, objects and numbers beyond an int.
bool ArgumentFromJson(const Json& in, OperationArgument& out);
bool ArgumentFromJson(const nlohmann::json& in, OperationArgument& out);
void ArgumentToJson(const OperationArgument& argument, Json& out);

}  // namespace engine
