#include "platform/scene/SceneDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

engine::Json Parsed(const std::string& text) {
    std::string error;
    const auto document = engine::SceneDocument::Parse("scene.json", text, error);
    EXPECT_TRUE(document) << error;
    return document ? engine::ToJson(document->root()) : engine::Json();
}

// Documents hand their tapes on to later parses: what a later file reads is its own, whether the
// tape it gets held a larger file, a smaller one, or none, and while other documents live.
TEST(SceneDocumentTest, ATapeHandedOnHoldsOnlyTheNextFile) {
    std::string big = "[";
    for (int i = 0; i < 20000; ++i)
        big += "{\"name\": \"Item\", \"value\": " + std::to_string(i) + "},";
    big += "{\"last\": true}]";
    EXPECT_EQ(Parsed(big).size(), 20001u);
    EXPECT_EQ(Parsed(R"({"name": "Small", "children": [1, 2]})"),
              (engine::Json{{"name", "Small"}, {"children", {1, 2}}}));
    std::string error;
    const auto kept = engine::SceneDocument::Parse("kept.json", R"(["kept"])", error);
    ASSERT_TRUE(kept);
    EXPECT_EQ(Parsed(big).back(), (engine::Json{{"last", true}}));
    EXPECT_EQ(Parsed("[]"), engine::Json::array());
    EXPECT_EQ(engine::ToJson(kept->root()), (engine::Json{"kept"}));
}

}  // namespace
