#pragma once

#include "board/cards/card.h"
#include "board/play_state.h"
#include "core/data/records.h"
#include "core/util/singleton_component.h"

namespace engine {
class Mask;
}
class ComboHandler;
class Deck;

// Runs the scripted lessons of the play scene, which tells it what the player does. A lesson is a routine:
// it prepares the board, waits for the deal, points at something, and waits for the player.
class TutorialHandler final : public SingletonComponent<TutorialHandler> {
 public:
  const ClassTable& Class() const override;

  // Starts the lesson of that level, unless it has none or the player needs it no more.
  void StartTutorial(const Data::Level& level);
  // Starts the lesson of that key, unless another is running.
  void StartTutorial(std::string_view key);
  // These explain the undo button: after a missed card, and in general.
  void StartUndo1Tutorial();
  void StartUndo2Tutorial();
  // Ends whatever runs, and unlocks play input and the stock.
  void CloseTutorial();

  // The deal and the boosters are over.
  void NextTutorial();
  // A card was taken, or a bomb or the stock was tapped.
  void NextTutorialForClick();
  // The hammer or the wave was used.
  void NextTutorialItem() { isDone = true; }
  void NextTutorialJoker();
  void NextTutorialForUndo();
  void NextTutorialForCombo() { isCombo = true; }

  void OnClickOK();
  void OnClickSkip();

  bool IsTutorial() const { return PlayState::tutorial->isTutorial; }
  const std::string& TutorialKey() const { return PlayState::tutorial->tutorialKey; }
  bool TutorialLock() const { return PlayState::tutorial->tutorialLock; }
  bool ShowedUndo2Tutorial() const { return showedUndo2Tutorial; }
  // The lesson's panel is showing, so the scene's menu buttons wait.
  bool IsBlockButton() const;
  void SetHintScale(Vec3 scale);
  // What the markers stand on.
  std::vector<Object*> Marked() const;

  // Set on the scene.
  Ref<Object> root;
  Ref<Label> mainText, desc;
  Ref<Object> contents, btnOK, btnSkip;
  Ref<Transform> jokerTrans, parentCardHint;
  Ref<Object> bg;
  Ref<BoxCollider> bgCollider;
  Ref<engine::Mask> mask, deckMask;
  Ref<Transform> btnUndo;
  Ref<Label> undoText;
  Ref<Object> btnUndoOK;
  Ref<ComboHandler> comboHandler;
  Ref<Transform> btnHammerItem, btnWaveItem;
  Ref<Object> tapTextbox;
  Ref<Label> tapText;
  // Points at what to tap next.
  Ref<Object> hand;

 private:
  struct Step {
    std::string_view key;
    Routine (TutorialHandler::*routine)();
  };
  struct Hint {
    Ref<Object> marker;
    Ref<Transform> target;
  };

  struct Attachment {
    Ref<Transform> part, target;
    Vec2 offset;
  };

  static constexpr float kPollSeconds = 0.1f;
  // Of a card or a button that stands in front of the dark background.
  static constexpr float kRaisedDepth = -15;
  static constexpr float kRestingDepth = -0.1f;

  // tutorial_handler.cpp
  void Init() override;
  void Update() override { FollowTargets(); }
  static const Step* FindStep(std::string_view key);
  void Run(Routine routine);
  static bool IsShown(std::string_view key);
  static void RecordAsShown(std::string_view key);
  static void HoldStock(bool isHeld);
  static void HoldInput(bool isHeld);
  Routine CoWaitUntilDone();
  bool HoldsTheStockInVain() const;

  // tutorial_markers.cpp
  void Mark(Transform& target);
  // The first uncovered card that matches, or null.
  static Card* FindUncovered(const std::function<bool(const Card&)>& matches);
  static Card* FindUncovered(Card::CARD_ABILITY ability);
  // What the take rule offers the player now, as a lesson shows it.
  static Cards CardsToPointAt();
  void MarkAndRaise(Card& card);
  void RemoveHints();
  void Frame(Deck& deck);
  void HideMasks();
  // Shows a text or a button of the layer, and keeps it that far from its target.
  void ShowBeside(Object& part, Transform& target, Vec2 offset);
  void FollowTargets();
  void ShowMainText(std::string text, Vec2 localPosition, Color color = kWhite);
  void SetUpPanel();

  // board_lessons.cpp
  Routine Tutorial_1();
  Routine Tutorial_2();
  Routine Tutorial_3();
  Routine Tutorial_4();
  Routine Tutorial_5();
  Routine Tutorial_6() { return CoSpecialCardLesson(Card::MOVE, "tutorial_7_1"); }
  Routine Tutorial_8() { return CoSpecialCardLesson(Card::MULTIBARRIER, "tutorial_moss"); }
  Routine Tutorial_9() { return CoSpecialCardLesson(Card::CURTAIN, "tutorial_curtain"); }
  Routine CoDealWithOpenCard(int rank);
  Routine CoExplain(Card::CARD_ABILITY ability, const char* textKey, float readingSeconds);
  Routine CoSpecialCardLesson(Card::CARD_ABILITY ability, const char* textKey);
  void PointOut(Card::CARD_ABILITY ability, const char* textKey);

  // idle_hint.cpp
  Routine CoPlayHelp();
  Routine CoWaitWhileIdle();
  Routine CoSuggestDraw(bool withText);

  // item_lessons.cpp
  Routine Tutorial_Joker();
  Routine Tutorial_bomb();
  Routine Tutorial_hammer() { return CoItemLesson(PlayState::ITEM::HAMMER); }
  Routine Tutorial_wave() { return CoItemLesson(PlayState::ITEM::WAVE); }
  Routine CoTeachJoker();
  Routine CoItemLesson(PlayState::ITEM item);

  // undo_lessons.cpp
  Routine Tutorial_undo1();
  Routine Tutorial_undo2();
  Routine CoExplainUndo(const char* textKey);

  // The player did what the lesson waits for.
  bool isDone = false;
  bool nextUndo = false;
  bool isCombo = false;
  bool showedUndo2Tutorial = false;
  // How long the player has been idle.
  float deltaTime = 0;
  Vec3 hintScale{1};
  std::vector<Hint> hints;
  std::vector<Attachment> attachments;
  Ref<Deck> framed;
  std::vector<RoutineHandle> routines;
};
