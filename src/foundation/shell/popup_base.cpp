/*
 * Closing hides or destroys the root, and the matching OnDisable or OnDestroy then raises Closed
 * with Result, which is why Result is stored before the root is touched.
 */
#include "foundation/shell/popup_base.h"

namespace ashvale {

void PopupBase::Close() {
    engine::GameObject* root = GetRoot();
    if (!root || !root->IsAlive()) return;
    if (KeepAlive())
        root->SetActive(false);
    else
        engine::Destroy(root);
}

void PopupBase::Close(PopupResult result) {
    Result = result;
    Close();
}

void PopupBase::OnDisable() {
    if (KeepAlive()) RaiseClosed();
}

void PopupBase::OnDestroy() {
    if (!KeepAlive()) RaiseClosed();
}

void PopupBase::RaiseClosed() {
    if (Closed.HasListeners()) Closed.Invoke(Result);
}

}  // namespace ashvale
