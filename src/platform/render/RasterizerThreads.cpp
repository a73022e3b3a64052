/*
 * Finds the rasterizer's threads by name under /proc and ties each to one allowed core.
 */
#include "platform/render/RasterizerThreads.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

#ifdef __linux__

int PinRasterizerThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
    std::vector<int> cores;
    for (int core = 0; core < CPU_SETSIZE; ++core)
        if (CPU_ISSET(core, &allowed)) cores.push_back(core);
    // With a single core there is nothing to spread over.
    if (cores.size() < 2) return 0;

    // The rasterizer names its threads "llvmpipe-0", "llvmpipe-1", ...
    constexpr std::string_view kPrefix = "llvmpipe-";
    int pinned = 0;
    std::error_code error;
    // If the folder cannot be opened, the error code makes this an empty range and the result 0.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with(kPrefix)) continue;
        int index = 0, thread = 0;
        const std::string_view number = std::string_view(name).substr(kPrefix.size());
        // Each entry here is named after its thread id, which is what sched_setaffinity takes.
        const std::string id = task.path().filename().string();
        if (std::from_chars(number.data(), number.data() + number.size(), index).ec !=
                std::errc() ||
            std::from_chars(id.data(), id.data() + id.size(), thread).ec != std::errc())
            continue;
        cpu_set_t core;
        CPU_ZERO(&core);
        // Indexes pick from the allowed cores, not from core numbers: with cores 2 and 3 allowed,
        // threads 0, 1 and 2 go to 2, 3 and 2 again.
        CPU_SET(cores[std::size_t(index) % cores.size()], &core);
        if (sched_setaffinity(thread, sizeof core, &core) == 0) ++pinned;
    }
    return pinned;
}

#else

int PinRasterizerThreads() {
    return 0;
}

#endif

}  // namespace engine
