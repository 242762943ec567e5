#pragma once

// A host for a page tested on its own, outside a wizard: it keeps the
// warnings the page shows and has the required-field check off unless
// the test turns it on.

#include "ui/wizard/WizardPageController.h"

#include <QStringList>

namespace housing_test {

class MeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { teksten << aText; }
    bool GetRequiredCheck() const override { return verplicht; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList teksten;
    bool verplicht = false;
};

} // namespace housing_test
