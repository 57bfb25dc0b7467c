#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/object.h"

namespace engine {

// Objects that can be made by resource name: pool items, dialogs, the faces of the services.
class Templates {
 public:
  using Builder = std::function<void(Object& root)>;

  // Names are compared without regard to case.
  static void Register(std::string_view name, Builder builder);
  static void Unregister(std::string_view name);
  static bool Contains(std::string_view name);
  // A new object, named after the last piece of the resource name, which wakes once it is built. An unknown
  // name is logged as an error and gives null.
  static Object* Instantiate(std::string_view name, Object* parent = nullptr);
};

}  // namespace engine
