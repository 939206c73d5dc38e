#pragma once
// Cut-out rigs: a creature made of part sprites on child objects (body, head, limbs, weapon,
// eyes), animated by clips with curves on the parts and named events. A rig is data, one JSON
// file per creature under "assets/art/rigs/", loaded by path ("Hero" reads
// "assets/art/rigs/Hero.json") and built onto an object by code.
//
// File format (lengths in the art's pixels, y up, converted to units by pixelsPerUnit):
//   { "name": "Slime", "pixelsPerUnit": 568.4,
//     "size": [w, h],                        // the creature's box, for colliders
//     "anchors": { "HP": [x, y], ... },      // named points (bar, stun mark, muzzle)
//     "info": { "skill": "Melee", ... },     // free text facts for the template builders
//     "parts": [ { "name": "Body", "parent": "", "sprite": "Creatures/Slime/Body",
//                  "position": [x, y], "pivot": [0.5, 0.2], "rotation": 0,
//                  "scale": [1, 1], "active": true }, ... ],  // parents first; list order
//                                                             // is drawing order
//     "clips": [ { "name": "Idle", "length": 1, "loop": true,
//                  "curves": [ { "path": "Body", "property": "ScaleY",
//                                "keys": [[0, 1], [0.5, 0.96], [1, 1]] } ],
//                  "sprites": { "path": "Body/Eyes", "keys": [[0, "Creatures/Slime/Eyes"]] },
//                  "events": [ { "time": 0.3, "function": "OnSkillEvent", "string": "Hit" } ]
//                } ] }            // the first clip is the animator's default state
// Curve paths are part paths from the root ("Hips/Head"; "" is the root). Position curves are
// in pixels, rotation in degrees, colours 0..1. A property that some clip animates is held at
// the part's rest value by the clips that do not, so switching clips never leaves a pose
// behind. Colour curves belong on the root: the rig's tint passes the root's colour (and its
// sorting layer and order) to every part, so a flash or a fade covers the whole creature.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace ashvale::engine {

class Animator;
class GameObject;
class SpriteRenderer;

// A rig file that cannot be read or breaks the format: the message names the file and place.
class RigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct RigPart {
    std::string name;
    std::string parent;  // "" = the rig's root
    std::string path;    // child path from the root ("Hips/Head")
    std::string sprite;  // "" = a bone without a picture
    Vector2 position;    // units, from the parent's pivot
    Vector2 pivot{0.5f, 0.5f};
    float rotation = 0;  // degrees, counter-clockwise
    Vector2 scale{1, 1};
    bool active = true;  // false: hidden until a clip shows it (a spell's glow)
};

struct Rig {
    std::string name;
    float pixelsPerUnit = 100;
    Vector2 size;                                             // units
    std::map<std::string, Vector2> anchors;                   // units, from the root
    std::map<std::string, std::string> info;                  // free text facts
    std::vector<RigPart> parts;                               // parents first, in drawing order
    std::vector<std::shared_ptr<const AnimationClip>> clips;  // the first is the default

    const RigPart* FindPart(const std::string& path) const;
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name) const;
};

class Rigs {
  public:
    // Reads "assets/art/rigs/<path>.json" once and keeps it. Throws RigError.
    static std::shared_ptr<const Rig> Load(const std::string& path);
    // Parses a rig file's text; `source` names it in errors. Throws RigError.
    static Rig Parse(const std::string& text, const std::string& source);
    // Builds the rig onto `root`: a child object per part with its sprite renderer, the
    // root's sprite renderer (colour, sorting) and tint, and an animator with a state per
    // clip. Returns the animator.
    static Animator* Build(const Rig& rig, GameObject* root);
    static void Clear();
};

// Passes the root's sprite renderer colour, sorting layer and order to the rig's parts each
// late update (parts draw in hierarchy order within the creature).
class RigTint : public Component {
  public:
    std::vector<Ref<SpriteRenderer>> parts;
    void Apply();

  protected:
    void LateUpdate() override { Apply(); }

  private:
    Ref<SpriteRenderer> own_;  // the root's renderer, found once rather than every frame
};

}  // namespace ashvale::engine
