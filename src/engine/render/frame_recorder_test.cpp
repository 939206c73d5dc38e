/*
 * Each scene is drawn straight into one SdlRenderer and, through a FrameRecorder, into a second
 * one, and the finished frames must match byte for byte, so leaving drawing out can never change
 * the picture. Expected counts beside the scenes say how much had to be left out, so a recorder
 * that replayed everything would fail as well. A last test keeps one recorder over a run of frames
 * and checks which of them reach the target. Scenes are functions taking a Renderer&, which lets
 * the same drawing go to either side.
 */
#include "engine/render/frame_recorder.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/sdl_renderer.h"

namespace ashvale::engine {
namespace {

// A picture of one colour with a see-through rim of `rim` pixels (a frame's rounded corners).
std::shared_ptr<Bitmap> Framed(int w, int h, int rim, std::uint8_t alpha = 255) {
    auto b = Bitmap::Create(w, h);
    SDL_Surface* s = b->Surface();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows start `pitch` bytes apart, which may be more than w * 4, so only the step
            // within a row counts 4 bytes a pixel.
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // With w = 60 and rim = 6, columns 0..5 and 54..59 are rim and 6..53 body. A rim of 0
            // leaves every pixel in the body.
            const bool inRim = x < rim || y < rim || x >= w - rim || y >= h - rim;
            p[0] = 200, p[1] = 120, p[2] = 40, p[3] = inRim ? 0 : alpha;
        }
    // The bytes were written directly through the surface, so the bitmap has to be told that its
    // pixels changed.
    b->Touch();
    return b;
}

using Scene = std::function<void(Renderer&)>;

// Exact comparison without tolerance. Sizes are checked first, as the loop takes its bounds from
// `a` alone, and each row compares only width * 4 bytes, because padding up to the pitch is not
// picture data and may differ.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(
                static_cast<const std::uint8_t*>(a.Surface()->pixels) + y * a.Surface()->pitch,
                static_cast<const std::uint8_t*>(b.Surface()->pixels) + y * b.Surface()->pitch,
                static_cast<std::size_t>(a.Width()) * 4) != 0)
            return false;
    return true;
}

// What a later opaque fill or picture hides is left out, and the frame shows exactly what
// drawing everything would have shown.
TEST(FrameRecorderTest, LeavesOutOnlyWhatLaterOpaqueDrawingHides) {
    const auto solid = Framed(40, 40, 0);
    const auto rimmed = Framed(60, 60, 6);
    // Alpha 200 in every pixel: without a rim, but nowhere opaque.
    const auto faint = Framed(40, 40, 0, 200);
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    struct Case {
        const char* name;
        Scene draw;
        int culled;
    };
    const Case cases[] = {
        {"a fill under an opaque fill",
         [&](Renderer& r) {
             // Spans 20..50 both ways, inside the later 0..100 cover.
             r.FillRect({20, 20, 30, 30}, green);
             r.FillRect({0, 0, 100, 100}, red);
         },
         1},
        {"a fill over an opaque fill stays",
         [&](Renderer& r) {
             // Order decides: the big fill comes first here, so it hides nothing drawn after it.
             r.FillRect({0, 0, 100, 100}, red);
             r.FillRect({20, 20, 30, 30}, green);
         },
         0},
        {"a fill reaching past the cover stays",
         [&](Renderer& r) {
             // Ends at x = 110, 10 pixels past the cover. A fill that is only partly hidden does
             // not count as culled.
             r.FillRect({20, 20, 90, 30}, green);
             r.FillRect({0, 0, 100, 100}, red);
         },
         0},
        {"a fill under the seam of two opaque fills that meet",
         [&](Renderer& r) {
             // Spans x 40..60 across the seam at 50, so neither red fill holds it alone.
             r.FillRect({40, 20, 20, 20}, green);
             r.FillRect({0, 0, 50, 100}, red);
             r.FillRect({50, 0, 50, 100}, red);
         },
         1},
        {"a fill under opaque fills that cover it only together",
         [&](Renderer& r) {
             r.FillRect({40, 20, 20, 20}, green);
             // This cover runs over y 10..90 and the next over 0..100, so together they form no
             // rectangle, yet both reach the green fill's y 20..40.
             r.FillRect({0, 10, 50, 80}, red);
             r.FillRect({50, 0, 50, 100}, red);
         },
         1},
        {"a fill partly under opaque fills with a gap between them",
         [&](Renderer& r) {
             r.FillRect({40, 20, 20, 20}, green);
             // The covers end at 48 and start again at 52, which leaves 4 columns of the green
             // fill showing.
             r.FillRect({0, 0, 48, 100}, red);
             r.FillRect({52, 0, 48, 100}, red);
         },
         0},
        {"a fill under a big cover that many small covers cross",
         [&](Renderer& r) {
             // The red fill alone hides this one. The 14 thin strips drawn later are opaque too
             // and cut across the same place, so the search for covers must not lose the big one
             // among them. The strips themselves stay, which keeps the count at 1.
             r.FillRect({40, 40, 20, 20}, green);
             r.FillRect({0, 0, 200, 100}, red);
             for (int k = 0; k < 7; ++k) {  // a lattice over it
                 r.FillRect({42.0f + 2 * static_cast<float>(k), 30, 0.5f, 40}, green);
                 r.FillRect({30, 42.0f + 2 * static_cast<float>(k), 40, 0.5f}, green);
             }
         },
         1},
        {"a see-through cover hides nothing",
         [&](Renderer& r) {
             r.FillRect({20, 20, 30, 30}, green);
             r.FillRect({0, 0, 100, 100}, Color{1, 0, 0, 0.5f});
         },
         0},
        {"a picture under an opaque picture",
         [&](Renderer& r) {
             r.DrawBitmap(*solid, nullptr, {30, 30, 20, 20}, {});
             r.DrawBitmap(*solid, nullptr, {10, 10, 80, 80}, {});
         },
         1},
        {"under a picture's rim, nothing is hidden; under its solid body, it is",
         [&](Renderer& r) {
             // Drawn at twice its size, the picture has its rim over 10..22 and its body over
             // 22..118. This fill ends at 21, wholly within the rim.
             r.FillRect({11, 11, 10, 10}, green);  // in the rim, scaled: 12 px wide
             r.FillRect({40, 40, 10, 10}, green);  // in the body
             r.DrawBitmap(*rimmed, nullptr, {10, 10, 120, 120}, {});
         },
         1},
        {"a picture under a translucent picture or a tinted one stays",
         [&](Renderer& r) {
             r.FillRect({40, 40, 10, 10}, green);
             r.DrawBitmap(*faint, nullptr, {10, 10, 80, 80}, {});
             DrawOptions tinted;
             // The picture is opaque by itself; the tint's alpha is what lets the green fill show
             // through.
             tinted.tint = Color{1, 1, 1, 0.5f};
             r.DrawBitmap(*solid, nullptr, {10, 10, 80, 80}, tinted);
         },
         0},
        {"a rotated cover hides nothing; a rotated picture counts with its turn",
         [&](Renderer& r) {
             DrawOptions turned;
             turned.angleDegrees = 45;
             // Turned about its centre (110, 45), it reaches (30 + 5) * 0.707, about 24.7, to each
             // side, so to x = 134.7, while the red cover ends at 130.
             r.DrawBitmap(*solid, nullptr, {80, 40, 60, 10}, turned);  // reaches past the cover
             r.FillRect({40, 40, 10, 10}, green);
             r.DrawBitmap(*solid, nullptr, {0, 0, 200, 100}, turned);
             // Covers x 30..130 and so hides the green fill, the one command counted.
             r.FillRect({30, 0, 100, 100}, red);
         },
         1},
        {"a cover clipped to a part hides only that part",
         [&](Renderer& r) {
             r.FillRect({10, 10, 20, 20}, green);
             r.FillRect({60, 10, 20, 20}, green);
             // Cuts the red fill to x 0..50: the green fill at 10..30 is hidden and the one at
             // 60..80 is not.
             r.PushClip({0, 0, 50, 100});
             r.FillRect({0, 0, 200, 100}, red);
             r.PopClip();
         },
         1},
        {"drawing clipped away entirely is left out",
         [&](Renderer& r) {
             r.PushClip({0, 0, 10, 10});
             // Lies outside the 0..10 clip, so no part of it is visible; that counts as culled
             // without any cover.
             r.FillRect({50, 50, 20, 20}, green);
             r.PopClip();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlRenderer direct(200, 100), replayed(200, 100);
        direct.BeginFrame(Color::Black());
        c.draw(direct);
        direct.EndFrame();
        // A new recorder starts with a redraw pending, so its first frame is replayed whatever it
        // holds.
        FrameRecorder recorder(replayed);
        recorder.BeginFrame(Color::Black());
        c.draw(recorder);
        recorder.EndFrame();
        EXPECT_EQ(recorder.Culled(), c.culled);
        // Stops here on failure: without a replay the target has no finished frame, and ReadPixels
        // below would return null.
        ASSERT_TRUE(recorder.Presented());
        EXPECT_TRUE(SamePixels(*direct.ReadPixels(), *replayed.ReadPixels()));
    }
}

// An opaque fill partly under covers draws only what they leave of it (and a rim of 4 pixels
// under their edges), and the frame still shows what drawing it whole would have.
TEST(FrameRecorderTest, AnOpaqueFillDrawsOnlyWhatCoversLeaveOfIt) {
    const auto solid = Framed(40, 40, 0);
    auto draw = [&](Renderer& r) {
        r.FillRect({0, 0, 200, 100}, Color{0, 0, 1, 1});
        r.FillRect({0, 0, 100, 100}, Color{1, 0, 0, 1});
        r.DrawBitmap(*solid, nullptr, {150, 0, 50, 50}, {});
    };
    SdlRenderer direct(200, 100), replayed(200, 100);
    direct.BeginFrame(Color::Black());
    draw(direct);
    direct.EndFrame();
    FrameRecorder recorder(replayed);
    recorder.BeginFrame(Color::Black());
    draw(recorder);
    recorder.EndFrame();
    EXPECT_TRUE(SamePixels(*direct.ReadPixels(), *replayed.ReadPixels()));
    // The two covers, and of the fill the 100 x 50 below the picture and the 50 x 50 left of
    // it, each grown by 4 into the covers.
    EXPECT_EQ(recorder.ShownDrawCalls(), 4);
    // The lower piece, 100 x 50, grows 4 to the left and 4 up: 104 x 54. The upper one, 50 x 50,
    // grows on both sides and downwards: 58 x 54. Neither grows past the target's edge. They
    // overlap, which does no harm when one opaque colour is painted twice.
    EXPECT_DOUBLE_EQ(recorder.ShownArea(), 100 * 100 + 50 * 50 + 104 * 54 + 58 * 54);
}

// A frame reaches the screen only when what it shows differs from the frame shown last, or
// a redraw was asked for; changes under an opaque cover are no change.
TEST(FrameRecorderTest, ShowsAFrameOnlyWhenWhatItShowsChanged) {
    NullRenderer screen(200, 100);
    // One recorder serves all rows, so each frame is judged against those before it and the order
    // of the rows matters.
    FrameRecorder recorder(screen);
    const auto picture = Framed(10, 10, 0);
    struct Frame {
        const char* name;
        Scene draw;
        bool redraw;
        bool presented;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    auto still = [&](Renderer& r) { r.FillRect({0, 0, 50, 50}, red); };
    const Frame frames[] = {
        {"the first frame", still, false, true},
        {"the same frame", still, false, false},
        {"a redraw asked for", still, true, true},
        {"a moved fill",
         [&](Renderer& r) {
             r.FillRect({1, 0, 50, 50}, red);
         },
         false, true},
        {"a new colour",
         [&](Renderer& r) {
             r.FillRect({1, 0, 50, 50}, green);
         },
         false, true},
        {"a picture",
         [&](Renderer& r) {
             r.DrawBitmap(*picture, nullptr, {0, 0, 10, 10}, {});
         },
         false, true},
        {"the same picture",
         [&](Renderer& r) {
             r.DrawBitmap(*picture, nullptr, {0, 0, 10, 10}, {});
         },
         false, false},
        {"its pixels changed",
         [&](Renderer& r) {
             // No byte is written: marking the bitmap as changed must be enough to show the frame
             // again.
             picture->Touch();
             r.DrawBitmap(*picture, nullptr, {0, 0, 10, 10}, {});
         },
         false, true},
        {"a cover",
         [&](Renderer& r) {
             r.FillRect({5, 5, 10, 10}, green);
             r.FillRect({0, 0, 200, 100}, red);
         },
         false, true},
        {"something moved under the cover",
         [&](Renderer& r) {
             // Moves from x = 5 to 25, still under a red fill as large as the whole 200 x 100
             // target.
             r.FillRect({25, 5, 10, 10}, green);
             r.FillRect({0, 0, 200, 100}, red);
         },
         false, false},
    };
    for (const Frame& f : frames) {
        // Asked for before the frame it applies to. That row draws exactly what the row before
        // drew, so only the request can make it show.
        if (f.redraw) recorder.RequestRedraw();
        recorder.BeginFrame(Color::Black());
        f.draw(recorder);
        recorder.EndFrame();
        EXPECT_EQ(recorder.Presented(), f.presented) << f.name;
    }
}

}  // namespace
}  // namespace ashvale::engine
