#pragma once

// Test support of the reporting pages: a host that records what the page
// tells the adviser, a progress window that is cancelled after a number of
// steps, a medium that is always available, and template files in a
// temporary folder.

#include "core/platform/Voortgang.h"
#include "pages/reporting/DocumentGeneratie.h"
#include "ui/wizard/WizardPageController.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace rapportage_test {

class OpnameHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

class TelVoortgangT : public AfbreekbareVoortgangT, public VoortgangT
{
public:
    // Cancelled once aAfbrekenNa main steps were made (-1: never).
    explicit TelVoortgangT(int anAfbrekenNa) : fAfbrekenNa(anAfbrekenNa) {}
    VoortgangT &Voortgang() override { return *this; }
    bool Afgebroken() const override { return fAfbrekenNa >= 0 && stappen > fAfbrekenNa; }
    void SetCaption(const QString &) override {}
    void SetTopTitle(const QString &aText) override { titels << aText; }
    void StartMain(int) override {}
    void SetMainMax(int) override {}
    void StepMain() override { ++stappen; }
    void StartDetail(int, const QString &) override {}
    void SetDetailMax(int) override {}
    void SetDetailTitle(const QString &aText) override { titels << aText; }
    void StepDetail() override {}
    void ShowAndRepaint() override {}
    int stappen = 0;
    QStringList titels;

private:
    int fAfbrekenNa;
};

inline void schrijf(const QString &aPad, const QByteArray &aInhoud)
{
    QFile f(aPad);
    if (f.open(QIODevice::WriteOnly))
        f.write(aInhoud);
}

} // namespace rapportage_test
