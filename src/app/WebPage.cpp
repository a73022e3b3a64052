#include "app/WebPage.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "app/AutoPlayBot.h"
#include "app/StateDump.h"

namespace app {

namespace {

// The run the page plays; it lives as long as the page.
std::unique_ptr<PlayingRun> played;
// How long each frame took to play and draw, in milliseconds.
std::vector<float> frameTimes;

void ReportFrameTimes() {
    if (frameTimes.empty()) return;
    std::vector<float> sorted = frameTimes;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / sorted.size();
    std::cout << "webhero: frame time in the page: mean " << mean << " ms, 95th percentile "
              << sorted[sorted.size() * 95 / 100] << " ms, worst " << sorted.back() << " ms over "
              << sorted.size() << " frames" << std::endl;
}

void PlayFrame() {
    const double began = emscripten_get_now();
    if (played->StepFrame()) {
        // The first frame drawn: the page's tests time it from the navigation.
        if (frameTimes.empty()) EM_ASM(performance.mark("webhero-first-frame"));
        frameTimes.push_back(static_cast<float>(emscripten_get_now() - began));
        return;
    }
    emscripten_cancel_main_loop();
    ReportFrameTimes();
    const int code = played->Finish();
    std::cout << "webhero: exit code " << code << std::endl;
    EM_ASM(
        {
            if (Module.webheroFinished) Module.webheroFinished($0);
        },
        code);
}

nlohmann::json Point(const std::optional<glm::vec2>& point) {
    return point ? nlohmann::json{point->x, point->y} : nlohmann::json(nullptr);
}

}  // namespace

void PlayInPage(std::unique_ptr<PlayingRun> playing) {
    played = std::move(playing);
    frameTimes.reserve(1 << 16);
    // Zero frames a second: one frame per animation frame of the browser.
    emscripten_set_main_loop(PlayFrame, 0, false);
}

}  // namespace app

// The page's `webhero.dump()`: the state dump of the level controller and the hero, with what a
// test sees and taps as a person would (see AutoPlayBot): whether the loading bar is up, and
// points in screen pixels with the origin at the bottom left of a screen of `screen` pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* webhero_dump() {
    static std::string text;
    if (!app::played) return "null";
    engine::Engine& engine = app::played->engine();
    nlohmann::json dump =
        nlohmann::json::parse(app::StateDumpText(engine, {"GameManager", "Player"}));
    const app::AutoPlayBot eyes(engine, 0);
    dump["screen"] = {engine.screen().width, engine.screen().height};
    dump["loading"] = eyes.Loading();
    dump["consentButton"] = app::Point(eyes.ConsentButton());
    dump["startButton"] = app::Point(eyes.StartButton());
    dump["popupButton"] = app::Point(eyes.PopupCloseButton());
    dump["enemyHead"] = app::Point(eyes.NextEnemyHead());
    dump["enemiesStanding"] = eyes.EnemiesStanding();
    text = dump.dump();
    return text.c_str();
}
