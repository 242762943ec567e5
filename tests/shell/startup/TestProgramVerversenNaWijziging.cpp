// A figure changed after the documents were made, walked as the adviser
// did on the installed program. A single parent increases her Oranjebank
// annuity (€ 196.500 left, home € 340.000, WOZ € 320.000) for a renovation
// of € 40.000, walks to the results and makes the documents; then she goes
// back to H.4 on tab "Hypotheek", makes the renovation € 44.000, goes on
// with "Volgende" to M.1 and, without walking the construction again, makes
// the documents a second time and opens tab "Scenario's". A couple buying
// a home does the same with its purchase price.
//
// The calculation's single loan part carries the whole need: every figure
// shown or printed after the change is the new need's, not the one the
// construction stored when it was last left.

#include "analysis/scenarios/RecalculatieScenario.h"
#include "analysis/scenarios/ResultaatScenarioBaseEngine.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "pages/construction/ConstructieOverzicht.h"
#include "pages/construction/LeningdeelVerdelingPage.h"
#include "pages/mortgage/financing/increase/VerhogingPage.h"
#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"
#include "pages/mortgage/maximum/MaximaalPage.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/AankoopUtrechtWalk.h"
#include "tests/shell/startup/ConstructieWalk.h"
#include "tests/shell/startup/DashboardWalk.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/VerhogingWalk.h"

#include <gtest/gtest.h>

namespace verversen_na_wijziging {

constexpr double kSchuld = 196500;   // what the current part owes
constexpr double kKosten = 2220;     // the fee and the deed's costs H.4 adds to the renovation

QString euro(double anEuros)
{
    return QStringLiteral("€ ") + QLocale(QLocale::Dutch).toString(qRound64(anEuros));
}

// A whole-euro amount as a document or page writes it ("€ 238.720",
// "€ 321.500,00"); -1 when the text holds none.
double bedragUit(const QString &aTekst)
{
    static const QRegularExpression getal(QStringLiteral("([0-9][0-9.]*)(,[0-9]+)?"));
    const QRegularExpressionMatch m = getal.match(aTekst);
    bool ok = false;
    const double euros = m.hasMatch() ? QString(m.captured(1)).remove(QLatin1Char('.')).toDouble(&ok) : 0;
    return ok ? euros : -1;
}

// What both roads do after their first documents: back to a financing
// page, and the figures the documents and tab "Scenario's" show.
class ProgramVerversenBasis : public ProgramVerscheeptTest
{
protected:
    explicit ProgramVerversenBasis(TDateTime aNu) : ProgramVerscheeptTest(aNu) {}

    // From tab "Hypotheek" (where its step lands) on to page P: back while
    // the wizard moves back, else on.
    template <class P> P *naarFinancieringspagina()
    {
        dialogs.clear();
        selectTab(tabHypotheek);
        for (auto stap : {+0, +1})
            for (int i = 0; i < 8 && !page<P>(); ++i) {
                const WizardPageControllerT *voor = wizard->CurrentPage();
                if (stap == 0)
                    wizard->View()->BackButton()->click();
                else
                    wizard->View()->ForwardButton()->click();
                run();
                if (wizard->CurrentPage() == voor)
                    break;
            }
        return page<P>();
    }

    // "Volgende" from the financing page to M.1, the construction not walked
    // again.
    void verderTotMaximaal()
    {
        for (int i = 0; i < 6 && !page<MaximaalPageControllerT>(); ++i) {
            const WizardPageControllerT *voor = wizard->CurrentPage();
            forward();
            ASSERT_NE(wizard->CurrentPage(), voor) << waar();
        }
        ASSERT_NE(page<MaximaalPageControllerT>(), nullptr) << waar();
    }

    // What the documents made now say of the debt after the advice: the
    // personal financial advice's "Schuld" in its chapter of the own capital
    // after the advice, and the advice report's debts at the end of 2027 in
    // its year table after the advice.
    struct SchuldenT
    {
        QString pfa;
        double adviesrapport2027 = -1;
        // Both documents' paragraphs, for the figures of a loan part.
        QStringList pfaTekst;
        QStringList adviesTekst;
    };
    SchuldenT schuldenNaAdvies()
    {
        dialogs.clear();
        SchuldenT uit;
        const QString pfa = pfa_document::maakPFA(*this);
        const QString advies = pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
        if (pfa.isEmpty() || advies.isEmpty()) {
            uit.pfa = QStringLiteral("(geen document: ") + meldingen() + QLatin1Char(')');
            return uit;
        }
        const QByteArray xml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
        const QStringList tekst = pfa_document::alineas(xml);
        uit.pfaTekst = tekst;
        const QStringList vermogen =
            pfa_document::hoofdstuk(tekst, QStringLiteral("Eigen vermogen na het advies"), pfa_document::grenzenVan(xml));
        const qsizetype i = vermogen.indexOf(QStringLiteral("Schuld"));
        uit.pfa = i < 0 ? vermogen.join('|') : vermogen.value(i + 1);
        const QStringList adviesTekst = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));
        uit.adviesTekst = adviesTekst;
        const QStringList jaren = adviesTekst.mid(adviesTekst.indexOf(QStringLiteral("Uw situatie na het advies")));
        const qsizetype rij = jaren.indexOf(QStringLiteral("2027"));
        if (rij >= 0)
            uit.adviesrapport2027 = bedragUit(jaren.value(rij + 5));
        return uit;
    }

    // The loan at the end of the advice's first year in tab "Scenario's"
    // table, as the tab shows it when opened.
    double scenarioHypotheek()
    {
        selectTab(tabResultaten);
        auto *rsb = page<ResultaatScenarioBasePageControllerT>();
        EXPECT_NE(rsb, nullptr) << waar();
        if (!rsb || !rsb->Recalculatie() || !rsb->Recalculatie()->getEngine())
            return -1;
        const ResultaatScenarioBaseEngineT &engine = *rsb->Recalculatie()->getEngine();
        EXPECT_GT(engine.getRowCount(), 0);
        EXPECT_EQ(engine.getRowItems(0).getJaar(), 2027);
        return engine.getRowCount() > 0 ? engine.getRowItems(0).get(RijVeldT::Hypotheek) : -1;
    }

    double nieuwDeel(int aSlot = 0) const
    {
        const LeningdeelDataT &deel =
            wizard->GetBerekeningItem()->HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aSlot);
        return deel.BedragBox1.getValue() + deel.BedragBox3.getValue();
    }
};

class ProgramVerhogingVerversen : public ProgramVerversenBasis
{
protected:
    ProgramVerhogingVerversen() : ProgramVerversenBasis(MakeDate(15, 12, 2026) + 0.4)
    {
        gebruiker = QStringLiteral("Admin");
    }
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }

    // With anEersteDeel, C.1 gives the renovation two annuity parts and the
    // first one's C.2 gets that amount; the second takes the rest.
    void naarResultaten(double aVerbouwing, double anEersteDeel = 0)
    {
        woning_invoer::HuidigeWoningT w = verhoging_walk::koopwoningBijOranjebank({.marktwaarde = 340000,
                                                                                       .executiewaarde = 306000,
                                                                                       .hypothecaireInschrijving = 260000,
                                                                                       .oorspronkelijk = 230000,
                                                                                       .schuld = kSchuld});
        w.koop->wozWaarde = 320000;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarMaximaal(*this, persoon_invoer::alleenstaandeJansen(),
                                                             inkomen_invoer::eva(), w, aVerbouwing));
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank));
        QString code;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarConstructie(*this, code));
        if (anEersteDeel > 0)
            page<ConstructieLeningDeelPageControllerT>()->KiesLening(1, code);
        dialogs.addAnswer(IDYES);
        forward();
        if (anEersteDeel > 0) {
            ASSERT_NO_FATAL_FAILURE(verdeelOverTweeDelen(anEersteDeel));
        }
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1"));
    }

    // C.1a: loan part 1's box-1 amount typed, the page fills part 2's; on
    // past part 1's C.2 to part 2's.
    void verdeelOverTweeDelen(double anEersteDeel)
    {
        auto *verdeling = page<LeningdeelVerdelingPageControllerT>();
        ASSERT_NE(verdeling, nullptr) << waar();
        ASSERT_EQ(verdeling->AantalDelen(), 2);
        auto *box1 = verdeling->Plane().edtBedragBox1[0];
        box1->SetValue(anEersteDeel);
        box1->DoChange();
        box1->DoExit();
        dialogs.clear();
        forward();
        auto *c2 = page<LeningdeelPageControllerT>();
        ASSERT_NE(c2, nullptr) << waar();
        ASSERT_EQ(c2->Nummer(), 1);
        ASSERT_TRUE(constructie_walk::kiesRentevastperiode(c2->Plane(), QStringLiteral("10 jaar vast")));
        forward();
        c2 = page<LeningdeelPageControllerT>();
        ASSERT_NE(c2, nullptr) << waar();
        ASSERT_EQ(c2->Nummer(), 2);
    }

    // Back to H.4, the renovation typed anew, "Volgende" to M.1.
    void wijzigVerbouwing(double aVerbouwing)
    {
        auto *h4 = naarFinancieringspagina<VerhogingGegevensPageControllerT>();
        ASSERT_NE(h4, nullptr) << waar();
        auto *veld = h4->Plane().edtVerbouwingsbedrag;
        veld->SetValue(aVerbouwing);
        veld->DoChange();
        veld->DoExit();
        ASSERT_NO_FATAL_FAILURE(verderTotMaximaal());
    }
};

TEST_F(ProgramVerhogingVerversen, ARenovationChangedOnItsPageReachesTheDocumentsAndTheScenarioTab)
{
    ASSERT_NO_FATAL_FAILURE(naarResultaten(40000));
    ASSERT_DOUBLE_EQ(nieuwDeel(), 40000 + kKosten);
    const double hypotheekVoor = scenarioHypotheek();
    ASSERT_GT(hypotheekVoor, kSchuld);
    const SchuldenT voor = schuldenNaAdvies();
    EXPECT_EQ(voor.pfa.toStdString(), euro(kSchuld + 40000 + kKosten).toStdString());
    ASSERT_GT(voor.adviesrapport2027, kSchuld);

    ASSERT_NO_FATAL_FAILURE(wijzigVerbouwing(44000));
    // A minute later, as the adviser makes them: the documents have names
    // of their own beside the first ones.
    const ScopedClockOverrideT later(Now() + 1.0 / (24 * 60));
    const SchuldenT na = schuldenNaAdvies();
    EXPECT_EQ(na.pfa.toStdString(), euro(kSchuld + 44000 + kKosten).toStdString())
        << "the personal financial advice made after the change";
    EXPECT_DOUBLE_EQ(nieuwDeel(), 44000 + kKosten) << "the loan part the documents read";
    // The new part runs ten months of 2027: a little of the € 4.000 more
    // is repaid by the year's end, never all of it.
    EXPECT_NEAR(na.adviesrapport2027 - voor.adviesrapport2027, 4000, 150) << "the advice report's year table";
    EXPECT_NEAR(scenarioHypotheek() - hypotheekVoor, 4000, 150) << "tab \"Scenario's\" when opened";
}

// The renovation lent in two parts: € 20.000 the adviser gives the first on
// C.1a, the second takes the rest. Made € 44.000 on H.4 afterwards, the second
// part takes the € 4.000 more while the first keeps its € 20.000.
TEST_F(ProgramVerhogingVerversen, ARenovationChangedOnItsPageReachesTheRemainderPartOfTwo)
{
    constexpr double kEerste = 20000;
    ASSERT_NO_FATAL_FAILURE(naarResultaten(40000, kEerste));
    ASSERT_DOUBLE_EQ(nieuwDeel(0), kEerste);
    const double restVoor = 40000 + kKosten - kEerste;
    ASSERT_DOUBLE_EQ(nieuwDeel(1), restVoor) << "C.2 gives the second part the rest";
    const double hypotheekVoor = scenarioHypotheek();
    ASSERT_GT(hypotheekVoor, kSchuld);
    const SchuldenT voor = schuldenNaAdvies();
    EXPECT_EQ(voor.pfa.toStdString(), euro(kSchuld + 40000 + kKosten).toStdString());
    ASSERT_GT(voor.adviesrapport2027, kSchuld);
    const auto noemt = [](const QStringList &aTekst, double aBedrag) {
        return aTekst.filter(euro(aBedrag)).size() > 0;
    };
    // Both documents list the loan parts with their amounts.
    ASSERT_TRUE(noemt(voor.pfaTekst, restVoor)) << "the personal financial advice names the second part";
    ASSERT_TRUE(noemt(voor.adviesTekst, restVoor)) << "the advice report names the second part";

    ASSERT_NO_FATAL_FAILURE(wijzigVerbouwing(44000));
    const ScopedClockOverrideT later(Now() + 1.0 / (24 * 60));
    const SchuldenT na = schuldenNaAdvies();
    const double restNa = 44000 + kKosten - kEerste;
    EXPECT_DOUBLE_EQ(nieuwDeel(0), kEerste) << "the part the adviser gave an amount";
    EXPECT_DOUBLE_EQ(nieuwDeel(1), restNa) << "the part that takes the rest";
    EXPECT_EQ(na.pfa.toStdString(), euro(kSchuld + 44000 + kKosten).toStdString())
        << "the personal financial advice made after the change";
    for (const auto &[document, tekst] : {std::pair{"the personal financial advice", &na.pfaTekst},
                                          std::pair{"the advice report", &na.adviesTekst}}) {
        EXPECT_TRUE(noemt(*tekst, restNa)) << document << " names the second part's " << euro(restNa).toStdString();
        EXPECT_FALSE(noemt(*tekst, restVoor)) << document << " keeps the old second part";
    }
    EXPECT_NEAR(na.adviesrapport2027 - voor.adviesrapport2027, 4000, 150) << "the advice report's year table";
    EXPECT_NEAR(scenarioHypotheek() - hypotheekVoor, 4000, 150) << "tab \"Scenario's\" when opened";
}

// A couple buys an existing home in Utrecht of € 350.000 with € 40.000 of
// their own money; after the documents the adviser makes the purchase price
// € 360.000 on the purchase page and goes on to M.1 without walking the
// construction again.
class ProgramAankoopVerversen : public ProgramVerversenBasis
{
protected:
    ProgramAankoopVerversen() : ProgramVerversenBasis(MakeDate(15, 1, 2027) + 0.4) {}

    void SetUp() override
    {
        startMetDossier(QStringLiteral("Aankoop Utrecht"), QStringLiteral("Bakker"), [](NewDossierDataT &d) {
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

    // M.1's Oranjebank row, its annuity on C.1, on to the results.
    void naarResultaten()
    {
        ASSERT_NO_FATAL_FAILURE(aankoop_utrecht_walk::naarM1(*this));
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank));
        dialogs.addAnswer(IDYES);
        dialogs.addAnswer(IDYES);
        dashboard_walk::voorbijAanvullingen(*this);
        auto *overzicht = page<ConstructieLeningDeelPageControllerT>();
        ASSERT_NE(overzicht, nullptr) << waar();
        ASSERT_EQ(constructie_walk::kiesAnnuiteit(*overzicht), verhoging_walk::kOranjebankAnnuiteit);
        dialogs.clear();
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1"));
    }

    // Back to the purchase page, the price typed anew, on to M.1; the need
    // the page shows before and after in someBehoeften.
    void wijzigKoopsom(double aKoopsom, std::pair<double, double> &someBehoeften)
    {
        auto *h2 = naarFinancieringspagina<AankoopBestaandeBouwGegevensPageControllerT>();
        ASSERT_NE(h2, nullptr) << waar();
        AankoopBestaandeBouwViewPlaneT &p = h2->Plane();
        someBehoeften.first = bedragUit(p.lblTotaalBedrag->GetCaption());
        p.edtKoopsom->SetValue(aKoopsom);
        p.edtKoopsom->DoChange();
        p.edtKoopsom->DoExit();
        someBehoeften.second = bedragUit(p.lblTotaalBedrag->GetCaption());
        ASSERT_NO_FATAL_FAILURE(verderTotMaximaal());
    }
};

TEST_F(ProgramAankoopVerversen, APurchasePriceChangedOnItsPageReachesTheDocumentsAndTheScenarioTab)
{
    ASSERT_NO_FATAL_FAILURE(naarResultaten());
    const double deelVoor = nieuwDeel();
    ASSERT_GT(deelVoor, 300000);
    const double hypotheekVoor = scenarioHypotheek();
    ASSERT_GT(hypotheekVoor, 300000);
    const SchuldenT voor = schuldenNaAdvies();
    EXPECT_EQ(voor.pfa.toStdString(), euro(deelVoor).toStdString()) << "the new loan is the household's only debt";
    ASSERT_GT(voor.adviesrapport2027, 300000);

    std::pair<double, double> behoefte;
    ASSERT_NO_FATAL_FAILURE(wijzigKoopsom(360000, behoefte));
    // € 10.000 more for the home, and the transfer tax on it when any.
    const double meer = behoefte.second - behoefte.first;
    ASSERT_GE(meer, 10000) << "the purchase page's need";
    ASSERT_LE(meer, 10500) << "the purchase page's need";
    const ScopedClockOverrideT later(Now() + 1.0 / (24 * 60));
    const SchuldenT na = schuldenNaAdvies();
    EXPECT_DOUBLE_EQ(nieuwDeel(), deelVoor + meer) << "the loan part the documents read";
    EXPECT_EQ(na.pfa.toStdString(), euro(deelVoor + meer).toStdString())
        << "the personal financial advice made after the change";
    // Nine months of 2027 repay a little of the extra loan.
    EXPECT_NEAR(na.adviesrapport2027 - voor.adviesrapport2027, meer, 0.04 * meer) << "the advice report's year table";
    EXPECT_NEAR(scenarioHypotheek() - hypotheekVoor, meer, 0.04 * meer) << "tab \"Scenario's\" when opened";
}

} // namespace verversen_na_wijziging
