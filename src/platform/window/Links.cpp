/*
 * Checks addresses against a narrow set of characters, records the accepted ones in the current
 * engine's list and hands them to SDL. OpenLink and OpenStorePage both do their checks before
 * calling Open, so a refused address is neither recorded nor launched.
 */
#include "platform/window/Links.h"

#include <SDL.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace engine {

namespace {

// The pages of this engine's run.
struct OpenedPagesOfRun {
    std::vector<std::string> pages;
};
std::vector<std::string>& Opened() {
    return CurrentEngineState<OpenedPagesOfRun>().pages;
}

bool Open(const std::string& address) {
    // Recorded before the attempt, so the list also holds pages that were only logged or that SDL
    // failed to open.
    Opened().push_back(address);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("open page {} (no desktop session: logged only)", address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("open page {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

// Returns the live list, not a copy: a later open or ClearOpenedPages changes what the caller
// sees.
const std::vector<std::string>& OpenedPages() {
    return Opened();
}
void ClearOpenedPages() {
    Opened().clear();
}

bool IsHostAndPath(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '-' && c != '.' && c != '_' && c != '~' && c != '/' &&
            c != '%')
            return false;
    }
    return text.front() != '/' && text.front() != '.';
}

bool OpenLink(std::string_view address) {
    constexpr std::string_view scheme = "https://";
    // Ports, queries and fragments are refused as well, since ':', '?' and '#' fail the character
    // check.
    if (!address.starts_with(scheme) || !IsHostAndPath(address.substr(scheme.size()))) {
        Log::Error("open page refused: not a plain web address");
        return false;
    }
    return Open(std::string(address));
}

bool OpenStorePage(std::string_view appIdentifier) {
    // IsHostAndPath lets a slash through for paths, but an identifier is a single name, so it is
    // ruled out here.
    if (!IsHostAndPath(appIdentifier) || appIdentifier.find('/') != std::string_view::npos) {
        Log::Error("store page refused: the app identifier is not a plain name");
        return false;
    }
    // Desktop software centres answer the appstream: scheme with the app's identifier.
    return Open("appstream://" + std::string(appIdentifier));
}

}  // namespace engine
