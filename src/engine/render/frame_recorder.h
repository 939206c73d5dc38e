#pragma once
// A renderer that keeps a frame's drawing as a list and hands it to the real renderer only
// when it differs from the frame last shown. Drawing that an opaque fill or picture later in
// the same frame hides entirely (the battlefield under a full page) is left out of the list
// before it is compared or replayed, so what moves under a page neither costs a frame nor
// makes one.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace ashvale::engine {

class FrameRecorder final : public Renderer {
  public:
    // Draws through `target`, which must outlive the recorder.
    explicit FrameRecorder(Renderer& target) : target_(target) {}

    int Width() const override { return target_.Width(); }
    int Height() const override { return target_.Height(); }
    float OutputScale() const override { return target_.OutputScale(); }

    void BeginFrame(Color clear) override;
    // Culls hidden drawing, digests what is left and replays it into the target (which then
    // presents) only when the digest differs from the frame last replayed, or a redraw was
    // asked for.
    void EndFrame() override;
    void FillRect(const RectF& rect, Color color) override;
    void FillRoundedRect(const RectF& rect, float radius, Color color) override;
    void DrawRectOutline(const RectF& rect, Color color) override;
    void DrawBitmap(const Bitmap& bitmap, const RectF* src, const RectF& dst,
                    const DrawOptions& options) override;
    void PushClip(const RectF& rect) override;
    void PopClip() override;
    std::shared_ptr<Bitmap> ReadPixels() override { return target_.ReadPixels(); }

    // The next frame is replayed whatever it holds (the window was exposed or resized, so
    // what it showed is gone).
    void RequestRedraw() { redraw_ = true; }
    // Whether the last frame was replayed into the target.
    bool Presented() const { return presented_; }
    // Commands of the last frame left out as hidden under later opaque drawing.
    int Culled() const { return culled_; }
    std::uint64_t Digest() const { return digest_; }
    // Drawing of the last frame replayed: calls, and the canvas pixels they cover (the
    // window benchmark's bare loop draws as many, as large).
    int ShownDrawCalls() const { return shownCalls_; }
    double ShownArea() const { return shownArea_; }

  private:
    enum class Kind : std::uint8_t { Fill, Rounded, Outline, Picture, Push, Pop };
    struct Command {
        Kind kind;
        bool hasSrc = false;
        RectF rect;  // destination (clip rectangle for Push)
        RectF src;
        Color color;
        float radius = 0;
        DrawOptions options;
        const Bitmap* bitmap = nullptr;
        std::shared_ptr<const Bitmap> keep;  // holds a shared picture until it is replayed
        RectF visible;                       // rect within the clip at the time (set by Cull)
        bool clipped = false;                // visible is empty
        int firstPiece = -1, pieces = 0;     // an opaque fill cut to what covers leave of it
    };
    void Cull();
    // The part of the target a command paints fully opaque (empty when none).
    RectF OpaquePart(const Command& c);
    // The largest opaque rectangle found in a picture's part, in the picture's pixels.
    struct PixelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };
    PixelRect OpaqueRegion(const Bitmap& bitmap, const RectF* src);
    void Replay();

    Renderer& target_;
    Color clear_;
    std::vector<Command> commands_;
    std::vector<bool> hidden_;
    std::vector<RectF> clipStack_;
    std::vector<RectF> occluders_;
    std::vector<RectF> left_;    // scratch: parts a cover search left over
    std::vector<RectF> pieces_;  // the parts cut fills draw, in their commands' order
    std::unordered_map<std::uint64_t, PixelRect> opaque_;  // picture part -> its opaque part
    std::uint64_t digest_ = 0;
    std::uint64_t shown_ = 0;
    bool redraw_ = true;
    bool presented_ = false;
    int culled_ = 0;
    int shownCalls_ = 0;
    double shownArea_ = 0;
};

}  // namespace ashvale::engine
