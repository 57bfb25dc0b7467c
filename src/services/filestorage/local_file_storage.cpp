/*
 * Serves a file by copying it out of a local folder. GetFile only posts the work, so the copy and
 * both callbacks run later in one task, with done last. Copy checks the connection, the address
 * and the source in turn, and the first failure is what done receives.
 */
#include "services/filestorage/local_file_storage.h"

#include "engine/runtime/application.h"
#include "engine/storage/files.h"
#include "services/device/device.h"
#include "services/owner_file.h"
#include "services/services.h"
#include "services/settings.h"

namespace {

constexpr std::string_view kScheme = "storage://";

enum ErrorCode { UNREACHABLE = 1, BAD_ADDRESS, NOT_FOUND, NOT_WRITTEN };

std::optional<StorageException> Copy(std::string_view address, const std::filesystem::path& target,
                                     const FileStorage::Progress& progress) {
  if (!Services::Get<Device>().IsOnline()) return {{"The device is offline", UNREACHABLE, 0, true}};
  if (!address.starts_with(kScheme) || !engine::files::StaysInside(address.substr(kScheme.size()))) {
    return {{"The address is not one of this storage", BAD_ADDRESS, 400, false}};
  }
  const auto content =
      ReadOwnerFile(Settings::Current().dataDir / LocalFileStorage::kFolder / address.substr(kScheme.size()));
  if (!content) return {{"The storage has no such file", NOT_FOUND, 404, false}};
  if (!StoreDataFile(target, *content)) return {{"The file cannot be written", NOT_WRITTEN, 0, true}};
  // The content is written in one go, so progress comes once, after the write: 500 of 500 for a
  // file of 500 bytes.
  progress(std::ssize(*content), std::ssize(*content));
  return std::nullopt;
}

}  // namespace

void LocalFileStorage::GetFile(const std::string& address, const std::filesystem::path& target,
                               Progress progress, Done done) {
  engine::Application::Post([=] { done(Copy(address, target, progress)); });
}
