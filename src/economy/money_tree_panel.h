#pragma once
// The money-tree tab of the offers window: the gold on the tree, its maximum, its growth and
// the day's collections left; the first collection of the day is free, the others are paid
// by an ad. The tree's rules and the collection are MoneyTree's.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/event.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "foundation/shell/notice.h"
#include "foundation/shell/page_kit.h"

namespace ashvale {

class MoneyTreeCtrl : public engine::Component {
  public:
    engine::Ref<engine::Text> m_titleText, m_maxText, m_growText, m_chanceText;
    engine::Ref<engine::Button> m_plusBtn, m_okBtn, m_adBtn;

    static MoneyTreeCtrl* Build(kit::Box& panel);
    void RefreshMoney();
    void RefreshGrowAndMax();
    void OnOkClick();
    void OnPlusClick();
    // A finished "wishtree" ad collects, also while the tab is hidden.
    void OnAdsFinish(const std::string& placement);
    void SetNotice(std::shared_ptr<Notice> notice) { notice_ = std::move(notice); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override { connections_.Clear(); }

  private:
    void CollectWithPopup(std::int32_t amount);
    void Shown(std::int32_t amount);
    std::shared_ptr<Notice> notice_;
    double tick_ = 0;
    engine::ConnectionBag connections_;
};

}  // namespace ashvale
