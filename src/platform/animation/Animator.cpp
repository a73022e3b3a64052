#include "platform/animation/Animator.h"

namespace engine {

namespace {

template <class Map>
auto ValueOr(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

bool Animator::GetBool(std::string_view name) const {
    return ValueOr(bools_, name, false);
}
int Animator::GetInteger(std::string_view name) const {
    return ValueOr(ints_, name, 0);
}
float Animator::GetFloat(std::string_view name) const {
    return ValueOr(floats_, name, 0.0f);
}
bool Animator::GetTrigger(std::string_view name) const {
    return ValueOr(triggers_, name, false);
}

}  // namespace engine
