/*
 * Collects named builders in three lists and later turns each list into a root whose children are
 * the screens, in the order of registration. A builder added after BuildAll has run is not part of
 * what that call made. Names are not checked, so a repeated one gives two children.
 */
#include "scenes/screens.h"

namespace {

struct Entry {
  std::string name;
  Screens::Builder build;
};

struct State {
  std::vector<Entry> scenes, popups, overlays;
};
PerRun<State> state;

void BuildRoot(Object& root, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    Object& screen = root.AddChild(entry.name);
    // Switched off before its builder runs, so the screen's parts are added to an inactive object.
    screen.SetActive(false);
    entry.build(screen);
  }
}

}  // namespace

void Screens::AddScene(std::string name, Builder builder) {
  state->scenes.push_back({std::move(name), std::move(builder)});
}
void Screens::AddPopup(std::string name, Builder builder) {
  state->popups.push_back({std::move(name), std::move(builder)});
}
void Screens::AddOverlay(std::string name, Builder builder) {
  state->overlays.push_back({std::move(name), std::move(builder)});
}

void Screens::BuildAll(Object& roots) {
  BuildRoot(roots.AddChild("GameScene"), state->scenes);
  BuildRoot(roots.AddChild("PopupWnd"), state->popups);
  BuildRoot(roots.AddChild("UIOverlay"), state->overlays);
}
