/*
 * Checks how a window turns SDL events into pauses, quits, redraws and input, and how the fixed
 * canvas lands in a window of another shape. The fixture gives each test a fresh hidden window,
 * and most tests feed hand-made events straight to HandleEvent; only the signal test goes through
 * PumpEvents. Effects are read back from the window's own events and flags, or from the static
 * Application and Input. Input is read after a BeginFrame that follows the events. The last test
 * draws through an SdlRenderer and samples pixels instead.
 */
#include "engine/window/window.h"

#include <gtest/gtest.h>

#include <csignal>

#include "engine/core/engine.h"
#include "engine/render/sdl_renderer.h"

namespace ashvale::engine {
namespace {

// Needs SDL's offscreen video driver (set for every test by the build).
class WindowTest : public ::testing::Test {
  protected:
    // Pause, focus and quit state build up inside a window, so a shared one would carry a quit
    // from one test into the next.
    void SetUp() override {
        WindowSettings s;
        s.hidden = true;
        window = std::make_unique<Window>(s);
    }
    void Send(SDL_Event e) { window->HandleEvent(e); }
    std::unique_ptr<Window> window;
};

SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

TEST_F(WindowTest, KeepsTheScreenAwakeWhileOpen) {
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowTest, FocusLossAndMinimisingPauseAndClosingQuits) {
    std::vector<bool> pauses;
    int quits = 0;
    auto a = window->pauseChanged.Connect([&](bool p) { pauses.push_back(p); });
    auto b = window->quitRequested.Connect([&] { ++quits; });
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // still paused: no second event
    // Focus alone does not resume a window that is still minimised; the single false comes with
    // RESTORED, once both causes are gone.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    SDL_Event q{};
    q.type = SDL_QUIT;
    Send(q);
    Send(q);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(window->QuitRequested());
    // The handlers capture locals by reference, and the fixture's window outlives this function,
    // so they are cut before the locals go.
    a.Disconnect();
    b.Disconnect();
}

TEST_F(WindowTest, TheApplicationPausesWithTheWindowAndQuitsWhenItCloses) {
    ConnectionBag bag;
    ConnectToApplication(*window, bag);
    struct Step {
        Uint8 event;
        bool paused;
    };
    // The steps run on one window and build on each other: the second FOCUS_GAINED arrives while
    // it is minimised, so it stays paused until RESTORED.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true}, {SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {SDL_WINDOWEVENT_MINIMIZED, true},  {SDL_WINDOWEVENT_FOCUS_GAINED, true},
        {SDL_WINDOWEVENT_RESTORED, false},
    };
    for (const auto& s : steps) {
        Send(WindowEvent(s.event));
        EXPECT_EQ(Application::isPaused(), s.paused) << int{s.event};
        EXPECT_EQ(Application::isFocused(), !s.paused) << int{s.event};
    }
    EXPECT_FALSE(Application::isQuitRequested());
    Send(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(WindowTest, ItIsShownOnlyWhileMappedRestoredAndFocusedAndAsksForARedrawWhenBack) {
    struct Step {
        Uint8 event;
        bool shown;
        bool redraw;
    };
    // State carries over from row to row here too. Regaining focus asks for no redraw, unlike
    // SHOWN and RESTORED, since losing focus alone does not cost the window its picture.
    const Step steps[] = {
        {SDL_WINDOWEVENT_HIDDEN, false, false},     {SDL_WINDOWEVENT_SHOWN, true, true},
        {SDL_WINDOWEVENT_MINIMIZED, false, false},  {SDL_WINDOWEVENT_RESTORED, true, true},
        {SDL_WINDOWEVENT_FOCUS_LOST, false, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true, false},
        {SDL_WINDOWEVENT_EXPOSED, true, true},      {SDL_WINDOWEVENT_SIZE_CHANGED, true, true},
        {SDL_WINDOWEVENT_MOVED, true, false},
    };
    for (const auto& s : steps) {
        Send(WindowEvent(s.event));
        EXPECT_EQ(window->Shown(), s.shown) << int{s.event};
        EXPECT_EQ(window->TakeRedraw(), s.redraw) << int{s.event};
        EXPECT_FALSE(window->TakeRedraw()) << "once only, " << int{s.event};
    }
    // Going to the background is an event type of its own, not a window sub-event, so WindowEvent
    // cannot build it.
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    Send(background);
    EXPECT_FALSE(window->Shown());
}

TEST_F(WindowTest, SigtermAndSigintAskForOneOrderlyQuit) {
    for (int sig : {SIGTERM, SIGINT}) {
        WindowSettings s;
        s.hidden = true;
        Window w(s);
        int quits = 0;
        auto c = w.quitRequested.Connect([&] { ++quits; });
        EXPECT_FALSE(w.QuitRequested());
        std::raise(sig);  // the window's handler only sets a flag
        w.PumpEvents();
        // The second pump finds the quit already requested and must not raise it again.
        w.PumpEvents();
        EXPECT_EQ(quits, 1) << sig;
        EXPECT_TRUE(w.QuitRequested());
        // The flag is static, shared by all windows; left set, it could answer for SIGINT in the
        // next round.
        QuitSignals::Clear();
    }
}

TEST_F(WindowTest, FingersGetSmallTouchIdsOfTheirOwn) {
    // SDL gives finger positions as fractions of the window, not pixels: x 0.25 of the 1080 canvas
    // is 270, and y 0.5 of 1920 is 960.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = 0.5f;
        Send(e);
    };
    // Cut down to 32 bits this id would be 7 and collide with the next finger; both must show up
    // as separate touches.
    const SDL_FingerID big = (SDL_FingerID{1} << 40) + 7;  // same low bits as finger 7
    finger(SDL_FINGERDOWN, big, 0.25f);
    finger(SDL_FINGERDOWN, 7, 0.75f);
    finger(SDL_FINGERMOTION, 99, 0.5f);  // never went down: ignored
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, (ScreenPoint{270, 960}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    finger(SDL_FINGERUP, big, 0.25f);
    // After these frames the lifted finger has left the list, so the count below is 2 (finger 7
    // and the new one), not 3.
    Input::BeginFrame();
    Input::BeginFrame();
    finger(SDL_FINGERDOWN, 12345, 0.1f);  // takes the id that was freed
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST_F(WindowTest, MouseAndKeysBecomeInput) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    // Mouse positions are taken as canvas pixels, so x stays 100 although the window is half the
    // canvas's size; only y is flipped, 1920 - 20 = 1900.
    down.button.y = 20;  // canvas pixels from the top
    Send(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_AC_BACK;
    Send(key);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (ScreenPoint{100, 1900}));  // y up
    EXPECT_TRUE(Input::backKeyPressed());
    EXPECT_EQ(KeyFromSdl(SDLK_q), KeyCode::Q);
    EXPECT_EQ(KeyFromSdl(SDLK_CAPSLOCK), KeyCode::None);
}

}  // namespace
}  // namespace ashvale::engine

namespace ashvale::engine {
namespace {

TEST_F(WindowTest, TheCanvasIsLetterboxedIntoTheWindow) {
    SDL_SetWindowSize(window->Native(), 600, 960);  // wider than 9:16: bars left and right
    // The window's own framebuffer, not one through a GL driver (which leaks at exit).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SdlRenderer renderer(window->Native(), 1080, 1920, /*software=*/true);
    renderer.BeginFrame(Color{1, 1, 1, 1});
    renderer.FillRect({0, 0, 540, 1920}, Color{1, 0, 0, 1});  // left half of the canvas
    // Read before EndFrame: SDL does not keep a back buffer's contents defined once it has been
    // presented.
    auto frame = renderer.ReadPixels();
    renderer.EndFrame();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->Width(), 600);
    // The canvas shows at half size, centred: 540 px wide starting at x = 30.
    EXPECT_EQ(frame->PixelRGBA(10, 480) >> 8, 0x000000u);   // bar
    // The shift drops the alpha byte, so 0xFF0000FF compares as 0xFF0000. The canvas's halves meet
    // at x = 30 + 270 = 300, between this sample and the next.
    EXPECT_EQ(frame->PixelRGBA(100, 480) >> 8, 0xFF0000u);  // left half of the canvas
    EXPECT_EQ(frame->PixelRGBA(400, 480) >> 8, 0xFFFFFFu);  // right half
    EXPECT_EQ(frame->PixelRGBA(590, 480) >> 8, 0x000000u);  // bar
}

}  // namespace
}  // namespace ashvale::engine
