/*
 * Plays the campaign level by level through taps. ClearNextLevel repeats Step until the level is
 * cleared and its result shows; Step calls Act, which looks at the screen afresh and deals with
 * the topmost thing, first an ad, then a popup, then the scene. A whole attempt runs inside one
 * Act, through BoardPlayer. The counts for the level gather in story, and earlierSeconds carries
 * the playing time across the nights.
 */
#include "bot/campaign_player.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/navigation/scene.h"
#include "engine/render/screen.h"
#include "meta/quests/quest_manager.h"
#include "play/items/inventory.h"
#include "play/scene/play_scene_handler.h"
#include "play/tutorial/tutorial_handler.h"
#include "services/face.h"
#include "support/lobby.h"

namespace bot {
namespace {

constexpr double kGlanceSeconds = 0.3;
constexpr double kLongestLevelSeconds = 2 * 60 * 60;

// Seed 3 sets the clock 3.003 seconds ahead, so different seeds start at different times. The
// lambda copies the seed because it outlives this call.
GameSetup FreshInstall(int seed, double frameSeconds) {
  // Deals follow the clock, and everything else the seed.
  const auto setClock = [seed] { Clock::SetUtcNow(Clock::UtcNow() + TimeSpan::Seconds(seed * 1.001)); };
  return {.seed = static_cast<uint64_t>(seed), .frameSeconds = frameSeconds, .prepare = setClock};
}

// Matches by name alone and returns the first hit or null; whether the object can be tapped is for
// TryTap to find out.
Object* Shown(Object& screen, std::string_view name) {
  const std::vector<Object*> objects = screen.Subtree();
  const auto found = std::ranges::find(objects, name, &Object::Name);
  return found == objects.end() ? nullptr : *found;
}

const Data::Level& NextLevel() {
  const Data::SaveData::Record& save = DataContainer::Data().gameData.record();
  return *DataContainer::NearestLevel(save.currentPackageIndex, save.currentLevelIndex);
}

// One ticket is enough by itself. Without one, coins equal to the cost suffice: 500 pay for a
// level that costs 500, 499 do not.
bool CanPay() { return Owned(item_id::kTicket) > 0 || Owned(item_id::kCoin) >= NextLevel().levelCost; }
bool HasQuestToClaim() { return CMR::QuestManager::Instance().CanGetQuestCount() > 0; }

}  // namespace

CampaignPlayer::CampaignPlayer(int seed, double frameSeconds) : game(FreshInstall(seed, frameSeconds)) {
  // Nothing may be reported before the consent, not even the taps that give it.
  game.AllowError("Can not use Firebasere at LogEventToFirebase");
  game.Tap("terms");
  game.Tap("start");
  lobby::AwaitScene(game, "PlayScene");
}

bool CampaignPlayer::HasFinished() const { return NextLevel().record().isClear; }

LevelStory CampaignPlayer::ClearNextLevel() {
  // The indexes are kept because NextLevel follows the save, which may move on once the level is
  // cleared. Assigning a new story also resets the counts.
  story = {.packIndex = NextLevel().packIndex, .levelIndex = NextLevel().levelIndex};
  // A restart loads the database anew.
  const auto record = [&] {
    return DataContainer::NearestLevel(story.packIndex, story.levelIndex)->record();
  };
  // Both conditions are needed: a lost attempt opens the same popup, and AnswerPopup then taps
  // "replay". The limit covers all attempts at the level together.
  for (const double start = SecondsPlayed(); !record().isClear || !Scene::IsPopupOpen("ResultPopup");
       Step()) {
    if (SecondsPlayed() - start < kLongestLevelSeconds) continue;
    throw std::runtime_error(
        fmt::format("A dead end before level {}_{}: the scene is '{}' and the popup '{}'", story.packIndex,
                    story.levelIndex, lobby::SceneName(), lobby::PopupName()));
  }
  story.stars = record().starCount;
  story.coins = Owned(item_id::kCoin);
  return story;
}

void CampaignPlayer::Step() {
  if (!Act()) game.Wait(kGlanceSeconds);
}

bool CampaignPlayer::Act() {
  if (Face* ad = Face::Top()) return TapFirst(ad->GetObject(), {"close"});
  // While a popup comes or goes, or the scene is locked, nothing is tapped; false makes Step wait
  // and look again.
  if (Scene::IsPopupShowing() || Scene::IsPopupClosing() || Scene::IsLocked()) return false;
  if (Scene::IsPopupOpen()) return AnswerPopup(*Scene::CurrentPopup());
  Object& scene = *Scene::CurrentScene();
  return scene.Name() == "PlayScene" ? GoOnPlaying(scene) : LeaveLobby(scene);
}

bool CampaignPlayer::TapFirst(Object& screen, std::initializer_list<std::string_view> names) {
  const auto tap = [&](std::string_view name) { return TryTap(game, Shown(screen, name)); };
  // The search stops at the first tap that gets through, so the order of the names is a ranking: a
  // "close" at the end is used only when nothing before it can be tapped.
  if (std::ranges::none_of(names, tap)) return false;
  game.Wait(kGlanceSeconds);
  return true;
}

bool CampaignPlayer::AnswerPopup(Object& popup) {
  const std::string& name = popup.Name();
  if (name == "ReadyPopup") return AnswerReady(popup);
  if (name == "QuestPopup") return ClaimQuests(popup);
  // An object named "failure" tells a lost attempt from a won one.
  if (name == "ResultPopup") return TapFirst(popup, {Shown(popup, "failure") ? "replay" : "next"});
  if (name == "DailyRewardPopup") return TapFirst(popup, {"claim", "card0"});
  return TapFirst(popup, {"open", "claim", "close"});
}

// Without the means to pay it only closes the popup; the wait for the next day happens in
// LeaveLobby.
bool CampaignPlayer::AnswerReady(Object& popup) { return TapFirst(popup, {CanPay() ? "play" : "close"}); }

bool CampaignPlayer::ClaimQuests(Object& popup) {
  Object* get = Shown(popup, "get");
  if (!get) return TapFirst(popup, {"close"});
  if (TryTap(game, get)) return true;
  // The button exists but cannot be reached, so the wheel is turned at the middle of the screen,
  // in the direction given by the side on which the button lies. False makes Step wait before the
  // next try.
  game.TurnWheel(engine::Screen::Size() / 2.0f, get->GetTransform().Position().y > 0 ? 1 : -1);
  return false;
}

// The map offers the next level by itself after a clear; otherwise the way leads over the home screen, where
// the gifts are.
bool CampaignPlayer::LeaveLobby(Object& scene) {
  const bool isHome = scene.Name() == "MainScene";
  // Quests come before the question of paying, so whatever they bring already counts in CanPay.
  if (HasQuestToClaim()) return TapFirst(scene, {"quest"});
  if (!isHome) return TapFirst(scene, {"close"});
  if (CanPay()) return TapFirst(scene, {"play"});
  // The day is skipped only when the play button could be tapped, not while something else still
  // holds up the home screen. The answer is false because nothing was tapped.
  if (game.CanTap("MainScene/play")) WaitForTomorrow();
  return false;
}

bool CampaignPlayer::GoOnPlaying(Object& scene) {
  if (*PlayState::isGameOver || !*PlayState::r) return false;
  const auto isDealt = [] { return BoardPlayer::PlayScene().AcceptsInput(); };
  // Quests are claimed before the attempt starts, but not during a lesson, and only once the scene
  // accepts input; until then false makes Step wait.
  if (HasQuestToClaim() && !TutorialHandler::Instance().IsTutorial())
    return isDealt() && TapFirst(scene, {"quest"});
  // PlayToTheEnd returns only when the game is over and throws at a dead end, so just the finished
  // attempts are counted, lost ones included.
  BoardPlayer(game).PlayToTheEnd();
  ++story.attempts;
  return true;
}

void CampaignPlayer::WaitForTomorrow() {
  ++story.daysWaited;
  // This must come before ComeBack: SecondsPlayed adds the running clock to this sum and counts on
  // that clock starting again from zero.
  earlierSeconds = SecondsPlayed();
  // Returns at 9:00 on the next day: at 22:00 the wait is 33 - 22 = 11 hours.
  lobby::ComeBack(game, Clock::Today() + TimeSpan::Hours(24 + 9) - Clock::Now());
}

}  // namespace bot
