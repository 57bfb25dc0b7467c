#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.h"

// The built program as a process of its own, with no display and no configuration of the user's. It is
// killed when this ends.
class Process {
 public:
  // `environment` holds further NAME=VALUE entries.
  explicit Process(const std::vector<std::string>& arguments, std::vector<std::string> environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Signal(int number) const;
  // The exit status, or 128 and the number of the signal that ended it.
  int Wait();
  // Both of its output streams so far.
  std::string Output() const;

 private:
  TempDir home;
  pid_t id = 0;
};

// Polls in real time; false when the condition did not come to hold within that many seconds.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 60);
