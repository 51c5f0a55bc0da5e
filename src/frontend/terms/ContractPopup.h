#pragma once

#include "frontend/terms/ConsentPopup.h"

/// Two boxes to tick, each with a button that shows its packaged document.
class ContractPopup final : public ConsentPopup {
public:
    static void Pop(std::function<void(ContractPopup*)> onLoad, Action onClose) {
        Open(std::move(onLoad), std::move(onClose));
    }

    void OnClickView1();
    void OnClickView2();

    void Describe(Description& d) override;
};
