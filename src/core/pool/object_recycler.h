#pragma once

#include "engine/prelude.h"

// A pool of one template whose copies need no TNRecycler: an inactive copy is a free one.
class ObjectRecycler {
 public:
  ObjectRecycler(std::string templateName, int startCount, Object* parent = nullptr);

  // Null when the template is missing.
  Object* nextFree();
  void freeObject(Object& object);
  void freeAll();

  // The number of free copies, and of all.
  Event<int, int> onObjectRecyclerChanged;

 private:
  Object* AddCopy();
  void RaiseChanged();

  std::string templateName;
  Ref<Object> parent;
  std::vector<Ref<Object>> copies;
};
