#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace testing_support {

// A small file system of its own (a tmpfs mounted on a temporary folder, which needs root), filled
// up by Fill() so that the next write finds no room. Unmounted at the end of the test.
class FullDisk {
  public:
    FullDisk() {
        mounted_ = ::mount("tmpfs", folder_.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0700") == 0;
    }
    ~FullDisk() {
        if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False where no file system can be mounted (not root): the test is then skipped.
    bool mounted() const { return mounted_; }
    std::string operator/(const std::string& name) const { return folder_ / name; }

    // Takes every byte left.
    void Fill() const {
        const int filler = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
        const std::vector<char> block(4096, 'x');
        while (::write(filler, block.data(), block.size()) > 0) {
        }
        const char byte = 'x';
        while (::write(filler, &byte, 1) > 0) {
        }
        ::close(filler);
    }

  private:
    TempFolder folder_;
    bool mounted_ = false;
};

}  // namespace testing_support
