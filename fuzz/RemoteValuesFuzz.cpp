// The remote values, as the data folder's file or the URL's answer gives them.
#include <string_view>

#include "FuzzSupport.h"
#include "services/RemoteValuesSource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : game::RemoteValuesSource::Parse(text, "fuzz input"))
        value.ToInt();
    return 0;
}
