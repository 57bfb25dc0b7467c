/*
 * Shows one sliding notice at a time, however many quests are reached at once. ShowQuestOverlay
 * only raises a shared count; the first notice opens the overlay, whose routine plays notices
 * until the count is back at zero and then closes it.
 */
#include "meta/quests/quest_overlay_handler.h"

#include "core/navigation/scene.h"
#include "core/sound/tn_sound_helper.h"

namespace {

constexpr Vec3 kOutOfSight{0, 10, 0};
constexpr Vec3 kInSight{0, -1.35f, 0};
constexpr float kSlideSeconds = 0.7f;
constexpr float kStaySeconds = 1;

void TellScene(std::string_view message) {
  if (Object* scene = Scene::CurrentScene()) scene->SendMessage(message, {}, Receiver::OPTIONAL);
}

}  // namespace

const ClassTable& QuestOverlayHandler::Class() const {
  static const ClassTable table =
      Describe<QuestOverlayHandler>("QuestOverlayHandler", OverlayHandler::Class())
          .Message("OnClickQuest", &QuestOverlayHandler::OnClickQuest)
          .Property("questShowCount", [](const Component&) { return *questShowCount; });
  return table;
}

void QuestOverlayHandler::ShowQuestOverlay() {
  // With a notice already counted, the running routine picks up the new one, so the overlay is not
  // opened again.
  if (++*questShowCount > 1) return;
  Scene::ShowOverlay(kName);
  TellScene("UpdateQuestBadge");
}

void QuestOverlayHandler::OnEnterUIOveray(const Value&) {
  questNoti->SetLocalPosition(kOutOfSight);
  // Two loops at once would both lower the count and fight over the same transform.
  StopAllRoutines();
  StartRoutine(CoShowOverlay());
}

void QuestOverlayHandler::OnLeaveUIOveray() {
  notice.Kill();
  questNoti->SetLocalPosition(kOutOfSight);
}

// The overlay may be closed from outside, or go with its engine scene. Notices that still counted as waiting
// would then keep all later ones from showing.
void QuestOverlayHandler::OnDisable() { *questShowCount = 0; }

void QuestOverlayHandler::OnClickQuest() { TellScene("OnClickQuest"); }

Routine QuestOverlayHandler::CoShowOverlay() {
  while (*questShowCount > 0) {
    // One notice takes 0.7 + 1 + 0.7 = 2.4 seconds.
    notice = Sequence(*this)
                 .Append(tween::LocalMove(*questNoti, kInSight, kSlideSeconds))
                 .AppendInterval(kStaySeconds)
                 .Append(tween::LocalMove(*questNoti, kOutOfSight, kSlideSeconds).SetEase(Ease::InQuad));
    TNSoundHelper::Play("quest");
    Routine shown = notice.WaitForEnd();
    co_await shown;
    // Lowered only after the notice has left, so a quest reached meanwhile raises the count to 2
    // and the loop goes round once more.
    --*questShowCount;
  }
  Scene::CloseOverlay(kName);
}
