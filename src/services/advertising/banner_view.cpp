/*
 * Draws a house banner through a camera of its own and fits picture and tap area to the window,
 * again after each resize.
 */
#include "services/advertising/banner_view.h"

#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

using engine::Screen;

const ClassTable& BannerView::Class() const {
  static const ClassTable table = Describe<BannerView>("BannerView", Component::Class());
  return table;
}

void BannerView::Show(bool onBottom, int heightInPixels, Action clickAction) {
  onClick = std::move(clickAction);
  GetObject().KeepAcrossScenes();
  GetObject().AddChild("cam").Add<Camera>().depth = kDepth;
  Place(onBottom, heightInPixels);
  Screen::OnResize.Add(*this, [=, this] { Place(onBottom, heightInPixels); });
}

void BannerView::Place(bool onBottom, int heightInPixels) {
  const float viewHeight = Screen::ViewSize().y;
  // Turns pixels into view units: 100 pixels of a window 1000 high, with a view 10 high, give 1.
  const float height = static_cast<float>(heightInPixels) * viewHeight / Screen::Size().y;
  const float scale = height / size.y;
  // Measured from the middle: view 10 and height 1 give -4.5 at the bottom, 4.5 at the top.
  const float y = (viewHeight - height) / (onBottom ? -2.0f : 2.0f);
  content->SetLocalY(y);
  content->SetLocalScale({scale, scale, 1});
  BoxCollider& collider = GetObject().GetOrAdd<BoxCollider>();
  collider.center.y = y;
  collider.size = {size * scale, 1};
}
