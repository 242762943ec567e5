// The rate and the maximum the documents print for a single buying a new
// build, walked as the adviser walked it on the installed program: S.
// Vlasblom (born 14 March 1992, € 4.850 a month and 8 % holiday pay, € 62.856
// a year), renting, buys a new build of € 395.000 with € 15.000 of extra work
// (€ 6.000 of it energy-saving) with NHG and € 25.715 of her own money; M.1
// with Oranjebank, its annuity on C.1, ten years fixed on C.2; then the
// personal financial advice with every chapter. The adviser may leave C.2 by
// "Volgende" or straight by the tab "Rapportage" (the walk did): either way
// the document prints the part's rate as C.2 shows it, and the maximum's row
// of Oranjebank the maximum, rate and test rate M.1 showed for that period,
// where the walk read "0%" and 257.033 at 5,00 %.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/enum/Enumerations.h"
#include "model/ModelInkomen.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"

#include <QLocale>

#include <ostream>

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/NieuwbouwWalk.h"
#include "tests/shell/startup/PFADocumentWalk.h"

#include <gtest/gtest.h>

namespace {

// How the adviser leaves the part's page for the documents.
struct VertrekT
{
    const char *naam;
    bool viaTab; // the tab "Rapportage" at once, else "Volgende" first
};

std::ostream &operator<<(std::ostream &os, const VertrekT &v) { return os << v.naam; }

class ProgramNieuwbouwRenteDocumenten : public ProgramNieuwbouwTest, public ::testing::WithParamInterface<VertrekT>
{
protected:
    ProgramNieuwbouwRenteDocumenten() : ProgramNieuwbouwTest(MakeDate(15, 12, 2026) + 0.4, MakeDate(1, 3, 2027)) {}

    void SetUp() override
    {
        services.startProductBuild();
        services.waitForProductBuild();
        ProgramNieuwbouwTest::SetUp();
    }

    // The inventory as she gave it: one salary, a rented home, the new
    // build at its price with the extra work; the calculation at Oranjebank.
    void vulVerder(NewDossierDataT &d) override
    {
        HuidigeSituatieDataT &hs = d.HuidigeSituatie.getHuidigeSituatie();
        AnalyseAlgemeenDataT &h = hs.AlgemeneGegevens.getAnalyseAlgemeen();
        h.ClientGegevens.Achternaam.setValue(QStringLiteral("Vlasblom"));
        h.ClientGegevens.GeboorteDatum.setValue(MakeDate(14, 3, 1992));
        hs.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Huur.Huur.setValue(1050.0);
        OnderpandItemDataT &bouw = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        bouw.VVW.setValue(410000);
        bouw.WOZwaarde.setValue(410000);
        bouw.Eigendomspercentage.setValue(100);
        AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
        ink.maakStandaardLoonInkomens();
        if (ink.LoonInkomensClient.getCount() == 0)
            ink.LoonInkomensClient.addNew();
        InkomenItemDataT &loon = ink.LoonInkomensClient.getItems(0);
        loon.Inkomen.setValue(4850.0);
        loon.InkomenTermijn.setValue(1);
        loon.Vakantiegeld.setValue(8.0);
        loon.UrenPerWeek.setValue(38);
        loon.DatumInDienst.setValue(MakeDate(1, 9, 2016));
        ink.SpecInkomenClient.InkomenLoon.setValue(true);
        auto &item = d.Scenarios.getHypotheekBerekening(0);
        item.ArrangementId.setValue(QStringLiteral("OB"));
        item.MaximaalhypLooptijd.setValue(30);
    }

    // H.3 as she asked it, on to M.1.
    void naarMaximaal()
    {
        auto *h3 = page<AankoopNieuwbouwGegevensPageControllerT>();
        ASSERT_NE(h3, nullptr) << dialogs.texts().join('|').toStdString();
        AankoopNieuwbouwViewPlaneT &p = h3->Plane();
        for (auto [veld, bedrag] : {std::pair{p.edtMeerwerk, 15000.0}, std::pair{p.edtEnergieBesparend, 6000.0}}) {
            veld->SetValue(bedrag);
            veld->DoChange();
            veld->DoExit();
        }
        typH3(p, 395000, true, 25715);
        for (int i = 0; i < 8 && !page<MaximaalPageControllerT>(); ++i) {
            dialogs.clear();
            forward();
        }
        ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    }
};

TEST_P(ProgramNieuwbouwRenteDocumenten, TheDocumentPrintsThePartsRateAndTheMaximumM1Showed)
{
    naarSituatiepagina();
    ASSERT_NO_FATAL_FAILURE(naarMaximaal());
    auto *maximaal = page<MaximaalPageControllerT>();
    dashboard_walk::kiesArrangement(*this);
    ASSERT_EQ(maximaal->GekozenId(), QStringLiteral("OB"));
    const MaximaalCalculationResultT *m1 = maximaal->Resultaat(QStringLiteral("OB"));
    ASSERT_NE(m1, nullptr);
    ASSERT_EQ(ToetsRVPEnumerationT::getMaanden(maximaal->Plane().cbToetsRVP->getValue()), 120)
        << "M.1 tests ten years fixed";
    const double m1Maximum = m1->MaxLening();
    const double m1Rente = m1->AnnuiteitenRente();
    const double m1Toetsrente = m1->ToetsRente();
    ASSERT_GT(m1Maximum, 0);
    ASSERT_GT(m1Rente, 0);
    // Ten years fixed and longer count at the part's own rate.
    EXPECT_DOUBLE_EQ(m1Toetsrente, m1Rente);
    const QString product = m1->ProductNaam();

    // The loan asked is above her maximum: the adviser goes on anyway.
    dialogs.addAnswer(IDYES);
    forward();
    auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
    ASSERT_NE(overzicht, nullptr) << dialogs.texts().join('|').toStdString();
    ASSERT_FALSE(constructie_walk::kiesAnnuiteit(*overzicht).isEmpty());
    forward();
    auto *c2 = page<LeningdeelPageControllerT>();
    ASSERT_NE(c2, nullptr) << dialogs.texts().join('|').toStdString();
    ASSERT_EQ(c2->Plane().cmbxRentevastperiode->GetText(), QStringLiteral("10 jaar vast"));
    const double rente = c2->Plane().edtRente->GetValue();
    EXPECT_DOUBLE_EQ(rente, m1Rente) << "C.2 proposes M.1's rate for the same period";
    if (!GetParam().viaTab) {
        forward();
        ASSERT_EQ(page<LeningdeelPageControllerT>(), nullptr) << dialogs.texts().join('|').toStdString();
    }
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << dialogs.texts().join('|').toStdString();
    // The part holds the rate C.2 showed.
    const QString c2Rente = QLocale(QLocale::Dutch).toString(rente, 'f', 2);
    EXPECT_EQ(pfa_document::c1Renten(*wizard->GetBerekeningItem()).join('|').toStdString(), c2Rente.toStdString());
    closeAnalysis();

    const QByteArray xml = docx_test::deel(docx, QStringLiteral("word/document.xml"));
    ASSERT_TRUE(docx_test::xmlFout(xml).isEmpty());
    const QStringList tekst = pfa_document::alineas(xml);
    // The construction's line and the part's own block name C.2's rate, in
    // one form: "4,20%" in the line beside "Rente (%):4,20".
    const QStringList renten = pfa_document::gedrukteRenten(tekst);
    EXPECT_GE(renten.size(), 2) << renten.join('|').toStdString();
    for (const QString &gedrukt : renten)
        EXPECT_EQ(gedrukt.toStdString(), c2Rente.toStdString());

    // Oranjebank's row: M.1's maximum, at the part's rate, tested at M.1's
    // test rate for ten years fixed.
    const QStringList hoofdstuk =
        pfa_document::hoofdstuk(tekst, QStringLiteral("Maximaal leenbedrag"), pfa_document::grenzenVan(xml));
    const qsizetype rij = hoofdstuk.indexOf(product);
    ASSERT_GE(rij, 0) << product.toStdString() << '\n' << hoofdstuk.join('|').toStdString();
    const auto procent = [](double aRente) { return QLocale(QLocale::Dutch).toString(aRente, 'f', 2) + QLatin1Char('%'); };
    EXPECT_EQ(hoofdstuk.value(rij + 1).toStdString(), pfa_document::alsBedrag(m1Maximum).toStdString()) << hoofdstuk.join('|').toStdString();
    EXPECT_EQ(hoofdstuk.value(rij + 2).toStdString(), procent(rente).toStdString()) << hoofdstuk.join('|').toStdString();
    EXPECT_EQ(hoofdstuk.value(rij + 7).toStdString(), procent(m1Toetsrente).toStdString()) << hoofdstuk.join('|').toStdString();
    EXPECT_TRUE(hoofdstuk.contains(QStringLiteral("Rentevastperiode:10 jaar vast"))) << hoofdstuk.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Vertrek, ProgramNieuwbouwRenteDocumenten,
                         ::testing::Values(VertrekT{"viaVolgende", false}, VertrekT{"viaTabRapportage", true}),
                         [](const ::testing::TestParamInfo<VertrekT> &i) { return std::string(i.param.naam); });

} // namespace
