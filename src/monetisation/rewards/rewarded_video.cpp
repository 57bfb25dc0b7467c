/*
 * Ties one reward offer to the ad manager and to the reports of its stages. Offer checks
 * availability and logs the impression, then Show plays the video under a scene lock and runs the
 * action that fits the outcome. LogReceive is left to the caller, whose action credits the reward.
 */
#include "monetisation/rewards/rewarded_video.h"

#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "monetisation/ads/ad_manager.h"
#include "platform/core/context.h"
#include "social/analytics/custom_log.h"

using Tarnwick::Context;

bool RewardedVideo::IsAvailable() const {
  return CommonFunc::CheckReward(place) && Context::AdManager() &&
         Context::AdManager()->IsPossibleToShowVideo();
}

bool RewardedVideo::Offer() const {
  const bool isAvailable = IsAvailable();
  if (isAvailable) LogImpression();
  return isAvailable;
}

void RewardedVideo::Show(const Tracked& owner, Action onEarned, Action onFailed) const {
  AdManager& ads = *Context::AdManager();
  TNSoundHelper::Play("btn_click");
  Scene::Lock();
  CustomLog::SendRewardVideoLog(where, "Show");
  // The name is copied into a string because the callback can outlive the text behind the view.
  ads.ShowVideo("rewardad", [owner = Ref(&owner), where = std::string(where), onEarned = std::move(onEarned),
                             onFailed = std::move(onFailed)](bool isEarned) {
    // Unlocks on leaving the callback, so after the action, and also when the owner is gone.
    const OnScopeExit unlock(Scene::Unlock);
    CustomLog::SendRewardVideoLog(where, isEarned ? "Complete" : "Fail");
    if (const Action& action = isEarned ? onEarned : onFailed; owner && action) action();
  });
}

void RewardedVideo::LogImpression() const { CustomLog::SendRewardVideoLog(where, "Impression"); }

void RewardedVideo::LogReceive() const { CustomLog::SendRewardVideoLog(where, "Receive"); }
