/*
 * Hands out copies of one template and takes them back, with the copy's own active flag as the
 * only record of its use. Asking for a copy revives the first inactive one or adds another, so the
 * pool grows on demand; a copy that is switched off elsewhere is free as well.
 */
#include "core/pool/object_recycler.h"

#include "engine/objects/templates.h"

namespace {

bool IsFree(const Ref<Object>& copy) { return copy && !copy->IsActiveSelf(); }

}  // namespace

ObjectRecycler::ObjectRecycler(std::string templateName, int startCount, Object* parent)
    : templateName(std::move(templateName)), parent(parent) {
  for (int i = 0; i < startCount; ++i) AddCopy();
}

Object* ObjectRecycler::AddCopy() {
  Object* copy = engine::Templates::Instantiate(templateName, parent.Get());
  if (!copy) return nullptr;
  copy->SetActive(false);
  copies.push_back(copy);
  return copy;
}

Object* ObjectRecycler::nextFree() {
  const auto found = std::ranges::find_if(copies, IsFree);
  Object* copy = found != copies.end() ? found->Get() : AddCopy();
  if (!copy) return nullptr;
  // Activated before the event, so the counts already include this use: taking one of three free
  // copies reports 2 and 3.
  copy->SetActive(true);
  RaiseChanged();
  return copy;
}

void ObjectRecycler::freeObject(Object& object) {
  object.SetActive(false);
  RaiseChanged();
}

void ObjectRecycler::freeAll() {
  for (const Ref<Object>& copy : copies) {
    if (copy) copy->SetActive(false);
  }
}

void ObjectRecycler::RaiseChanged() {
  onObjectRecyclerChanged.Raise(static_cast<int>(std::ranges::count_if(copies, IsFree)),
                                static_cast<int>(copies.size()));
}
