/*
 * Turns field values into JSON and back, for the plain field types and for the untyped helpers
 * that the header's templates call. A read checks the kind and range of the JSON value before it
 * assigns, so a value refused here is reported through the context and leaves the target as it
 * was. The JSON library throws when asked for a type the value does not hold, so the checks must
 * stay ahead of the conversions. Writing settles on one form where reading takes several: a colour
 * given as hex text is saved as a list of channels.
 */
#include "platform/core/FieldCodec.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/core/ComponentRegistry.h"
#include "platform/file/FileReading.h"

namespace engine {

namespace {

// Reads `count` numbers of an array into `out`; a wrong length or a non-number is a fault.
bool ReadNumbers(const Json& in, float* out, std::size_t count, FieldContext& context) {
    if (!in.is_array() || in.size() != count) {
        context.Error(fmt::format("expected a list of {} numbers", count));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!in[i].is_number() || !FitsFloat(in[i].get<double>())) {
            context.Error(fmt::format("expected a list of {} finite numbers", count));
            return false;
        }
    }
    // Copied in a second pass, so a bad third number cannot leave `out` with two new values and
    // one old.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = in[i].get<float>();
    return true;
}

// The shortest decimal that reads back as the same float, so 0.1f is written 0.1 and not as
// the double nearest to it.
double ShortestDecimal(float value) {
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

void WriteNumbers(Json& out, const float* values, std::size_t count) {
    // Replaces whatever `out` held, so no earlier items stay in front of the new ones.
    out = Json::array();
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(ShortestDecimal(values[i]));
}

// Reads into a local first and relies on glm storing the components side by side, so that &read[0]
// serves as a float array of length N.
template <int N>
bool ReadVector(const Json& in, glm::vec<N, float>& out, FieldContext& context) {
    glm::vec<N, float> read;
    if (!ReadNumbers(in, &read[0], N, context)) return false;
    out = read;
    return true;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ReadHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1, so the six-digit form is opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Each step takes two digits and fills one channel. "#FF8000" gives 255, 128 and 0, so red
    // 1.0, green about 0.502 and blue 0.0. The length check above guarantees that digit i + 1
    // exists.
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        unsigned value = 0;
        for (std::size_t digit = i; digit < i + 2; ++digit) {
            const char c = text[digit];
            const int nibble = c >= '0' && c <= '9'   ? c - '0'
                               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                               : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                      : -1;
            if (nibble < 0) return false;
            value = value * 16 + static_cast<unsigned>(nibble);
        }
        channels[channel] = static_cast<float>(value) / 255.0f;
    }
    // Assigned after the last digit has passed, so a bad digit late in the text changes nothing.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A value of one JSON kind; `matches` says whether `in` is of it.
template <class T>
bool ReadScalar(const Json& in, T& out, bool matches, const char* expected, FieldContext& context) {
    // `matches` must be worked out by the caller for exactly this T: get<T>() throws on a text
    // asked for as a bool, and silently cuts 2.7 to 2 when asked for an int.
    if (!matches) {
        context.Error(expected);
        return false;
    }
    out = in.get<T>();
    return true;
}

// A whole number that an int holds.
bool IsInt(const Json& in) {
    // Unsigned values are compared as unsigned first. Read as int64_t, 18446744073709551615 would
    // wrap to -1 and pass the range test below. A number stored as floating point, such as 3.0, is
    // of neither kind and is refused.
    if (in.is_number_unsigned()) return in.get<uint64_t>() <= INT_MAX;
    return in.is_number_integer() && in.get<int64_t>() >= INT_MIN && in.get<int64_t>() <= INT_MAX;
}

}  // namespace

// The numbers 0 and 1 are not taken as booleans.
bool FieldCodec<bool>::Read(const Json& in, bool& out, FieldContext& context) {
    return ReadScalar(in, out, in.is_boolean(), "expected true or false", context);
}

void FieldCodec<bool>::Write(Json& out, const bool& value, FieldContext&) {
    out = value;
}

bool FieldCodec<int>::Read(const Json& in, int& out, FieldContext& context) {
    return ReadScalar(in, out, IsInt(in), "expected a whole number", context);
}

void FieldCodec<int>::Write(Json& out, const int& value, FieldContext&) {
    out = value;
}

bool FieldCodec<float>::Read(const Json& in, float& out, FieldContext& context) {
    // Whole numbers pass too, so 3 reads as 3.0f. The kind is tested first because get<double>()
    // throws on a text.
    if (!in.is_number() || !FitsFloat(in.get<double>())) {
        context.Error(in.is_number() ? "expected a finite number within a float's range"
                                     : "expected a number");
        return false;
    }
    out = static_cast<float>(in.get<double>());
    return true;
}

void FieldCodec<float>::Write(Json& out, const float& value, FieldContext&) {
    out = ShortestDecimal(value);
}

bool FieldCodec<std::string>::Read(const Json& in, std::string& out, FieldContext& context) {
    return ReadScalar(in, out, in.is_string(), "expected a text", context);
}

void FieldCodec<std::string>::Write(Json& out, const std::string& value, FieldContext&) {
    out = value;
}

bool FieldCodec<glm::vec2>::Read(const Json& in, glm::vec2& out, FieldContext& context) {
    return ReadVector(in, out, context);
}

void FieldCodec<glm::vec2>::Write(Json& out, const glm::vec2& value, FieldContext&) {
    WriteNumbers(out, &value[0], 2);
}

bool FieldCodec<glm::vec3>::Read(const Json& in, glm::vec3& out, FieldContext& context) {
    return ReadVector(in, out, context);
}

void FieldCodec<glm::vec3>::Write(Json& out, const glm::vec3& value, FieldContext&) {
    WriteNumbers(out, &value[0], 3);
}

bool FieldCodec<glm::vec4>::Read(const Json& in, glm::vec4& out, FieldContext& context) {
    return ReadVector(in, out, context);
}

void FieldCodec<glm::vec4>::Write(Json& out, const glm::vec4& value, FieldContext&) {
    WriteNumbers(out, &value[0], 4);
}

// Three numbers are Euler angles in degrees; four are a quaternion written x, y, z, w.
bool FieldCodec<glm::quat>::Read(const Json& in, glm::quat& out, FieldContext& context) {
    if (in.is_array() && in.size() == 3) {
        glm::vec3 degrees;
        if (!ReadVector(in, degrees, context)) return false;
        // The angles become a quaternion here, so the rest of the engine sees the same type
        // whichever form the file used.
        out = Transform::QuatFromEuler(degrees);
        return true;
    }
    if (in.is_array() && in.size() == 4) {
        glm::vec4 xyzw;
        if (!ReadVector(in, xyzw, context)) return false;
        // glm's constructor takes w first while the file has it last. Normalising lets a file hold
        // rough values: [0, 0, 1, 1] becomes about [0, 0, 0.707, 0.707], a quarter turn around z.
        out = glm::normalize(glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
        return true;
    }
    context.Error("expected Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    return false;
}

// Rotations are written as three Euler angles, even when they were read from four quaternion
// numbers.
void FieldCodec<glm::quat>::Write(Json& out, const glm::quat& value, FieldContext&) {
    const glm::vec3 degrees = Transform::EulerFromQuat(value);
    WriteNumbers(out, &degrees[0], 3);
}

// [r, g, b], [r, g, b, a] or "#RRGGBB(AA)".
bool FieldCodec<Color>::Read(const Json& in, Color& out, FieldContext& context) {
    if (in.is_string()) {
        // Malformed hex text falls through to the shared error below, since ReadHexColor itself
        // reports nothing.
        if (ReadHexColor(in.get<std::string>(), out)) return true;
    } else if (in.is_array() && (in.size() == 3 || in.size() == 4)) {
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // ReadNumbers has already reported a bad channel, so this returns at once and the fault is
        // not reported twice. With three numbers the fourth channel keeps its 1.
        if (!ReadNumbers(in, channels, in.size(), context)) return false;
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    context.Error("expected a colour [r, g, b, a] or \"#RRGGBBAA\"");
    return false;
}

void FieldCodec<Color>::Write(Json& out, const Color& value, FieldContext&) {
    const float channels[4] = {value.r, value.g, value.b, value.a};
    WriteNumbers(out, channels, 4);
}

// A list of layer numbers, or the mask's bits as one number.
bool FieldCodec<LayerMask>::Read(const Json& in, LayerMask& out, FieldContext& context) {
    // The parser stores whole numbers from 0 up as unsigned, so a negative mask such as -1 skips
    // this branch and ends at the last error.
    if (in.is_number_unsigned()) {
        if (in.get<uint64_t>() > UINT32_MAX) {
            context.Error("expected a mask of 32 bits");
            return false;
        }
        out.value = in.get<uint32_t>();
        return true;
    }
    if (in.is_array()) {
        // Collected apart from `out`, so one bad layer rejects the whole list and the old mask
        // stays. An empty list is valid and gives the empty mask; a repeated layer changes
        // nothing, as the bits are ORed.
        LayerMask read = LayerMask::Nothing();
        for (const Json& layer : in) {
            if (!layer.is_number_integer() || layer.get<int64_t>() < 0 ||
                layer.get<int64_t>() > 31) {
                context.Error("expected layer numbers 0 to 31");
                return false;
            }
            read.value |= LayerMask::Of(layer.get<int>()).value;
        }
        out = read;
        return true;
    }
    context.Error("expected a list of layers or a mask number");
    return false;
}

// Written as layer numbers in rising order, so equal masks give the same text whichever form they
// were read from.
void FieldCodec<LayerMask>::Write(Json& out, const LayerMask& value, FieldContext&) {
    out = Json::array();
    for (int layer = 0; layer < 32; ++layer) {
        if (value.Contains(layer)) out.push_back(layer);
    }
}

namespace field_detail {

// The kind is checked because size() answers 1 for a bare number, which would then pass for a list
// of one. An empty list gives 0, not nothing.
std::optional<std::size_t> ArraySize(const Json& in) {
    if (!in.is_array()) return std::nullopt;
    return in.size();
}

// The index must be below ArraySize; this access does no range check of its own.
const Json& ArrayItem(const Json& in, std::size_t index) {
    return in[index];
}

void MakeArray(Json& out) {
    out = Json::array();
}

// The reference holds until the next Append to the same array, which may move the items. The list
// codec fills each item before it appends another.
Json& Append(Json& out) {
    out.push_back(nullptr);
    return out.back();
}

// Null is a valid value that clears the reference, whereas a path that finds no object is a fault
// and keeps the old one.
bool ReadObject(const Json& in, GameObject*& out, FieldContext& context) {
    if (in.is_null()) {
        out = nullptr;
        return true;
    }
    if (!in.is_string()) {
        context.Error("expected an object path or null");
        return false;
    }
    const auto& path = in.get_ref<const std::string&>();
    GameObject* object = context.FindObject(path);
    if (!object) {
        context.Error(fmt::format("no object \"{}\" in this file", path));
        return false;
    }
    out = object;
    return true;
}

void WriteObject(Json& out, const GameObject* object, FieldContext& context) {
    if (!object) {
        out = nullptr;
        return;
    }
    if (auto path = context.PathOf(*object)) {
        out = *path;
    } else {
        // A write has no result to return, so the loss is told through the context while the rest
        // of the file is still written.
        context.Error(fmt::format("\"{}\" lies outside the written objects; written as null",
                                  object->name()));
        out = nullptr;
    }
}

void ReportMissingComponent(const GameObject& object, std::type_index type, FieldContext& context) {
    // An unregistered type has no name of ours, so the message falls back to the one the compiler
    // gives it.
    const ComponentType* registered = ComponentRegistry::Global().Find(type);
    context.Error(fmt::format("\"{}\" has no {} component", object.name(),
                              registered ? registered->name() : type.name()));
}

bool ReadEnum(const Json& in, std::type_index type, int64_t minimum, int64_t maximum, int64_t& out,
              FieldContext& context) {
    const ComponentRegistry::EnumNames* names = ComponentRegistry::Global().FindEnum(type);
    if (in.is_number_integer()) {
        // The limits arrive as int64_t, so the maximum of an enumeration over uint64_t comes in as
        // -1; the cast turns it back into the full unsigned range. Signed values are compared
        // directly with both limits.
        const bool inRange = in.is_number_unsigned()
                                 ? in.get<uint64_t>() <= static_cast<uint64_t>(maximum)
                                 : in.get<int64_t>() >= minimum && in.get<int64_t>() <= maximum;
        // Converted before the range is known, but used only once `inRange` holds.
        const int64_t value = in.get<int64_t>();
        // Where the values are named, only the named ones exist.
        const bool known =
            inRange && (!names || std::ranges::any_of(*names, [value](const auto& named) {
                return named.second == value;
            }));
        if (!known) {
            context.Error(fmt::format("{} is not a value of this enumeration", in.dump()));
            return false;
        }
        out = value;
        return true;
    }
    if (in.is_string() && names) {
        for (const auto& [name, value] : *names) {
            // Names match exactly, including upper and lower case.
            if (name == in.get_ref<const std::string&>()) {
                out = value;
                return true;
            }
        }
        context.Error(fmt::format("no value named \"{}\"", in.get<std::string>()));
        return false;
    }
    context.Error(names ? "expected a value name or number" : "expected a number");
    return false;
}

// When two names share a value, the first in the registered list is written. A type without names,
// or a value that none of them has, is written as a number.
void WriteEnum(Json& out, std::type_index type, int64_t value) {
    if (const ComponentRegistry::EnumNames* names = ComponentRegistry::Global().FindEnum(type)) {
        for (const auto& [name, named] : *names) {
            if (named == value) {
                out = name;
                return;
            }
        }
    }
    out = value;
}

// Null and "" come out the same, which matches WriteName, where an empty name is written as null.
bool ReadName(const Json& in, std::string& out, FieldContext& context) {
    if (in.is_null()) {
        out.clear();
        return true;
    }
    if (!in.is_string()) {
        context.Error("expected a name or null");
        return false;
    }
    out = in.get<std::string>();
    return true;
}

// get_ptr answers nullptr for another kind instead of throwing. The text still belongs to `in`, so
// the pointer must not outlive it.
const std::string* TextOf(const Json& in) {
    return in.get_ptr<const std::string*>();
}

void WriteName(Json& out, const std::string& name) {
    if (name.empty()) {
        out = nullptr;
    } else {
        out = name;
    }
}

}  // namespace field_detail

}  // namespace engine
