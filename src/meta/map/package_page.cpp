/*
 * Builds a page's grid of level objects and hands them out by index. Reset keeps the objects it
 * already has, adds those that are lacking and places them; Item then reads the same list.
 */
#include "meta/map/package_page.h"

#include "engine/objects/templates.h"
#include "ui/scroll/ui_scroll_page.h"

const ClassTable& PackagePage::Class() const {
  static const ClassTable table = Describe<PackagePage>("PackagePage", Component::Class())
                                      .Property("packageWidth", &PackagePage::packageWidth)
                                      .Property("packageHeight", &PackagePage::packageHeight);
  return table;
}

void PackagePage::Reset(const UIScrollPage& page) {
  packageWidth = std::max(0, page.packageWidth);
  packageHeight = std::max(0, page.packageHeight);
  const int count = packageWidth * packageHeight;
  while (std::ssize(levels) < count) {
    Object* level = engine::Templates::Instantiate(page.levelPrefab, &GetObject());
    if (!level) return;
    levels.push_back(level);
  }

  const Vec2 step = (page.levelSize + page.packageMargin) * Vec2(1, -1);
  // Half the grid's extent back from the offset puts its middle there: three columns with a step
  // of 2 start at -2 and fall at -2, 0 and 2.
  const Vec2 first = page.packageOffset - step * Vec2(packageWidth - 1, packageHeight - 1) / 2.0f;
  for (int i = 0; i < count; ++i) {
    const Vec2 cell(i % packageWidth, i / packageWidth);
    levels[i]->GetTransform().SetLocalPosition({first + step * cell, -1});
  }
}

Object* PackagePage::Item(int index) const {
  return index >= 0 && index < std::ssize(levels) ? levels[index].Get() : nullptr;
}
