#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Web and store pages opened through the desktop's own handler (never a shell). Without a video
// session (headless, tests) the request is only logged. Answers whether the address was accepted:
// an address is "https://" followed by host and path characters only.
bool OpenLink(std::string_view address);
// The app's page in the platform's software store, by the app's identifier.
bool OpenStorePage(std::string_view appIdentifier);

// The pages asked for while the engine runs, oldest first (what a player's desktop was asked to
// open).
const std::vector<std::string>& OpenedPages();
void ClearOpenedPages();

// True when every character may stand in a host or a path: letters, digits and - . _ ~ / %.
bool IsHostAndPath(std::string_view text);

}  // namespace engine
