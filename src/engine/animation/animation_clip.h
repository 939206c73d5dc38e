#pragma once
// Sprite animation clips: sprite frames over time, float curves on properties of the object
// or a child (position, scale, rotation, colour alpha, active), named events at times.
// Sampling is a pure function of the time; the animator applies the samples.
#include <optional>
#include <string>
#include <vector>

namespace ashvale::engine {

enum class AnimatedProperty {
    PositionX,
    PositionY,
    ScaleX,
    ScaleY,
    RotationZ,  // degrees
    ColorR,
    ColorG,
    ColorB,
    ColorA,  // the sprite renderer's or image's colour
    Active,  // 0 / 1 (steps, no blending)
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationCurve {
    std::string path;  // child path from the animated object ("" = the object itself)
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<Keyframe> keys;  // sorted by time
    // Linear between keys, held before the first and after the last.
    float Evaluate(float time) const;
};

struct SpriteFrame {
    float time = 0;
    std::string sprite;  // sprite path (Sprites::Load)
};

struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

class AnimationClip {
  public:
    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::string spritePath;           // child path whose sprite the frames set ("" = self)
    std::vector<SpriteFrame> frames;  // sorted by time
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time

    // Clip-local time for a play time: wrapped when looping, clamped otherwise.
    float LocalTime(float playTime) const;
    // The frame shown at a clip-local time; null when there are no frames.
    const SpriteFrame* FrameAt(float localTime) const;
    // Events with a time in (from, to] of play time; a looping clip may pass its end
    // several times. An event at 0 fires when play starts (from < 0).
    std::vector<const AnimationEvent*> EventsBetween(float from, float to) const;
    // The same into `out` (cleared first), so a caller can reuse one buffer.
    void EventsBetween(float from, float to, std::vector<const AnimationEvent*>& out) const;

    // Helpers for content built in code.
    static AnimationClip Frames(std::string name, std::vector<std::string> sprites, float fps,
                                bool loop = true);
};

}  // namespace ashvale::engine
