#pragma once

#include "engine/prelude.h"
#include "services/device/device.h"
#include "services/event_file.h"

// The desktop in the place of a phone: the window is its screen, and the settings override its locale.
class LocalDevice final : public Device, public Tracked {
 public:
  // What is shared goes to this file, since a desktop has no share sheet.
  static constexpr const char* kSharesFile = "shares.jsonl";

  std::string Country() const override;
  std::string Language() const override;
  std::string PackageName() const override;
  std::string VersionName() const override;
  std::string Model() const override;
  std::string OperatingSystem() const override;
  std::optional<std::string> AdvertisingId() const override { return advertisingId; }
  std::string NewGuid() override;

  DisplayMetrics Metrics() const override;
  Vec2 ContentSize() const override;
  int SystemMemoryMegabytes() const override;
  int CameraCount() const override { return 0; }
  bool HasSystemFeature(std::string_view feature) const override;
  bool IsOnline() const override;

  bool CanOpenUrl(std::string_view url) const override;
  void OpenUrl(std::string_view url) override;
  void SharePicture(const PictureShare& share) override;

  // The addresses that were opened in this run, as the game gave them.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

  // A desktop has none.
  std::optional<std::string> advertisingId;
  // Desktops report their density too unreliably to be asked; at this one a pixel is a dp.
  float dpi = 160;

 private:
  // Apart from the run's own source, so that making an id does not change the next deal.
  Random idSource = Random(Random::Shared()).Fork();
  std::vector<std::string> openedUrls;
};
