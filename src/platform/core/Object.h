#pragma once

#include <string>

#include "platform/core/ObjectTable.h"

namespace engine {

// Base of everything a handle can name: scene objects and components. Registered in the object
// table for its whole life; destroying it makes every handle to it compare equal to none.
class Object {
  public:
    Object() : id_(ObjectTable::Register(this)) {}
    virtual ~Object() { ObjectTable::Unregister(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // Destruction was requested; it is carried out at the end of the frame.
    bool IsDestroying() const { return destroying_; }

  protected:
    // Dying at the end of this frame, asked for itself or with its object or parent.
    bool destroying_ = false;
    // Destroy was called on this very one: moving it out from under a dying parent saves it not.
    bool destroyRequested_ = false;
    // Its destruction is under way (hooks told or being told): nothing can take it out of that.
    bool tornDown_ = false;

  private:
    ObjectId id_;
};

}  // namespace engine
