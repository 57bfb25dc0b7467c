/*
 * Keeps two counts of takes: currentCombo drives the pips and starts again when a bonus is
 * claimed, while continueusCombo runs on and sets the sound and the coins of a single take. A take
 * is paid before its label appears; a bonus is claimed at once but paid when its cheer has
 * arrived. Init has to come first in an attempt, as it stores the cost that bonuses are shares of
 * and puts their step back to the first.
 */
#include "board/scoring/combo_handler.h"

#include "board/effects/combo_info.h"
#include "board/effects/wobba_combo.h"
#include "board/play_state.h"
#include "board/rules/reward_rules.h"
#include "core/pool/tn_pool.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/render/opacity.h"
#include "meta/quests/quest_manager.h"
#include "social/analytics/economy_log.h"
#include "social/gameservices/google_play_popup_handler.h"

namespace {

constexpr Vec3 kCheerPlace{0, -10.9f, -4.9f};
constexpr float kCheerScale = 1.5f;

void Pay(int coins, LOG_FROM source) {
  PlayState::GetCoinInPlay(coins, "combo");
  EconomyLog::SendEconomyLog(source, LOG_TYPE::SUPPLY, "coin", coins);
}

}  // namespace

const ClassTable& ComboHandler::Class() const {
  static const ClassTable table = Describe<ComboHandler>("ComboHandler", Component::Class())
                                      .Property("ContinueusCombo", &ComboHandler::ContinueusCombo)
                                      .Property("SumComboCount", &ComboHandler::SumComboCount);
  return table;
}

void ComboHandler::Init(int cost) {
  // runningCheers is left alone: a cheer that is still under way takes its own count off when it
  // arrives.
  currentCombo = continueusCombo = sumComboCount = rewardCount = 0;
  levelCost = cost;
  UpdatePips();
}

void ComboHandler::UpdatePips() {
  for (int pip = 0; pip < std::ssize(combos); ++pip) combos[pip]->SetActive(pip < currentCombo);
}

void ComboHandler::IncreaseCombo() {
  ++currentCombo;
  ++continueusCombo;
  UpdatePips();
  CMR::QuestManager::Instance().UpdateComboQuest(continueusCombo);
  GooglePlayPopupHandler::ReportComboQuest();
  // From the fifth take on, the sound stays at combo5.
  if (continueusCombo > 0)
    TNSoundHelper::Play(fmt::format("combo{}", std::min(continueusCombo, COMBO_COUNT)));
}

void ComboHandler::DecreaseCombo() {
  currentCombo = continueusCombo = 0;
  UpdatePips();
}

// A bonus makes currentCombo the smaller count, so it needs the floor. Seven takes with a bonus
// claimed at the fifth leave 2 and 7; taking 3 off gives 0 and 4.
void ComboHandler::DecreaseCombo(int count) {
  continueusCombo -= count;
  currentCombo = std::max(currentCombo - count, 0);
  UpdatePips();
}

void ComboHandler::AnimationCardCombo(Vec3 pos, Action OnComplete) {
  // At a level cost of 1500 the third take in a row pays 2 + 3 - 1 = 4.
  const int coins = ComboCoins(CommonFunc::GetLevelCost(), continueusCombo);
  if (coins <= 0) return;
  // Paid before the label is fetched, so the coins do not depend on the show.
  Pay(coins, LOG_FROM::CARD_COMBO_REWARD);
  auto* label = TNPool::GetItem<ComboInfo>(ComboInfo::kPoolItem, &GetObject());
  if (!label) return;
  label->GetTransform().SetPosition(pos - Vec3(0, 0, 5));
  label->GetTransform().SetLocalEulerAngles(Vec3(0));
  label->GetTransform().SetLocalScale(1);
  label->SetCoin(coins);
  label->PlayAnimation(pos, std::move(OnComplete));
}

// -1 while no bonus is due. The pips stay lit until it has arrived.
int ComboHandler::GetWobbaComboReward() {
  if (currentCombo < COMBO_COUNT) return -1;
  // Cleared at the claim, not on arrival, so that the same five takes cannot be claimed twice and
  // takes made during the cheer count towards the next bonus.
  currentCombo = 0;
  // Rounded down: a level cost of 1005 pays 100, then 120, then 301 each time.
  const int coins = BonusCoins(levelCost, rewardCount);
  // Stops at the last share, which keeps the index within the table.
  rewardCount = std::min<int>(rewardCount + 1, kBonusShares.size() - 1);
  CMR::QuestManager::Instance().UpdateComboBonusQuest(1);
  GooglePlayPopupHandler::ReportComboBonusQuest();
  return coins;
}

void ComboHandler::AnimationWobbaComboReward(Vec3, Action OnComplete) {
  const int coins = GetWobbaComboReward();
  if (coins <= 0) return;
  ++sumComboCount;
  CountCheers(1);
  const auto onArrival = [meter = Ref(this), coins, OnComplete = std::move(OnComplete)] {
    Pay(coins, LOG_FROM::WOBBA_COMBO_REWARD);
    meter->UpdatePips();
    meter->CountCheers(-1);
    if (OnComplete) OnComplete();
  };
  auto* cheer = TNPool::GetItem<WobbaCombo>(WobbaCombo::kPoolItem, &GetObject());
  if (!cheer) return onArrival();
  Transform& place = cheer->GetTransform();
  place.SetLocalPosition(kCheerPlace);
  place.SetLocalScale(kCheerScale);
  // Only x and y come from the mascot. The depth is read back from the place set above, so this
  // has to come after it.
  if (mascot) place.SetPosition({Vec2(mascot->GetTransform().Position()), place.Position().z});
  cheer->SetCoin(coins);
  cheer->Play(*coinImgTrans, onArrival);
}

// There is only one Wobba: the resting one is hidden while any cheer runs.
void ComboHandler::CountCheers(int change) {
  // A count and not a flag, so that the end of one cheer does not bring the mascot back while
  // another runs.
  runningCheers += change;
  if (mascot) mascot->GetOrAdd<engine::Opacity>().alpha = runningCheers > 0 ? 0 : 1;
}
