/*
 * Numbers objects from 1 and, on destruction, marks the shared Life dead so that Refs read empty.
 */
#include "engine/core/object.h"

namespace engine {

namespace {
uint64_t nextObjectId = 1;
}

Object::Object() : life_(std::make_shared<Life>()), id_(nextObjectId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
