#pragma once

#include "services/filestorage/file_storage.h"

// Serves "storage://NAME" from the folder "storage" in the data folder, while the device is online.
class LocalFileStorage final : public FileStorage {
 public:
  static constexpr const char* kFolder = "storage";

  void GetFile(const std::string& address, const std::filesystem::path& target, Progress progress,
               Done done) override;
};
