#pragma once
// Canvas, canvas scaler and graphic raycaster: three components, switched separately.
// A canvas draws the graphics below it (down to nested canvases, which draw on top of
// their parent's content); a disabled canvas draws nothing of its subtree. The raycaster
// on a canvas's object makes that canvas's own graphics receive touches.
#include "engine/core/component.h"
#include "engine/core/vector.h"
#include "engine/ui/rect_transform.h"

namespace ashvale::engine {

class Canvas : public Component {
  public:
    // Root canvases draw in this order (lower first); a nested canvas with overrideSorting
    // is ordered among its siblings' canvases by it.
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The scale from canvas units to screen pixels (from the scaler of the root canvas).
    float scaleFactor() const;

    // Runs the layout pass now (Unity-style ForceUpdateCanvases): sizes, layout groups and
    // positions of every UI object under an enabled canvas.
    static void ForceUpdateCanvases();

  protected:
    void OnEnable() override;
    void OnActiveStateChanged(bool active) override;
};

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;  // 0: match width, 1: match height (log-lerp between)
    float scaleFactor = 1;         // ConstantPixelSize

    float ComputeScale(float screenWidth, float screenHeight) const;
};

class GraphicRaycaster : public Component {
  public:
    // Hit a graphic only when it is a raycast target under this raycaster's canvas.
    bool ignoreReversedGraphics = true;
};

// Adds a RectTransform, Canvas, CanvasScaler and GraphicRaycaster to a new root object.
GameObject* CreateRootCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
// A child object with a RectTransform (the UI's way to create objects).
GameObject* CreateUiObject(const std::string& name, Transform* parent);

}  // namespace ashvale::engine
