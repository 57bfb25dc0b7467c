#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/prelude.h"
#include "services/services.h"

// How a test's game starts.
struct GameSetup {
  // As with --set. Unless given: country US, language en, now 2026-03-02T09:30:00 (a Monday).
  std::map<std::string, std::string> settings;
  // Files that are found before the built resources: name and content.
  std::map<std::string, std::string> resources;
  // As with --editor.
  std::optional<std::filesystem::path> editorDir;
  uint64_t seed = 1;
  Vec2 windowSize{1280, 720};
  // Longer frames make a long run cheaper, and its animations coarser.
  double frameSeconds = 1.0 / 60;
  // Without the boot there are the engine, the services and the templates, but no scene.
  bool boots = true;
  // Whether the save gets keys that are not the game's own, such as the marks of gifts.
  bool storesForeignKeys = false;
  // Runs before the first frame of the first start: the place to write a save or to script a service.
  Action prepare;
  // The same at every start, restarts included.
  Action onEveryStart;
};

// The real game, headless, in a temporary data folder, under the test's clock. Any error or failed
// assertion in its log fails the test unless it was expected. There is one at a time.
//
// Objects are named by path: "PlayScene/undo" is the first active "undo" anywhere below "PlayScene".
class Game {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Game(GameSetup setup = {});
  Game(Game&&) noexcept;
  ~Game();

  // Time.
  void Frames(int count = 1);
  void Wait(double seconds);
  // Runs frames until the condition holds; false when it did not within that many seconds.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
  // Moves the wall clock alone, as a player does in the settings of the device.
  void MoveClock(TimeSpan span);

  // The life of the program.
  void Minimise(TimeSpan away = TimeSpan::Seconds(1));
  void Restart(TimeSpan away = TimeSpan::Seconds(1));
  // Without the quit callbacks and the last flush.
  void KillAndRestart(TimeSpan away = TimeSpan::Seconds(1));
  // Changes to it take effect at the next start.
  GameSetup& Setup();
  const std::filesystem::path& DataDir() const;

  // Objects. Find gives null for none; the others fail the test, by throwing.
  Object* Find(std::string_view path) const;
  Object& Get(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    return *Ref<T>(Get(path).GetInChildren<T>());
  }
  bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
  // Of the first label on or below the object.
  std::string TextOf(std::string_view path) const;

  // Input, through the real hit test. Points are screen points.
  // A point at which a tap reaches the object's collider, if there is one.
  std::optional<Vec2> TapPoint(Object& object) const;
  bool CanTap(std::string_view path) const;
  // Taps the object at once if a tap reaches it; tells whether it did. Null or a missing path is no object.
  bool TapIfReachable(Object* object);
  bool TapIfReachable(std::string_view path) { return TapIfReachable(Find(path)); }
  // These wait a few seconds for the object to be there and to be reachable, and fail the test otherwise.
  void Tap(std::string_view path);
  void Tap(Object& object);
  Vec2 ScreenPointOf(const Object& object) const;
  void TapAt(Vec2 point, engine::Key button = engine::Key::MOUSE_LEFT);
  void PressAt(Vec2 point);
  void MoveTo(Vec2 point, double seconds = 0);
  void Release();
  void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
  void TurnWheel(Vec2 point, float notches);
  void PressKey(engine::Key key);
  void Back() { PressKey(engine::Key::ESCAPE); }
  void Resize(int width, int height);

  // The log. An expected error that never comes fails the test too; an allowed one need not come.
  void ExpectError(std::string piece);
  void AllowError(std::string piece);
  bool HasLogged(std::string_view piece) const;
  // The clips that started audibly since the last call.
  std::vector<std::string> TakeSounds();

  template <class Interface, class Local>
  static Local& Service() {
    return dynamic_cast<Local&>(Services::Get<Interface>());
  }

  // Draws the present state as the window would, without needing a display.
  void Screenshot(const std::filesystem::path& png);

 private:
  struct Run;
  void Start(bool isFirst);
  void StartAgain(TimeSpan away);

  std::unique_ptr<Run> run;
};
