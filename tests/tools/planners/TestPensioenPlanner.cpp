// The pension planner "Lang leven" on the engine's state-pension age of the
// shipped figures: the calculator's purchase sum (priced at the age the
// annuity starts), its premium at the annuity rate read as a percentage,
// months and year rows counted to the state-pension date, and the window:
// the reference date of the youngest, the partner counted only when
// ticked, the "-" texts, the duration limit, the series and the page.

#include "tools/planners/PensioenCalculator.h"
#include "tools/planners/PensioenPlanner.h"
#include "tools/planners/PlannerMenu.h"
#include "ui/controls/DateEdit.h"
#include "model/ModelDossier.h"

#include "calculation/engine/CalculationUtils.h"
#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/engine/Lijfrente.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>

namespace {

const TDateTime kMaart2026 = MakeDate(1, 3, 2026);
const TDateTime kGeboren1970 = MakeDate(1, 1, 1970);

class PensioenCalculatorTest : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    static PensioenCalculatorT bereken(TDateTime aKlok, TDateTime aGeboren, double aPensioen, double aGewenst,
                                       int aDuur, TDateTime aPeildatum)
    {
        const ScopedClockOverrideT klok(aKlok);
        PensioenCalculatorT calc(aGeboren, 3500, aPensioen, aGewenst, aDuur, aPeildatum);
        calc.bereken();
        return calc;
    }
};

TEST_F(PensioenCalculatorTest, TheStatePensionDateOfTheShippedFiguresSetsMonthsAndRows)
{
    EXPECT_EQ(InstellingenObjectT::getInstance().getAOWLeeftijdMaanden(kGeboren1970), 807);
    // Row 0 is 2029: three whole years to the client's 60th birthday.
    const PensioenCalculatorT c = bereken(kMaart2026, kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030));
    EXPECT_EQ(c.Pensioendatum, MakeDate(1, 4, 2037));
    EXPECT_EQ(c.MaandenTotPensioen, 133);
    EXPECT_EQ(c.EersteJaarOffset, 3);
    EXPECT_EQ(c.StartLeeftijd, 67);
    // Income up to 2036, pension and supplement from 2037 (row 8).
    for (int r = 0; r < PensioenCalculatorT::kRijen; ++r) {
        const PensioenCalculatorT::RijT &rij = c.rijen()[std::size_t(r)];
        EXPECT_EQ(rij.inkomen, r < 8 ? 3500 : 0) << r;
        // The pension's last year is 2085 (59 years from now): row 56.
        EXPECT_EQ(rij.pensioen, r >= 8 && r <= 56 ? 2500 : 0) << r;
        EXPECT_EQ(rij.aanvulling, r >= 8 && r < 28 ? 500 : 0) << r;
        EXPECT_EQ(rij.gewenstInkomen, r >= 8 && r < 28 ? 3000 : 0) << r;
    }
}

TEST_F(PensioenCalculatorTest, PurchaseSumAtTheStartingAgeAndThePremiumAtOnePercentAYear)
{
    const double rente = HypInstellingenT::getInstance().LijfRekenRente;
    ASSERT_EQ(rente, 0.01);
    const PensioenCalculatorT c = bereken(kMaart2026, kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030));
    const double factor = TijdelijkeLijfrenteFactor(67, 20, 0.01);
    ASSERT_GT(factor, 10);
    ASSERT_LT(factor, 20);
    EXPECT_NEAR(c.Koopsom, 500 * 12 * factor, 1e-9);
    // By hand: 133 monthly deposits at the monthly rate of 1 % a year.
    const double j = std::pow(1.01, 1.0 / 12) - 1;
    const double opbouw = (std::pow(1 + j, 133) - 1) / j;
    EXPECT_NEAR(c.Premie, c.Koopsom / opbouw, 1e-9);
    // At 0.01 % the savings would hardly grow: the premium would be larger.
    EXPECT_LT(c.Premie, c.Koopsom / 133);
}

TEST_F(PensioenCalculatorTest, EdgesOfDurationSupplementAndMonths)
{
    // Duration 0: nothing to buy, no supplement rows.
    PensioenCalculatorT c = bereken(kMaart2026, kGeboren1970, 2500, 3000, 0, MakeDate(1, 1, 2030));
    EXPECT_EQ(c.Koopsom, 0);
    EXPECT_EQ(c.Premie, 0);
    for (const auto &rij : c.rijen()) {
        EXPECT_EQ(rij.aanvulling, 0);
        EXPECT_EQ(rij.gewenstInkomen, 0);
    }
    // Desired income equal to the pension: no supplement, the desired rows
    // filled all the same.
    c = bereken(kMaart2026, kGeboren1970, 2500, 2500, 20, MakeDate(1, 1, 2030));
    EXPECT_EQ(c.Aanvulling, 0);
    EXPECT_EQ(c.Koopsom, 0);
    EXPECT_EQ(c.Premie, 0);
    EXPECT_EQ(c.rijen()[8].gewenstInkomen, 2500);
    EXPECT_EQ(c.rijen()[27].gewenstInkomen, 2500);
    // In the month of the state-pension date the whole sum is due at once.
    c = bereken(MakeDate(20, 4, 2037), kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030));
    EXPECT_EQ(c.MaandenTotPensioen, 0);
    EXPECT_GT(c.Koopsom, 0);
    EXPECT_DOUBLE_EQ(c.Premie, c.Koopsom);
}

TEST_F(PensioenCalculatorTest, TheClockMovesMonthsAndTheStartingAge)
{
    // Two days of one month: the same months to pension.
    EXPECT_EQ(bereken(MakeDate(2, 3, 2026), kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030)).MaandenTotPensioen,
              bereken(MakeDate(31, 3, 2026), kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030)).MaandenTotPensioen);
    // Before the state-pension date the annuity starts at 67 whatever the
    // birthday of this year; after it, at today's age: a birthday passing
    // changes the purchase sum.
    EXPECT_EQ(bereken(MakeDate(31, 12, 2025), kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030)).Koopsom,
              bereken(MakeDate(2, 1, 2026), kGeboren1970, 2500, 3000, 20, MakeDate(1, 1, 2030)).Koopsom);
    const TDateTime oud = MakeDate(10, 6, 1955);
    const PensioenCalculatorT voor = bereken(MakeDate(9, 6, 2026), oud, 2500, 3000, 20, MakeDate(10, 6, 2015));
    const PensioenCalculatorT na = bereken(MakeDate(11, 6, 2026), oud, 2500, 3000, 20, MakeDate(10, 6, 2015));
    EXPECT_EQ(voor.StartLeeftijd, 70);
    EXPECT_EQ(na.StartLeeftijd, 71);
    EXPECT_NE(voor.Koopsom, na.Koopsom);
    EXPECT_LT(voor.MaandenTotPensioen, 0);
}

TEST_F(PensioenCalculatorTest, YearsOutsideTheTableAreDropped)
{
    // The youngest turned 60 eleven years ago: row 0 lies eleven years back
    // and the pension runs past row 59.
    const PensioenCalculatorT c = bereken(kMaart2026, MakeDate(10, 6, 1955), 2000, 2500, 40, MakeDate(10, 6, 2015));
    EXPECT_EQ(c.EersteJaarOffset, -10);
    EXPECT_EQ(c.rijen()[0].inkomen, 3500);   // ten years back
    EXPECT_EQ(c.rijen()[9].inkomen, 3500);   // last year
    EXPECT_EQ(c.rijen()[10].pensioen, 2000); // this year
    EXPECT_EQ(c.rijen()[59].pensioen, 2000);
    EXPECT_EQ(c.rijen()[49].aanvulling, 500);
    EXPECT_EQ(c.rijen()[50].aanvulling, 0);
    // Far ahead: the person's pension before row 0 is simply not there.
    const PensioenCalculatorT laat = bereken(kMaart2026, MakeDate(10, 6, 1955), 2000, 2500, 5, MakeDate(1, 1, 2080));
    EXPECT_EQ(laat.EersteJaarOffset, 53);
    EXPECT_EQ(laat.rijen()[0].pensioen, 2000);
    EXPECT_EQ(laat.rijen()[6].pensioen, 2000);
    EXPECT_EQ(laat.rijen()[7].pensioen, 0);
    for (const auto &rij : laat.rijen())
        EXPECT_EQ(rij.aanvulling, 0);
}

// ---- the window ------------------------------------------------------------------------------

class PensioenPlannerTest : public ::testing::Test
{
protected:
    void SetUp() override { InstellingenObjectT::herlaad(QString()); }

    TfrmPensioenCalculator &f() { return fPlanner.venster(); }
    QStringList series() const
    {
        QStringList namen;
        for (const PlannerSerieT &s : fPlanner.LaatsteGrafiek().opPositie())
            namen << s.naam;
        return namen;
    }
    const PlannerSerieT *serie(const QString &aNaam) const
    {
        for (const PlannerSerieT &s : fPlanner.LaatsteGrafiek().series)
            if (s.naam == aNaam)
                return &s;
        return nullptr;
    }
    static QStringList teksten(const TfrmPensioenCalculator::PersoonT &p)
    {
        return {p.lblGemAanvullling->text(), p.lblDuurAanvulling->text(), p.lblDuurIngangsdatum->text(),
                p.lblPremie->text(), p.lblKoopsom->text()};
    }
    void klikPartner()
    {
        f().chkbxPartner->setChecked(!f().chkbxPartner->isChecked());
        fPlanner.partnerClick();
    }

    const ScopedClockOverrideT fKlok{kMaart2026};
    QStringList fGeopend;
    PensioenPlannerControllerT fPlanner{[this](const QString &aBestand) {
        fGeopend << aBestand;
        return true;
    }};
    const QStringList kStreepjes{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                                 QStringLiteral("-")};
};

TEST_F(PensioenPlannerTest, OpeningValuesComputeBothPeopleWithSixSeries)
{
    EXPECT_EQ(f().windowTitle(), QStringLiteral("Lang leven"));
    EXPECT_EQ(f().client.lblDuurIngangsdatum->text(), QStringLiteral("133 maanden"));
    EXPECT_EQ(f().client.lblGemAanvullling->text(), QStringLiteral("€ 500"));
    EXPECT_EQ(f().client.lblDuurAanvulling->text(), QStringLiteral("20 jaar"));
    EXPECT_TRUE(f().client.lblPremie->text().startsWith(QStringLiteral("€ ")));
    EXPECT_FALSE(f().client.lblKoopsom->isVisibleTo(&f()));
    EXPECT_EQ(f().partner.lblGemAanvullling->text(), QStringLiteral("€ 500"));
    EXPECT_TRUE(f().partner.lblDuurIngangsdatum->text().endsWith(QStringLiteral(" maanden")));

    // The last added is listed first; the first carries the categories.
    EXPECT_EQ(series(), (QStringList{"Lijfrente Partner", "Bruto Pensioen Partner", "Bruto inkomen Partner",
                                     "Lijfrente Cliënt", "Bruto Pensioen Cliënt", "Bruto inkomen Cliënt"}));
    EXPECT_EQ(fPlanner.LaatsteGrafiek().titel, QStringLiteral("Lang leven - grafische weergave"));
    const PlannerSerieT *eerste = serie(QStringLiteral("Bruto inkomen Cliënt"));
    ASSERT_NE(eerste, nullptr);
    EXPECT_TRUE(eerste->eigenSoort);
    EXPECT_EQ(eerste->kleur, QColor(QStringLiteral("#0000FF")));
    // The partner (1975) turns 60 in 2035, eight whole years ahead: 2034 on.
    const QStringList jaren = eerste->categorieen.split(QLatin1Char('\t'));
    ASSERT_EQ(jaren.size(), 31); // 30 and the closing tab
    EXPECT_EQ(jaren.first(), QStringLiteral("2034"));
    EXPECT_EQ(jaren.at(29), QStringLiteral("2063"));
    EXPECT_EQ(eerste->waarden.count(QLatin1Char('\t')), 30);
    EXPECT_EQ(serie(QStringLiteral("Lijfrente Partner"))->kleur, QColor(QStringLiteral("#00FF00")));
    EXPECT_TRUE(serie(QStringLiteral("Bruto Pensioen Cliënt"))->categorieen.isEmpty());
    // Client's pension from 2037: row 3.
    const std::vector<double> pensioen = PlannerWaardenUitTekst(serie(QStringLiteral("Bruto Pensioen Cliënt"))->waarden);
    ASSERT_EQ(pensioen.size(), 30u);
    EXPECT_EQ(pensioen[2], 0);
    EXPECT_EQ(pensioen[3], 2500);
}

TEST_F(PensioenPlannerTest, ThePartnerCountsOnlyWhenTicked)
{
    klikPartner();
    EXPECT_FALSE(f().partner.grpbxInput->isVisibleTo(&f()));
    EXPECT_FALSE(f().partner.grpbxOutput->isVisibleTo(&f()));
    EXPECT_EQ(fPlanner.Peildatum(), MakeDate(1, 1, 2030));
    EXPECT_EQ(series(), (QStringList{"Lijfrente Cliënt", "Bruto Pensioen Cliënt", "Bruto inkomen Cliënt"}));
    EXPECT_TRUE(serie(QStringLiteral("Bruto inkomen Cliënt"))->categorieen.startsWith(QStringLiteral("2029\t")));

    // Hidden and below the pension, the partner's income stops nothing: the
    // client is computed all the same.
    f().partner.edtBrutoGewenstPensioen->setValue(1000);
    f().client.edtBrutoGewenstPensioen->setValue(3200);
    EXPECT_EQ(f().client.lblGemAanvullling->text(), QStringLiteral("€ 700"));
    EXPECT_EQ(PlannerWaardenUitTekst(serie(QStringLiteral("Lijfrente Cliënt"))->waarden)[8], 700);

    f().partner.edtBrutoGewenstPensioen->setValue(2000);
    klikPartner();
    EXPECT_TRUE(f().partner.grpbxInput->isVisibleTo(&f()));
    EXPECT_EQ(fPlanner.Peildatum(), MakeDate(1, 1, 2035));
    EXPECT_EQ(series().size(), 6);
    // Ticked, a partner below the pension shows "-" and stops.
    f().partner.edtBrutoGewenstPensioen->setValue(1000);
    EXPECT_EQ(teksten(f().partner), kStreepjes);
    EXPECT_EQ(series().size(), 6);
}

TEST_F(PensioenPlannerTest, DashesForADesiredIncomeBelowThePensionAndPastThePensionDate)
{
    f().client.edtBrutoGewenstPensioen->setValue(2000);
    EXPECT_EQ(teksten(f().client), kStreepjes);
    f().client.edtBrutoGewenstPensioen->setValue(2500);
    EXPECT_EQ(f().client.lblGemAanvullling->text(), QStringLiteral("€ 0"));
    EXPECT_EQ(f().client.lblPremie->text(), QStringLiteral("€ 0"));
    ASSERT_NE(serie(QStringLiteral("Lijfrente Cliënt")), nullptr);

    // Past the state-pension date: no supplement series, income and pension
    // still drawn.
    f().client.edtGebDD->setDatum(MakeDate(10, 6, 1955));
    emit f().client.edtGebDD->OnChange(f().client.edtGebDD);
    EXPECT_EQ(teksten(f().client), kStreepjes);
    EXPECT_EQ(serie(QStringLiteral("Lijfrente Cliënt")), nullptr);
    EXPECT_NE(serie(QStringLiteral("Bruto inkomen Cliënt")), nullptr);
    EXPECT_NE(serie(QStringLiteral("Bruto Pensioen Cliënt")), nullptr);
    EXPECT_EQ(series().size(), 5);
}

TEST_F(PensioenPlannerTest, ADurationAbove35BecomesThirtyFive)
{
    f().client.edtDuurBrutoGewenstPensioen->setValue(40);
    EXPECT_EQ(f().client.edtDuurBrutoGewenstPensioen->value(), 35);
    EXPECT_EQ(f().client.lblDuurAanvulling->text(), QStringLiteral("35 jaar"));
    PensioenCalculatorT c(MakeDate(1, 1, 1970), 3500, 2500, 3000, 35, MakeDate(1, 1, 2035));
    c.bereken();
    EXPECT_EQ(f().client.lblKoopsom->text(), FormatBedragKaal(c.Koopsom, true));
}

TEST_F(PensioenPlannerTest, ThePageHoldsBothBlocksAndAPictureOf600By300)
{
    klikPartner();
    ASSERT_TRUE(fPlanner.writeHtmlPage());
    ASSERT_EQ(fGeopend.size(), 1);
    QFile pagina(fGeopend.first());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QByteArray inhoud = pagina.readAll();
    EXPECT_TRUE(inhoud.contains("<title>\r\nPensioenberekening\r\n</title>"));
    EXPECT_TRUE(inhoud.contains("    <td style=\"VERTICAL-ALIGN: top\"><strong>Uw gegevens</strong></td>\r\n"));
    EXPECT_TRUE(inhoud.contains("<strong>Partner gegevens</strong>"));
    EXPECT_TRUE(inhoud.contains("    <td style=\"VERTICAL-ALIGN: top\">01-01-75</td>\r\n"));
    EXPECT_TRUE(inhoud.contains("    <td style=\"VERTICAL-ALIGN: top\">Bruto maandinkomen voor pensioenleeftijd</td>\r\n"
                                "    <td style=\"VERTICAL-ALIGN: top\">\x80 3.500</td>\r\n"));
    EXPECT_TRUE(inhoud.contains("    <td style=\"VERTICAL-ALIGN: top; width:60px;\">133 maanden</td>\r\n"));
    EXPECT_TRUE(inhoud.contains("    <td style=\"VERTICAL-ALIGN: top; width:60px;\">20 jaar</td>\r\n"));
    EXPECT_TRUE(inhoud.endsWith("\"></td>\r\n</tbody>\r\n</table>\r\n</BODY></HTML>\r\n")) << inhoud.right(80).constData();
    EXPECT_EQ(inhoud.count("<tr><td colspan=\"4\"><img border=\"0\" src=\""), 1);
    EXPECT_EQ(QImage(fPlanner.LaatsteAfbeelding()).size(), QSize(600, 300));
}

// The adviser types a birth date key by key as on the person page; the
// planner follows once it is a whole date.
TEST_F(PensioenPlannerTest, ABirthDateIsTypedKeyByKey)
{
    QLineEdit *box = f().client.edtGebDD->editBox();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("15-03-1960"));
    EXPECT_EQ(f().client.edtGebDD->Datum(), MakeDate(15, 3, 1960));
    EXPECT_EQ(fPlanner.Peildatum(), MakeDate(1, 1, 2035)) << "the partner of 1975 is the youngest";
    klikPartner();
    EXPECT_EQ(fPlanner.Peildatum(), MakeDate(15, 3, 2020));
}

// A birth date after today gives no figures (it gave 807 months to the
// pension) and a red note; a valid one brings the figures back.
TEST_F(PensioenPlannerTest, ABirthDateAfterTodayIsRefused)
{
    QLineEdit *box = f().client.edtGebDD->editBox();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("01-01-2027"));
    EXPECT_TRUE(f().client.lblGeboortedatumFout->isVisibleTo(&f()));
    EXPECT_EQ(teksten(f().client), kStreepjes);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("01-01-1970"));
    EXPECT_FALSE(f().client.lblGeboortedatumFout->isVisibleTo(&f()));
    EXPECT_EQ(f().client.lblDuurIngangsdatum->text(), QStringLiteral("133 maanden"));
}

// Opened on a dossier the planner shows its persons, not the designed ones.
TEST_F(PensioenPlannerTest, TheDossierPersonsReplaceTheDesignedOnes)
{
    NewDossierDataT dossier;
    HuidigeSituatieDataT &hs = dossier.HuidigeSituatie.getHuidigeSituatie();
    AnalyseAlgemeenDataT &a = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    a.ClientGegevens.GeboorteDatum.setValue(MakeDate(12, 5, 1968));
    AnalyseInkomenDataT &ink = hs.InkomenGegevens.getAnalyseInkomen();
    ink.SpecInkomenClient.InkomenLoon.setValue(false);
    ink.SpecInkomenClient.Inkomen.setValue(58000);

    const PlannerHuishoudenT alleen = PlannerHuishoudenVan(dossier);
    EXPECT_EQ(alleen.client.geboortedatum, MakeDate(12, 5, 1968));
    EXPECT_NEAR(alleen.client.brutoMaandinkomen, 58000.0 / 12, 1e-9);
    EXPECT_FALSE(alleen.partner.has_value());

    fPlanner.neemOver(alleen);
    EXPECT_EQ(f().client.edtGebDD->Datum(), MakeDate(12, 5, 1968));
    EXPECT_EQ(f().client.edtBrutoInkomen->value(), 4833);
    // After the pension age the single's state pension of the year with its
    // holiday allowance: (19650.84 + 1278.60) / 12.
    EXPECT_EQ(f().client.edtBrutoPensioen->value(), 1744);
    EXPECT_EQ(f().client.edtBrutoGewenstPensioen->value(), 3383);
    EXPECT_FALSE(f().chkbxPartner->isChecked());
    EXPECT_FALSE(f().partner.grpbxInput->isVisibleTo(&f()));
    EXPECT_EQ(fPlanner.Peildatum(), MakeDate(12, 5, 2028));

    a.BurgerlijkeStaat.setValue(2);
    a.PartnerAanwezig.setValue(true);
    a.PartnerGegevens.GeboorteDatum.setValue(MakeDate(3, 9, 1971));
    const PlannerHuishoudenT samen = PlannerHuishoudenVan(dossier);
    ASSERT_TRUE(samen.partner.has_value());
    fPlanner.neemOver(samen);
    EXPECT_TRUE(f().chkbxPartner->isChecked());
    EXPECT_EQ(f().partner.edtGebDD->Datum(), MakeDate(3, 9, 1971));
    // No income known for the partner: the designed amounts stay.
    EXPECT_EQ(f().partner.edtBrutoInkomen->value(), 3000);
    // A couple's state pension each: (13465.44 + 913.20) / 12.
    EXPECT_EQ(f().client.edtBrutoPensioen->value(), 1198);
    EXPECT_EQ(f().partner.edtBrutoPensioen->value(), 1198);
}

} // namespace
