#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Png.h"
#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"
#include "support/EngineFixture.h"

namespace testing_support {

// An engine that draws: the window on SDL's offscreen driver (a real GL ES context on the
// software renderer), the render system, the fixed clock. Frames are checked as PNG files.
class RenderFixture : public EngineFixture {
  protected:
    static constexpr int kWidth = 120;
    static constexpr int kHeight = 200;

    // `glES` false draws through the desktop core context the window falls back to.
    explicit RenderFixture(bool glES = true, int width = kWidth, int height = kHeight)
        : EngineFixture(Config()) {
        engine::WindowOptions options{width, height};
        options.glES = glES;
        window = &engine.AddSystem<engine::Window>(engine, options);
        if (window->isOpen()) renderer = &engine.AddSystem<engine::RenderSystem>(engine, *window);
    }

    void SetUp() override {
        ASSERT_TRUE(renderer && renderer->ready()) << "no GL context: is SDL_VIDEODRIVER set?";
    }

    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.headless = false;
        return config;
    }

    engine::Camera& AddCamera(glm::vec3 position, glm::vec3 target) {
        engine::GameObject& object = Create("Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition(position);
        object.transform().LookAt(target);
        return object.AddComponent<engine::Camera>();
    }

    engine::MeshRenderer& AddPrimitive(engine::PrimitiveType type, glm::vec3 position,
                                       engine::Color color) {
        engine::GameObject& object = Create("Primitive");
        object.transform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(type);
        renderer.SetMaterial(std::make_shared<engine::Material>(color));
        return renderer;
    }

    engine::Environment& AddEnvironment() {
        auto& environment = Create("Environment").AddComponent<engine::Environment>();
        environment.fog = false;
        environment.ambientColor = {0.2f, 0.2f, 0.2f, 1};
        environment.skyTopColor = {0.1f, 0.2f, 0.9f, 1};
        environment.skyHorizonColor = {0.6f, 0.7f, 0.9f, 1};
        return environment;
    }

    engine::Light& AddLight(glm::vec3 direction) {
        engine::GameObject& object = Create("Light");
        object.transform().LookAt(direction);
        auto& light = object.AddComponent<engine::Light>();
        light.color = {1, 1, 1, 1};
        light.shadowStrength = 1.0f;
        return light;
    }

    // Renders `frames` frames and reads back the last one.
    engine::Texture Shoot(int frames = 2) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("webhero-render-" + std::to_string(::getpid()) + ".png"))
                                     .string();
        engine.Run(frames - 1);
        renderer->RequestScreenshot(path);
        engine.Run(1);
        engine::Texture image = engine::ReadPng(path);
        std::filesystem::remove(path);
        return image;
    }

    // Feeds the window an event as SDL would deliver it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // A mouse event at window coordinates (origin top left).
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion = {type, 0, 0, which, 0, x, y, 0, 0};
        } else {
            event.button.type = type;
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    struct Rgb {
        int r, g, b;
    };
    // A pixel at a screen point (origin bottom left, as the camera gives it).
    static Rgb At(const engine::Texture& image, glm::vec3 screenPoint) {
        const int x = static_cast<int>(screenPoint.x);
        const int y = image.height - 1 - static_cast<int>(screenPoint.y);
        const uint32_t p = image.Pixel(x, y);
        return {int(p >> 24), int(p >> 16 & 255), int(p >> 8 & 255)};
    }

    engine::Window* window = nullptr;
    engine::RenderSystem* renderer = nullptr;
};

}  // namespace testing_support
