// A couple buys an existing home of 350.000 in Utrecht with 40.000 of their
// own money, and the adviser picks Oranjebank's row on M.1. The rate M.1
// shows for that row is the rate the construction then gives Oranjebank's
// annuity part for M.1's period: the lender's sheet rate with the surcharge
// the maximum test found for the lender (0,25 % without an active current
// account), not the sheet rate alone beside it. So it is where the rate
// tool's relay is configured, as in every fresh home of the installed
// program: then both take the lender's rate from the relay, and M.1 may not
// show the product database's rate beside the relay's test rate.
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "pages/clientprofile/CHFNorm.h"
#include "pages/clientprofile/CHFPages.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/construction/LeningdeelProducten.h"
#include "pages/construction/LeningdeelRente.h"
#include "pages/mortgage/advicefee/AdviesVergoedingPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/mortgage/maximum/MaximaalKolommen.h"
#include "pages/mortgage/OnderpandKeuzePage.h"
#include "pages/mortgage/ScenarioSelectiePage.h"

#include "tests/shell/startup/AankoopUtrechtWalk.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/RenteToolRelay.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

namespace {

class ProgramM1RenteAankoopBasis : public ProgramVerscheeptTest
{
protected:
    ProgramM1RenteAankoopBasis() : ProgramVerscheeptTest(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Utrecht"), QStringLiteral("Bakker"),
                        [](NewDossierDataT &d) {
                            aankoop_utrecht_walk::vulDossier(d, {.achternaam = QStringLiteral("Bakker"),
                                                                 .marktwaarde = 350000,
                                                                 .wozWaarde = 340000,
                                                                 .koopsom = 350000.0,
                                                                 .eigenGeld = 40000.0,
                                                                 .vakantiegeldPartner = 8.0,
                                                                 .arrangement = QString(),
                                                                 .nhg = false});
                        });
    }

    // On M.1: the page, Oranjebank's row in its grid and the result behind it.
    void oranjebankOpM1(MaximaalPageControllerT *&aMaximaal, int &aRij, const MaximaalCalculationResultT *&anOb)
    {
        aMaximaal = page<MaximaalPageControllerT>();
        aRij = -1;
        for (int r = 1; r < aMaximaal->RijAantal(); ++r)
            if (aMaximaal->Grid().Cel(mkID, r) == QLatin1String("OB"))
                aRij = r;
        ASSERT_GT(aRij, 0) << "Oranjebank's row on M.1";
        anOb = aMaximaal->Resultaat(QStringLiteral("OB"));
        ASSERT_NE(anOb, nullptr);
    }

    // The adviser takes that row, says yes to both questions on the way and
    // passes the add-on pages to the construction's overview.
    void metRijNaarConstructie(MaximaalPageControllerT &aMaximaal, int aRij,
                               ConstructieLeningDeelPageControllerT *&anOverzicht)
    {
        aMaximaal.SelecteerRegel(aRij);
        dialogs.addAnswer(IDYES);
        dialogs.addAnswer(IDYES);
        dashboard_walk::voorbijAanvullingen(*this);
        anOverzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(anOverzicht, nullptr) << waar();
    }
};

class ProgramM1RenteAankoop : public ProgramM1RenteAankoopBasis, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ProgramM1RenteAankoop, OranjebanksRowShowsTheRateTheConstructionGivesItsPart)
{
    // The relay goes in once the products are built: their build installs
    // the client for the relay the machine's settings name, in place of one
    // installed before.
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarOnderpandKerkstraat(*this));
    std::optional<rentetool_relay::RelayT> relay;
    if (GetParam()) {
        relay.emplace();
        ASSERT_TRUE(relay->geinstalleerd());
    }
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::vanOnderpandNaarM1(*this));
    MaximaalPageControllerT *maximaal = nullptr;
    int rij = -1;
    const MaximaalCalculationResultT *ob = nullptr;
    ASSERT_NO_FATAL_FAILURE(oranjebankOpM1(maximaal, rij, ob));
    const QString kolom = maximaal->Grid().Cel(mkAnnRente, rij);
    const QString toets = maximaal->Grid().Cel(mkToetsrente, rij);
    const double opslag = ob->RenteEffect;
    ConstructieLeningDeelPageControllerT *overzicht = nullptr;
    ASSERT_NO_FATAL_FAILURE(metRijNaarConstructie(*maximaal, rij, overzicht));
    ASSERT_EQ(constructie_walk::kiesAnnuiteit(*overzicht), QStringLiteral("OBAN"));
    dialogs.clear();
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    LeningdeelViewPlaneT &p = c2->Plane();
    ASSERT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"))
        << "M.1's period: " << p.memINGrente->GetText().toStdString();
    const double deelRente = p.edtRente->GetValue();
    ASSERT_GT(deelRente, 0);
    EXPECT_EQ(kolom.trimmed(), RenteGetal(deelRente))
        << "M.1 shows " << kolom.toStdString() << ", the part gets " << deelRente << " (surcharge " << opslag
        << ", test rate " << toets.toStdString() << ")";
    EXPECT_DOUBLE_EQ(ob->AnnuiteitenRente(), deelRente) << "the figure the documents' maximum chapter prints";

    // The norm test after the construction tests the part at its own rate
    // (ten years fixed: its rate is its test rate), not at M.1's.
    for (int i = 0; i < 6 && !page<CHFPageControllerT>() && !page<MotivatieCHFPageControllerT>(); ++i)
        forward();
    auto *c01 = page<CHFPageControllerT>();
    ASSERT_NE(c01, nullptr) << "the advice meets the norms: " << waar();
    EXPECT_EQ(c01->Plane().Form().edtToetsrente->text(), CHFGetal(deelRente, 3, 6) + QStringLiteral("%"));
}

// The relay is in use, as in a fresh home, but refuses the office's key: it
// answers no rate. M.1 then takes Oranjebank's rate from the product
// database, which holds none of the surcharges the relay's answer would have
// held: the 0,25 % without an active current account is added as without a
// relay. C.2 offers the periods of Oranjebank's rate sheet and tells the
// adviser that the key is refused and where it is entered.
using ProgramM1RenteWeigering = ProgramM1RenteAankoopBasis;

TEST_F(ProgramM1RenteWeigering, ARefusedKeyLeavesTheSheetRateWithItsSurchargesAndC2SaysWhereTheKeyIs)
{
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarOnderpandKerkstraat(*this));
    rentetool_relay::RelayT relay(QString(), true);
    ASSERT_TRUE(relay.geinstalleerd());
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::vanOnderpandNaarM1(*this));
    MaximaalPageControllerT *maximaal = nullptr;
    int rij = -1;
    const MaximaalCalculationResultT *ob = nullptr;
    ASSERT_NO_FATAL_FAILURE(oranjebankOpM1(maximaal, rij, ob));
    const QString betaalrekening =
        QStringLiteral("Afzien van Actieve Betaalrekening Korting 0,25% (geldt niet voor variabele rente)");
    EXPECT_TRUE(ob->ExtraInfoRegels().contains(betaalrekening)) << ob->ExtraInfoRegels().join('|').toStdString();
    EXPECT_GE(ob->RenteEffect, 0.25 - 1e-9);

    ConstructieLeningDeelPageControllerT *overzicht = nullptr;
    ASSERT_NO_FATAL_FAILURE(metRijNaarConstructie(*maximaal, rij, overzicht));
    ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
    dialogs.clear();
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    EXPECT_EQ(c2->Plane().cmbxRentevastperiode->GetItems(),
              LeningdeelProductenT::programma().rvpNamen(QStringLiteral("OBAN")));
    const QStringList meldingen = dialogs.texts();
    const auto sleutel = std::count_if(meldingen.begin(), meldingen.end(), [](const QString &aTekst) {
        return aTekst.startsWith(QStringLiteral("De rentetool van Oranjebank weigert de sleutel van dit kantoor")) &&
               aTekst.contains(QStringLiteral("tabblad \"Oranjebank Rentetool\", veld \"API-sleutel\""));
    });
    EXPECT_EQ(sleutel, 1) << meldingen.join('|').toStdString();
}

// The walk of an adviser whose office key the tool refuses until she mends
// it. While it refuses, C.2 works from Oranjebank's rate sheet: its periods,
// its rate with the surcharge M.1 found once, and for a period without a
// rate in the loan's band no rate and a word why; the panel of rates says
// above its rows that the tool refuses and where the key goes, on every
// visit. With the key back the tool's rates are shown as the tool gives
// them, its surcharges included: the panel's rate of the chosen period is
// the rate field's, and the surcharge M.1 found without the tool is not
// added to the tool's rates a second time.
TEST_F(ProgramM1RenteWeigering, WhileTheToolRefusesC2TakesTheSheetAndWithTheKeyBackTheToolsRatesAsTheyAre)
{
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarOnderpandKerkstraat(*this));
    rentetool_relay::RelayT relay(QString(), true);
    ASSERT_TRUE(relay.geinstalleerd());
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::vanOnderpandNaarM1(*this));
    MaximaalPageControllerT *maximaal = nullptr;
    int rij = -1;
    const MaximaalCalculationResultT *ob = nullptr;
    ASSERT_NO_FATAL_FAILURE(oranjebankOpM1(maximaal, rij, ob));
    const double opslag = ob->RenteEffect;
    // Without an active current account and without giving up the day rate.
    ASSERT_NEAR(opslag, 0.5, 1e-9);
    ConstructieLeningDeelPageControllerT *overzicht = nullptr;
    ASSERT_NO_FATAL_FAILURE(metRijNaarConstructie(*maximaal, rij, overzicht));
    ASSERT_EQ(constructie_walk::kiesAnnuiteit(*overzicht), QStringLiteral("OBAN"));
    dialogs.clear();
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    LeningdeelViewPlaneT &p = c2->Plane();
    const auto regel = [&](const QString &aPeriode) {
        const QStringList teksten = c2->RentelijstTeksten();
        const qsizetype at = teksten.indexOf(aPeriode);
        return at >= 0 && at + 1 < teksten.size() ? teksten.at(at + 1) : QString();
    };
    const auto weigertBovenaan = [&] {
        const QStringList teksten = c2->RentelijstTeksten();
        return !teksten.isEmpty() && teksten.first().contains(QStringLiteral("weigert de sleutel")) &&
               teksten.first().contains(QStringLiteral("tabblad \"Oranjebank Rentetool\", veld \"API-sleutel\""));
    };

    // The sheet's ten years above 80 % of the value, 4,15, with the
    // surcharge once.
    ASSERT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
    EXPECT_NEAR(p.edtRente->GetValue(), 4.15 + opslag, 1e-9);
    EXPECT_EQ(regel(QStringLiteral("10 jaar vast")), QStringLiteral("4,65%"))
        << c2->RentelijstTeksten().join('|').toStdString();
    EXPECT_TRUE(weigertBovenaan()) << c2->RentelijstTeksten().join('|').toStdString();
    // The sheet's variable rate above 80 %, 4,70, bears neither surcharge:
    // both hold for fixed rates only.
    EXPECT_EQ(regel(QStringLiteral("Variabel")), QStringLiteral("4,70%"))
        << c2->RentelijstTeksten().join('|').toStdString();

    // The sheet has no five-year rate above 80 %: no rate, and why.
    dialogs.clear();
    ASSERT_TRUE(constructie_walk::kiesRentevastperiode(p, QStringLiteral("5 jaar vast")));
    run();
    EXPECT_TRUE(p.edtRente->IsEmpty()) << p.edtRente->GetValue();
    EXPECT_EQ(p.lblDuurRVPtekst->GetCaption(), QStringLiteral("(Eerste rvp = 60 maanden)"));
    const QStringList waarom = dialogs.texts();
    EXPECT_TRUE(std::any_of(waarom.begin(), waarom.end(), [](const QString &aTekst) {
        return aTekst.contains(QStringLiteral("geen rente boven 80,00% van de marktwaarde"));
    })) << waarom.join('|').toStdString();
    ASSERT_TRUE(constructie_walk::kiesRentevastperiode(p, QStringLiteral("10 jaar vast")));
    run();

    // A later visit: the refusal said once, the panel says it still.
    dialogs.clear();
    wizard->View()->BackButton()->click();
    run();
    forward();
    c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    EXPECT_TRUE(weigertBovenaan()) << c2->RentelijstTeksten().join('|').toStdString();

    // The key put back: the tool's rates, as it gives them.
    ASSERT_NO_FATAL_FAILURE(relay.zetKantoorSleutel(rentetool_relay::RelayT::kEigenSleutel));
    wizard->View()->BackButton()->click();
    run();
    forward();
    c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    LeningdeelViewPlaneT &q = c2->Plane();
    ASSERT_TRUE(constructie_walk::kiesRentevastperiode(q, QStringLiteral("10 jaar vast")));
    run();
    // 3,85 + 0,25 without an active current account + 0,30 for the loan
    // above 80 % of the value, - 0,25 for the current account the request
    // names, + 0,25 for the day rate.
    EXPECT_NEAR(q.edtRente->GetValue(), 4.40, 1e-9) << q.memINGrente->GetText().toStdString();
    const QString lijst = c2->RentelijstTeksten().join('|');
    EXPECT_EQ(regel(QStringLiteral("10 jaar vast")), RenteGetal(q.edtRente->GetValue())
                                                          + QStringLiteral("%")) << lijst.toStdString();
    // The variable rate bears no surcharge for a current account: the
    // tool's 4,40 with 0,30 for the loan's band.
    EXPECT_EQ(regel(QStringLiteral("Variabel")), QStringLiteral("4,70%")) << lijst.toStdString();
    EXPECT_FALSE(lijst.contains(QStringLiteral("Actieve Betaalrekening"))) << lijst.toStdString();
    EXPECT_FALSE(weigertBovenaan()) << lijst.toStdString();
}

// The key mended between M.1, which the tool refused, and the construction:
// C.2's panel lists the tool's rates as the tool gives them, the rate field's
// among them, without the surcharge M.1 found for the sheet.
TEST_F(ProgramM1RenteWeigering, WithTheKeyMendedAfterM1ThePanelListsTheToolsRatesAsTheRateFieldHasThem)
{
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarOnderpandKerkstraat(*this));
    rentetool_relay::RelayT relay(QString(), true);
    ASSERT_TRUE(relay.geinstalleerd());
    ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::vanOnderpandNaarM1(*this));
    MaximaalPageControllerT *maximaal = nullptr;
    int rij = -1;
    const MaximaalCalculationResultT *ob = nullptr;
    ASSERT_NO_FATAL_FAILURE(oranjebankOpM1(maximaal, rij, ob));
    ASSERT_GT(ob->RenteEffect, 0) << "the sheet's surcharges, found while the tool refused";
    ConstructieLeningDeelPageControllerT *overzicht = nullptr;
    ASSERT_NO_FATAL_FAILURE(metRijNaarConstructie(*maximaal, rij, overzicht));
    ASSERT_EQ(constructie_walk::kiesAnnuiteit(*overzicht), QStringLiteral("OBAN"));
    ASSERT_NO_FATAL_FAILURE(relay.zetKantoorSleutel(rentetool_relay::RelayT::kEigenSleutel));
    dialogs.clear();
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << waar();
    LeningdeelViewPlaneT &p = c2->Plane();
    ASSERT_EQ(p.cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
    EXPECT_NEAR(p.edtRente->GetValue(), 4.40, 1e-9) << p.memINGrente->GetText().toStdString();
    const QStringList teksten = c2->RentelijstTeksten();
    const qsizetype tien = teksten.indexOf(QStringLiteral("10 jaar vast"));
    const qsizetype variabel = teksten.indexOf(QStringLiteral("Variabel"));
    ASSERT_TRUE(tien >= 0 && variabel >= 0) << teksten.join('|').toStdString();
    EXPECT_EQ(teksten.value(tien + 1), QStringLiteral("4,40%")) << teksten.join('|').toStdString();
    EXPECT_EQ(teksten.value(variabel + 1), QStringLiteral("4,70%")) << teksten.join('|').toStdString();
    EXPECT_FALSE(teksten.join('|').contains(QStringLiteral("Actieve Betaalrekening")))
        << teksten.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(RenteTool, ProgramM1RenteAankoop, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &anInfo) {
                             return anInfo.param ? "MetRelay" : "ZonderRelay";
                         });

} // namespace
