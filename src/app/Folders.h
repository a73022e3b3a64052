#pragma once

#include <functional>
#include <string>

namespace app {

// Where a run keeps the player's things, by the XDG base-directory rules, never the working
// folder: the data folder (store, user settings, log) is $XDG_DATA_HOME/webhero, else
// ~/.local/share/webhero; F12's pictures go to a "webhero" folder in the user's pictures folder
// (XDG_PICTURES_DIR, from the environment or from user-dirs.dirs) when it exists, else to the
// data folder's screenshots/. The content is found from the executable.
struct Folders {
    // Reads an environment variable: null when it is not set.
    using Environment = std::function<const char*(const char*)>;

    // Empty when neither XDG_DATA_HOME nor HOME is set.
    static std::string DataFolder(const Environment& environment);
    static std::string ScreenshotFolder(const Environment& environment,
                                        const std::string& dataFolder);
    // The game's content, found from the executable wherever the game is started: beside it in
    // the build tree, or in the share folder of the prefix it was installed into. Empty when
    // neither holds a scene list.
    static std::string ContentFolder(const std::string& executable);
};

}  // namespace app
