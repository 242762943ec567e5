#pragma once

// The road of the program tests where a couple without a home of their own
// buys an existing home at "Kerkstraat 3" in Utrecht on two salaries: the
// dossier (with the figures a test varies) and the walk from the browse
// window to the collateral choice and on to M.1.

#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"

#include <QString>
#include <QStringList>

#include <tuple>

#include <gtest/gtest.h>

#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"

namespace aankoop_utrecht_walk {

// What differs between the tests on this road; the rest of the household
// (born 1991 and 1993, salaries of 4.250 and 2.900 a month since 2018) and
// the calculation (purchase from 1 April 2027, 30 years, M.1's period 11)
// stay the same.
struct Aankoop
{
    QString achternaam;
    double marktwaarde = 0;
    double wozWaarde = 0;
    double koopsom = 0;
    double eigenGeld = 0;
    double vakantiegeldPartner = 8.0;
    QString arrangement;
    bool nhg = false;
};

inline void vulDossier(NewDossierDataT &dossier, const Aankoop &a)
{
    HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    h.ClientGegevens.Achternaam.setValue(a.achternaam);
    h.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 3, 1991));
    h.BurgerlijkeStaat.setValue(0);
    h.PartnerAanwezig.setValue(true);
    h.PartnerGegevens.Achternaam.setValue(a.achternaam);
    h.PartnerGegevens.GeboorteDatum.setValue(MakeDate(22, 7, 1993));
    hs.OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(2);
    OnderpandItemDataT &hoofd = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
    hoofd.Straat.setValue(QStringLiteral("Kerkstraat"));
    hoofd.Huisnummer.setValue(QStringLiteral("3"));
    hoofd.Plaats.setValue(QStringLiteral("Utrecht"));
    hoofd.VVW.setValue(a.marktwaarde);
    hoofd.WOZwaarde.setValue(a.wozWaarde);
    hoofd.SoortWoning.setValue(decltype(hoofd.SoortWoning.getValue())(1));
    hs.HypVerledenClient.getObject().OudRegimeSaldo.setValue(0.0);
    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.maakStandaardLoonInkomens();
    for (auto [lonen, bedrag, vakantie] : {std::tuple{&ink.LoonInkomensClient, 4250.0, 8.0},
                                           std::tuple{&ink.LoonInkomensPartner, 2900.0, a.vakantiegeldPartner}}) {
        if (lonen->getCount() == 0)
            lonen->addNew();
        InkomenItemDataT &loon = lonen->getItems(0);
        loon.Inkomen.setValue(bedrag);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(vakantie);
        loon.UrenPerWeek.setValue(40);
        loon.DatumInDienst.setValue(MakeDate(1, 1, 2018));
    }
    ink.SpecInkomenClient.InkomenLoon.setValue(true);
    ink.SpecInkomenPartner.InkomenLoon.setValue(true);
    auto &item = static_cast<HypotheekBerekeningItemDataT &>(dossier.Scenarios.addNew());
    item.Omschrijving.setValue(QStringLiteral("Aankoop Utrecht"));
    item.Ingangsdatum.setValue(MakeDate(1, 4, 2027));
    item.SoortScenario.setValue(1);
    item.ArrangementId.setValue(a.arrangement);
    item.MaximaalRenteVastPeriode.setValue(11);
    item.MaximaalhypLooptijd.setValue(30);
    BestaandeBouwDataT &aankoop = item.AankoopBestaandeBouw.getBestaandeBouw();
    aankoop.Koopsom.setValue(a.koopsom);
    aankoop.EigenGeld.setValue(a.eigenGeld);
    aankoop.NHG.setValue(a.nhg);
}

// With the products built, from the browse window into the advice, past
// the dashboard, to the collateral choice with the home in Utrecht chosen.
inline void naarOnderpandKerkstraat(ProgramVerscheeptTest &t)
{
    t.bouwProducten();
    t.openFromBrowseWithoutMessages();
    t.wizard->View()->resize(1280, 800);
    t.pickAndGoForward(DossierNode::kAdviesItem);
    dashboard_walk::voorbijDashboard(t);
    auto *keuze = t.page<OnderpandKeuzePageControllerT>();
    ASSERT_NE(keuze, nullptr) << t.waar();
    const QStringList items = keuze->Plane().Form().pnlOnderpandKeuze->items();
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(QStringLiteral("Kerkstraat")))
            keuze->KiesOnderpand(i);
}

// From the collateral choice with the home chosen past H.1 and the advice
// fee (1.000) to M.1.
inline void vanOnderpandNaarM1(ProgramVerscheeptTest &t)
{
    t.forward();
    ASSERT_NE(t.page<ScenarioSelectiePageControllerT>(), nullptr) << t.waar();
    t.forward();
    auto *fee = t.page<AdviesVergoedingPageControllerT>();
    ASSERT_NE(fee, nullptr) << t.waar();
    fee->Plane().VastBedrag1->SetValue(1000);
    t.forward();
    for (int i = 0; i < 6 && !t.page<MaximaalPageControllerT>(); ++i)
        t.forward();
    ASSERT_NE(t.page<MaximaalPageControllerT>(), nullptr) << t.waar();
}

// On from the browse window to M.1.
inline void naarM1(ProgramVerscheeptTest &t)
{
    ASSERT_NO_FATAL_FAILURE(naarOnderpandKerkstraat(t));
    ASSERT_NO_FATAL_FAILURE(vanOnderpandNaarM1(t));
}

} // namespace aankoop_utrecht_walk
