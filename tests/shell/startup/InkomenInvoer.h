#pragma once

// The tab "Inkomen" as the adviser types a household's salaried jobs: on
// I.1 the jobs ticked ("1ste", "2de", "3de" per person) and the years of
// work since 1998 filled, on each I.2 the job of either person typed into
// its column, and forward over the tab's other pages until the wizard
// leaves the tab. Everything goes through the pages' own controls (a
// combo box's item picked, a check box's adapter set, a field typed and
// left); no model field is set.
//
// typInkomens starts on any page of the current situation (the node
// "Huidige situatie" picked on the main page: the advice item does not show
// the tab) and ends on the first page of the tab "Vermogen", which follows
// "Inkomen". Close the analysis to store what was typed.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "pages/income/InkomenGegevensPage.h"
#include "pages/income/SpecBox1Box3Page.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardView.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "tests/shell/startup/ProgramWizardTest.h"
#include "tests/shell/startup/VeldInvoer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace inkomen_invoer {

// A salaried job as it stands on the adviser's sheet, in the page's words.
struct BaanT
{
    // The kind as the list "Soort inkomen:" names it.
    QString soort = QStringLiteral("loondienst fulltime vast");
    double bedrag = 0;
    // The period as the list "per" names it: "Jaar", "Maand", ...
    QString termijn = QStringLiteral("Jaar");
    // Holiday pay in %; none leaves what the page shows (a new job has 8 %).
    std::optional<double> vakantiegeld;
    int uren = 0;
    QString werkgever;
    QString plaats;
    TDateTime inDienst = 0;
    // One of the occupations the list "Beroep" offers.
    QString beroep;
    // "Proeftijd?" as its list says it ("Ja", "Nee"); empty leaves it open.
    QString proeftijd = QStringLiteral("Nee");
    // A pension's yearly amount, typed in its own field "Pensioen jaarinkomen"
    // (the kind "Pensioen" hides the salary); none for a salary.
    std::optional<double> pensioen;
};

// The couple buying a new build: yearly salaries with the 8 % holiday pay
// the page offers on top (€ 49.680 and € 33.480 a year).
inline BaanT jeroen()
{
    return {QStringLiteral("loondienst fulltime vast"), 46000, QStringLiteral("Jaar"), std::nullopt, 36,
            QStringLiteral("Kustlicht Zorg"), QStringLiteral("Almere"), MakeDate(1, 4, 2014),
            QStringLiteral("Verpleegkundige"), QStringLiteral("Nee"), std::nullopt};
}
inline BaanT lotte()
{
    return {QStringLiteral("loondienst fulltime vast"), 31000, QStringLiteral("Jaar"), std::nullopt, 36,
            QStringLiteral("Gemeente Almere"), QStringLiteral("Almere"), MakeDate(1, 9, 2018),
            QStringLiteral("Beleidsmedewerker"), QStringLiteral("Nee"), std::nullopt};
}
// The single client buying an existing home: € 4.500 a month and 8 %
// holiday pay, € 58.320 a year.
inline BaanT eva()
{
    return {QStringLiteral("loondienst fulltime vast"), 4500, QStringLiteral("Maand"), 8.0, 38,
            QStringLiteral("Provincie Utrecht"), QStringLiteral("Utrecht"), MakeDate(1, 3, 2012),
            QStringLiteral("Projectleider"), QStringLiteral("Nee"), std::nullopt};
}

// The yearly income each I.2 showed after the typing, per person and job.
struct GetoondT
{
    std::vector<QString> client;
    std::vector<QString> partner;
};

using veld_invoer::typ;
using veld_invoer::vink;

// Picks the item of a list on I.2 by its text.
inline void kies(const TfrmInkomen &aForm, const char *aBasis, bool isClient, const QString &aTekst)
{
    auto *lijst = aForm.Controls().get<QComboBox>(TfrmInkomen::Naam(aBasis, isClient));
    ASSERT_NE(lijst, nullptr) << aBasis;
    const int i = lijst->findText(aTekst);
    ASSERT_GE(i, 0) << aBasis << " has no " << aTekst.toStdString();
    lijst->setCurrentIndex(i);
}

// Types one job into a person's column of the I.2 shown (0 client,
// 1 partner).
inline void typBaan(InkomenGegevensPageControllerT &aPagina, int aPersoon, const BaanT &aBaan)
{
    const InkomenViewPlaneT::KolomT &k = aPagina.Plane().Kolom(aPersoon);
    const TfrmInkomen &form = aPagina.Plane().Form();
    const bool client = aPersoon == 0;
    // The kind first: it decides which fields the column offers.
    ASSERT_NO_FATAL_FAILURE(kies(form, "cmbxSoortInkomen", client, aBaan.soort));
    ASSERT_NO_FATAL_FAILURE(kies(form, "cmbxTermijn", client, aBaan.termijn));
    if (aBaan.pensioen) {
        ASSERT_TRUE(k.pensioen->GetVisible()) << "the kind " << aBaan.soort.toStdString() << " asks no pension";
        typ(*k.pensioen, *aBaan.pensioen);
    } else {
        typ(*k.inkomen, aBaan.bedrag);
    }
    if (aBaan.vakantiegeld)
        typ(*k.vakantiegeld, *aBaan.vakantiegeld);
    typ(*k.datumInDienst, aBaan.inDienst);
    typ(*k.naamWerkgever, aBaan.werkgever);
    typ(*k.plaatsWerkgever, aBaan.plaats);
    typ(*k.uren, aBaan.uren);
    typ(*k.beroep, aBaan.beroep);
    if (!aBaan.proeftijd.isEmpty()) {
        ASSERT_NO_FATAL_FAILURE(kies(form, "cmbxProeftijd", client, aBaan.proeftijd));
    }
}

// The years of work since 1998 the adviser fills on I.1: whole years since
// the earliest job began.
inline int arbeidsjaren(const std::vector<BaanT> &someBanen)
{
    TDateTime begin = Today();
    for (const BaanT &baan : someBanen)
        begin = std::min(begin, baan.inDienst);
    return WholeYearsBetween(Today(), begin);
}

// I.1: the jobs of one person ticked, the rest of the person's jobs not,
// and the years of work.
inline void specificeer(SpecBox1Box3PageControllerT &aSpec, int aPersoon, const std::vector<BaanT> &someBanen)
{
    const SpecBox1Box3ViewPlaneT::KolomT &k = aSpec.Plane().Kolom(aPersoon);
    for (size_t i = 0; i < k.loon.size(); ++i)
        vink(*k.loon[i], i < someBanen.size());
    if (!someBanen.empty() && k.arbeidsverleden->GetEnabled())
        typ(*k.arbeidsverleden, arbeidsjaren(someBanen));
}

// From the page shown on over the tab: each I.2 gets the jobs of its index
// typed, then forward, until the wizard leaves the tab. A page that stays
// where forward was pressed fails with the messages it showed.
inline void volgTab(ProgramWizardTest &aTest, const std::vector<BaanT> &aClient,
                    const std::vector<BaanT> &aPartner, GetoondT *aGetoond = nullptr)
{
    const auto melding = [&aTest] { return aTest.dialogs.texts().join(QLatin1Char('|')).toStdString(); };
    for (int stap = 0; stap < 20; ++stap) {
        WizardPageControllerT *voor = aTest.wizard->CurrentPage();
        ASSERT_NE(voor, nullptr);
        if (auto *i2 = aTest.page<InkomenGegevensPageControllerT>()) {
            const auto n = size_t(i2->Index());
            if (n < aClient.size()) {
                ASSERT_NO_FATAL_FAILURE(typBaan(*i2, 0, aClient[n]));
            }
            if (n < aPartner.size()) {
                ASSERT_NO_FATAL_FAILURE(typBaan(*i2, 1, aPartner[n]));
            }
            if (aGetoond) {
                if (n < aClient.size())
                    aGetoond->client.push_back(i2->Plane().Kolom(0).jaarinkomen->GetCaption());
                if (n < aPartner.size())
                    aGetoond->partner.push_back(i2->Plane().Kolom(1).jaarinkomen->GetCaption());
            }
            aTest.schermafdruk(QStringLiteral("-inkomen-") + i2->Plane().Form().lblFrmNummer()->text());
        }
        aTest.forward();
        if (aTest.wizard->View()->Tabs()->currentIndex() != tabInkomen)
            return;
        ASSERT_NE(aTest.wizard->CurrentPage(), voor)
            << voor->GetView().Plane().getPageCode().toStdString() << " stays: " << melding();
    }
    FAIL() << "the tab \"Inkomen\" does not end: " << melding();
}

// The whole tab: picked, I.1 specified, and on as volgTab goes.
inline void typInkomens(ProgramWizardTest &aTest, const std::vector<BaanT> &aClient,
                        const std::vector<BaanT> &aPartner, GetoondT *aGetoond = nullptr)
{
    ASSERT_LE(aClient.size(), 3u);
    ASSERT_LE(aPartner.size(), 3u);
    aTest.selectTab(tabInkomen);
    auto *spec = aTest.page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr) << "I.1 opens the tab";
    ASSERT_NO_FATAL_FAILURE(specificeer(*spec, 0, aClient));
    if (!aPartner.empty()) {
        ASSERT_NO_FATAL_FAILURE(specificeer(*spec, 1, aPartner));
    }
    ASSERT_NO_FATAL_FAILURE(volgTab(aTest, aClient, aPartner, aGetoond));
}

} // namespace inkomen_invoer
