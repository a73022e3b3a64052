/*
 * Runs the registration step of one engine module after another, from rendering and audio through
 * UI, animation and paths to physics. The content folder goes just to the render and animation
 * asset steps; the other calls take no argument.
 */
#include "platform/Registration.h"

#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Animator.h"
#include "platform/animation/IkChain.h"
#include "platform/audio/AudioComponents.h"
#include "platform/path/PathCreator.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiRegistration.h"

namespace engine {

void RegisterEngineComponents(const std::string& contentDirectory) {
    RegisterRenderComponents();
    RegisterRenderAssets(contentDirectory);
    RegisterAudioComponents();
    RegisterUiComponents();
    Animator::Register();
    IkChain::Register();
    RegisterAnimationAssets(contentDirectory);
    PathCreator::Register();
    RegisterPhysicsComponents();
}

}  // namespace engine
