/*
 * Fetches the remote values and, if they name this exact app version, replaces the local level
 * data when its MD5 differs from the published checksum. Init sets the defaults; FetchDataAsync
 * leads through FetchComplete to OnFetchSucceeded, which may start DownloadFileAsync, whose
 * callback installs the file. Results travel two ways: through the two events, and through shared
 * Task objects that a routine can poll with WaitForTaskCompletion.
 */
#include "platform/services/remote_config_data_model.h"

#include <openssl/evp.h>

#include "engine/storage/files.h"
#include "platform/core/platform.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/filestorage/file_storage.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kDataUrlKey = "DataURL";
constexpr const char* kAppVersionKey = "ApkVersion";
constexpr const char* kChecksumKey = "checksum";
constexpr const char* kAddressKey = "AndroidURL";
constexpr std::array kKeys{kDataUrlKey, kAppVersionKey, "DataVersion", kChecksumKey, kAddressKey};

RemoteConfig& Config() { return Services::Get<RemoteConfig>(); }

fs::path LocalFile() { return Settings::Current().dataDir / RemoteConfigDataModel::kFileName; }

bool IsDownloadNeeded() {
  if (DataFolderOf(LocalFile()).Find(RemoteConfigDataModel::kFileName) == engine::files::Found::NOTHING)
    return true;
  Log::Info("file already exist");
  // An unreadable file gives an empty digest, which differs from any real checksum and so asks for
  // a download. The comparison is by text, so the published checksum has to be in lowercase hex to
  // match.
  const std::string digest = RemoteConfigDataModel::CalculateMD5(LocalFile());
  Log::Info("download file md5 checksum : {}", digest);
  return digest != Config().GetString(kChecksumKey);
}

// Gives the reason when the download could not take the local file's place.
std::shared_ptr<const std::exception> Install(const fs::path& download, const std::string& checksum) {
  Log::Info("Download finished.");
  // CalculateMD5 answers with an empty text on failure, so without the first test a missing
  // checksum would match a download that cannot be read.
  if (checksum.empty() || RemoteConfigDataModel::CalculateMD5(download) != checksum) {
    return std::make_shared<std::runtime_error>("The download does not have the published checksum");
  }
  if (!DataFolderOf(LocalFile()).Rename(download.filename(), RemoteConfigDataModel::kFileName)) {
    // errno is read right after the failed rename; a call in between, even a log line, could
    // overwrite it.
    return std::make_shared<std::system_error>(errno, std::generic_category());
  }
  Log::Info("Data Download Test Succeed");
  return nullptr;
}

void LogProgress(int64_t transferred, int64_t total) {
  Log::Info("Progress : {0} of {1} bytes transferred.", transferred, total);
}

std::string_view OutcomeLine(RemoteConfig::FetchOutcome outcome) {
  if (outcome == RemoteConfig::FetchOutcome::CANCELED) return "Fetch canceled.";
  if (outcome == RemoteConfig::FetchOutcome::FAULTED) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

void RemoteConfigDataModel::Init() {
  Debugger::Log("RemoteConfig Init!");
  if (Tarnwick::Platform::CheckAndFixedFirebase()) return InitializeFirebase();
  Log::Error("Could not resolve all dependencies of the mobile backend");
}

void RemoteConfigDataModel::InitializeFirebase() {
  RemoteConfig::Values defaults;
  for (const char* key : kKeys) defaults[key] = "default local string";
  Config().SetDefaults(std::move(defaults));
  Debugger::Log("RemoteConfig configured and ready!");
  isFirebaseInitialized = true;
}

auto RemoteConfigDataModel::FetchDataAsync() -> std::shared_ptr<const Task> {
  Log::Info("Fetching data...");
  auto task = std::make_shared<Task>();
  Config().Fetch(TimeSpan(), [task](RemoteConfig::FetchOutcome outcome) {
    // Set before FetchComplete, so that listeners it calls find the task complete. The task's
    // error stays empty even when the fetch fails; the failure shows in OnFetchComplete.
    task->isCompleted = true;
    Instance().FetchComplete(outcome);
  });
  return task;
}

void RemoteConfigDataModel::FetchComplete(RemoteConfig::FetchOutcome outcome) {
  Log::Info("{}", OutcomeLine(outcome));
  // The outcome only chose the log line; the status decides what follows. A pending status raises
  // no event.
  const RemoteConfig::FetchInfo info = Config().Info();
  switch (info.status) {
    case RemoteConfig::FetchStatus::SUCCESS:
      return OnFetchSucceeded();
    case RemoteConfig::FetchStatus::FAILURE:
      return OnFetchFailed(info);
    case RemoteConfig::FetchStatus::PENDING:
      return Log::Info("Latest Fetch call still pending.");
  }
}

void RemoteConfigDataModel::OnFetchSucceeded() {
  Config().ActivateFetched();
  Log::Info("Remote data loaded and ready to download url : {}", Config().GetString(kDataUrlKey));
  DisplayData();
  if (!VersionCheck(Config().GetString(kAppVersionKey), Tarnwick::NativeInterface::GetBundleVersion())) {
    return Log::Info("ApkVersion check failed");
  }
  if (IsDownloadNeeded()) {
    Log::Info("start download file");
    DownloadFileAsync();
  }
  // Raised without waiting for a download, so listeners that need the new file wait for
  // OnDownloadComplete.
  OnFetchComplete.Raise(true);
}

void RemoteConfigDataModel::OnFetchFailed(const RemoteConfig::FetchInfo& info) {
  OnFetchComplete.Raise(false);
  if (info.failureReason == RemoteConfig::FailureReason::THROTTLED) {
    Log::Info("Fetch throttled until {}", info.throttledEndTime.Format());
  } else if (info.failureReason == RemoteConfig::FailureReason::ERROR) {
    Log::Info("Fetch failed for unknown reason");
  }
}

auto RemoteConfigDataModel::DownloadFileAsync() -> std::shared_ptr<const Task> {
  auto task = std::make_shared<Task>();
  // The counter gives each download its own file, as levelData.bin.bytes.1.download, beside the
  // target, so the rename stays within one folder.
  const fs::path download = fmt::format("{}.{}.download", LocalFile().string(), ++downloadCount);
  // Taken now, so that a later fetch cannot change the checksum this download is held to.
  const std::string checksum = Config().GetString(kChecksumKey);
  Services::Get<FileStorage>().GetFile(
      Config().GetString(kAddressKey), download, LogProgress,
      [=](const std::optional<StorageException>& failure) {
        *task = {true, failure ? std::make_shared<StorageException>(*failure) : Install(download, checksum)};
        // After a successful install the file has already been renamed, so this has something to
        // clear up only after a failure.
        DataFolderOf(download).Remove(download.filename());
        if (task->error) Log::Warning("The level data was not updated: {}", task->error->what());
        Instance().OnDownloadComplete.Raise(!task->error);
      });
  return task;
}

void RemoteConfigDataModel::DisplayData() {
  Log::Info("Remote Data:");
  for (const char* key : kKeys) Log::Info("{}: {}", key, Config().GetString(key));
}

bool RemoteConfigDataModel::VersionCheck(std::string_view newVersion, std::string_view currentVersion) {
  Log::Info("Version Check A : {} , B : {}", newVersion, currentVersion);
  // Plain text equality, not an ordering: 1.2 and 1.2.0 count as different, and a newer app fails
  // just as an older one does.
  const bool isSame = newVersion == currentVersion;
  Log::Info("{}", isSame ? "Version Check passed" : "Version Check failed");
  return isSame;
}

std::string RemoteConfigDataModel::CalculateMD5(const fs::path& filename) {
  const std::optional<std::string> content = DataFolderOf(filename).Read(filename.filename());
  std::array<unsigned char, 16> digest{};
  if (!content || !EVP_Digest(content->data(), content->size(), digest.data(), nullptr, EVP_md5(), nullptr))
    return "";
  std::string digits;
  // Two digits per byte keep leading zeros, so 10 becomes 0a and the result has 32 digits.
  for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
  return digits;
}

// The flag drops on the first poll that finds the task complete, so the failure is logged once and
// later polls return false without a look at the task.
bool RemoteConfigDataModel::WaitForTaskCompletion::keepWaiting() {
  if (operationInProgress && task->isCompleted) {
    operationInProgress = false;
    if (task->error) DisplayStorageException(*task->error);
  }
  return operationInProgress;
}

void RemoteConfigDataModel::WaitForTaskCompletion::DisplayStorageException(const std::exception& exception) {
  // Checksum and rename failures from Install are not storage exceptions, so they log just their
  // message.
  if (const auto* storage = dynamic_cast<const StorageException*>(&exception)) {
    Log::Info("Error Code: {0}", storage->errorCode);
    Log::Info("HTTP Result Code: {0}", storage->httpResultCode);
    Log::Info("Recoverable: {0}", text::ToText(storage->isRecoverable));
  }
  Log::Info("{}", exception.what());
}
