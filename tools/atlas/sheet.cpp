/*
 * Draws chosen sprites with their names as cells on one sheet. Subjects turn into cells through
 * MakeCell, Arrange gives the cells their places and yields the height, and only then can the
 * canvas be made and DrawCell run. The sources are read up front, and a sprite is parsed anew for
 * each cell layer that shows it.
 */
#include "sheet.h"

#include <algorithm>
#include <sstream>

#include "drawing.h"

namespace atlas {
namespace {

constexpr double kSheetWidth = 1500;
constexpr double kGap = 10;
constexpr double kLabelHeight = 14;
// Label widths are estimated, not measured: 10 bytes of text count as 62 pixels.
constexpr double kLetterWidth = 6.2;

struct Cell {
  std::string label;
  std::vector<Drawing> layers;
  double width = 0, height = 0;
  double x = 0, y = 0;
};

std::vector<Source> ReadEverySource(const Path& root) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Entries directly in the root are passed over. Comparing with equivalent works however the
    // root is spelled.
    if (!equivalent(entry.path().parent_path(), root)) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the order of the cells the same from run to run.
  std::ranges::sort(files);
  return ReadSources(root, files);
}

// Layers stack in the order of the names, so in "a+b" b covers a. The cell takes the width of its
// label or of its widest layer, whichever is larger.
Cell MakeCell(const std::string& label, const std::vector<Source>& sources, double scale) {
  Cell cell{.label = label, .width = label.size() * kLetterWidth};
  std::istringstream names(label);
  for (std::string name; std::getline(names, name, '+');) {
    const auto source = std::ranges::find(sources, name, &Source::name);
    if (source == sources.end()) Fail(name, "is neither a folder nor a sprite");
    const Drawing& layer = cell.layers.emplace_back(*source);
    cell.width = std::max(cell.width, layer.Width() * scale);
    cell.height = std::max(cell.height, layer.Height() * scale);
  }
  return cell;
}

// Sets the cells in rows and returns the height that they take.
double Arrange(std::vector<Cell>& cells) {
  double x = kGap, top = kGap, bottom = kGap;
  for (Cell& cell : cells) {
    // Two cells 700 wide fit at x 10 and 720; a third would reach 1430 + 700, so it starts a new
    // row. A cell wider than the sheet wraps even when it comes first, but top equals bottom then,
    // so no empty row results.
    if (x + cell.width > kSheetWidth) {
      x = kGap;
      top = bottom;
    }
    cell.x = x;
    cell.y = top;
    x += cell.width + kGap;
    bottom = std::max(bottom, top + kLabelHeight + cell.height + kGap);
  }
  return bottom;
}

void DrawCell(const Canvas& canvas, const Cell& cell, double scale) {
  cairo_set_source_rgb(canvas.get(), 1, 1, 1);
  cairo_move_to(canvas.get(), cell.x, cell.y + kLabelHeight - 4);
  cairo_show_text(canvas.get(), cell.label.c_str());
  // The text leaves a current point behind, and cairo_save does not keep the path apart, so it is
  // dropped before Draw builds its clip.
  cairo_new_path(canvas.get());
  for (const Drawing& layer : cell.layers) {
    // Smaller layers are centred in the cell, with the position cut to whole pixels.
    layer.Draw(canvas, int(cell.x + (cell.width - layer.Width() * scale) / 2),
               int(cell.y + kLabelHeight + (cell.height - layer.Height() * scale) / 2), scale);
  }
}

}  // namespace

void DrawContactSheet(const Path& root, const std::vector<std::string>& subjects, double scale,
                      const Path& output) {
  const std::vector<Source> sources = ReadEverySource(root);
  std::vector<Cell> cells;
  for (const std::string& subject : subjects) {
    const size_t before = cells.size();
    for (const Source& source : sources) {
      if (source.file.parent_path().filename() == subject)
        cells.push_back(MakeCell(source.name, sources, scale));
    }
    // A subject that matches no folder is taken as names, so a folder wins over a sprite of the
    // same name.
    if (cells.size() == before) cells.push_back(MakeCell(subject, sources, scale));
  }

  double width = kSheetWidth;
  for (const Cell& cell : cells) width = std::max(width, cell.width + 2 * kGap);
  // Arrange also sets the x and y that DrawCell reads, so it must run before the cells are drawn.
  const Canvas canvas = MakeCanvas(int(width), int(Arrange(cells)));
  cairo_set_source_rgb(canvas.get(), 0.11, 0.5, 0.76);
  cairo_paint(canvas.get());
  cairo_set_font_size(canvas.get(), 11);
  for (const Cell& cell : cells) DrawCell(canvas, cell, scale);
  ToBitmap(canvas).SavePng(output);
}

}  // namespace atlas
