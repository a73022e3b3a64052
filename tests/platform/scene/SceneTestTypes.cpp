/*
 * Makes the scene tests' components and their one asset kind known to the engine's global
 * registries, then builds the fixture around a scene manager that reads the fixture content
 * folder. The field names registered here are the keys that content files use, so renaming one
 * means changing those files too.
 */
#include "SceneTestTypes.h"

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace scene_test {

void Probe::OnCreate() {
    // A result of 0 means the hook ran and found no key, while the member's initial -1 means it
    // has not run.
    levelAtCreate = engine().store().GetInt("Level", 0);
    journal.push_back(gameObject().name() + ":create");
}

void RegisterTestTypes() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Enum<Kind>({{"Grunt", Kind::Grunt}, {"Boss", Kind::Boss}, {"Decoy", Kind::Decoy}});
    registry.Register<Mover>("Mover").Field("speed", &Mover::speed);
    registry.Register<Aim>("Aim").Field("owner", &Aim::owner).Field("muzzle", &Aim::muzzle);
    registry.Register<Probe>("Probe");
    registry.Register<Everything>("Everything")
        .Field("count", &Everything::count)
        .Field("ratio", &Everything::ratio)
        .Field("flag", &Everything::flag)
        .Field("label", &Everything::label)
        .Field("v2", &Everything::v2)
        .Field("v3", &Everything::v3)
        .Field("v4", &Everything::v4)
        .Field("euler", &Everything::euler)
        .Field("quaternion", &Everything::quaternion)
        .Field("tint", &Everything::tint)
        .Field("hexTint", &Everything::hexTint)
        .Field("mask", &Everything::mask)
        .Field("kind", &Everything::kind)
        .Field("kindNumber", &Everything::kindNumber)
        .Field("numbers", &Everything::numbers)
        .Field("words", &Everything::words)
        .Field("target", &Everything::target)
        .Field("targets", &Everything::targets)
        .Field("mover", &Everything::mover)
        .Field("spawn", &Everything::spawn)
        .Field("material", &Everything::material)
        .Field("ramp", &Everything::ramp);
    engine::AssetRegistry::Global().RegisterKind<Material>(
        "material", [](std::string_view name) -> std::shared_ptr<Material> {
            // A null result tells the registry that the name cannot be loaded.
            if (name != "Steel") return nullptr;
            return std::make_shared<Material>(Material{std::string(name)});
        });
}

// The comma expression registers the types and empties the process-wide journal before the scene
// manager is added, because scenes is a reference and has to be bound in the initializer list.
SceneFixture::SceneFixture()
    : scenes((RegisterTestTypes(), journal.clear(),
              engine.AddSystem<engine::SceneManager>(engine, SCENE_FIXTURES_DIR))) {}

// The parts may stand in any order but must share one logged line.
bool SceneFixture::Logged(std::initializer_list<std::string_view> parts) const {
    for (const std::string& line : errors) {
        bool all = true;
        for (std::string_view part : parts)
            all = all && line.find(part) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace scene_test
