#pragma once

#include <filesystem>

#include "core/util/singleton.h"
#include "engine/prelude.h"
#include "services/remote_config/remote_config.h"

// Keeps a level-data file in the data folder in step with the one that remote configuration publishes for
// this version of the game. Its owner calls Init and FetchDataAsync, on the main thread, and listens.
class RemoteConfigDataModel : public Singleton<RemoteConfigDataModel> {
 public:
  static constexpr const char* kFileName = "levelData.bin.bytes";

  // Work that ends later.
  struct Task {
    bool isCompleted = false;
    std::shared_ptr<const std::exception> error;
  };

  // For routines: `while (wait.keepWaiting()) co_await NextFrame{};`. It logs the task's failure.
  class WaitForTaskCompletion {
   public:
    explicit WaitForTaskCompletion(std::shared_ptr<const Task> task) : task(std::move(task)) {}
    bool keepWaiting();
    static void DisplayStorageException(const std::exception& exception);

   private:
    std::shared_ptr<const Task> task;
    bool operationInProgress = true;
  };

  Event<bool> OnFetchComplete, OnDownloadComplete;

  void Init();
  void InitializeFirebase();
  bool IsFirebaseInitialized() const { return isFirebaseInitialized; }
  std::shared_ptr<const Task> FetchDataAsync();
  void FetchComplete(RemoteConfig::FetchOutcome outcome);
  // The old file stays until a download with the published checksum is there to replace it.
  std::shared_ptr<const Task> DownloadFileAsync();

  static void DisplayData();
  static bool VersionCheck(std::string_view newVersion, std::string_view currentVersion);
  // Empty when the file cannot be read.
  static std::string CalculateMD5(const std::filesystem::path& filename);

 private:
  void OnFetchSucceeded();
  void OnFetchFailed(const RemoteConfig::FetchInfo& info);

  bool isFirebaseInitialized = false;
  int downloadCount = 0;
};
