/*
 * Opens an SDL window with a renderer, passes SDL's events on to Application, Screen and the input
 * code, and draws the screen's list when it has changed. HandleEvents empties the event queue;
 * Present compares the new list with `shown`, the last one presented, so clearing `shown` is how
 * an event forces a redraw. The icon is read on another thread and comes back through a future
 * that HandleEvents polls, which leaves the change to the window on the calling thread.
 */
#include "engine/sdl/window.h"
#include "engine/storage/files.h"

#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>

#include "engine/render/atlas.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/desktop.h"
#include "engine/sdl/sdl_input.h"
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 180;

[[noreturn]] void ThrowNoDisplay(const char* reason) {
  throw std::runtime_error(std::string("no window can be opened (") + reason +
                           "); --headless runs without one");
}

// SDL's video, for as long as this lives.
struct Video {
  // The video driver is chosen during SDL_InitSubSystem, so the hints have to be set before it.
  explicit Video(bool isOffscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // Naming a render driver, as above, makes SDL turn batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Left to itself, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrules this.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland",
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // A throw from here skips the destructor, so a failed start is not matched by a quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay("there is no display");
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

template <class T>
T* Made(T* made) {
  // Turning null into an exception here means that the handles in Parts hold real objects once it
  // is built.
  if (!made) ThrowNoDisplay(SDL_GetError());
  return made;
}

// Null when the page cannot be read. Safe on any thread.
SurfaceHandle CutOut(const std::optional<std::filesystem::path>& file, const Rect& uv) {
  const auto bytes = file ? files::Read(*file) : std::nullopt;
  // The 1 has SDL_image close the stream, whether or not the picture can be decoded.
  const SurfaceHandle page(bytes ? IMG_Load_RW(FromBytes(*bytes), 1) : nullptr);
  if (!page) return nullptr;
  const auto pixels = [](float share, int whole) { return static_cast<int>(std::lround(share * whole)); };
  // Surfaces count rows from the top but uv counts from the bottom, hence 1 - max.y. On a page 200
  // high, y from 0.5 to 0.75 gives a top row of 50 and a height of 50.
  const SDL_Rect area{pixels(uv.min.x, page->w), pixels(1 - uv.max.y, page->h),
                      pixels(uv.max.x - uv.min.x, page->w), pixels(uv.max.y - uv.min.y, page->h)};
  SurfaceHandle cut(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
  // With blending on, translucent pixels would be mixed with the empty surface and darken; this
  // copies colour and alpha as they are.
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &area, cut.get(), nullptr);
  return cut;
}

}  // namespace

struct Window::Parts {
  explicit Parts(const WindowOptions& options)
      : allowsFullScreen(options.allowsFullScreen),
        video(options.isOffscreen),
        window(
            Made(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_OPENGL))),
        renderer(Made(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
        rasterizer(*renderer) {}

  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      Handle(event.window);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
      // A held key repeats, and would flip the mode again and again. The repeats are still
      // swallowed here rather than passed on as input.
      if (!event.key.repeat) SetFullScreen(!(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN));
    } else {
      PushInput(event);
    }
  }

  void Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        return Guarded([&] { Screen::SetWindowSize(event.data1, event.data2); });
      case SDL_WINDOWEVENT_EXPOSED:
        // The window's content may be lost though the list is the same, so the next Present must
        // not skip it.
        return shown.reset();
      case SDL_WINDOWEVENT_HIDDEN:
      case SDL_WINDOWEVENT_MINIMIZED:
        return SetMinimised(true);
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        return SetMinimised(false);
      default:
        return;
    }
  }

  void SetMinimised(bool minimised) {
    // Several events can report one change, such as MINIMIZED and then HIDDEN. Only the first gets
    // past this, so Pause and Resume take turns.
    if (std::exchange(isMinimised, minimised) == minimised) return;
    minimised ? Application::Pause() : Application::Resume();
    shown.reset();
  }

  void SetFullScreen(bool isOn) const {
    SDL_SetWindowFullscreen(window.get(), isOn ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  void TakeIconWhenReady() {
    // Waiting for zero seconds only polls. The get() below empties the future, so each icon is
    // taken once.
    if (!icon.valid() || icon.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    if (const SurfaceHandle picture = icon.get()) SDL_SetWindowIcon(window.get(), picture.get());
  }

  // Only a change of the request counts, so that F11 has the last word.
  void FollowFullScreenRequest() {
    // If the game asks for the full screen and F11 then leaves it, the request is still on and
    // nothing happens here until it goes off and on again.
    const bool wanted = allowsFullScreen && Application::WantsFullScreen();
    if (std::exchange(wasFullScreenWanted, wanted) != wanted) SetFullScreen(wanted);
  }

  bool allowsFullScreen;
  bool wasFullScreenWanted = false;
  bool isMinimised = false;
  // Members are destroyed in reverse order: the rasterizer's textures go before the renderer, the
  // renderer before the window, and the window before SDL's video. Keep this order.
  Video video;
  SdlHandle<SDL_Window, SDL_DestroyWindow> window;
  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  SdlRasterizer rasterizer;
  std::optional<DrawList> shown;
  // A future from std::async waits for its thread when destroyed. Being last, it does so while
  // video still runs.
  std::future<SurfaceHandle> icon;
};

Window::Window(const WindowOptions& options) : parts(std::make_unique<Parts>(options)) {
  Rasterizer::SetCurrent(&parts->rasterizer);
  if (options.isOffscreen) return;
  SDL_SetWindowMinimumSize(parts->window.get(), kSmallestWidth, kSmallestHeight);
  int width = 0, height = 0;
  // The size is asked for again because the minimum or the window manager may have changed the one
  // in the options.
  SDL_GetWindowSize(parts->window.get(), &width, &height);
  Screen::SetWindowSize(width, height);
  // SDL_OpenURL reports success even where no browser opens the page.
  Desktop::SetUrlOpener(&Desktop::OpenInBrowser);
}

Window::~Window() {
  // This runs before `parts` is destroyed, so the current rasterizer never points to a dead one.
  Rasterizer::SetCurrent(nullptr);
  Desktop::SetUrlOpener(nullptr);
}

void Window::SetIcon(std::string_view sprite) {
  const Picture* picture = Atlas::Find(sprite);
  if (!picture) return;
  const auto file = Resources::Find(ArtFile(picture->texture->ArtPage(), kSmallArt));
  // The thread gets copies of the path and the area, and touches nothing of the window. Replacing
  // an unfinished future waits for the earlier thread to end.
  parts->icon = std::async(std::launch::async, [file, uv = picture->uv] {
    SurfaceHandle icon = CutOut(file, uv);
    // SDL's data for a thread that it did not start.
    SDL_TLSCleanup();
    return icon;
  });
}

bool Window::WaitForEvent(double seconds) {
  // Rounding up keeps a short wait from becoming zero and spinning: 0.0004 seconds gives 1 ms. The
  // null leaves the event in the queue for HandleEvents.
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::fmax(seconds, 0) * 1000))) == 1;
}

void Window::HandleEvents() {
  parts->TakeIconWhenReady();
  // Following the request before the events lets an F11 from the same round win.
  parts->FollowFullScreenRequest();
  for (SDL_Event event; SDL_PollEvent(&event);) parts->Handle(event);
}

bool Window::IsMinimised() const { return parts->isMinimised; }

bool Window::Present() {
  DrawList list = DrawList::OfScreen();
  // An empty `shown` equals no list, so the first picture and one after a reset are always drawn.
  if (list == parts->shown) return false;
  parts->rasterizer.Draw(list, Screen::ToWindow({0, Screen::Height()}), kBlack);
  SDL_RenderPresent(parts->renderer.get());
  parts->shown = std::move(list);
  return true;
}

void Window::Rest() {
  if (!parts->shown) return;
  parts->rasterizer.KeepOnlyThoseOf(*parts->shown);
  // Or the driver would free them only at the next picture.
  SDL_RenderFlush(parts->renderer.get());
}

}  // namespace engine
