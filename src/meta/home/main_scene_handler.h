#pragma once

#include "meta/lobby_scene_handler.h"

// The home screen. On every entry it queues the gifts and offers that are due, in one fixed order, and asks
// the store for a newer version.
class MainSceneHandler : public LobbySceneHandler {
 public:
  static constexpr const char* kName = "MainScene";

  const ClassTable& Class() const override;
  void OnEnterScene(const Value& param) override;
  void OnLeaveScene() override;
  void OnEscape() override;

  void OnClickPlay();
  void OnClickPackage();
  void OnClickDailyReward();

  // The two steps of the entrance: the Play button fades in, then sparkles.
  void Animation();
  void AnimationParticle();

  Ref<Label> textLevelInfo;
  Ref<Object> btnPlayImg, btnPlayText, particle, btnDailyReward;

 private:
  void AnimationInit();
  void ShowLevelInfo();
  void ShowPopups();
  void QueueDailyReward();
  void RefreshDailyButton();
  Scene::OnClose ThenRefreshDailyReward();
  void StartLevel(const PlayParameter& attempt) override;

  // The ready popup was confirmed, and the scene is about to change.
  bool isPlay = false;
};
