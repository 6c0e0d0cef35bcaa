/*
 * Opens an SDL window with its renderer and screen, and translates SDL's events into touches, keys
 * and the state of the app. `open` checks the pictures and the display before it creates anything
 * visible, and hands over a window only if every step worked. After that `poll` drains the event
 * queue, feeds the input queue and reports whether the app is shown, away or closed. Whether it is
 * away is remembered between polls, since SDL reports only the changes.
 */
#include "platform/window/sdl_window.h"

#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "platform/window/sdl_screen.h"

namespace platform {
namespace {

class VideoLibrary {
 public:
  // The hints come before `SDL_Init` because the video driver may read them while it starts.
  VideoLibrary() {
    // Power saving stays as the platform has it until the app says otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The first finger arrives as the mouse's left button, and the others not at all.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a touch.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Android's back button then arrives as the key `SDLK_AC_BACK` and does not close the app by
    // itself.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // By default SDL asks X11 compositors to step aside for its windows; this leaves them running.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    started_ = SDL_Init(SDL_INIT_VIDEO) == 0;
  }
  VideoLibrary(const VideoLibrary&) = delete;
  VideoLibrary& operator=(const VideoLibrary&) = delete;
  // SDL allows this call even after a failed start.
  ~VideoLibrary() { SDL_Quit(); }

  /// With no display SDL falls back on a driver that shows nothing, which only counts if asked for.
  bool has_display() const {
    if (!started_) {
      return false;
    }
    // If SDL settled on "dummy" by itself, there is no display. If the hint, which can also come
    // from the environment, names a driver, the choice stands.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver != "offscreen" && driver != "dummy") ||
           SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  }

 private:
  bool started_ = false;
};

std::optional<runtime::Key> key_code(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return runtime::key::back;
    case SDLK_PAGEUP:
      return runtime::key::page_up;
    case SDLK_PAGEDOWN:
      return runtime::key::page_down;
    case SDLK_DOWN:
      return runtime::key::down;
    default:
      // Letters are reported as capitals: `SDLK_c` gives 'A' + 2, which is 'C'. Other keys yield
      // nothing.
      return key >= SDLK_a && key <= SDLK_z ? std::optional(key - SDLK_a + 'A') : std::nullopt;
  }
}

/// Whether the event takes the app away or brings it back, if it does either.
std::optional<bool> takes_app_away(const SDL_Event& event, SDL_Window& window) {
  // An empty result means that the event says nothing about this, so the caller keeps the state it
  // has.
  if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERFOREGROUND) {
    return event.type == SDL_APP_WILLENTERBACKGROUND;
  }
  if (event.type != SDL_WINDOWEVENT) {
    return std::nullopt;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // A window manager may also maximise or restore a window that it keeps minimised.
      return (SDL_GetWindowFlags(&window) & SDL_WINDOW_HIDDEN) != 0 ? std::nullopt
                                                                    : std::optional(false);
    default:
      return std::nullopt;
  }
}

}  // namespace

struct SdlWindow::Parts {
  // Events count in window units, which on a dense display are larger than pixels. Fractions
  // bridge the two: 400 in a window 800 wide is 0.5, be the renderer 800 or 1600 pixels wide.
  runtime::TouchPoint locate(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window.get(), &width, &height);
    return screen->locate({static_cast<double>(x) / width, static_cast<double>(y) / height});
  }

  void queue_input(const SDL_Event& event, runtime::InputQueue& input) const {
    // Movement counts only while the left button is held, so a hovering mouse sends no touches.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) != 0) {
      input.touch_move(locate(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
      input.touch_down(locate(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
      input.touch_up(locate(event.button.x, event.button.y));
    } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
      // A held key is queued once, since its repeats are dropped, while its release goes through.
      // Keys without a code are ignored.
      const auto key = key_code(event.key.keysym.sym);
      if (key && event.type == SDL_KEYUP) {
        input.key_up(*key);
      } else if (key && event.key.repeat == 0) {
        input.key_down(*key);
      }
    }
  }

  // The order matters, as members are destroyed from the last to the first: the screen's textures
  // go before the renderer, then the window, and SDL itself shuts down at the end.
  VideoLibrary library;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::optional<SdlScreen> screen;
};

runtime::Result<std::unique_ptr<SdlWindow>> SdlWindow::open(const Options& options,
                                                            TrueTypeFace& face, runtime::Log& log) {
  // ArtCache would merely log a missing picture and draw nothing, so this makes it an error at the
  // start. Both build the name with `art_file` and so look for the same files.
  for (const runtime::Sprite& sprite : options.sprites) {
    for (int frame = 0; frame < sprite.frames; ++frame) {
      const auto file = art_file(options.art_folder, sprite, frame);
      if (std::error_code error; !std::filesystem::is_regular_file(file, error)) {
        return runtime::Failure{"cannot find the picture " + file.string()};
      }
    }
  }

  auto parts = std::make_unique<Parts>();
  if (!parts->library.has_display()) {
    return runtime::Failure{"cannot open a window: DISPLAY and WAYLAND_DISPLAY name no display"};
  }
  parts->window.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      static_cast<int>(options.view_size.width), static_cast<int>(options.view_size.height),
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  // If there is no window, there is no renderer either, so the check below covers both failures.
  if (parts->window) {
    parts->renderer.reset(SDL_CreateRenderer(parts->window.get(), -1, 0));
  }
  if (!parts->renderer) {
    return runtime::Failure{std::string("cannot open a window: ") + SDL_GetError()};
  }
  // Keys are commands here; an input method would swallow them.
  SDL_StopTextInput();
  // The screen needs the renderer and so comes last. It keeps references to `face` and `log`,
  // which must outlive the window.
  parts->screen.emplace(*parts->renderer, options.view_size, face, options.art_folder, log);
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(parts)));
}

SdlWindow::SdlWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

SdlWindow::~SdlWindow() = default;

runtime::Screen& SdlWindow::screen() { return *parts_->screen; }

runtime::Window::State SdlWindow::poll(runtime::InputQueue& input) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) {
      // Events behind this one stay in the queue.
      return State::closed;
    }
    if (event.type == SDL_RENDER_DEVICE_RESET) {
      // The pictures are rasterised again from the next `begin_frame` on.
      parts_->screen->forget_pictures();
    }
    parts_->queue_input(event, input);
    // Only a change of state ends the loop. If the app leaves and returns between two polls, this
    // one reports `away` and the next reads on from there, so the caller sees both. A repeated
    // event of the same kind is passed over.
    if (const auto away = takes_app_away(event, *parts_->window); away && *away != away_) {
      away_ = *away;
      break;  // The way back may already be in the queue.
    }
  }
  return away_ ? State::away : State::shown;
}

void SdlWindow::sleep_until(runtime::TimePoint time) { std::this_thread::sleep_until(time); }

// With a null pointer SDL waits but leaves the event in the queue, where the next `poll` finds it.
void SdlWindow::sleep_until_event() { SDL_WaitEvent(nullptr); }

runtime::PlatformType SdlWindow::platform_type() const {
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") {
    return runtime::PlatformType::android;
  }
  // Whatever is neither Android nor iOS counts as a desktop.
  return name == "iOS" ? runtime::PlatformType::ios : runtime::PlatformType::desktop;
}

void SdlWindow::set_power_saving(bool on) {
  if (on) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

std::uint32_t SdlWindow::random_seed() { return std::random_device()(); }

std::filesystem::path program_folder() {
  // SDL allocates this string for the caller, who must release it with `SDL_free`. If SDL cannot
  // tell the folder, the path is empty, and names appended to it are relative to the working
  // directory.
  const Owned<char, SDL_free> folder(SDL_GetBasePath());
  return folder ? folder.get() : "";
}

}  // namespace platform
