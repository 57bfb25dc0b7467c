/*
 * Creates the interstitial, video and banner from the configuration, decides when each may show,
 * and tells the rest of the game when one opens or closes. Awake must come first: it reads the
 * configuration, builds the instances and starts loading the video. Run then settles which kinds
 * are in use and starts the banner and the interstitial. Each full-screen ad locks the scene and
 * ends in the callback from AfterClosing, which unlocks it and stores the time that spaces out the
 * next interstitial.
 */
#include "monetisation/ads/ad_manager.h"

#include "core/navigation/scene.h"
#include "core/tasks/task_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "platform/core/context.h"
#include "platform/core/platform.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/debugger.h"
#include "platform/native/native_interface.h"
#include "services/advertising/advertising.h"
#include "services/advertising/banner_view.h"
#include "services/services.h"

using namespace Tarnwick::Promotion;
using engine::Screen, Tarnwick::Context, Tarnwick::NativeInterface, Tarnwick::Platform;
using text::ToText;

namespace {

constexpr Color kBannerBandColor{0, 0, 0, 0.7f};

// Empty until Awake fills it, and Config() returns null for as long as it is.
PerRun<std::optional<Configuration>> config;

float Now() { return static_cast<float>(Clock::RealTime()); }

void LockBehindAd() {
  // Before the first scene exists there is nothing to lock.
  if (Scene::CurrentScene()) Scene::Lock(std::string_view(Context::TNPlatform()->appDisplayName));
}

}  // namespace

const ClassTable& AdManager::Class() const {
  static const ClassTable table = Describe<AdManager>("AdManager", Component::Class())
                                      .Property("Running", &AdManager::Running)
                                      .Property("ImpressionCount", &AdManager::ImpressionCount)
                                      .Property("LastDisplayTime", &AdManager::LastDisplayTime)
                                      .Property("VideoAdShown", &AdManager::VideoAdShown)
                                      .Property("InterstitialAdShown", &AdManager::InterstitialAdShown)
                                      .Property("HasDisplayedFullScreen", &AdManager::HasDisplayedFullScreen);
  return table;
}

// The first star reaches the optional inside the PerRun, the next ones its value. The pointer
// refers to the stored configuration, so it must not be kept across a new assignment.
const Configuration* AdManager::Config() { return *config ? &**config : nullptr; }

std::string AdManager::GetFirstPrimaryKey() {
  if (!Config()) return "";
  const auto used = std::ranges::find_if(Config()->order, &Order::IsUsed);
  return used == Config()->order.end() ? "" : used->primaryKey;
}

void AdManager::Awake() {
  // Published before the configuration is checked, so other code finds the manager even when Awake
  // stops early. In that case no ad instance is created and the null tests elsewhere take over.
  Context::AdManager() = this;
  *config = Configuration::GetConfig();
  if (!Debugger::Assert(Config(), "AdManager.Awake configuration is null")) return;
  Services::Get<Advertising>().Initialize(
      [](const std::string& status) { Debugger::Log("finished initialize admob : " + status); });
  CreateAdsInstance();
  CreateBannerBG();
  // Videos do not wait for Run, so one can be loaded and shown while running is still false.
  if (useVideo) RunVideoAds();
}

void AdManager::CreateAdsInstance() {
  for (const Order& order : Config()->order) {
    if (!order.IsUsed()) continue;
    // An order without placements gets a list with the single entry "none".
    const auto placements = order.placementID.value_or(std::vector<std::string>{"none"});
    if (order.adType == AdType::INTERSTITIAL) {
      // Each kind has one slot, so of two used orders of the same kind the later one in the list
      // stays.
      interstitial = Interstitial::Create(order.adNetwork, order.primaryKey, placements);
    } else if (order.adType == AdType::VIDEO) {
      video = Video::Create(order.adNetwork, order.primaryKey, placements);
    } else if (order.adType == AdType::BANNER) {
      banner = Banner::Create(order.adNetwork, order.primaryKey, true);
    }
  }
  // These are the defaults for kAsConfigured; any other mode overwrites them in Run.
  useInterstitial = interstitial != nullptr;
  useVideo = video != nullptr;
  useBanner = banner != nullptr;
}

void AdManager::CreateBannerBG() {
  bannerBg = GetObject().AddChild("BannerBackground");
  bannerBg->SetActive(false);
  // One step below the banner's depth, so that the band is drawn behind the banner.
  bannerBg->AddChild("cam").Add<Camera>().depth = BannerView::kDepth - 1;
  bannerBg->Add<Sprite>("white").SetColor(kBannerBandColor);
}

// The band hangs from the banner's top edge to well below the view.
void AdManager::Update() {
  // The band is missing before Awake has finished, and for good when there is no configuration.
  if (!bannerBg) return;
  bannerBg->SetActive(running && banner && banner->IsVisible());
  if (!bannerBg->IsActiveSelf()) return;
  Sprite& band = *bannerBg->Get<Sprite>();
  band.SetSize(Screen::ViewSize());
  // The band is as tall as the view, and the pivot pushes it down until only the banner's height
  // shows. On a screen 1000 pixels high with a 100 pixel banner the pivot is 1.4, which puts the
  // top edge 0.4 view heights below the object, or 100 pixels above the bottom when the object
  // sits in the middle of the view.
  band.pivot.y = 1.5f - static_cast<float>(GetBannerHeightInPixel()) / Screen::Size().y;
}

void AdManager::Run(int runMode) {
  Debugger::Log("AdManager.Run");
  // This leaves running false, which also refuses interstitials and keeps the banner band hidden.
  if (Tarnwick::Profile::IsBigMouth()) return Debugger::Log("AdManager.Run - Stop because user is BigMouth.");
  if (running) return Debugger::Log("AdManager.Run Already Running!!");

  running = true;
  Debugger::Assert(Config(), "AdManager.Run configuration is null");
  mode = runMode;
  Debugger::Log(fmt::format("AdManager.Run - Mode : {} Ads Type", mode));
  // Here the mode is a set of bits, one for each kind. A bit may ask for a kind that has no
  // instance, which is why the calls below test the pointer as well.
  if (mode != kAsConfigured) {
    useVideo = mode & kUseVideo;
    useInterstitial = mode & kUseInterstitial;
    useBanner = mode & kUseBanner;
  }
  Debugger::Log(fmt::format("AdManager.Run use Video : {}, Interstiial : {}, Banner : {}", ToText(useVideo),
                            ToText(useInterstitial), ToText(useBanner)));
  // Awake may already have started loading a video that this mode rules out.
  if (!useVideo && video) video->Destroy();
  if (useBanner && banner) RunBannerAds();
  if (useInterstitial && interstitial) RunInterstitialAds();
}

void AdManager::RunVideoAds() {
  Debugger::Log("AdManager.RunVideoAds");
  if (video->IsLoadable()) video->Load();
}

void AdManager::RunBannerAds() {
  Debugger::Log("AdManager.RunBannerAds");
  banner->Initialize();
  if (!banner->IsLoadable()) return;
  // The answer comes after loading, and HideBanner may have been called in the meantime. The test
  // of IsHidden keeps the banner away then.
  banner->Load([this](bool success) {
    Debugger::Log(text::Fill(
        "BannerInst.Load::Callback from AdManager.RunBannerAds::success:{0},BannerInst.IsLoaded:{1}, "
        "BannerInst.IsHidden:{2}",
        ToText(success), ToText(banner->IsLoaded()), ToText(banner->IsHidden())));
    if (success && banner->IsLoaded() && !banner->IsHidden()) banner->Show();
  });
}

void AdManager::RunInterstitialAds() {
  Debugger::Log("AdManager.RunInterstitialAds");
  if (interstitial->IsLoadable()) interstitial->Load();
}

void AdManager::Stop() {
  Debugger::Log("AdManager.Stop");
  if (!running) return Debugger::LogWarning("AdManager.Stop AdManager is not running..");
  // The video is left alone, since it does not depend on running.
  if (useBanner && banner) banner->Destroy();
  if (useInterstitial && interstitial) interstitial->Destroy();
  running = false;
}

void AdManager::SkipInterstitial(float seconds) {
  Debugger::Log("AdManager.SkipInterstitialForSeconds : " + ToText(seconds));
  // Each call replaces the earlier window, so a later call with fewer seconds can also shorten it.
  timeOfEndSkip = Now() + seconds;
}

bool AdManager::IsPossibleToShowInterstitial(std::string_view zone, bool isEnter) {
  if (!running) {
    Debugger::LogWarning("AdManager.IsPossibleToShowInterstitial Running is false");
  } else if (std::exchange(skipInterstitial, false)) {
    Debugger::Log("Flag skipInterstitial is true.");
  } else if (!interstitial) {
    Debugger::Log("AdManager.IsPossibleToShowInterstitial interstitial instance is null");
  } else if (Debugger::Assert(Config(), "AdManager.IsPossibleToShowInterstitial configuration is null")) {
    return IsTimeToShow(zone, isEnter) && interstitial->IsLoaded();
  }
  return false;
}

const InterstitialZone* AdManager::IsTimeToShow(std::string_view zone, bool isEnter) const {
  const InterstitialZone* rule =
      timeOfEndSkip > Now() ? nullptr : Config()->GetZoneByCondition(zone, isEnter);
  if (!rule) return nullptr;
  // With an interval of 60 and the last ad closed at 100, the wait at 150 is 10 and the ad is
  // refused. At 160 it is 0 and still refused; only after that does the rule pass. Videos set the
  // same time, so they hold back interstitials too.
  const float wait = static_cast<float>(rule->Interval) - (Now() - lastDisplayTime);
  if (wait < 0) return rule;
  Debugger::Log(
      fmt::format("AdManager.IsIntervalPassed fail. {} Wait for more {} seconds", zone, ToText(wait)));
  return nullptr;
}

void AdManager::ShowInterstitial(std::string_view zone, bool isEnter, Callback onClose) {
  // A refusal is also answered through onClose, with false and a frame later, so the caller does
  // not get it in the middle of its own call.
  if (!IsPossibleToShowInterstitial(zone, isEnter)) return CallbackNextFrame(std::move(onClose), false);
  OnPrevShow.Raise(AdType::INTERSTITIAL);
  videoAdShown = false;
  ShowInterstitialAd(zone, std::move(onClose));
}

void AdManager::ShowInterstitialAd(std::string_view zone, Callback onClose) {
  LockBehindAd();
  const Action onShown = [this] {
    OnShown.Raise(AdType::INTERSTITIAL);
    interAdShown = true;
  };
  interstitial->Show(std::string(zone), onShown, AfterClosing(AdType::INTERSTITIAL, std::move(onClose)));
}

bool AdManager::IsPossibleToShowVideo() const {
  // Neither running nor the interval between ads is asked here: a video needs only a configuration
  // and a loaded instance.
  if (!Debugger::Assert(Config(), "AdManager.IsPossibleToShowVideo configuration is null")) return false;
  if (!video) Debugger::Log("AdManager.IsPossibleToShowVideo video instance is null");
  return video && video->IsLoaded();
}

void AdManager::ShowVideo(std::string_view zone, Callback onClose, int /*level*/) {
  if (!IsPossibleToShowVideo()) return CallbackNextFrame(std::move(onClose), false);
  OnPrevShow.Raise(AdType::VIDEO);
  ShowVideoAd(zone, std::move(onClose));
}

void AdManager::ShowVideoAd(std::string_view zone, Callback onClose) {
  LockBehindAd();
  video->Show(std::string(zone), AfterClosing(AdType::VIDEO, std::move(onClose)));
}

AdManager::Callback AdManager::AfterClosing(AdType type, Callback onClose) {
  // The order counts. The scene is unlocked first, so onClose can already work with it. The count
  // and time follow, so onClose still sees the old values, while listeners to OnClosed see the new
  // ones. The interval therefore runs from the closing of an ad, not from its opening.
  return [this, type, onClose = std::move(onClose)](bool success) {
    Scene::Unlock();
    Platform::SafeCallback(onClose, success);
    SetImpressionCount(impressionCount + 1);
    SetLastDisplayTime(Now());
    OnClosed.Raise(type);
  };
}

void AdManager::CallbackNextFrame(Callback callback, bool value) {
  // An empty callback is dropped here, so nothing is queued that could not be called.
  if (callback) TaskManager::DoNextFrame([callback = std::move(callback), value] { callback(value); });
}

void AdManager::SetImpressionCount(int count) {
  impressionCount = count;
  Debugger::Log("AdManager.ImpressionCount : " + ToText(count));
}

void AdManager::SetLastDisplayTime(float time) {
  lastDisplayTime = time;
  Debugger::Log("AdManager.LastDisplayTime : " + ToText(time));
}

void AdManager::ShowBanner() {
  Debugger::Log("AdManager.ShowBanner");
  if (!banner) return Debugger::Log("AdManager.ShowBanner : Banner Instance is null");
  // A call that comes too early is not remembered. The load callback in RunBannerAds shows the
  // banner by itself unless it is hidden.
  if (!banner->IsLoaded()) return Debugger::Log("AdManager.ShowBanner : The banner hasn't loaded yet!");
  banner->Show();
}

void AdManager::HideBanner() {
  Debugger::Log("AdManager.HideBanner");
  if (!banner) return Debugger::Log("AdManager.HideBanner : Banner Instance is null");
  banner->Hide();
}

void AdManager::BannerReload() {
  if (banner) banner->Reload();
}

int AdManager::GetBannerHeightInPixel() const {
  // The margin grows with the density of the screen: 3 pixels at 160 dpi, 9 at 480. Update places
  // the top of the band with this sum, so the band reaches slightly above the banner.
  const int margin = static_cast<int>(NativeInterface::ScreenDPI() / 160 * 3);
  return NativeInterface::GetBannerHeightInPixel(AdSize::SmartBanner()) + margin;
}

void AdManager::SetAdsMuted(bool muted) {
  Services::Get<Advertising>().SetApplicationVolume(muted ? 0 : 1);
  Services::Get<Advertising>().SetApplicationMuted(muted);
}

// There is no manager before its Awake, and that counts as not running.
bool AreAdsRunning() { return Context::AdManager() && Context::AdManager()->Running(); }
