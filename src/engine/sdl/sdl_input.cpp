/*
 * Translates SDL's events into the engine's keys, touches, wheel turns and text. PushInput chooses
 * by the type of the event, the helpers convert the details, and the result goes to Input. Mouse
 * and finger positions pass through Screen::FromWindow on the way. Nothing is stored here, so
 * events reach Input in the order in which they are handed in.
 */
#include "engine/sdl/sdl_input.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Relies on Key listing its letters, digits and function keys without gaps, in SDL's order: SDLK_c
// lies 2 after SDLK_a and so gives the key 2 after Key::A.
Key Offset(Key first, int distance) { return static_cast<Key>(static_cast<int>(first) + distance); }

// Goes by the symbol that the player's layout gives the key, not by its place on the keyboard.
// Empty for a key that the engine does not know.
std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::NUM_0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
  // Left and right modifiers share one key, as do the two Enter keys, and a device's back button
  // counts as Escape.
  constexpr std::pair<SDL_Keycode, Key> kNamed[] = {{SDLK_ESCAPE, Key::ESCAPE},
                                                    {SDLK_AC_BACK, Key::ESCAPE},
                                                    {SDLK_RETURN, Key::ENTER},
                                                    {SDLK_KP_ENTER, Key::ENTER},
                                                    {SDLK_TAB, Key::TAB},
                                                    {SDLK_SPACE, Key::SPACE},
                                                    {SDLK_BACKSPACE, Key::BACKSPACE},
                                                    {SDLK_DELETE, Key::DELETE},
                                                    {SDLK_HOME, Key::HOME},
                                                    {SDLK_END, Key::END},
                                                    {SDLK_LEFT, Key::LEFT},
                                                    {SDLK_RIGHT, Key::RIGHT},
                                                    {SDLK_UP, Key::UP},
                                                    {SDLK_DOWN, Key::DOWN},
                                                    {SDLK_LSHIFT, Key::SHIFT},
                                                    {SDLK_RSHIFT, Key::SHIFT},
                                                    {SDLK_LCTRL, Key::CONTROL},
                                                    {SDLK_RCTRL, Key::CONTROL},
                                                    {SDLK_LALT, Key::ALT},
                                                    {SDLK_RALT, Key::ALT}};
  for (const auto& [named, key] : kNamed) {
    if (named == code) return key;
  }
  return std::nullopt;
}

void PushButton(const SDL_MouseButtonEvent& event) {
  // SDL numbers left, middle and right as 1, 2 and 3. The side buttons come after them and would
  // otherwise be taken for the middle one below.
  if (event.button > SDL_BUTTON_RIGHT) return;
  const Key key = event.button == SDL_BUTTON_LEFT    ? Key::MOUSE_LEFT
                  : event.button == SDL_BUTTON_RIGHT ? Key::MOUSE_RIGHT
                                                     : Key::MOUSE_MIDDLE;
  // The position goes first, so that the click counts where it happened even if no motion event
  // came before it.
  Input::PushMouseMove(Screen::FromWindow({event.x, event.y}));
  Input::PushKey(key, event.state == SDL_PRESSED);
}

void PushFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  // SDL gives a finger's place as a fraction of the window, so it is scaled up first: 0.5 across a
  // window 800 wide is 400.
  Input::PushTouch(static_cast<int>(event.fingerId), phase,
                   Screen::FromWindow(Vec2(event.x, event.y) * Screen::WindowSize()));
}

void PushKey(const SDL_KeyboardEvent& event) {
  const auto key = KeyOf(event.keysym.sym);
  // SDL sends further key-down events while a key is held. Without them, Input hears of one press
  // and one release.
  if (key && !event.repeat) Input::PushKey(*key, event.state == SDL_PRESSED);
}

}  // namespace

void PushInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return Input::PushMouseMove(Screen::FromWindow({event.motion.x, event.motion.y}));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PushButton(event.button);
    case SDL_MOUSEWHEEL:
      // The precise value keeps the fractions of a notch that smooth wheels and touchpads send.
      return Input::PushWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return PushFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return PushFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return PushFinger(event.tfinger, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PushKey(event.key);
    case SDL_TEXTINPUT:
      // Text arrives as UTF-8 and apart from the key events, so one stroke can push both a key and
      // a letter.
      return Input::PushText(event.text.text);
    default:
      return;
  }
}

}  // namespace engine
