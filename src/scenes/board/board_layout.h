#pragma once

#include "engine/prelude.h"

class CardHandler;
class CardHintHandler;
class ComboHandler;
class DeckHandler;
class ScoreHandler;

// The board's pieces of the play scene. Cards rest between z = 0 and -6 and fly at about -10; the armed
// hammer lifts them past kItemCurtainDepth. Effects play between -5 and -25.
namespace board_layout {

// Where the hammer's dimming layer belongs: over the resting cards and the stock, under the lifted cards.
inline constexpr float kItemCurtainDepth = -7;

inline constexpr Vec2 kScoreBarSize{9.8f, 1.25f};
inline constexpr Vec2 kComboMeterSize{5.2f, 1.25f};

// "board" and "hints". The parent stands at the world's origin.
CardHandler& AddTableau(Object& scene);
CardHintHandler& AddHintLayer(Object& scene);

// "stock". The parent stands at the middle of the view's lower edge; the open card then lies 2.3 to its
// right and 2.5 above it, and the stock runs to the left from -1.3, by 0.5 a card.
DeckHandler& AddStock(Object& bottomEdge);

// "wobba", about 4.5 wide and facing left, for the lower right corner.
Object& AddMascot(Object& parent, Vec3 position);

// "combo" and "score", centred on the position. The combo's bonus flies from the mascot to the coin icon.
ComboHandler& AddComboMeter(Object& parent, Vec3 position, Object& mascot, Object& coinIcon);
ScoreHandler& AddScoreBar(Object& parent, Vec3 position);

}  // namespace board_layout
