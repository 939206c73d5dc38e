/*
 * Computes what a clip shows and which events it passes, from times alone and without stored
 * playback state. LocalTime turns play time into clip time for FrameAt and Evaluate, while
 * EventsBetween takes unwrapped play time and does its own wrapping. The lookups rely on keys and
 * frames being sorted by time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace ashvale::engine {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above leave a time strictly inside the keys, so the result is neither begin
    // nor end and it - 1 is valid.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (property == AnimatedProperty::Active) return a.value;
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // Keys (0, 1) and (1, 3) at time 0.25 give 1 + 2 * 0.25 = 1.5.
    return a.value + (b.value - a.value) * (time - a.time) / span;
}

float AnimationClip::LocalTime(float playTime) const {
    if (length <= 0) return 0;
    if (playTime < 0) playTime = 0;
    // A looping clip at exactly its length wraps to 0, whereas the clamped branch holds the end.
    if (loop) return std::fmod(playTime, length);
    return std::min(playTime, length);
}

const SpriteFrame* AnimationClip::FrameAt(float localTime) const {
    if (frames.empty()) return nullptr;
    const SpriteFrame* shown = &frames.front();
    for (const auto& f : frames) {
        if (f.time <= localTime)
            shown = &f;
        else
            break;
    }
    return shown;
}

std::vector<const AnimationEvent*> AnimationClip::EventsBetween(float from, float to) const {
    std::vector<const AnimationEvent*> out;
    EventsBetween(from, to, out);
    return out;
}

void AnimationClip::EventsBetween(float from, float to,
                                  std::vector<const AnimationEvent*>& out) const {
    out.clear();
    if (events.empty() || to <= from) return;
    if (!loop || length <= 0) {
        for (const auto& e : events)
            if (e.time > from && e.time <= to) out.push_back(&e);
        return;
    }
    // Walk the loop cycles that (from, to] touches.
    float cycleStart = std::floor(std::max(from, 0.0f) / length) * length;
    if (from < 0) cycleStart = 0;
    // With length 1 and the window (0.9, 1.6], base 0 yields an event at 1.0, and base 1 yields
    // those at 0 and 0.5.
    for (float base = cycleStart; base <= to; base += length) {
        for (const auto& e : events) {
            float t = base + e.time;
            if (t > from && t <= to) out.push_back(&e);
        }
        if (out.size() > 10000) break;  // absurd step against a tiny clip
    }
}

AnimationClip AnimationClip::Frames(std::string name, std::vector<std::string> sprites, float fps,
                                    bool loop) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.loop = loop;
    float step = fps > 0 ? 1.0f / fps : 0.1f;
    for (size_t i = 0; i < sprites.size(); ++i)
        clip.frames.push_back(SpriteFrame{step * static_cast<float>(i), std::move(sprites[i])});
    // Four sprites at 4 fps last 4 * 0.25 = 1 second; an empty list still gets one step, keeping
    // the length above zero.
    clip.length = step * static_cast<float>(std::max<size_t>(1, sprites.size()));
    return clip;
}

}  // namespace ashvale::engine
