#pragma once

#include "core/navigation/handlers.h"

// Slides a notice in from the top for every quest that is reached, one after another, over any scene.
class QuestOverlayHandler : public OverlayHandler {
 public:
  static constexpr const char* kName = "QuestOverlay";

  // Queues one notice.
  static void ShowQuestOverlay();

  const ClassTable& Class() const override;
  void OnEnterUIOveray(const Value& param) override;
  void OnLeaveUIOveray() override;
  void OnClickQuest();

  // Notices that wait or show.
  static inline PerRun<int> questShowCount;
  Ref<Transform> questNoti;

 private:
  void OnDisable() override;
  Routine CoShowOverlay();

  Tween notice;
};
