#pragma once

#include "core/util/singleton_component.h"
#include "engine/prelude.h"

// Makes a screen element from the template that is named after its handler: "widgets/QuestPopup" for a
// QuestPopupHandler.
class Widget {
 public:
  // Null, after an error in the log, when there is no such template.
  template <class T>
  static T* Create() {
    const Object* object = Instantiate(TypeName(typeid(T)));
    return object ? object->Get<T>() : nullptr;
  }

 private:
  static Object* Instantiate(const std::string& typeName);
};
