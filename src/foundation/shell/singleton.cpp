#include "foundation/shell/singleton.h"

#include <map>


namespace ashvale {
namespace {
std::map<std::string, engine::Ref<engine::GameObject>>& Registry() {
    static std::map<std::string, engine::Ref<engine::GameObject>> r;
    return r;
}
const engine::StaticReset reset{"SingletonObject", [] { Registry().clear(); }};
}  // namespace

engine::GameObject* SingletonObject::Get(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second.Get();
}

void SingletonObject::Awake() {
    engine::GameObject* self = gameObject();
    auto& r = Registry();
    auto it = r.find(self->name);
    // A registered object that was destroyed counts as absent, so a new holder can take its
    // place instead of destroying itself and leaving the name without an object.
    if (it != r.end() && it->second && it->second.Get() != self) {
        engine::DestroyImmediate(self);
        return;
    }
    if (!self->transform()->parent()) engine::DontDestroyOnLoad(self);
    r[self->name] = self;
}

}  // namespace ashvale
