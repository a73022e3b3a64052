/*
 * Checks which cores the software rasterizer's threads may run on, before and after
 * PinRasterizerThreads. The threads are found through Linux's /proc by name and their affinity
 * masks are read from the kernel. Both tests skip when no such threads exist, as with a hardware
 * renderer.
 */
#include <sched.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/render/RasterizerThreads.h"
#include "support/RenderFixture.h"

namespace {

// The cores each of the software rasterizer's threads may run on, by thread.
std::vector<cpu_set_t> RasterizerAffinities() {
    std::vector<cpu_set_t> affinities;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        // The name stays empty if the thread has ended since the listing, and the prefix check
        // then skips it.
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with("llvmpipe-")) continue;
        cpu_set_t cores;
        CPU_ZERO(&cores);
        // Each entry in the task directory is named by its thread id, which this call accepts in
        // place of a process id.
        sched_getaffinity(std::stoi(task.path().filename().string()), sizeof cores, &cores);
        affinities.push_back(cores);
    }
    return affinities;
}

class RasterizerThreadsTest : public testing_support::RenderFixture {
  protected:
    // The process's own cores.
    static cpu_set_t Allowed() {
        cpu_set_t allowed;
        // An id of 0 means the calling thread, whose mask stands for the process's cores.
        sched_getaffinity(0, sizeof allowed, &allowed);
        return allowed;
    }
};

TEST_F(RasterizerThreadsTest, ByDefaultEachSoftwareRasterizerThreadMayRunOnAnyOfTheProcesssCores) {
    const std::vector<cpu_set_t> affinities = RasterizerAffinities();
    if (affinities.empty()) GTEST_SKIP() << "the renderer runs no rasterizer threads";
    cpu_set_t allowed = Allowed();
    for (cpu_set_t cores : affinities)
        EXPECT_TRUE(CPU_EQUAL(&cores, &allowed));
}

TEST_F(RasterizerThreadsTest, AskedForEachSoftwareRasterizerThreadKeepsToACoreOfItsOwn) {
    if (RasterizerAffinities().empty()) GTEST_SKIP() << "the renderer runs no rasterizer threads";
    // Read before pinning, so that the comparison uses the cores allowed beforehand.
    cpu_set_t allowed = Allowed();
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "one core: nothing to keep apart";
    EXPECT_GT(engine::PinRasterizerThreads(), 0);
    const std::vector<cpu_set_t> affinities = RasterizerAffinities();
    std::set<int> taken;
    for (const cpu_set_t& cores : affinities) {
        ASSERT_EQ(CPU_COUNT(&cores), 1);
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (!CPU_ISSET(core, &cores)) continue;
            EXPECT_TRUE(CPU_ISSET(core, &allowed)) << "core " << core << " is not the process's";
            taken.insert(core);
        }
    }
    // Cores are shared only when threads outnumber them: 8 threads on 4 cores must take all 4, and
    // 2 threads must take 2 different ones.
    EXPECT_EQ(taken.size(), std::min<std::size_t>(affinities.size(), CPU_COUNT(&allowed)));
}

}  // namespace
