// An increase of the mortgage for a renovation, walked as a new adviser
// does to both documents on the shipped data: a single client of 41
// (€ 58.320 a year) owns a home worth € 425.000 (WOZ € 398.000, energy
// label D) with € 173.150 left of its annuity part at Oranjebank, and
// borrows more at Oranjebank for a renovation of € 60.000 from 1 March
// 2027; H.7 gives the home's values after it, € 475.000 and WOZ € 440.000.
// From the dashboard's "Verhogen" through H.1, the fee, H.4, H.7 and M.1
// (Oranjebank's row) to the construction and the results; then tab
// "Rapportage": the personal financial advice with every chapter and the
// advice report, read from the .docx files.
//
// After the advice, from its start, the home is worth what it is after the
// renovation: its value, its WOZ value, the property tax and the imputed
// rent of that WOZ value in every table after the advice; today's figures
// stay in the tables of the current situation. The collateral is the home
// the client lives in, with the label typed for it.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Dates.h"
#include "pages/reporting/ResultaatGenereerRapportPage.h"
#include "pages/results/scenario/ResultaatScenarioPagina.h"

#include <QRegularExpression>
#include <QStringList>

#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/shell/startup/HDNAanvraagWalk.h"
#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/PFADocumentWalk.h"
#include "tests/shell/startup/PersoonInvoer.h"
#include "tests/shell/startup/ProgramVerscheeptTest.h"
#include "tests/shell/startup/VerhogingWalk.h"

#include <gtest/gtest.h>

namespace {

// The paragraph after the first paragraph that reads aLabel (a table's
// label cell and its value); empty when there is none.
QString naLabel(const QStringList &someAlineas, const QString &aLabel, qsizetype aVerder = 1)
{
    const qsizetype i = someAlineas.indexOf(aLabel);
    return i < 0 ? QString() : someAlineas.value(i + aVerder);
}

class ProgramVerbouwingDocumenten : public ProgramVerscheeptTest
{
protected:
    ProgramVerbouwingDocumenten() : ProgramVerscheeptTest(MakeDate(15, 12, 2026) + 0.4)
    {
        gebruiker = QStringLiteral("Admin");
    }

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(startNieuweBerekening({1280, 800})); }

    // The household to M.1 with the renovation and its values after it;
    // Oranjebank's row (its maximum in fMaximum), C.1 with its annuity part,
    // on to the results.
    void naarResultaten()
    {
        woning_invoer::HuidigeWoningT w = verhoging_walk::koopwoningBijOranjebank({.marktwaarde = 425000,
                                                                                  .executiewaarde = 382500,
                                                                                  .hypothecaireInschrijving = 300000,
                                                                                  .oorspronkelijk = 211600,
                                                                                  .schuld = 173150});
        w.koop->wozWaarde = 398000;
        w.koop->energielabel = 4; // "D"
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarMaximaal(*this, persoon_invoer::alleenstaandeJansen(),
                                                             inkomen_invoer::eva(), w, 60000.0,
                                                             {.marktwaarde = 475000, .wozWaarde = 440000}));
        verhoging_walk::MaximaalRegelT m1;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::kiesMaatschappij(*this, verhoging_walk::kOranjebank, &m1));
        fMaximum = m1.resultaat->MaxLeningGHF();
        EXPECT_DOUBLE_EQ(m1.resultaat->MarktwaardeOnderpand(), 475000) << "M.1 weighs the value after renovation";
        QString code;
        ASSERT_NO_FATAL_FAILURE(verhoging_walk::naarConstructie(*this, code));
        dialogs.addAnswer(IDYES);
        forward();
        ASSERT_NO_FATAL_FAILURE(hdn_aanvraag::volgendeTot(
            *this, [this] { return page<ResultaatScenarioBasePageControllerT>() != nullptr; }, "RSB.1"));
    }

    // Tab "Rapportage": the advice report with every document of the list;
    // answers its path.
    QString maakAdviesrapport()
    {
        selectTab(tabRapportage);
        auto *soort = page<SoortDocumentSelectorPageControllerT>();
        if (!soort)
            return {};
        soort->Plane().getForm().cxButton1->click();
        forward();
        auto *generatie = page<ResultaatRapportGeneratiePageControllerT>();
        if (!generatie)
            return {};
        generatie->Plane().getForm().btnAll->click();
        forward();
        return pfa_document::gemaaktDocument(*this, QStringLiteral(" Adviesrapport.docx"));
    }

    // The sentence of the code-of-conduct chapter with the maximum it names,
    // as "€ 206.087"; empty when the document has none.
    static QString gedragscodeMaximum(const QStringList &someAlineas)
    {
        static const QRegularExpression zin(
            QStringLiteral("De grens die de Gedragscode voor u stelt, is die bij uw inkomen: een hypotheek tot (€ [0-9.]+)"));
        for (const QString &a : someAlineas)
            if (const QRegularExpressionMatch m = zin.match(a); m.hasMatch())
                return m.captured(1);
        return {};
    }

    double fMaximum = 0;
};

TEST_F(ProgramVerbouwingDocumenten, AfterTheAdviceTheHomeHasItsValuesAfterTheRenovationInBothDocuments)
{
    ASSERT_NO_FATAL_FAILURE(naarResultaten());
    const QString pfa = pfa_document::maakPFA(*this);
    ASSERT_FALSE(pfa.isEmpty()) << meldingen().toStdString();
    const QByteArray pfaXml = docx_test::deel(pfa, QStringLiteral("word/document.xml"));
    const QStringList pfaTekst = pfa_document::alineas(pfaXml);
    const QStringList grenzen = pfa_document::grenzenVan(pfaXml);
    const auto hoofdstuk = [&](const char *aKop) {
        return pfa_document::hoofdstuk(pfaTekst, QString::fromUtf8(aKop), grenzen);
    };

    // Today's home as typed; the home after the advice as H.7 gives it, its
    // property tax € 2,75 per € 2.500 of WOZ value (the shipped figure):
    // 398.000 / 2.500 × 2,75 = 437,8 and 440.000 / 2.500 × 2,75 = 484.
    const QStringList nu = hoofdstuk("Huidige woonsituatie");
    const QStringList straks = hoofdstuk("Toekomstige woonsituatie");
    const struct
    {
        const QStringList *hoofdstuk;
        const char *label;
        const char *verwacht;
    } woning[] = {
        {&nu, "Marktwaarde", "€ 425.000"},      {&nu, "WOZ-waarde", "€ 398.000"},
        {&nu, "OZB", "€ 437"},                  {&straks, "Marktwaarde", "€ 475.000"},
        {&straks, "WOZ-waarde", "€ 440.000"},   {&straks, "OZB", "€ 484"},
        {&straks, "Energielabel", "D"},
    };
    for (const auto &w : woning)
        EXPECT_EQ(naLabel(*w.hoofdstuk, QString::fromUtf8(w.label)).toStdString(), w.verwacht)
            << (w.hoofdstuk == &nu ? "now: " : "after: ") << w.label << '\n'
            << w.hoofdstuk->join('|').toStdString();
    for (const char *regel : {"Nieuwe WOZ:€ 440.000,-", "Nieuwe OZB:€ 484,-"})
        EXPECT_TRUE(pfaTekst.contains(QString::fromUtf8(regel))) << regel;

    // The costs overview: the property tax of 2028, a whole year after the
    // renovation, € 484 / 12 = € 40 a month (today's € 437 would be € 36).
    const QStringList lasten = hoofdstuk("Lastenoverzicht");
    ASSERT_EQ(lasten.value(lasten.indexOf(QStringLiteral("2027")) + 1), QStringLiteral("2028"))
        << lasten.join('|').toStdString();
    EXPECT_EQ(naLabel(lasten, QStringLiteral("Overige woonlasten"), 2).toStdString(), "€ 40")
        << lasten.join('|').toStdString();

    // The own capital after the advice: the renovated home against the
    // current part and the new one, 173.150 + 62.220 = 235.370.
    const QStringList vermogen = hoofdstuk("Eigen vermogen na het advies");
    EXPECT_EQ(naLabel(vermogen, QStringLiteral("Bezit")).toStdString(), "€ 475.000") << vermogen.join('|').toStdString();
    EXPECT_EQ(naLabel(vermogen, QStringLiteral("Schuld")).toStdString(), "€ 235.370") << vermogen.join('|').toStdString();
    EXPECT_EQ(naLabel(vermogen, QStringLiteral("Eigen vermogen")).toStdString(), "€ 239.630")
        << vermogen.join('|').toStdString();

    dialogs.clear();
    const QString advies = maakAdviesrapport();
    ASSERT_FALSE(advies.isEmpty()) << meldingen().toStdString();
    const QStringList adviesTekst = pfa_document::alineas(docx_test::deel(advies, QStringLiteral("word/document.xml")));

    // The collateral is the home she lives in, as she typed it.
    const qsizetype onderpand = adviesTekst.indexOf(QStringLiteral("Onderpand"));
    ASSERT_GE(onderpand, 0);
    const QStringList onderpandRegels = adviesTekst.mid(onderpand + 1, 12);
    for (const char *regel : {"Huidige woning:ja", "Vrije-verkoopwaarde:€ 425.000,-", "WOZ-waarde:€ 398.000,-"})
        EXPECT_TRUE(onderpandRegels.contains(QString::fromUtf8(regel))) << regel << '\n'
                                                                       << onderpandRegels.join('|').toStdString();
    EXPECT_EQ(
        naLabel(adviesTekst.mid(adviesTekst.indexOf(QStringLiteral("Toekomstig"))), QStringLiteral("Energielabel")).toStdString(),
        "D");

    // The year table after the advice: this year the home as it is, from
    // the renovation's year the home after it (the year's columns: income,
    // expenses, balance, assets, debts, capital).
    const qsizetype jaren = adviesTekst.indexOf(QStringLiteral("Uw situatie na het advies"));
    ASSERT_GE(jaren, 0);
    const QStringList tabel = adviesTekst.mid(jaren);
    EXPECT_EQ(naLabel(tabel, QStringLiteral("2026"), 4).toStdString(), "€ 425.000") << tabel.mid(0, 30).join('|').toStdString();
    EXPECT_EQ(naLabel(tabel, QStringLiteral("2027"), 4).toStdString(), "€ 475.000") << tabel.mid(0, 30).join('|').toStdString();

    // The year of her state pension side by side: the current situation
    // with today's home, the advice with the renovated one; the imputed
    // rent 0,35 % of the WOZ value (2027 on): 398.000 → 1.393, 440.000 →
    // 1.540.
    const qsizetype aow = adviesTekst.indexOf(QStringLiteral("Jaaroverzichten in het jaar van de AOW"));
    ASSERT_GE(aow, 0);
    const QStringList aowJaar = adviesTekst.mid(aow);
    for (const char *regel : {"Huidige woning € 425.000 € 475.000", "Onroerendezaakbelasting € 437 € 484",
                              "BIJ: Eigenwoningforfait (100%) € 1.393 € 1.540"})
        EXPECT_TRUE(aowJaar.contains(QString::fromUtf8(regel))) << regel << '\n' << aowJaar.mid(0, 40).join('\n').toStdString();

    // One maximum: M.1's for Oranjebank in the maximum table of both
    // documents and in the personal advice's code-of-conduct sentence.
    ASSERT_GT(fMaximum, 0);
    const std::string maximum = pfa_document::alsBedrag(fMaximum).toStdString();
    const QStringList maximaal = hoofdstuk("Maximaal leenbedrag");
    EXPECT_EQ(naLabel(maximaal, QStringLiteral("Oranjebank Hypotheek"), 5).toStdString(), maximum)
        << maximaal.join('|').toStdString();
    EXPECT_EQ(gedragscodeMaximum(pfaTekst).toStdString(), maximum);
    EXPECT_EQ(naLabel(adviesTekst, QStringLiteral("Oranjebank Hypotheek"), 5).toStdString(), maximum);
}

} // namespace
