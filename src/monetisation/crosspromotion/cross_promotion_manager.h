#pragma once

#include "engine/prelude.h"

class CrossPromotion;
class CrossPromotionFrame;

// ROLLING shows one promotion, the next one each time; LINEUP shows all of them in a strip that scrolls.
enum class CP_Mode { ROLLING, LINEUP };
enum class CP_State { HIDE, SHOW };

// Shows the icons of our other games to players who see ads. There is one for the whole run.
class CrossPromotionManager : public Component {
 public:
  static constexpr const char* kTemplate = "CrossPromotionManager";

  const ClassTable& Class() const override;

  // Null when no loaded scene has one.
  static CrossPromotionManager* Instance();

  void Show(std::string_view zone, CP_Mode newMode);
  void Hide();
  // Lays the present showing out again, without moving on to the next promotion.
  void Refresh();
  void RotateOrder(int count);

  void TurnOnCam();
  void TurnOffCam();
  void SetRollingLocalPosition(Vec3 position);
  void SetRollingPositionByPercent(float percentX, float percentY);

  // A click waits for the press feedback, and a second press cancels it.
  void StartOnClickCo(CrossPromotion& promotion);
  void StopOnClickCo();
  bool IsCoOnClickRunning() const { return co_onClick.IsRunning(); }

  CP_Mode mode = CP_Mode::ROLLING;
  CP_State state = CP_State::HIDE;
  std::string curZone;
  bool scrollMoving = false;

  // Set by the builder.
  std::string repositoryName;
  Ref<Camera> cam_lineup;
  // Template names.
  std::vector<std::string> animatorPrefabs;
  std::string frame_lineup_prefab;
  Ref<Object> frame_rolling_object;
  // The strip, and what scrolls inside it.
  Ref<Object> canvas;
  Ref<Object> content;
  // Keeps the order of the line-up from one showing to the next.
  bool remote_isValid = false;

 private:
  void Awake() override;
  void Update() override;

  void ShowRolling();
  void ShowLineup();
  void HideLineup();
  void LayOutRolling();
  void LayOutLineup();
  Routine CoOnClick(Ref<CrossPromotion> promotion);

  std::vector<Ref<CrossPromotion>> animatorList;
  std::vector<Ref<CrossPromotionFrame>> frame_lineupList;
  Ref<CrossPromotionFrame> frame_rolling;
  int curAnimatorIdx = 0;
  int nextAnimatorIdx = 0;
  RoutineHandle co_onClick;
  int content_lastX = 0;
  int scrollSensitivity = 0;
};
