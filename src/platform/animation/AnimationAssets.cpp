/*
 * Gives the global asset registry two loader functions, one per animation asset kind, which turn
 * an asset name into a file path and then into a loaded object. Both loaders capture their own
 * copy of the content folder, so they can run after this call has returned.
 */
#include "platform/animation/AnimationAssets.h"

#include <filesystem>

#include "platform/animation/AnimatorController.h"
#include "platform/log/Log.h"
#include "platform/scene/AssetFile.h"
#include "platform/scene/AssetRegistry.h"

namespace engine {

void RegisterAnimationAssets(const std::string& contentDirectory) {
    AssetRegistry& assets = AssetRegistry::Global();
    assets.RegisterKind<const AnimatorController>(
        "controller",
        [contentDirectory](std::string_view name) -> std::shared_ptr<const AnimatorController> {
            const std::string path = AssetFilePath(contentDirectory, "animation/controllers", name);
            // Checked before parsing, so a folder of that name is refused along with a missing
            // file.
            if (!std::filesystem::is_regular_file(path)) {
                Log::Error("Animation controller {} cannot be opened", path);
                return nullptr;
            }
            return AnimatorController::LoadFromFile(path);
        });
    assets.RegisterKind<const AnimationClip>(
        "clip", [contentDirectory](std::string_view name) -> std::shared_ptr<const AnimationClip> {
            return AnimationClip::LoadFromFile(
                AssetFilePath(contentDirectory, "animation/clips", name));
        });
}

}  // namespace engine
