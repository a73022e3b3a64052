/*
 * Detaches the object by clearing its parent, if flagged so.
 */
#include "webs/GrappedObject.h"

#include "platform/core/GameObject.h"

namespace game {

void GrappedObject::Grapped() {
    if (unparent) gameObject().SetParent(nullptr);
}

}  // namespace game
