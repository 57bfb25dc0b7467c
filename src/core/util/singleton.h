#pragma once

#include "engine/base/per_run.h"

// Gives a plain class one shared instance, made on first use: class Table : public Singleton<Table>.
template <class T>
class Singleton {
 public:
  static T& Instance() { return *instance; }

 private:
  static inline engine::PerRun<T> instance;
};
