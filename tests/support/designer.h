#pragma once

#include "core/data/format/whole_file.h"
#include "editor/scene/editor_scene_handler.h"
#include "support/game.h"
#include "support/temp_dir.h"

// The files that the editor works on. They outlive its game.
struct Project {
  TempDir folder;
  Data::AuthoringFolder files{folder.Path(), "MASTER"};

  std::string LevelText(int number) const { return Data::ReadWholeFile(files.LevelPath(number)); }
};

// Somebody at the editor, on a project without levels.
class Designer : public Project, public Game {
 public:
  Designer();

  EditorSceneHandler& Editor() const { return Get<EditorSceneHandler>("EditorScene"); }
  std::string Status() const { return TextOf("EditorScene/status"); }
  // Throws when there is no such card.
  EPrefab::Card& CardAt(Data::Cell cell) const;
  static Vec2 PlaceOf(const Component& thing) { return Vec2(thing.GetTransform().Position()); }
  Vec2 PointOf(Vec2 place) const;

  // Clicks the tile, and returns the newest card.
  EPrefab::Card& Place(int x, int y);
  // Holds the button for as long as a hand does.
  void RightClick(const EPrefab::Card& card);
  void DragBy(const EPrefab::Card& card, Vec2 distance);
  void Hold(engine::Key key, bool isDown = true);
  void Type(std::string_view field, const std::string& text);
  void Click(std::string_view button);
};
