#pragma once
// The red point: a small dot inside a widget's top right corner that marks something new or
// claimable there. One template serves every page, at the tables' `redPoint` path without
// its extension ("Prefabs/UI/Red Point", registered with the shell's templates).
namespace ashvale::engine {
class GameObject;
}

namespace ashvale::RedPoint {

inline constexpr const char* kTemplate = "Prefabs/UI/Red Point";
// The template: the kit's badge (UiKit::MakeBadge), pinned inside its parent's top right
// corner, taking no taps and ignored by its parent's layout.
engine::GameObject* BuildTemplate();

// A hidden red point under `parent`, made from the configured template; nullptr, with the
// resources' warning, when nothing serves that path (the widget then shows no badge).
engine::GameObject* AddTo(engine::GameObject* parent);

}  // namespace ashvale::RedPoint
