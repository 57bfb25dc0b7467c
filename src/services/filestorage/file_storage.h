#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

struct StorageException : std::runtime_error {
  StorageException(const std::string& text, int errorCode, int httpResultCode, bool isRecoverable)
      : runtime_error(text),
        errorCode(errorCode),
        httpResultCode(httpResultCode),
        isRecoverable(isRecoverable) {}

  int errorCode;
  int httpResultCode;
  bool isRecoverable;
};

// The mobile backend's file storage.
class FileStorage {
 public:
  using Progress = std::function<void(int64_t bytesTransferred, int64_t totalBytes)>;
  // Gets nothing after a success.
  using Done = std::function<void(const std::optional<StorageException>&)>;

  virtual ~FileStorage() = default;

  // Both callbacks come later, on the main thread. A failure may leave a piece of the file behind.
  virtual void GetFile(const std::string& address, const std::filesystem::path& target, Progress progress,
                       Done done) = 0;
};
