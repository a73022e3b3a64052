#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameStart.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Png.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRef.h"
#include "support/RenderFixture.h"
#include "support/WorldScenes.h"

namespace testing_support {

// The pixels a picture's subject covers, told from a plain backdrop of one colour, and the box
// round them: what tells one silhouette from another.
struct Silhouette {
    int area = 0;
    int left = 0, right = -1, bottom = 0, top = -1;  // inclusive pixel bounds, origin top left
    std::vector<bool> mask;

    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};

// The game's own templates drawn in a window on the offscreen driver, against a flat backdrop
// (no sky, no light but one sun), so that their shapes can be measured.
class TemplateRenderFixture : public RenderFixture {
  protected:
    static constexpr engine::Color kBackdrop{1.0f, 0.0f, 1.0f, 1.0f};  // a colour no content has

    explicit TemplateRenderFixture(int width, int height) : RenderFixture(true, width, height) {
        app::RegisterGameComponents(CONTENT_DIR);
        engine.AddSystem<engine::PhysicsWorld>();
        auto& environment = AddEnvironment();
        environment.skyTopColor = environment.skyHorizonColor = kBackdrop;
        environment.skylineColor.a = 0.0f;
        environment.ambientColor = {0.5f, 0.5f, 0.5f, 1};
        AddLight({0.3f, -0.8f, -0.6f}).shadows = false;
    }

    engine::GameObject* Instantiate(const std::string& name, glm::vec3 position = {}) {
        std::string error;
        const engine::TemplateRef source(name, scenes.content().Template(name, error));
        EXPECT_TRUE(source) << error;
        if (!source) return nullptr;
        return scenes.Instantiate(source, position, glm::quat(1, 0, 0, 0));
    }

    static Silhouette Measure(const engine::Texture& image) {
        Silhouette shape;
        shape.left = image.width;
        shape.bottom = image.height;
        shape.mask.resize(std::size_t(image.width) * image.height);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const uint32_t p = image.Pixel(x, y);
                const int r = int(p >> 24), g = int(p >> 16 & 255), b = int(p >> 8 & 255);
                if (r > 235 && g < 20 && b > 235) continue;
                shape.mask[std::size_t(y) * image.width + x] = true;
                ++shape.area;
                shape.left = std::min(shape.left, x);
                shape.right = std::max(shape.right, x);
                shape.bottom = std::min(shape.bottom, y);
                shape.top = std::max(shape.top, y);
            }
        }
        return shape;
    }

    // The share of pixels two masks disagree on, of the pixels either covers.
    static double Difference(const Silhouette& a, const Silhouette& b) {
        int either = 0, one = 0;
        for (std::size_t i = 0; i < a.mask.size() && i < b.mask.size(); ++i) {
            either += a.mask[i] || b.mask[i];
            one += a.mask[i] != b.mask[i];
        }
        return either ? double(one) / either : 0.0;
    }

    // With WEBHERO_TEST_PICTURES set, pictures added here are written side by side, each cut to
    // the rows from `fromRow` down, as one sheet to look at: `name`.png in that folder.
    class Sheet {
      public:
        explicit Sheet(std::string name, int fromRow = 0)
            : name_(std::move(name)), from_(fromRow) {}
        ~Sheet() {
            const char* folder = std::getenv("WEBHERO_TEST_PICTURES");
            if (!folder || pictures_.empty()) return;
            engine::Texture sheet;
            sheet.height = pictures_.front().height - from_;
            for (const engine::Texture& picture : pictures_)
                sheet.width += picture.width;
            sheet.pixels.resize(std::size_t(sheet.width) * sheet.height * 4);
            int left = 0;
            for (const engine::Texture& picture : pictures_) {
                for (int y = 0; y < sheet.height && y + from_ < picture.height; ++y) {
                    std::copy_n(&picture.pixels[(std::size_t(y + from_) * picture.width) * 4],
                                std::size_t(picture.width) * 4,
                                &sheet.pixels[(std::size_t(y) * sheet.width + left) * 4]);
                }
                left += picture.width;
            }
            engine::WritePng((std::filesystem::path(folder) / (name_ + ".png")).string(), sheet);
        }
        void Add(const engine::Texture& picture) {
            if (std::getenv("WEBHERO_TEST_PICTURES")) pictures_.push_back(picture);
        }

      private:
        std::string name_;
        int from_;
        std::vector<engine::Texture> pictures_;
    };

    engine::SceneManager& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
};

}  // namespace testing_support
