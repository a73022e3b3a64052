/*
 * Runs the registration of the render, audio, UI, animation, path and physics modules in turn, and
 * hands the content folder to the render assets, the UI texture cache and the animation assets. It
 * keeps no state, so a second call runs the whole list again.
 */
#include "platform/Registration.h"

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IkChain.h"
#include "platform/animation/VideoPlayer.h"
#include "platform/audio/AudioComponents.h"
#include "platform/path/PathCreator.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiTextureCache.h"

namespace engine {

void RegisterEngineComponents(const std::string& contentDirectory) {
    RegisterRenderComponents();
    RegisterRenderAssets(contentDirectory);
    RegisterAudioComponents();
    RegisterUiComponents();
    UiTextureCache::SetContentDirectory(contentDirectory);
    Animator::Register();
    IkChain::Register();
    VideoPlayer::Register();
    RegisterAnimationAssets(contentDirectory);
    PathCreator::Register();
    RegisterPhysicsComponents();
}

}  // namespace engine
