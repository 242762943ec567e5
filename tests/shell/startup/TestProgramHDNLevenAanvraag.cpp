// The HDN application for the construction's own term-life insurance, placed
// from page HDN.4 on the shipped data as a new adviser walks it in a fresh
// home from a new dossier: the new-build couple Jeroen and Lotte, typed on
// their tabs, whose construction carries the shipped AEGON term-life
// insurance for € 150.000 on Jeroen's life. The adviser types the office's
// details and its life number at the insurer in the office settings, picks
// the insurance on C.1 and types its amount on RV.1; with the results shown
// she switches the HDN validation on at the dossier page, goes back to tab
// "Constructie", answers "Ja" to the HDN question RV.1 now asks and
// "Offerte" on RV.2, walks on to HDN.4 and presses "Aanmaken HDN
// Leven/Risico bericht". The LX then stands in the demonstration
// installation's out folder, valid against the schema the installation
// generated (checked here again with libxml2), addressed to the insurer;
// the insurance is marked "Risico aanvraag klaargezet" and the history has a
// row for it, also in the dossier as stored. Without the life number the
// send refuses with the office settings' name and places nothing.
//
// With TARVO_PAGES_SCREENSHOT set, HDN.4 leaves a picture beside it.

#include "hdn/definitions/HDNObject.h"
#include "hdn/exchange/HDNBerichtXML.h"
#include "hdn/exchange/HDNDemonstratieInstallatie.h"
#include "model/ModelHDNStatus.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelKantoor.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/databases/HypotheekDatabase.h"
#include "model/databases/KantoorDatabase.h"
#include "pages/hdn/HDNVerzendenPage.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollArea>

#include <optional>

#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/HDNNieuwbouwWalk.h"
#include "tests/shell/startup/RisicoAanvraagWalk.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

const QString kAegonRisico = QStringLiteral("AEGOVR");
const QString kIBANJeroen = QStringLiteral("NL91ABNA0417164300");
const QString kIBANLotte = QStringLiteral("NL69INGB0123456789");

class ProgramHDNLevenAanvraag : public ProgramHDNNieuwbouwWalk
{
protected:
    ProgramHDNLevenAanvraag() : ProgramHDNNieuwbouwWalk(MakeDate(16, 12, 2026) + 0.4) {}

    // The household typed, the calculation to M.1 with Oranjebank, C.1 with
    // its annuity part and the AEGON term-life insurance of € 150.000, on to
    // the results. Then on the dossier page the HDN validation switched on,
    // back to tab "Constructie", where the policy page now asks its HDN
    // question, and on to HDN.4.
    void naarVerzenden()
    {
        ASSERT_NO_FATAL_FAILURE(typHuishouden());
        ASSERT_NO_FATAL_FAILURE(naarMaximaal());
        forward();
        ASSERT_NO_FATAL_FAILURE(kiesAnnuiteit());
        ASSERT_NO_FATAL_FAILURE(risico_aanvraag::kiesConstructieRisico(*this, kAegonRisico));
        ASSERT_NO_FATAL_FAILURE(risico_aanvraag::doorDeRisicoverzekering(*this, 150000, false));
        ASSERT_NO_FATAL_FAILURE(totResultaten());
        ASSERT_NO_FATAL_FAILURE(naarTabHDN());
        ASSERT_NO_FATAL_FAILURE(selectTab(tabConstructie));
        ASSERT_NE(page<ConstructieLeningDeelPageControllerT>(), nullptr) << code().toStdString();
        ASSERT_NO_FATAL_FAILURE(risico_aanvraag::doorDeRisicoverzekering(*this, 150000));
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTotVerzenden(*this));
    }

    RisicoVerzekeringDataT &risico() const
    {
        return wizard->GetDossierData()->getHypotheekBerekening()->HypotheekConstructie.getObject().RisicoVerzekering.getObject();
    }

};

TEST_F(ProgramHDNLevenAanvraag, TheTermLifeApplicationIsPlacedFromHDN4AndPassesTheSchema)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    // The insurer as the office settings' company list shows it.
    ASSERT_NO_FATAL_FAILURE(risico_aanvraag::vulLevenNummerIn(*this, QStringLiteral("Aegon"), QStringLiteral("LV-815")));
    const QString demonstratie = KantoorDatabaseT::getInstance()->getKantoorData()->HDNLiteMap.getValue();
    ASSERT_TRUE(QFileInfo(QDir(demonstratie).filePath(QStringLiteral("etc/hdn.prm"))).isFile()) << demonstratie.toStdString();
    const QDir outdir(QDir(demonstratie).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);

    ASSERT_NO_FATAL_FAILURE(naarVerzenden());
    // What the adviser typed is the construction's insurance.
    EXPECT_EQ(risico().Product.getValue(), kAegonRisico);
    EXPECT_DOUBLE_EQ(risico().BedragClient.getValue(), 150000);
    EXPECT_EQ(risico().HDNRisicoaanvraag.getValue(), 1);
    EXPECT_EQ(risico().HDNSoortAanvraag.getValue(), 1);
    auto *verzenden = page<HDNVerzendenPageControllerT>();
    EXPECT_TRUE(verzenden->HeeftLosseRisicoAanvraag());
    QAbstractButton *knop = risico_aanvraag::levenKnop(*this);
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->text(), QStringLiteral("Aanmaken HDN Leven/Risico bericht"));

    NewDossierDataT &dossier = *wizard->GetDossierData();
    const QString hypotheekId = dossier.HypotheekId.getValue();
    const int historie = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount();
    const hdn_aanvraag::GeplaatsteBestandenT dossierMap(hdn_aanvraag::dossierMap(dossier));
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(risico_aanvraag::maakAan(*this, kIBANJeroen, kIBANLotte));
    for (const char *wie : {"cliënt", "partner"})
        EXPECT_TRUE(meldingen().contains(
            QStringLiteral("Sinds HDN 15.0 dient het bankrekeningnummer van de %1 ingevuld te zijn.\rWilt u het "
                           "bankrekeningnummer nu specificeren? Druk Ja\r - U krijgt een optie om het "
                           "bankrekeningnummer van de %1 in te vullen.\rWilt u het bankrekeningnummer niet nu "
                           "specificeren? Druk Nee (De HDN aanvraag zal fout gaan)")
                .arg(QString::fromUtf8(wie))))
            << meldingen().toStdString();
    const PersoonsGegevensFieldT &jeroen = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    const PersoonsGegevensFieldT &lotte = dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens;
    EXPECT_EQ(jeroen.getRekeningnummer().getValue(), kIBANJeroen);
    EXPECT_EQ(lotte.getRekeningnummer().getValue(), kIBANLotte);
    // Asked, the send stops without a message; the adviser presses again.
    EXPECT_EQ(outdir.entryList({QStringLiteral("*.xml")}, QDir::Files), voor);
    EXPECT_NE(risico().HDNStatusRisicoVerz.getValue(), HDNSchrijfStatus::kRisicoKlaargezet);
    dialogs.clear();
    ASSERT_EQ(risico_aanvraag::levenKnop(*this), knop);
    knop->click();
    run();

    // Exactly one message more in the out folder: the LX, valid against the
    // installation's schema, for AEGON.
    auto *hdn = dynamic_cast<HDNObjectT *>(wizard->GetHDNObject());
    ASSERT_NE(hdn, nullptr);
    hdn_aanvraag::GeplaatstBerichtT geplaatst;
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::leesGeplaatstBericht(demonstratie, voor, *hdn, geplaatst))
        << meldingen().toStdString() << " " << hdn->Bevindingen().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(geplaatst.naam.startsWith(QStringLiteral("LX"))) << geplaatst.naam.toStdString();
    EXPECT_TRUE(geplaatst.bytes.contains("<OntvangerCode>AEL01</OntvangerCode>")) << geplaatst.bytes.left(1500).toStdString();
    // The insured amount as typed on RV.1, the office's life number as typed
    // in the office settings.
    EXPECT_TRUE(geplaatst.bytes.contains("<VerzekerdKap>150000.00</VerzekerdKap>")) << geplaatst.bytes.toStdString();
    EXPECT_TRUE(geplaatst.bytes.contains("<TussenpersoonNr>LV-815</TussenpersoonNr>"));
    EXPECT_TRUE(geplaatst.schemaFouten.isEmpty()) << geplaatst.schemaFouten.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(risico().HDNStatusRisicoVerz.getDisplayName(), QStringLiteral("Risico aanvraag klaargezet"))
        << meldingen().toStdString();
    EXPECT_EQ(risico().HDNLXORVaanvraagVersieNr.getValue(), 1);
    const HDNStatusHistoryArrayFieldT &rijen = dossier.Status.getObject().statusHDN.getObject().HDNStatusHistory;
    ASSERT_GT(rijen.getCount(), historie);
    const HDNStatusHistoryItemDataT &rij = rijen.getStatusHistory(rijen.getCount() - 1);
    EXPECT_EQ(rij.Status.getDisplayName(), QStringLiteral("Risico aanvraag klaargezet"));
    EXPECT_EQ(rij.Persoon.getValue(), QStringLiteral("Admin"));
    EXPECT_TRUE(rij.Document.getValue().contains(QFileInfo(geplaatst.naam).completeBaseName()))
        << rij.Document.getValue().toStdString();

    // Scrolled to the send group, as it stands after the creation.
    HDNverzendenViewPlaneT &p = verzenden->Plane();
    p.Form().ScrollBox1()->ensureWidgetVisible(p.Form().control(QStringLiteral("Panel11")));
    schermafdruk(QStringLiteral("-hdn4-risico-aangemaakt"));

    // Closed, the analysis is stored with the application's mark and row.
    const int rijenNa = rijen.getCount();
    closeAnalysis();
    auto gelezen = HypotheekDatabaseT::getInstance().openDossier(hypotheekId);
    ASSERT_TRUE(gelezen);
    NewDossierDataT &opgeslagen = static_cast<NewDossierDataT &>(*gelezen->getObject());
    const RisicoVerzekeringDataT &polis =
        opgeslagen.Scenarios.getHypotheekBerekening(0).HypotheekConstructie.getObject().RisicoVerzekering.getObject();
    EXPECT_EQ(polis.Product.getValue(), kAegonRisico);
    EXPECT_DOUBLE_EQ(polis.BedragClient.getValue(), 150000);
    EXPECT_EQ(polis.HDNStatusRisicoVerz.getValue(), HDNSchrijfStatus::kRisicoKlaargezet);
    EXPECT_EQ(opgeslagen.Status.getObject().statusHDN.getObject().HDNStatusHistory.getCount(), rijenNa);
}

// The office without its life number at AEGON: the send names what is
// missing and where to type it, and places nothing.
TEST_F(ProgramHDNLevenAanvraag, WithoutTheOfficesLifeNumberTheApplicationIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::vulKantoorIn(*this, QStringLiteral("Oranjebank")));
    // A new office holds a demonstration life number at Aegon: this one,
    // as a real office before its registration there, holds none; it comes
    // back after the test.
    KantoorDataT *kantoor = KantoorDatabaseT::getInstance()->getKantoorData();
    QList<std::pair<TPIDDataT *, QString>> leven;
    for (int i = 0; i < kantoor->TPIDs.getCount(); ++i) {
        TPIDDataT &rij = kantoor->TPIDs.getTPID(i);
        if (rij.mijdid.getValue().startsWith(QLatin1String("Aegon"))) {
            leven.append({&rij, rij.tpnummerverzekeraar.getValue()});
            rij.tpnummerverzekeraar.setValue(QString());
        }
    }
    const auto terug = qScopeGuard([&leven] {
        for (const auto &[rij, nummer] : leven)
            rij->tpnummerverzekeraar.setValue(nummer);
    });
    const QDir outdir(QDir(kantoor->HDNLiteMap.getValue()).filePath(HDNDemonstratie::kOutMap));
    const hdn_aanvraag::GeplaatsteBestandenT opruimen(outdir.path());
    const QStringList voor = outdir.entryList({QStringLiteral("*.xml")}, QDir::Files);
    ASSERT_NO_FATAL_FAILURE(naarVerzenden());
    QAbstractButton *knop = risico_aanvraag::levenKnop(*this);
    ASSERT_NE(knop, nullptr);
    dialogs.clear();
    knop->click();
    run();
    EXPECT_TRUE(meldingen().contains(QStringLiteral(
        "U dient bij kantoorinstellingen nog uw leven tussenpersoonnummer bij Aegon in te vullen.\rHet TP-nummer is "
        "het nummer waaronder Aegon uw kantoor als tussenpersoon kent; Aegon geeft het uw kantoor bij de inschrijving "
        "als tussenpersoon. Vul het in onder Instellingen → Kantoor, tabblad \"Communicatie\", groep \"TP-nummer\": "
        "maatschappij \"Aegon\", veld \"TP nummer Leven\".\rVul uw leven TP-nummer in, u hoeft deze "
        "hypotheekberekening hiervoor niet af te sluiten.")))
        << meldingen().toStdString();
    EXPECT_EQ(outdir.entryList({QStringLiteral("*.xml")}, QDir::Files), voor);
    EXPECT_NE(risico().HDNStatusRisicoVerz.getValue(), HDNSchrijfStatus::kRisicoKlaargezet);
}

} // namespace
