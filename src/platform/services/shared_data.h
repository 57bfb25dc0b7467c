#pragma once

#include "engine/prelude.h"

class SharedStore;

namespace TNCommon {

// The way to the values that the maker's apps share. This game neither reads nor writes any: every
// operation answers as an empty store would.
class SharedDataAndroid {
 public:
  static SharedStore& Instance();
  // Empty until Instance has been asked for.
  static inline PerRun<std::string> pubId;

  static int GetInt(std::string_view /*key*/) { return 0; }
  static void SetInt(std::string_view /*key*/, int /*value*/) {}
  static std::string GetString(std::string_view /*key*/) { return ""; }
  static void SetString(std::string_view /*key*/, std::string_view /*value*/) {}
  static float GetFloat(std::string_view /*key*/) { return 0; }
  static void SetFloat(std::string_view /*key*/, float /*value*/) {}
  static bool HasKey(std::string_view /*key*/) { return false; }
  static void DeleteKey(std::string_view /*key*/) {}
  static void DeleteAll() {}
  static void Save() {}
  static void Sync() {}

 private:
  static inline PerRun<SharedStore*> sharedObject;
};

}  // namespace TNCommon

// The same operations under the name that does not depend on the platform.
class SharedData : public TNCommon::SharedDataAndroid {};
