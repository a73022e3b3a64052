/*
 * Checks what the scene writer puts into JSON, both by saving a scene and loading it back and by
 * looking at single values. Scenes come in through the fixture's scene manager, go out through
 * SceneWriter, and are read back with the content library and a SceneLoader into a second scene
 * beside the first.
 */
#include <filesystem>

#include "SceneTestTypes.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneWriter.h"
#include "support/TempFolder.h"

namespace scene_test {
namespace {

using engine::Json;
using engine::SceneWriter;

class SceneWriterTest : public SceneFixture {
  protected:
    engine::Scene& Load(std::string_view name) {
        auto operation = scenes.LoadScene(name);
        // A requested load takes effect at the end of a frame, so the operation has no scene to
        // hand out before this step. The returned reference lasts only until another single load
        // replaces that scene.
        engine.Step();
        return *operation->scene();
    }
    // Reads a saved file back into a new scene.
    engine::Scene& Reload(const std::string& path) {
        std::string error;
        auto document = engine::ContentLibrary::Read(path, error);
        EXPECT_TRUE(document) << error;
        engine::Scene& copy = engine.CreateScene("Copy");
        // The loader fills the new scene directly, so no frame step is needed here.
        engine::SceneLoader(scenes.content()).LoadScene(*document, copy);
        return copy;
    }
};

// Saving and loading again gives the same file: every field type, template instances (written
// out in full), references by path and disabled components survive.
TEST_F(SceneWriterTest, ASavedSceneLoadsBackTheSame) {
    for (const char* name : {"Everything", "World"}) {
        const Json saved = SceneWriter::SceneToJson(Load(name));
        const testing_support::TempFolder folder;
        const std::string path = folder / "saved.json";
        ASSERT_TRUE(SceneWriter::Save(saved, path));
        EXPECT_EQ(SceneWriter::SceneToJson(Reload(path)), saved) << name;
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SceneWriterTest, WritesReadableValues) {
    const Json saved = SceneWriter::SceneToJson(Load("Everything"));
    const Json& holder = saved["objects"][0];
    EXPECT_EQ(holder["tag"], "Player");
    EXPECT_EQ(holder["transform"]["rotation"], Json::parse("[0, 90, 0]"));
    EXPECT_FALSE(saved["objects"][1].contains("transform")) << "defaults are left out";
    const Json& fields = holder["components"][0]["fields"];
    // Comparing the dumped text checks how the number is spelled in the file as well as its value.
    EXPECT_EQ(fields["ratio"].dump(), "0.25");
    EXPECT_EQ(fields["kind"], "Boss");
    EXPECT_EQ(fields["mask"], Json::parse("[0, 16, 17]"));
    EXPECT_EQ(fields["target"], "Holder/Child#1");
    EXPECT_EQ(fields["targets"], Json::parse(R"(["Holder/Child", "Other", null])"));
    EXPECT_EQ(fields["mover"], "Other");
    EXPECT_EQ(fields["spawn"], "Enemy");
    EXPECT_EQ(fields["material"], "Steel");
    EXPECT_EQ(fields["ramp"], Json::parse(R"({"from": 0.5, "to": 2.0})"));
    EXPECT_EQ(saved["objects"][1]["components"][0]["enabled"], false);
}

TEST_F(SceneWriterTest, AReferenceOutsideTheWrittenTreeIsReportedAndWrittenAsNull) {
    engine::Scene& scene = Load("Everything");
    const Json saved = SceneWriter::TemplateToJson(*scene.Find("Holder"));
    EXPECT_EQ(saved["components"][0]["fields"]["mover"], nullptr);
    // Saving the whole scene writes this reference as "Other". Here only Holder's tree is written,
    // so the same path would lead nowhere in the template.
    EXPECT_TRUE(Logged({"saving Holder", "Everything.mover", "\"Other\" lies outside"}));
    EXPECT_EQ(saved["components"][0]["fields"]["target"], "Holder/Child#1");
}

}  // namespace
}  // namespace scene_test
