#pragma once

#include "engine/prelude.h"

// Between components and the ids by which a driver knows them.
namespace TNA {

// The component's instance id; on an object with a Sticky, that one's id, a colon and the class name.
std::string ConstructElementId(const Component& element);
void RegisterElement(const std::string& id, Component& element);
// Throws when there is no such element, or no longer.
Component& GetElementById(const std::string& id);

}  // namespace TNA
