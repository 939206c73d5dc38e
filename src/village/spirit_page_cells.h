#pragma once
// The two small views every spirit window shares: the icon cell of a spirit in a grid (its
// picture, the mark of the selected one, the new badge, the linked item's icon, the icons of
// its lines and the lock) and the effect row (a line's icon, name and value; the windows that
// compare add the value before and after). Also the texts they write.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/navigation_manager.h"
#include "foundation/shell/page_kit.h"
#include "foundation/shell/ui_kit.h"
#include "village/spirit_model.h"

namespace ashvale {

// "{name} <size=40>Lv.{level}</size>".
std::string SpiritNameLv(const SpiritModel& spirit);
// "{effect name}({rank letter})".
std::string SpiritEfName(const SpiritEf& line);
// "+ {value}%" in the general number form.
std::string SpiritEfValue(float value);

class SpiritIconCell : public engine::Component {
  public:
    static constexpr float kSize = 160;
    // The cells' gap in a grid row.
    static constexpr float kGap = 20;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> selected, hint, linkIcon, lockIcon;
    engine::Ref<engine::Image> icon, linkImage;
    std::array<engine::Ref<engine::Image>, SpiritModel::kMaxLines> efIcons;

    const std::string& Key() const { return key_; }
    void Show(const SpiritModel& spirit);
    void SetSelected(bool on);

    // A cell named with the spirit's key, shown for it.
    static SpiritIconCell* Build(kit::Box& row, const SpiritModel& spirit);
    // Empties `content` (a kit column) and fills it with rows of `perRow` cells, one per
    // spirit, in order; a tap on a cell calls `tapped` with its spirit's key.
    static std::vector<engine::Ref<SpiritIconCell>> Fill(
        engine::GameObject* content, const std::vector<SpiritModel*>& spirits, int perRow,
        std::function<void(const std::string&)> tapped);
    // The collection's spirits, in order.
    static std::vector<SpiritModel*> All();

  private:
    std::string key_;
};

class SpiritEfRow : public engine::Component {
  public:
    // Plain: icon, name, value. Compare: the value the row has now and the one it would
    // have, with the mark between them.
    enum class Kind { Plain, Compare };
    static constexpr float kHeight = 68;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name, value, noValue;
    engine::Ref<engine::Text> after;          // Compare only
    engine::Ref<engine::GameObject> midMark;  // Compare only

    void SetLine(const SpiritEf& line);
    // "No effect".
    void SetNull();
    // Nothing shown (no spirit chosen).
    void SetBlank();
    // The value after the change, in the after colour, with the mark; empty hides both.
    void SetAfter(const std::string& text);
    // The row's name and value in the colour of a line the change adds.
    void MarkNew();

    static SpiritEfRow* Build(kit::Box& parent, const std::string& name, Kind kind);

  private:
    void ShowParts(bool shown);
};

// Shows a spirit on a view's parts: its picture (drawn at `iconPx`), name and level,
// experience, and its lines in the rows (a row past its last line reads "No effect").
void ShowSpirit(SpiritModel& spirit, engine::Image& icon, int iconPx, engine::Text& nameLv,
                UiKit::ProgressBar& bar, engine::Text& exp,
                const std::array<engine::Ref<SpiritEfRow>, SpiritModel::kMaxLines>& rows);

// A spirit window on the modal layer: on the back stack while shown, closed through the
// layer (which destroys it), `Closed` raised when it is hidden, and its written texts shown
// again on a change of language (ShowTexts).
class SpiritWindow : public engine::Component, public INavigationWindow {
  public:
    engine::Event<> Closed;
    bool IsCanBack() const override { return true; }
    void Close() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { language_.Clear(); }
    virtual void ShowTexts() {}

  private:
    engine::ConnectionBag language_;
};

// A spirit window under construction: its root of `size` (opened on the modal layer), the
// page that binds its fields, the wooden panel with the title ribbon, and the body column.
struct SpiritWindowFrame {
    SpiritWindowFrame(const std::string& name, engine::Vector2 size, TextKey title);
    SpiritWindowFrame(const SpiritWindowFrame&) = delete;
    SpiritWindowFrame& operator=(const SpiritWindowFrame&) = delete;
    // The close button on the panel's top right corner.
    engine::Button* CloseButton();

    engine::GameObject* root;
    kit::Page page;
    kit::Box body;
    engine::Text* title = nullptr;
};

// A card of one spirit (or item) in a window: its name and level across the top, then its
// picture with a small heading beside it and, when asked, its experience bar and value.
struct SpiritCardParts {
    kit::Box card, frame, info;
    engine::Image* icon;
    engine::Text* nameLv;
    engine::Text* expValue = nullptr;
    UiKit::ProgressBar* expBar = nullptr;
};
SpiritCardParts SpiritCard(kit::Box& body, const std::string& name, TextKey heading, float picture,
                           bool withExp);

// The foot of a paying window: the price, the balance now and after it ("now → after"), and
// the button that pays.
struct PayRowParts {
    engine::Text* cost;
    engine::Text* before;
    engine::Text* after;
    kit::ButtonParts button;
};
PayRowParts PayRow(kit::Box& body, const std::string& buttonName);

}  // namespace ashvale
