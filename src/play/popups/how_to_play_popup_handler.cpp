/*
 * Drives a paged help popup whose page control, counter, arrows and title are kept in step by
 * UpdateNavi. Opening logs an event, jumps to the first page and refreshes by hand; after that,
 * the arrow clicks only move the page control, and its OnUpdatePage callback leads back to
 * UpdateNavi. The close button and the back key share OnEscape.
 */
#include "play/popups/how_to_play_popup_handler.h"

#include "core/data/data_container.h"
#include "core/data/save_records.h"
#include "core/localization/localization_manager.h"
#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"
#include "core/util/common_func.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "social/analytics/peran_helper.h"

namespace {
constexpr Color kDimmed = kWhite.WithAlpha(0.3f);
}

const ClassTable& HowToPlayPopupHandler::Class() const {
  using Self = HowToPlayPopupHandler;
  static const ClassTable table = Describe<Self>("HowToPlayPopupHandler", PopupHandler::Class())
                                      .Message("OnClickClose", &Self::OnClickClose)
                                      .Message("OnClickLeft", &Self::OnClickLeft)
                                      .Message("OnClickRight", &Self::OnClickRight);
  return table;
}

void HowToPlayPopupHandler::OnEnterPopup(const Value&) {
  const Data::SaveData::Record& save = DataContainer::Data().gameData.record();
  // Stored indices count from zero and the logged ones from one, padded to two digits: package 0,
  // level 4 becomes "01_05".
  const std::string progress =
      fmt::format("{:02}_{:02}", save.currentPackageIndex + 1, save.currentLevelIndex + 1);
  PERANHelper::logEvent("HOWTOPLAYOPEN", {progress, CommonFunc::GetLevelIndex()});
  scrollpage->ChangePage(0, false);
  // Called directly so that the counter is right on opening without relying on a callback from the
  // page control. It also plays the opening sound, which is why none is played here.
  UpdateNavi();
}

void HowToPlayPopupHandler::OnLeavePopup() { TNSoundHelper::Play("popup"); }

void HowToPlayPopupHandler::UpdateNavi() {
  TNSoundHelper::Play("popup");
  const int index = scrollpage->PageIndex();
  pageInfo->SetText(fmt::format("{}/{}", index + 1, scrollpage->PageCount()));
  const bool isFirst = index == 0;
  // Only the two end pages restyle the arrows and the title. With two pages, index 0 shows "1/2"
  // and index 1 gets past this test because 1 is not below 2 - 1. A single page counts as the
  // first.
  if (!isFirst && index < scrollpage->PageCount() - 1) return;
  arrows[0]->SetColor(isFirst ? kWhite : kDimmed);
  arrows[1]->SetColor(isFirst ? kDimmed : kWhite);
  title->SetText(Localized(isFirst ? "help_rule" : "help_hazard"));
}

void HowToPlayPopupHandler::OnEscape() { Scene::ClosePopup(kName); }

void HowToPlayPopupHandler::OnClickClose() {
  TNSoundHelper::Play("btn_click");
  OnEscape();
}
