// Every template the game's features register draws shipped art: each image and sprite
// renderer in its tree names a picture that loads (no placeholder) and each audio source's
// clip loads. The templates come from the feature list the program installs, so a new area's
// windows are walked without being listed here.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "features/game_features.h"
#include "foundation/config/table_registry.h"
#include "foundation/shell/testing/shell_fixture.h"

namespace ashvale {
namespace {
using namespace engine;

class ShippedTemplates : public ashvale::testing::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        TableRegistry::Publish(GameTables());
        Resources::Reset();  // only what the features register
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
    // What the registered templates miss, one line each; `pictures` counts the pictures seen.
    static std::vector<std::string> MissingArt(int* pictures = nullptr) {
        std::vector<std::string> missing;
        int seen = 0;
        for (GameObject* root : Resources::LoadAll(""))
            Walk(root, [&](GameObject* go) {
                for (Image* image : go->GetComponents<Image>()) {
                    if (!image->sprite()) continue;  // a plain colour
                    ++seen;
                    if (image->sprite()->IsPlaceholder())
                        missing.push_back(Where(go) + " shows a missing picture");
                }
                for (SpriteRenderer* r : go->GetComponents<SpriteRenderer>()) {
                    if (!r->sprite) continue;
                    ++seen;
                    if (r->sprite->IsPlaceholder())
                        missing.push_back(Where(go) + " draws a missing sprite");
                }
                for (AudioSource* source : go->GetComponents<AudioSource>())
                    if (!source->clip) missing.push_back(Where(go) + " has no sound");
            });
        if (pictures) *pictures = seen;
        return missing;
    }
};

TEST_F(ShippedTemplates, EveryFeaturesTemplatesDrawShippedArt) {
    RegisterFeatureTemplates(GameFeatures());
    int pictures = 0;
    EXPECT_EQ(MissingArt(&pictures), std::vector<std::string>{});
    EXPECT_GT(pictures, 0);
}

// The check itself: a feature whose template names a picture and a sound that are not there.
TEST_F(ShippedTemplates, AMissingPictureOrSoundIsNamed) {
    const Feature broken{.name = "broken", .registerTemplates = [] {
                             Resources::Register("Test/Broken", [] {
                                 GameObject* root = CreateUiObject("Broken", nullptr);
                                 CreateUiObject("Picture", root->transform())
                                     ->AddComponent<Image>()
                                     ->SetSprite("UI/Nowhere/Missing");
                                 GameObject::Create("Sound", root->transform())
                                     ->AddComponent<AudioSource>()
                                     ->SetClip("Audio/Nowhere/Missing");
                                 return root;
                             });
                         }};
    RegisterFeatureTemplates({broken});
    EXPECT_EQ(MissingArt(), (std::vector<std::string>{"Broken/Picture shows a missing picture",
                                                      "Broken/Sound has no sound"}));
}

}  // namespace
}  // namespace ashvale
