/*
 * Turns a type name into a template path and makes an object from it at the origin, unrotated, or
 * logs an error and returns null.
 */
#include "ui/widgets/widget.h"

#include "engine/objects/templates.h"

Object* Widget::Instantiate(const std::string& typeName) {
  // Drops any namespace first: "ui::QuestPopupHandler" gives "QuestPopupHandler", then
  // "QuestPopup".
  const std::string name = text::Replace(text::Split(typeName, ':').back(), "Handler", "");
  const std::string resource = "widgets/" + name;
  if (!engine::Templates::Contains(resource)) {
    Log::Error("No {} template found in Resources folder!", name);
    return nullptr;
  }
  Object* object = engine::Templates::Instantiate(resource);
  if (!object) {
    Log::Error("Widget.Create Fail : {}", typeName);
    return nullptr;
  }
  object->GetTransform().SetPosition(Vec3(0));
  object->GetTransform().SetRotation(engine::kNoRotation);
  return object;
}
