// Every registered template draws shipped art: each image and sprite renderer in its tree
// names a picture that loads (no placeholder) and each audio source's clip loads. Template
// registrars are listed here; a new one joins the list so its windows are walked too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/bonus_pop_up.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/testing/shell_fixture.h"
#include "foundation/shell/window_templates.h"

namespace ashvale {
namespace {
using namespace engine;

class ShippedTemplates : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        TableRegistry::Publish(GameTables());
    }
    // The path of `go` inside its template, for the failure message.
    static std::string Where(GameObject* go) {
        std::string path = go->name;
        for (Transform* t = go->transform()->parent(); t; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        return path;
    }
    static void Walk(GameObject* go, const std::function<void(GameObject*)>& visit) {
        visit(go);
        for (int i = 0; i < go->transform()->childCount(); ++i)
            Walk(go->transform()->GetChild(i)->gameObject(), visit);
    }
};

TEST_F(ShippedTemplates, EveryRegisteredTemplateDrawsShippedArt) {
    const std::vector<std::function<void()>> registrars = {ShellTemplates::Register,
                                                           EconomyTemplates::Register};
    for (const auto& r : registrars) r();
    const std::vector<GameObject*> templates = Resources::LoadAll("");
    ASSERT_FALSE(templates.empty());
    int pictures = 0;
    for (GameObject* root : templates) {
        Walk(root, [&](GameObject* go) {
            for (Image* image : go->GetComponents<Image>()) {
                if (!image->sprite()) continue;  // a plain colour
                ++pictures;
                EXPECT_FALSE(image->sprite()->IsPlaceholder())
                    << Where(go) << " shows a missing picture";
            }
            for (SpriteRenderer* r : go->GetComponents<SpriteRenderer>()) {
                if (!r->sprite) continue;
                ++pictures;
                EXPECT_FALSE(r->sprite->IsPlaceholder()) << Where(go) << " draws a missing sprite";
            }
            for (AudioSource* source : go->GetComponents<AudioSource>())
                EXPECT_TRUE(source->clip) << Where(go) << " has no sound";
        });
    }
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace ashvale
