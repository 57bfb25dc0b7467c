#pragma once

#include "core/pool/tn_recycler.h"
#include "engine/prelude.h"

// The pool of everything that is shown often and briefly. An item is a template with a TNRecycler on its
// root, registered under the item's name: engine::Templates::Register("Card", BuildCard). Names are compared
// without regard to case. Users give objects back and never destroy them.
class TNPool {
 public:
  static constexpr const char* poolSettingsAssetName = "TNPoolSetting";

  static TNPool& Instance();

  // An active instance of the item, or null after a report. One that moves to `parent` keeps its place in the
  // world; without a parent it stays where it was last used.
  static Object* GetItem(std::string_view name, Object* parent = nullptr);
  template <class T>
  static T* GetItem(std::string_view name, Object* parent = nullptr) {
    Object* item = GetItem(name, parent);
    return item ? item->Get<T>() : nullptr;
  }
  // The object can be taken again from the next frame on.
  static void Abandon(Object& object);

  static bool Contains(std::string_view name);
  static void WarmUpItem(std::string_view name, int count);
  static bool IsOccupied(const Object& object);
  // The instances that are not prepared: of one item, or without a name of all.
  static std::vector<Object*> GetUsingItems(std::string_view name = {});
  template <class T>
  static std::vector<Object*> GetUsingItems(std::string_view name = {}) {
    std::vector<Object*> items = GetUsingItems(name);
    std::erase_if(items, [](const Object* item) { return !item->Get<T>(); });
    return items;
  }
  // The name of the template that the item is made from.
  static std::optional<std::string> GetMold(std::string_view name);

  // Destroys the item's instances that are not in use beyond the first `keep`: a list must not hold the rows
  // of its longest showing for good.
  static void Shrink(std::string_view name, size_t keep);
  // All three destroy instances; Clear also forgets the templates.
  static void Clear();
  static void ClearPool();
  static void ClearSpecificObj(std::string_view name);

 private:
  using Instances = std::vector<Ref<TNRecycler>>;

  void Initialize();
  std::string ResourceName(std::string_view name) const;
  void Register(std::string_view name, std::string mold);
  Instances* FindInstances(std::string_view name);
  TNRecycler* Create(std::string_view name, std::string objectName);
  static void Recycle();
  static void DestroyInstances(Instances& instances);

  bool initialized = false;
  std::string templatePath;
  // Both by the item's name in lower case.
  std::map<std::string, std::string> molds;
  std::map<std::string, Instances> pools;
  Instances prepareQueue;
};
