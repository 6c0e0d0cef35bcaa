/*
 * Checks the SDL window and its screen without a real display, by reading back pixels and by
 * pushing made-up events. The fixture selects SDL's dummy video driver and writes a small picture,
 * green on the left and blue on the right, so the colour of a pixel tells which part of the view
 * landed there. The screen tests draw through software renderers, while the input tests push
 * events into SDL's queue and let poll() translate them.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/window/sdl_screen.h"
#include "platform/window/sdl_window.h"
#include "runtime/canvas.h"
#include "support/memory_log.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using State = runtime::Window::State;
using testing::ElementsAre;

constexpr runtime::Size view{100, 50};
constexpr runtime::Sprite halves{"halves", view};

class WindowTest : public testing::Test {
 protected:
  // The driver has to be chosen before SDL starts its video part, which reads this variable.
  WindowTest() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    support::write_file(art / "halves.svg", R"(<svg width="100" height="50">
      <rect width="100" height="50" fill="#00f"/><rect width="50" height="50" fill="#0f0"/></svg>)");
  }

  auto open(const runtime::Sprite& sprite = halves) {
    return SdlWindow::open({"Test", view, art.path(), {&sprite, 1}}, *face, log);
  }

  support::TemporaryFolder art;
  support::MemoryLog log;
  std::unique_ptr<TrueTypeFace> face =
      std::move(*TrueTypeFace::open(KARAOKE_CONTENT_DIR "/font.ttf"));
};

// The view of 100 by 50 fits the display of 400 by 300 at scale 4, which leaves bars of 50 pixels
// above and below. The sprite is drawn 10 units down, so it begins at row 50 + 40 = 90, and the
// view cuts it off at row 250. Its colours meet at column 50 * 4 = 200.
TEST_F(WindowTest, LetterboxesAndDrawsSharplyAtTheDisplaysSize) {
  const Surface display(SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGB888));
  // Declared after the surface it draws on, so it is destroyed first.
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateSoftwareRenderer(display.get()));
  const std::span pixels(static_cast<const Uint32*>(display->pixels), 400 * 300);
  const auto at = [&](int x, int y) { return pixels[y * 400 + x] & 0xFFFFFF; };

  SdlScreen screen(*renderer, view, *face, art.path(), log);
  runtime::Canvas canvas(screen, *face);
  screen.begin_frame();
  canvas.begin_frame({0, 0, view.width, view.height});
  canvas.draw_sprite(halves, 0, {0, 10});
  canvas.font = {20};
  canvas.colour = runtime::Colour::red;
  // Neither the invalid byte nor the emoji may spoil the letter before them.
  canvas.draw_text({60, 15}, "I\xFF\U0001F3A4");
  screen.end_frame();

  EXPECT_EQ(at(199, 249), 0x00FF00);
  EXPECT_EQ(at(200, 249), 0x0000FF);
  EXPECT_EQ(at(200, 250), 0);
  EXPECT_EQ(at(200, 89), 0);
  // Across the stem of the I, only an edge pixel on either side is neither ink nor ground.
  const auto stem = pixels.subspan(160 * 400 + 240, 22);
  const auto count = [&](Uint32 colour) {
    // The mask drops the two lowest bits of each channel, so that slight rounding in the blending
    // does not matter.
    return std::ranges::count_if(stem, [=](Uint32 pixel) { return (pixel & 0xFCFCFC) == colour; });
  };
  EXPECT_GE(count(0xFC0000), 8);
  // Of 22 pixels at most two may be mixed colours. A letter enlarged from a smaller size would
  // have wider, blurred edges.
  EXPECT_GE(count(0xFC0000) + count(0x0000FC), 20);

  // A quarter of the height is row 75. Less the bar of 50 that is 25 pixels, or 6.25 units of the
  // view.
  const runtime::TouchPoint touch = screen.locate({0.5, 0.25});
  EXPECT_EQ(touch.in_view, (runtime::Point{50, 6.25}));
  EXPECT_EQ(touch.display_y, 75);
}

TEST_F(WindowTest, StretchesWhileTheSizeChangesAndRasterisesOnceItHasSettled) {
  const auto opened = open();  // For its video driver.
  const Owned<SDL_Window, SDL_DestroyWindow> window(SDL_CreateWindow("", 0, 0, 100, 50, 0));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(
      SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  SdlScreen screen(*renderer, view, *face, art.path(), log);
  const auto draw_and_look_at = [&](int x, int y) {
    // Lets SDL take in the changed window size before the frame begins.
    SDL_PumpEvents();
    screen.begin_frame();
    screen.draw_sprite(halves, 0, {0, 0, view.width, view.height}, 1);
    screen.end_frame();
    // Fetched anew for each frame, since resizing a window invalidates its surface.
    const SDL_Surface& shown = *SDL_GetWindowSurface(window.get());
    // The pitch counts bytes, and a pixel has four of them.
    return static_cast<const Uint32*>(shown.pixels)[y * shown.pitch / 4 + x] & 0xFFFFFF;
  };
  EXPECT_EQ(draw_and_look_at(95, 45), 0x0000FF);

  // From here on, red shows that the file was read again.
  support::write_file(art / "halves.svg", R"(<svg width="100" height="50">
      <rect width="100" height="50" fill="#f00"/></svg>)");
  // The width limits the scale, so the view is width / 2 high and centred on row 150. The pixel
  // looked at lies 5 pixels inside its lower right corner, at 395, 245 for a width of 400. It
  // stays blue as long as the old image is stretched.
  for (int width = 110; width <= 400; width += 10) {
    SDL_SetWindowSize(window.get(), width, 300);
    for (int frame = 0; frame < 3; ++frame) {
      ASSERT_EQ(draw_and_look_at(width - 5, 150 + width / 4 - 5), 0x0000FF) << width;
    }
  }
  EXPECT_EQ(screen.locate({0.5, 0.5}).in_view, view.centre());
  // With the size at rest for these frames, the picture is read again and turns red.
  for (int frame = 0; frame < 15; ++frame) {
    draw_and_look_at(0, 0);
  }
  EXPECT_EQ(draw_and_look_at(395, 245), 0xFF0000);
}

// Several keys share the code 8 for going back, and a letter gives the code of its capital, 75 for
// K. A key without a code gives nothing.
TEST_F(WindowTest, TranslatesKeysAndIgnoresRepeats) {
  auto window = open();
  ASSERT_TRUE(window);
  const auto pressed_by = [&](SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.key = {SDL_KEYDOWN, 0, 0, SDL_PRESSED, repeat, 0, 0, {SDL_SCANCODE_UNKNOWN, key, 0, 0}};
    SDL_PushEvent(&event);
    // A fresh queue for each key keeps earlier presses out of the result.
    runtime::InputQueue input;
    (*window)->poll(input);
    return input.take_frame().pressed_keys;
  };
  const std::pair<SDL_Keycode, runtime::Key> keys[] = {
      {SDLK_ESCAPE, 8},    {SDLK_BACKSPACE, 8}, {SDLK_AC_BACK, 8}, {SDLK_PAGEUP, 33},
      {SDLK_PAGEDOWN, 34}, {SDLK_DOWN, 40},     {SDLK_k, 75}};
  for (const auto& [key, code] : keys) {
    EXPECT_THAT(pressed_by(key), ElementsAre(code));
  }
  EXPECT_THAT(pressed_by(SDLK_k, 1), ElementsAre());
  EXPECT_THAT(pressed_by(SDLK_EXCLAIM), ElementsAre());
}

// Minimising and restoring both arrive before one poll, which must still report the window as
// away. The next poll, without events, reports it as shown again.
TEST_F(WindowTest, IsAwayWhileMinimisedHoweverBrieflyButNotWithoutFocus) {
  auto window = open();
  ASSERT_TRUE(window);
  runtime::InputQueue input;
  const auto state_after = [&](std::initializer_list<SDL_WindowEventID> changes) {
    for (const SDL_WindowEventID change : changes) {
      SDL_Event event{};
      event.window.type = SDL_WINDOWEVENT;
      event.window.event = change;
      SDL_PushEvent(&event);
    }
    return (*window)->poll(input);
  };
  EXPECT_EQ(state_after({SDL_WINDOWEVENT_FOCUS_LOST}), State::shown);
  EXPECT_EQ(state_after({SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}), State::away);
  EXPECT_EQ(state_after({}), State::shown);
}

// A sprite of one frame is read from halves.svg, but with two frames the files are numbered from
// 0. The fixture has written only the former.
TEST_F(WindowTest, NamesAMissingPicture) {
  const auto window = open({"halves", view, {}, 2});
  ASSERT_FALSE(window);
  EXPECT_THAT(window.failure().message, testing::HasSubstr("halves_0.svg"));
}

}  // namespace
}  // namespace platform
