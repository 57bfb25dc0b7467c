#pragma once

#include "core/navigation/plain_popup_handler.h"
#include "engine/prelude.h"

class TouchUIItem;

// What the store and the offer popups share: buying a catalogue entry behind the busy indicator, the price
// and coin labels, the flight of the coins and closing.
class PurchasePopup : public PlainPopupHandler {
 public:
  const ClassTable& Class() const override;

  void OnEnterPopup(const Value& param) override;
  void OnLeavePopup() override;
  void OnClickClose() { ClickAndClose(); }

  // Set by the builder.
  Ref<Label> textCoin;
  Ref<Transform> coinImgTrans;

 protected:
  // The offers are silent.
  bool Bubbles() const override { return false; }

  // Answers a tap on a buy button, unless a purchase is running. `where` names the popup in the reports.
  // `onBought` runs when the goods are in the wallet, if the popup has stayed open.
  void Buy(std::string_view id, std::string_view where, Action onBought);
  // Runs when a purchase that was approved late arrives while the popup is open.
  virtual void OnLatePurchase() {}

  // Leaves the label alone when the catalogue has no such entry.
  static void ShowPrice(Label& label, std::string_view id);
  // From a point of the world to the coin icon. On arrival the counter counts up and `then` runs, if the
  // popup has stayed open.
  void FlyCoinsFrom(Vec3 start, Action then = nullptr);
  // The end is asked for at every tick, for an end that may move.
  void StartCountdown(Label& label, std::function<DateTime()> end);
  // For a close that comes late: it never hits another popup that has opened meanwhile.
  void CloseIfOnTop();

  bool isBuy = false;

 private:
  // One visit of the popup; what was started during it ends with it.
  struct Showing : Tracked {};

  static Routine CoCountdown(Ref<Label> label, std::function<DateTime()> end);

  std::unique_ptr<Showing> showing;
  RoutineHandle coroutine;
};
