/*
 * Loads, shows and reports the house ads. HouseAd holds what all kinds share, while the
 * full-screen ad and the banner each add their own way to show. Loading ends in a posted task and
 * the faces' reports are posted too, so listeners hear of them after the call that caused them has
 * returned. Every ad refers back to its network, which must outlive it.
 */
#include "services/advertising/local_advertising.h"

#include "engine/objects/templates.h"
#include "engine/runtime/application.h"
#include "services/advertising/ad_face.h"
#include "services/advertising/banner_view.h"
#include "services/device/device.h"
#include "services/services.h"
#include "services/settings.h"

using engine::Application;

// Loading and reporting, which are alike for all kinds.
class LocalAdvertising::HouseAd : public Ad {
 public:
  explicit HouseAd(LocalAdvertising& network) : network(network) {}

  void Load(const AdRequest& request) override {
    network.lastRequest = request;
    Application::Post([self = Ref(this)] {
      if (self) self->FinishLoading();
    });
  }
  // An ad loaded in generation 0 stops counting as loaded once ExpireLoadedAds makes it 1. An
  // empty loadedIn equals no generation.
  bool IsLoaded() const override { return loadedIn == network.generation; }
  std::string AdapterName() const override { return "HouseAds"; }

 protected:
  // For a face, which may outlive the ad.
  AdFace::Reporter Reporter() {
    return [self = Ref(this)](Report report) {
      Application::Post([self, report] {
        if (self) self->OnReport.Raise(report, "");
      });
    };
  }
  // The count is shared by all full-screen ads of the network, so they take turns; AdFace wraps it
  // to its list.
  int NextCreative() { return network.shownCount++; }

  std::optional<int> loadedIn;

 private:
  void FinishLoading() {
    if (!Services::Get<Device>().IsOnline()) return OnReport.Raise(Report::FAILED_TO_LOAD, "Network error");
    if (!Settings::Current().ads || !network.hasFill)
      return OnReport.Raise(Report::FAILED_TO_LOAD, "No fill");
    // Set before the report, so that a listener which calls Show at once finds the ad loaded.
    loadedIn = network.generation;
    OnReport.Raise(Report::LOADED, "");
  }

  LocalAdvertising& network;
};

class LocalAdvertising::FullScreenAd final : public HouseAd {
 public:
  FullScreenAd(LocalAdvertising& network, bool isRewarded) : HouseAd(network), isRewarded(isRewarded) {}

  void Show() override {
    const bool wasLoaded = IsLoaded();
    // Uses up the load even if no face opens, so another Load must come before the next showing.
    loadedIn.reset();
    AdFace* face = wasLoaded ? Face::Open<AdFace>(AdFace::kTemplate) : nullptr;
    // A showing that cannot happen still reports its end, so the caller is not left waiting.
    if (!face) return Reporter()(Report::CLOSED);
    face->Play(NextCreative(), isRewarded, Reporter());
  }

 private:
  bool isRewarded;
};

class LocalAdvertising::BannerAd final : public HouseAd {
 public:
  BannerAd(LocalAdvertising& network, bool onBottom, int height)
      : HouseAd(network), onBottom(onBottom), height(height) {}
  // The view is kept across scenes, so it would stay on screen if the ad did not remove it.
  ~BannerAd() override { Hide(); }

  void Show() override {
    if (view || !IsLoaded()) return;
    Object* root = engine::Templates::Instantiate(BannerView::kTemplate);
    if (!root) return;
    view = root->Get<BannerView>();
    view->Show(onBottom, height, [self = Ref(this)] {
      if (self) self->OpenLandingPage();
    });
  }

  void Hide() override {
    if (view) view->GetObject().Destroy();
    view = nullptr;
  }

 private:
  // The page opens after the report, as another app would.
  void OpenLandingPage() {
    const AdFace::Reporter report = Reporter();
    report(Report::LEAVING_APPLICATION);
    Application::Post([report] {
      if (AdFace* face = Face::Open<AdFace>(AdFace::kTemplate))
        face->Play(BannerView::kCreative, false, report);
    });
  }

  bool onBottom;
  int height;
  Ref<BannerView> view;
};

// The network's counters are not yet initialised here, so the ad's constructor may keep the
// reference but must not read through it.
LocalAdvertising::LocalAdvertising() : video(std::make_unique<FullScreenAd>(*this, true)) {}

void LocalAdvertising::Initialize(std::function<void(const std::string&)> done) {
  Application::Post([done = std::move(done)] { done("ready"); });
}

std::unique_ptr<Ad> LocalAdvertising::CreateBanner(bool onBottom, int heightInPixels) {
  return std::make_unique<BannerAd>(*this, onBottom, heightInPixels);
}

std::unique_ptr<Ad> LocalAdvertising::CreateInterstitial() {
  return std::make_unique<FullScreenAd>(*this, false);
}
