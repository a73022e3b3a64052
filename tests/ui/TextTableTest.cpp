/*
 * Checks that the game's Chinese texts have entries in content/texts.json and that TextTable turns
 * them into English. Texts come from three places: scenes run through start-up, templates
 * instantiated without it, and daily challenge strings built by code; the first two share Missing,
 * which scans the Text components the engine holds. Small tables written to a temporary folder pin
 * down number matching and broken input. The last test taps through the panels to the language
 * switch and checks that the choice is stored and applied again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "daily/DailyChallengeType.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextTable.h"
#include "services/StoreKeys.h"
#include "support/PlayedWorld.h"
#include "support/TempFolder.h"
#include "ui/AccessibilityPanel.h"
#include "ui/UI.h"

namespace text_table_test {

namespace fs = std::filesystem;
using engine::TextTable;

const std::string kTable = std::string(CONTENT_DIR) + "/texts.json";

// Directory order is unspecified, so the names are sorted to keep the test order the same between
// runs. Subfolders are not entered, and a missing folder throws.
std::vector<std::string> ContentNames(const char* folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(CONTENT_DIR) / folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The Chinese texts of every Text the engine holds, shown or not, that the table lacks.
std::set<std::string> Missing(const engine::Engine& engine, const TextTable& table) {
    std::set<std::string> missing;
    for (const engine::Text* text : engine.FindObjectsOfType<engine::Text>(true))
        if (TextTable::NeedsEntry(text->text) && !table.Has(text->text)) missing.insert(text->text);
    return missing;
}

std::string Listed(const std::set<std::string>& texts) {
    std::string list;
    for (const std::string& text : texts)
        list += "\n  \"" + text + "\"";
    return list;
}

// A scene of the game through the real start-up, its panels given a second to fill their texts.
class SceneTextsTest : public testing_support::PlayedWorldFixture,
                       public testing::WithParamInterface<std::string> {};

TEST_P(SceneTextsTest, EveryChineseTextOfTheSceneIsInTheTable) {
    StartUp(GetParam());
    StepSeconds(1.0f);
    const TextTable* table = engine.GetSystem<TextTable>();
    ASSERT_NE(table, nullptr);
    const std::set<std::string> missing = Missing(engine, *table);
    EXPECT_TRUE(missing.empty()) << "not in content/texts.json:" << Listed(missing);
}

// ContentNames supplies the cases, so a new scene file is covered without a change here; its stem
// must be made of letters, digits and underscores to be a valid test name.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneTextsTest, testing::ValuesIn(ContentNames("scenes")),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

// Every template of the game's content, instantiated headless.
class TemplateTextsTest : public testing_support::EngineFixture {
  protected:
    // The scenes member is initialised before this body runs, so the component types are
    // registered after the scene manager is added but before the first Instantiate.
    TemplateTextsTest() {
        app::RegisterGameComponents(CONTENT_DIR);
    }
    engine::SceneManager& scenes = engine.AddSystem<engine::SceneManager>(engine, CONTENT_DIR);
};

TEST_F(TemplateTextsTest, EveryChineseTextOfEveryTemplateIsInTheTable) {
    const TextTable table(kTable);
    // A table that fails to load logs an error; stopping here keeps that from showing up as a long
    // list of missing texts.
    ASSERT_TRUE(errors.empty());
    std::set<std::string> missing;
    for (const std::string& name : ContentNames("templates")) {
        std::string error;
        const engine::TemplateRef source(name, scenes.content().Template(name, error));
        ASSERT_TRUE(source) << name << ": " << error;
        // The instances are left in the engine, so the single Missing call after the loop covers
        // all templates.
        scenes.Instantiate(source);
    }
    missing = Missing(engine, table);
    EXPECT_TRUE(missing.empty()) << "not in content/texts.json:" << Listed(missing);
}

// Texts the code puts together, each with the numbers it may hold.
TEST(TextTable, EveryDailyChallengeIsInTheTableWhateverItsNumber) {
    const TextTable table(kTable);
    for (int type = 0; type < game::kDailyChallengeTypeCount; ++type) {
        for (int target : {1, 7, 25}) {
            const std::string text =
                game::DailyChallengeText(static_cast<game::DailyChallengeType>(type), target);
            // A text that needs no entry passes; for the others the lookup has to succeed with
            // one-digit and two-digit numbers alike.
            EXPECT_TRUE(!TextTable::NeedsEntry(text) || table.Has(text)) << text;
        }
    }
}

class TextTableFileTest : public testing_support::EngineFixture {
  protected:
    TextTable Table(const std::string& json) {
        const std::string path = (folder.path() / "texts.json").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // TextTable reads it; a second call overwrites the first table.
        std::ofstream(path) << json;
        return TextTable(path);
    }
    testing_support::TempFolder folder;
};

TEST_F(TextTableFileTest, EnglishPutsTheTextsNumbersIntoItsEntry) {
    TextTable table =
        Table(R"({"第{}天": "Day {}", "网住{}个敌人在一起{} 次": "Web {} together {} times",
                               "设置": "Settings"})");
    std::string buffer;
    EXPECT_EQ(table.Shown("设置", buffer), "设置") << "Chinese shows the system's texts";
    table.language = TextTable::Language::English;
    EXPECT_EQ(table.Shown("设置", buffer), "Settings");
    EXPECT_EQ(table.Shown("第12天", buffer), "Day 12");
    // The numbers fill the {} places from left to right, 2 then 15, and the space before 次 is part
    // of the key.
    EXPECT_EQ(table.Shown("网住2个敌人在一起15 次", buffer), "Web 2 together 15 times");
    EXPECT_EQ(table.Shown("音乐", buffer), "音乐") << "a text without an entry shows as it is";
    EXPECT_EQ(table.Shown("120", buffer), "120");
    // A {} needs a number to stand for, so 第{}天 does not match when nothing is between.
    EXPECT_FALSE(table.Has("第天"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(TextTableFileTest, ABrokenTableIsLoggedAndShowsTheTextsAsTheyAre) {
    // The first table is cut off and is not valid JSON; the second is valid but an array instead
    // of an object. Either way one error is logged and lookups fall back to the text itself.
    for (const char* broken : {R"({"设置": )", R"(["设置", "Settings"])"}) {
        errors.clear();
        TextTable table = Table(broken);
        table.language = TextTable::Language::English;
        std::string buffer;
        EXPECT_EQ(table.Shown("设置", buffer), "设置");
        EXPECT_EQ(errors.size(), 1u) << broken;
    }
    TextTable table = Table(R"({"设置": 3, "关闭": "Close"})");
    table.language = TextTable::Language::English;
    std::string buffer;
    EXPECT_EQ(table.Shown("关闭", buffer), "Close") << "a bad entry spoils only itself";
    EXPECT_EQ(table.Shown("设置", buffer), "设置");
}

// Screen points of the 540 x 960 portrait screen, origin bottom left.
constexpr glm::vec2 kPauseButton{40, 930};
constexpr glm::vec2 kSettingsButton{270, 360};
constexpr glm::vec2 kAccessibilityButton{270, 218};
constexpr glm::vec2 kEnglishSwitch{410, 650};
constexpr glm::vec2 kAccessibilityClose{270, 270};

class AccessibilityPanelTest : public testing_support::PlayedWorldFixture {};

TEST_F(AccessibilityPanelTest, TheEnglishSwitchShowsEnglishAtOnceAndIsKeptForTheNextStart) {
    Open("World1V1");
    Tap(kPauseButton);
    Tap(kSettingsButton);
    Tap(kAccessibilityButton);
    game::UI& ui = *game::UI::Instance;
    EXPECT_FALSE(ui.settingPanel->activeSelf());
    TextTable& table = *engine.GetSystem<TextTable>();
    EXPECT_EQ(table.language, TextTable::Language::Chinese);

    Tap(kEnglishSwitch);
    EXPECT_EQ(table.language, TextTable::Language::English);
    EXPECT_EQ(engine.store().GetInt(game::storeKeys::kEnglishTexts), 1);
    Tap(kAccessibilityClose);
    EXPECT_TRUE(ui.settingPanel->activeSelf()) << "back to the settings panel";

    // Set back by hand, so that English can return only if ApplyStoredChoices brings it back.
    table.language = TextTable::Language::Chinese;
    game::AccessibilityPanel::ApplyStoredChoices(engine);
    EXPECT_EQ(table.language, TextTable::Language::English) << "the stored choice, at start";
}

}  // namespace text_table_test
