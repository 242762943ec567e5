// One rate and one fixed-rate period per loan part, walked as an adviser
// does on the shipped data: the household's tabs, the dashboard's
// "Verhogen", H.1, the fee, H.4 and M.1 (Oranjebank's row) to the
// construction's new part on C.2. The rate M.1 shows for the lender (the
// figure the documents' maximum chapter prints), the rate C.2 gives the new
// part and the period each names must be one, and the test rate must be the
// one the 2026 norm gives that period: below ten years at least 5 %, from
// ten years the part's own rate.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/ScenarioToetsrente.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "core/base/Dates.h"
#include "pages/construction/LeningdeelPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "ui/adapters/EnumerationControlDecorators.h"

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/PFADocumentWalk.h"

#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/VerhogingWalk.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <ostream>

namespace {

// An increase at Oranjebank, the lender of the current annuity part.
struct VerhogingT
{
    const char *naam;
    double marktwaarde;
    double huidigeSchuld; // what is left of the current part
    double verhoging;     // the renovation the new part pays
    int toetsRVP;         // M.1's "Rentevastperiode" (ToetsRVPEnumerationT)
    const char *periode;  // the same period as C.2's list names it
    // The period the adviser then picks for the part on C.2 (none: M.1's
    // stays) and its months.
    const char *deelPeriode = nullptr;
    int deelMaanden = 0;
};

std::ostream &operator<<(std::ostream &os, const VerhogingT &v) { return os << v.naam; }

class ProgramRentePerLeningdeel : public ProgramVerscheeptTest, public ::testing::WithParamInterface<VerhogingT>
{
protected:
    ProgramRentePerLeningdeel() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4)
    {
        gebruiker = QStringLiteral("Admin");
    }

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }

    // A single client born in 1972 with € 4.600 a month and 8 % holiday pay
    // (€ 59.616 a year).
    static persoon_invoer::HuishoudenT alleenstaande()
    {
        persoon_invoer::HuishoudenT h = persoon_invoer::alleenstaandeJansen();
        h.client.geboortedatum = MakeDate(12, 5, 1972);
        return h;
    }

    static woning_invoer::HuidigeWoningT woning(const VerhogingT &v)
    {
        return verhoging_walk::koopwoningBijOranjebank(
            {.marktwaarde = v.marktwaarde,
             .executiewaarde = v.marktwaarde * 0.9,
             .hypothecaireInschrijving = v.huidigeSchuld + v.verhoging + 20000,
             .oorspronkelijk = v.huidigeSchuld + 40000,
             .schuld = v.huidigeSchuld});
    }

    void naarMaximaal(const VerhogingT &v)
    {
        inkomen_invoer::BaanT baan = inkomen_invoer::eva();
        baan.bedrag = 4600;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarMaximaal(*this, alleenstaande(), baan, woning(v), v.verhoging));
        auto *maximaal = page<MaximaalPageControllerT>();
        if (maximaal->Plane().cbToetsRVP->getValue() != v.toetsRVP) {
            maximaal->Plane().cbToetsRVP->setValue(v.toetsRVP);
            maximaal->Plane().cbToetsRVP->DoChange();
            run();
        }
    }
};

TEST_P(ProgramRentePerLeningdeel, TheNewPartHasOneRateOnePeriodAndTheNormsTestRate)
{
    const VerhogingT &v = GetParam();
    ASSERT_NO_FATAL_FAILURE(naarMaximaal(v));
    verhoging_walk::MaximaalRegelT m1;
    ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank, &m1));
    const MaximaalCalculationResultT *ob = m1.resultaat;
    const double maximumRente = ob->AnnuiteitenRente();
    const double toetsrente = ob->ToetsRente();
    const QString &kolom = m1.annuiteitenRente;
    ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarLeningdeel(*this, verhoging_walk::kOranjebankAnnuiteit));
    auto *c2 = page<LeningdeelPageControllerT>();
    LeningdeelViewPlaneT &p = c2->Plane();
    EXPECT_EQ(p.cmbxRentevastperiode->GetText(), QString::fromLatin1(v.periode)) << "M.1's period";
    EXPECT_DOUBLE_EQ(maximumRente, p.edtRente->GetValue()) << "M.1 shows " << kolom.toStdString();
    if (v.deelPeriode) {
        ASSERT_TRUE(constructie_walk::kiesRentevastperiode(p, QString::fromLatin1(v.deelPeriode)))
            << p.cmbxRentevastperiode->GetItems().join('|').toStdString();
    }
    const double deelRente = p.edtRente->GetValue();
    const QString deelPeriode = p.cmbxRentevastperiode->GetText();
    ASSERT_GT(deelRente, 0);
    // The results and the documents test the construction's parts: the same
    // test rate as M.1's for the same part (the walk read 4,66 % and 4,97 %).
    c2->TransferData(0);
    const HypotheekBerekeningItemDataT *item = wizard->GetBerekeningItem();
    ASSERT_NE(item, nullptr);
    double scenario = 0;
    BepaalScenarioToetsrente(wizard->GetDossierData()->HuidigeSituatie.getHuidigeSituatie()
                                 .HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop,
                             item->HypotheekConstructie, item->isNHG(), false, false, true, item->getIngangsdatum(),
                             scenario);
    if (!v.deelPeriode) {
        EXPECT_DOUBLE_EQ(scenario, toetsrente) << "M.1's test rate against the construction's";
    }
    // The current part's period ends within three years: it counts at the
    // capital rate of 5 %, the new part at its own rate from ten years,
    // else at 5 % too.
    const int deelMaanden = v.deelPeriode ? v.deelMaanden : ToetsRVPEnumerationT::getMaanden(v.toetsRVP);
    if (deelMaanden >= 120) {
        EXPECT_GT(scenario, deelRente) << "the current part weighs in at 5 %";
        EXPECT_LT(scenario, 5.0) << "the new part counts at its own rate " << deelRente;
    } else {
        EXPECT_DOUBLE_EQ(scenario, std::max(5.0, deelRente)) << "both parts below ten years count at 5 %";
    }

    // The documents' maximum chapter tests the same construction: the
    // lender's row prints the part's rate and the results' test rate, and
    // the period it was tested with is the part's.
    dialogs.clear();
    const QString docx = pfa_document::maakPFA(*this);
    ASSERT_FALSE(docx.isEmpty()) << dialogs.texts().join('|').toStdString();
    const QByteArray xml = docx_test::deel(docx, QStringLiteral("word/document.xml"));
    const QStringList hoofdstuk = pfa_document::hoofdstuk(pfa_document::alineas(xml), QStringLiteral("Maximaal leenbedrag"),
                                                          pfa_document::grenzenVan(xml));
    const QString alles = hoofdstuk.join('\n');
    const qsizetype regel = hoofdstuk.indexOf(ob->ProductNaam());
    ASSERT_GE(regel, 0) << ob->ProductNaam().toStdString() << '\n' << alles.toStdString();
    const auto procent = [](double aRente) {
        return QLocale(QLocale::Dutch).toString(aRente, 'f', 2) + QLatin1Char('%');
    };
    EXPECT_EQ(hoofdstuk.value(regel + 2), procent(deelRente)) << alles.toStdString();
    EXPECT_EQ(hoofdstuk.value(regel + 7), procent(scenario)) << alles.toStdString();
    const QString rvp = QStringLiteral("Rentevastperiode:");
    const auto periode = std::find_if(hoofdstuk.begin(), hoofdstuk.end(),
                                      [&rvp](const QString &a) { return a.startsWith(rvp); });
    ASSERT_NE(periode, hoofdstuk.end()) << alles.toStdString();
    EXPECT_EQ(periode->mid(rvp.size()).trimmed(), deelPeriode) << alles.toStdString();
}

// Loan-to-value bands of Oranjebank's sheet: below 60 %, 60 to 80 %, above
// 80 %; ten years and five.
INSTANTIATE_TEST_SUITE_P(
    Verhogingen, ProgramRentePerLeningdeel,
    ::testing::Values(VerhogingT{"walk_68pct_10jaar", 300000, 156584, 48520, 11, "10 jaar vast"},
                      VerhogingT{"onder60_10jaar", 400000, 156584, 48520, 11, "10 jaar vast"},
                      VerhogingT{"boven80_10jaar", 240000, 156584, 48520, 11, "10 jaar vast"},
                      VerhogingT{"walk_68pct_5jaar", 300000, 156584, 48520, 6, "5 jaar vast"},
                      // M.1 tested ten years; the part is fixed for one.
                      VerhogingT{"walk_68pct_10jaar_deel1jaar", 300000, 156584, 48520, 11, "10 jaar vast", "1 jaar vast",
                                 12}),
    [](const ::testing::TestParamInfo<VerhogingT> &i) { return std::string(i.param.naam); });

} // namespace
