/*
 * Keeps a map from lower-cased resource names to builder functions. Instantiate finds the entry
 * and has Object::Build run it on a new object.
 */
#include "engine/objects/templates.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace engine {
namespace {

PerRun<std::map<std::string, Templates::Builder>> builders;

}  // namespace

// Registering a name again replaces the builder it had.
void Templates::Register(std::string_view name, Builder builder) {
  (*builders)[text::ToLower(name)] = std::move(builder);
}

void Templates::Unregister(std::string_view name) { builders->erase(text::ToLower(name)); }

bool Templates::Contains(std::string_view name) { return builders->contains(text::ToLower(name)); }

Object* Templates::Instantiate(std::string_view name, Object* parent) {
  const auto found = builders->find(text::ToLower(name));
  if (found == builders->end()) {
    Log::Error("The template '{}' is missing", name);
    return nullptr;
  }
  // For "Dialogs/Shop" the key is "dialogs/shop", but the object is called "Shop", in the caller's
  // spelling.
  return &Object::Build(text::Split(name, '/').back(), parent, found->second);
}

}  // namespace engine
