/*
 * Steers a test through the screens outside a level and writes the parts of the save that decide
 * what they show. The waits share Await, which runs frames until a condition holds and otherwise
 * throws with the scene and popup that are there instead. The helpers that write a save need a
 * running game underneath, which is why ReturningPlayer packs its writes into the prepare step.
 */
#include "support/lobby.h"

#include "core/data/data_container.h"
#include "core/data/data_set_loader.h"
#include "core/navigation/scene.h"
#include "meta/rewards/daily_reward_popup_handler.h"
#include "meta/rewards/update_popup_handler.h"
#include "monetisation/store/wallet.h"
#include "platform/core/platform_context.h"

namespace lobby {
namespace {

void Await(Game& game, const std::function<bool()>& condition, std::string_view what) {
  if (game.WaitUntil(condition)) return;
  throw std::runtime_error(
      fmt::format("waited for {}, but the scene is '{}' and the popup '{}'", what, SceneName(), PopupName()));
}

}  // namespace

void StoreConsent() { Prefs::SetString("TOS_Agreed", "yes"); }

GameSetup ReturningPlayer(Action prepare) {
  GameSetup setup;
  // Runs inside the first start, so the dates come from the game's clock and not from the moment
  // the setup was made. The caller's step comes last and may overwrite what is written here; a
  // restart does not repeat it.
  setup.prepare = [prepare = std::move(prepare)] {
    StoreConsent();
    Prefs::SetString(PlatformContext::kLastPlayedKey, Clock::UtcNow().Format());
    Prefs::SetString(DailyRewardPopupHandler::DAILY_KEY, Clock::Today().Format());
    UpdatePopupHandler::UpdateKeyNumber();
    if (prepare) prepare();
  };
  return setup;
}

Game AtHome(GameSetup setup) {
  Game game(std::move(setup));
  AwaitScene(game, "MainScene");
  return game;
}

void SaveProgress(int packIndex, int levelIndex) {
  DataContainer::SetPostfix(DataSetLoader::MASTER_NAME);
  const Data::Root& root = DataContainer::Data();
  for (const Data::Pack& pack : root.packs) {
    pack.record().isClearPack = pack.index < packIndex;
    pack.SaveContext();
    for (const Data::Level& level : pack.levels) {
      // Pairs compare the pack first and then the level. For pack 2, level 1, all levels of pack 1
      // are cleared, then level 0 of pack 2, and the loop stops at level 1. This relies on the
      // levels standing in ascending order, and it leaves the records from there on as they were.
      if (std::pair(pack.index, level.levelIndex) >= std::pair(packIndex, levelIndex)) break;
      level.record() = {.isClear = true, .isClearAnimation = true, .starCount = 2};
      level.SaveContext();
    }
  }
  auto& save = root.gameData.record();
  save.currentPackageIndex = save.playPackIndex = packIndex;
  save.currentLevelIndex = save.playLevelIndex = levelIndex;
  root.gameData.SaveContext();
}

std::string SceneName() { return Scene::CurrentScene() ? Scene::CurrentScene()->Name() : ""; }

std::string PopupName() { return Scene::CurrentPopup() ? Scene::CurrentPopup()->Name() : ""; }

void AwaitScene(Game& game, std::string_view name) {
  Await(game, [&] { return SceneName() == name; }, name);
  // The name alone does not show that the scene has finished entering, so the length of a scene
  // change is waited out as well.
  game.Wait(Scene::SceneChangeTime());
}

void AwaitPopup(Game& game, std::string_view name) {
  // The right name is not enough: a popup that is still opening or closing does not count yet.
  Await(
      game, [&] { return PopupName() == name && !Scene::IsPopupShowing() && !Scene::IsPopupClosing(); },
      name);
}

void AwaitNoPopup(Game& game) {
  Await(game, [] { return !Scene::IsPopupOpen() && !Scene::IsPopupClosing(); }, "all popups to close");
}

void ComeBack(Game& game, TimeSpan away) {
  game.Restart(away);
  AwaitScene(game, "MainScene");
}

int Owned(std::string_view item) { return Tarnwick::Wallet::GetItemCount(item); }

void SetOwned(std::string_view item, int count) {
  using Tarnwick::Wallet;
  // The wallet is changed by differences: going from 3 to 5 gains 2, and from 5 to 3 uses 2. With
  // the count already right, neither happens and the wallet is only saved.
  if (count > Owned(item)) Wallet::Gain(item, count - Owned(item));
  if (count < Owned(item)) Wallet::Use(item, Owned(item) - count);
  Wallet::Save();
}

}  // namespace lobby
