#pragma once

// The household's savings on the tab "Vermogen", as the adviser types them:
// the number of items on the counts page, then each item's kind,
// description, owner and balance on the next page, and forward past the tab.
// Also what the tab shows when she comes back to it.

#include "tests/shell/startup/ProgramWizardTest.h"

#include "pages/assets/BestaandVermogenAantallen.h"
#include "pages/assets/BestaandVermogenPage.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardView.h"

#include <QTabWidget>

#include <gtest/gtest.h>

namespace spaargeld_invoer {

inline QString meldingen(const ProgramWizardTest &aTest) { return aTest.dialogs.texts().join(QLatin1Char('|')); }

inline void typBedrag(FloatControlAdapterT &anAdapter, double aWaarde)
{
    anAdapter.SetValue(aWaarde);
    anAdapter.DoChange();
    anAdapter.DoExit();
}

// One savings account of the client with its balance, forward past the tab.
inline void typSpaargeld(ProgramWizardTest &aTest, const QString &anOmschrijving, double aSaldo)
{
    ASSERT_NO_FATAL_FAILURE(aTest.selectTab(tabVermogen));
    auto *aantallen = aTest.page<HSBestaandVermogenGegevensPageControllerT>();
    ASSERT_NE(aantallen, nullptr) << meldingen(aTest).toStdString();
    auto &aantal = aantallen->Plane().Aantal(0);
    aantal.SetValueByName(QStringLiteral("1"));
    aantal.DoChange();
    aTest.forward();
    auto *tegoeden = aTest.page<BestaandVermogenPageControllerT>();
    ASSERT_NE(tegoeden, nullptr) << meldingen(aTest).toStdString();
    BestaandVermogenPolisViewPlaneT &p = tegoeden->Plane();
    p.getVermogenSoort(0).SetValueByName(QStringLiteral("Spaartegoed"));
    p.getVermogenSoort(0).DoChange();
    p.getOmschrijving(0).SetText(anOmschrijving);
    p.getOmschrijving(0).DoChange();
    p.getEigenaar(0).SetValueByName(QStringLiteral("Cliënt"));
    p.getEigenaar(0).DoChange();
    typBedrag(p.getHuidigeWaarde(0), aSaldo);
    typBedrag(p.getRendement(0), 0.0);
    aTest.forward();
    ASSERT_NE(aTest.wizard->View()->Tabs()->currentIndex(), int(tabVermogen)) << meldingen(aTest).toStdString();
}

// What the tab "Vermogen" shows of the savings: the number chosen on its
// counts page and, when one, the first item's description and balance.
struct GetoondSpaargeldT
{
    QString aantal;
    QString omschrijving;
    double saldo = 0;
};

inline void leesSpaargeld(ProgramWizardTest &aTest, GetoondSpaargeldT &aGetoond)
{
    ASSERT_NO_FATAL_FAILURE(aTest.selectTab(tabVermogen));
    auto *aantallen = aTest.page<HSBestaandVermogenGegevensPageControllerT>();
    ASSERT_NE(aantallen, nullptr) << meldingen(aTest).toStdString();
    aGetoond.aantal = aantallen->Plane().Aantal(0).GetValueName();
    if (aGetoond.aantal != QStringLiteral("1"))
        return;
    aTest.forward();
    auto *tegoeden = aTest.page<BestaandVermogenPageControllerT>();
    ASSERT_NE(tegoeden, nullptr) << meldingen(aTest).toStdString();
    aGetoond.omschrijving = tegoeden->Plane().getOmschrijving(0).GetText();
    aGetoond.saldo = tegoeden->Plane().getHuidigeWaarde(0).GetValue();
}

} // namespace spaargeld_invoer
