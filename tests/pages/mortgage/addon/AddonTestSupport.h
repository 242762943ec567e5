#pragma once

// A host that records the warnings a page shows, for the add-on page tests.

#include "ui/wizard/WizardPageController.h"

#include <QStringList>

namespace addon_test {

class WaarschuwingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { teksten << aText; }
    bool GetRequiredCheck() const override { return verplicht; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList teksten;
    bool verplicht = false;
};

} // namespace addon_test
