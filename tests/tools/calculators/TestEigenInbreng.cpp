// S.7, the new-build execution value: the free field of need and own money,
// the checks in their order, the figures handed to the table. S.10, the
// own-contribution specification: totals, row checks, every item in the
// list, and OK that writes only rows that pass.

#include "model/ModelBerekeningItem.h"
#include "model/ModelVermogen.h"
#include "pages/mortgage/financing/newbuild/NieuwbouwExecutiewaarden.h"
#include "tools/calculators/NieuwbouwEW.h"
#include "tools/calculators/SpecEigenInbreng.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include "tests/support/VeldLeesbaar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

void zet(EuroControlT *anEdit, double aWaarde)
{
    anEdit->SetFloatValue(aWaarde);
}

TEST(NieuwbouwEW, AutomaticTotalIsCostsPlusFeeAndOwnMoney)
{
    TfrmNieuwbouwEW f;
    EXPECT_TRUE(f.rbTotaal->isChecked());
    EXPECT_TRUE(f.edtBehoefte->isReadOnly());
    zet(f.edtAanneemsom, 300000);
    zet(f.edtMeerwerk, 10000);
    zet(f.edtRenteverlies, 0);
    f.Herbereken();
    EXPECT_EQ(f.edtBehoefte->Value(), 310000.0);
    zet(f.edtAfsluitprovisie, 2500);
    zet(f.edtMeerMinder, 4000);
    f.Herbereken();
    EXPECT_EQ(f.edtBehoefte->Value(), 316500.0);

    // The other way round: the need gives what must be brought in.
    f.rbKosten->click();
    EXPECT_TRUE(f.edtMeerMinder->isReadOnly());
    EXPECT_FALSE(f.edtBehoefte->isReadOnly());
    zet(f.edtBehoefte, 300000);
    f.Herbereken();
    EXPECT_EQ(f.edtMeerMinder->Value(), -12500.0);
}

TEST(NieuwbouwEW, AnEmptyRequiredInputLeavesTheResultAlone)
{
    TfrmNieuwbouwEW f;
    zet(f.edtMeerMinder, 1000);
    f.Herbereken();
    EXPECT_TRUE(f.edtBehoefte->IsEmpty());
}

TEST(NieuwbouwEW, TheChecksInTheirOrder)
{
    struct GevalT
    {
        double finan, behoefte, aanneemsom, meerwerk;
        const char *begin; // the start of the message, empty when it passes
    };
    const GevalT gevallen[] = {
        {-1, 0, 0, -1, "De overige financieringskosten"},
        {0, 0, 0, -1, "De totale financieringsbehoefde"},
        {0, 100000, 0, -1, "De koop-aanneemsom"},
        {0, 100000, 90000, -1, "Alleen het veld \"In te brengen/ Extra te lenen\""},
        {0, 100000, 90000, 0, ""},
    };
    for (const GevalT &g : gevallen) {
        std::optional<NieuwbouwBedragenT> getoond;
        TfrmNieuwbouwEW f(nullptr, [&](const NieuwbouwBedragenT &b) { getoond = b; });
        f.rbKosten->click();
        zet(f.edtFinanKosten, g.finan);
        zet(f.edtBehoefte, g.behoefte);
        zet(f.edtAanneemsom, g.aanneemsom);
        zet(f.edtMeerwerk, g.meerwerk);
        ScriptedDialogServiceT meldingen;
        f.btnRunClick();
        if (*g.begin) {
            ASSERT_EQ(meldingen.count(), 1) << g.begin;
            EXPECT_TRUE(meldingen.texts().front().startsWith(QString::fromUtf8(g.begin))) << g.begin;
            EXPECT_FALSE(getoond);
        } else {
            EXPECT_EQ(meldingen.count(), 0);
            ASSERT_TRUE(getoond);
            EXPECT_EQ(getoond->koopsom, 90000.0);
            EXPECT_EQ(getoond->behoefte, 100000.0);
            EXPECT_EQ(getoond->volumeMeerwerk, 0.0);
        }
    }
}

// A household's provisions with savings items of these values.
struct VoorzieningenT
{
    AnalyseBestaandeVoorzieningenDataT data;
    explicit VoorzieningenT(std::initializer_list<double> aWaarden)
    {
        int n = 0;
        for (double w : aWaarden) {
            AnalyseHuidigVermogenDataT &item = data.BestaandeSpaartegoeden.getItems(n++);
            item.Omschrijving.setValue(QStringLiteral("Spaarrekening %1").arg(n));
            item.HuidigeWaarde.setValue(w);
        }
        data.AantalBestaandeSpaartegoeden.setValue(n);
    }
};

// The read-only amounts read as the amount fields beside them: thousands
// points, the euro sign, cents only when there are any; and they read back
// to the amount itself, so a balance with cents bounds to the cent.
TEST(SpecEigenInbreng, AmountsAreWrittenTheDutchWayAndReadBack)
{
    const std::pair<double, const char *> rijen[] = {
        {0, "€ 0"},           {330, "€ 330"},          {10000, "€ 10.000"},
        {25000, "€ 25.000"},  {1234.5, "€ 1.234,50"},  {62373.07, "€ 62.373,07"},
        {-2000, "€ -2.000"},
    };
    for (const auto &[bedrag, tekst] : rijen) {
        EXPECT_EQ(SpecBedragTekst(bedrag), QString::fromUtf8(tekst)) << bedrag;
        EXPECT_DOUBLE_EQ(SpecBedragWaarde(SpecBedragTekst(bedrag)), bedrag) << tekst;
    }
    EXPECT_EQ(SpecBedragWaarde(QStringLiteral("geen bedrag")), 0.0);
}

TEST(SpecEigenInbreng, WithoutBalancesTheCurrentAccountPaysAll)
{
    VoorzieningenT v{0, 0};
    HypotheekBerekeningItemDataT berekening;
    berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    berekening.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(3000);
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &d) {
        ++getoond;
        auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
        EXPECT_FALSE(f.HeeftTegoeden());
        EXPECT_EQ(f.lblError->text(), TfrmSpecEigenInbreng::kGeenTegoeden);
        // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
        if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty())
            f.grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-s10-geen-tegoeden.png")));

        // 3000 of the financing's own money is this item's 1000 and 2000 used elsewhere.
        EXPECT_EQ(f.edtGebruiktOverig->text(), QStringLiteral("€ 2.000"));
        EXPECT_EQ(f.edtInbreng0->text(), QStringLiteral("€ 3.000"));
        EXPECT_EQ(f.edtInbrengTotaal->text(), QStringLiteral("€ 0"));
        EXPECT_EQ(f.lblRekeningCourant->text(),
                  QStringLiteral("€ 3.000 van deze inbreng komt niet uit de tegoeden in de inventarisatie: dat deel "
                                 "moet van de rekening-courant komen."));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ToonSpecificatieEigenInbreng(v.data, berekening, 1000), 1000.0);
    EXPECT_EQ(getoond, 1);
}

TEST(SpecEigenInbreng, TenItemsTenRowsAndOkWritesThem)
{
    VoorzieningenT v{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};
    HypotheekBerekeningItemDataT berekening;
    ScopedFormRunnerT runner([&](QDialog &d) {
        auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
        EXPECT_EQ(f.KoppelInbrengRegels().size(), 10u);
        EXPECT_EQ(f.KoppelInbrengRegels()[9].lblTegoed->text(), QStringLiteral("Uit het tegoed \"Spaarrekening 10\" "));
        EXPECT_EQ(f.KoppelInbrengRegels()[9].edtTegoed->text(), QStringLiteral("€ 1.000"));
        for (const auto &r : f.KoppelInbrengRegels())
            r.edtInbreng->SetFloatValue(50);
        f.edtGebruikHier->SetFloatValue(600);
        f.WerkTotalenBij();
        EXPECT_EQ(f.edtInbrengTotaal->text(), QStringLiteral("€ 5.500")) << "the ten balances together";
        EXPECT_EQ(f.edtInbreng0->text(), QStringLiteral("€ 100"));
        EXPECT_TRUE(f.lblRekeningCourant->text().startsWith(QStringLiteral("€ 100 van deze inbreng")));
        // Covered by the rows: no word of the current account.
        f.edtGebruikHier->SetFloatValue(500);
        f.WerkTotalenBij();
        EXPECT_EQ(f.edtInbreng0->text(), QStringLiteral("€ 0"));
        EXPECT_TRUE(f.lblRekeningCourant->text().isEmpty());
        f.edtGebruikHier->SetFloatValue(600);
        f.btnOk->click();
        return f.result();
    });
    EXPECT_EQ(ToonSpecificatieEigenInbreng(v.data, berekening, 0), 600.0);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(v.data.BestaandeSpaartegoeden.getItems(k).DeelVerlagenHypo.getValue(), 50.0) << k;
}

// A savings account with a long name and a balance of five digits, as S.10
// opens at its own size: every amount reads whole ("€ 32.500", not "2.500"
// with its start cut off) and so does the name beside it.
TEST(SpecEigenInbreng, ALongNameLeavesTheBalanceAndTheAmountsWhole)
{
    VoorzieningenT v{32500};
    v.data.BestaandeSpaartegoeden.getItems(0).Omschrijving.setValue(QStringLiteral("Spaarrekening Triodos gezamenlijk"));
    HypotheekBerekeningItemDataT berekening;
    berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    berekening.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(32500);
    int getoond = 0;
    ScopedFormRunnerT runner([&](QDialog &d) {
        ++getoond;
        auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
        EXPECT_EQ(f.KoppelInbrengRegels().size(), 1u);
        if (f.KoppelInbrengRegels().empty())
            return int(QDialog::Rejected);
        const TfrmSpecEigenInbreng::RegelT &r = f.KoppelInbrengRegels().front();
        r.edtInbreng->SetFloatValue(32500);
        f.WerkTotalenBij();
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(r.edtTegoed->text(), QStringLiteral("€ 32.500"));
        for (const QLineEdit *veld : {static_cast<const QLineEdit *>(r.edtTegoed), static_cast<const QLineEdit *>(r.edtInbreng),
                                      static_cast<const QLineEdit *>(f.edtInbrengTotaal),
                                      static_cast<const QLineEdit *>(f.edtGebruikHier)})
            EXPECT_TRUE(veld_leesbaar::toontHeleTekst(*veld))
                << veld->objectName().toStdString() << " \"" << veld->displayText().toStdString() << "\" in "
                << veld_leesbaar::tekstRuimte(*veld) << " px";
        EXPECT_TRUE(r.lblTegoed->text().contains(QStringLiteral("Spaarrekening Triodos gezamenlijk")));
        // The name wraps within its room, or fits it.
        if (r.lblTegoed->wordWrap())
            EXPECT_GE(r.lblTegoed->height(), r.lblTegoed->heightForWidth(r.lblTegoed->width()));
        else
            EXPECT_LE(r.lblTegoed->fontMetrics().horizontalAdvance(r.lblTegoed->text()),
                      r.lblTegoed->contentsRect().width());
        d.hide();
        return int(QDialog::Rejected);
    });
    ToonSpecificatieEigenInbreng(v.data, berekening, 0);
    EXPECT_EQ(getoond, 1);
}

TEST(SpecEigenInbreng, ARowAboveItsBalanceKeepsTheTotalsAndOkWritesNothing)
{
    VoorzieningenT v{1000, 2000};
    v.data.BestaandeSpaartegoeden.getItems(0).DeelVerlagenHypo.setValue(100);
    HypotheekBerekeningItemDataT berekening;
    ScopedFormRunnerT runner([&](QDialog &d) {
        auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
        const QString totaal = f.edtInbrengTotaal->text();
        f.KoppelInbrengRegels()[1].edtInbreng->SetFloatValue(2500);
        f.WerkTotalenBij();
        EXPECT_EQ(f.lblError->text(), QStringLiteral("het in te brengen bedrag Uit het tegoed \"Spaarrekening 2\"  "
                                                     "moet tussen € 0 en € 2.000 liggen"));
        EXPECT_EQ(f.edtInbrengTotaal->text(), totaal);
        f.KoppelInbrengRegels()[0].edtInbreng->SetFloatValue(700);
        f.btnOk->click();
        EXPECT_NE(f.result(), int(QDialog::Accepted));
        EXPECT_TRUE(f.lblError->text().startsWith(QStringLiteral("het in te brengen bedrag")));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ToonSpecificatieEigenInbreng(v.data, berekening, 400), 400.0);
    EXPECT_EQ(v.data.BestaandeSpaartegoeden.getItems(0).DeelVerlagenHypo.getValue(), 100.0);
    EXPECT_EQ(v.data.BestaandeSpaartegoeden.getItems(1).DeelVerlagenHypo.getValue(), 0.0);
}

// The adviser types the part of her savings key by key: the totals follow
// every key without a refresh, and an amount above the balance is said
// while every key stays where she typed it.
TEST(SpecEigenInbreng, TheTotalsFollowEveryKeyTyped)
{
    VoorzieningenT v{40000};
    HypotheekBerekeningItemDataT berekening;
    berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
    berekening.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(40000);
    ScopedFormRunnerT runner([&](QDialog &d) {
        auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
        EuroControlT *inbreng = f.KoppelInbrengRegels()[0].edtInbreng;
        EXPECT_EQ(f.edtInbreng0->text(), QStringLiteral("€ 40.000")) << "nothing taken from the savings yet";
        EXPECT_EQ(f.edtInbrengTotaal->text(), QStringLiteral("€ 40.000")) << "what the savings can give";
        // On the screen, as the adviser has it: an amount typed is read
        // while its edit has the focus.
        f.show();
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        inbreng->setFocus();
        inbreng->selectAll();
        const std::pair<char, const char *> stappen[] = {
            {'4', "€ 39.996"}, {'0', "€ 39.960"}, {'0', "€ 39.600"}, {'0', "€ 36.000"}, {'0', "€ 0"}};
        for (const auto &[toets, rekeningCourant] : stappen) {
            QTest::keyClick(inbreng, toets);
            EXPECT_EQ(f.edtInbreng0->text(), QString::fromUtf8(rekeningCourant)) << toets;
            EXPECT_EQ(f.edtInbrengTotaal->text(), QStringLiteral("€ 40.000")) << toets;
        }
        EXPECT_EQ(f.edtInbreng0->text(), QStringLiteral("€ 0"));
        EXPECT_TRUE(f.lblRekeningCourant->text().isEmpty());
        // The page as the adviser sees it, beside TARVO_PAGES_SCREENSHOT when set.
        if (const QString bestand = qEnvironmentVariable("TARVO_PAGES_SCREENSHOT"); !bestand.isEmpty())
            f.grab().save(QString(bestand).replace(QStringLiteral(".png"), QStringLiteral("-s10-getypt.png")));
        QTest::keyClick(inbreng, '0');
        EXPECT_TRUE(f.lblError->text().startsWith(QStringLiteral("het in te brengen bedrag")));
        EXPECT_EQ(inbreng->text(), QStringLiteral("400000")) << "no key is lost";
        QTest::keyClick(inbreng, Qt::Key_Backspace);
        EXPECT_EQ(f.lblError->text(), QString());
        EXPECT_EQ(f.edtInbrengTotaal->text(), QStringLiteral("€ 40.000"));
        f.btnOk->click();
        return f.result();
    });
    EXPECT_EQ(ToonSpecificatieEigenInbreng(v.data, berekening, 40000), 40000.0);
    EXPECT_EQ(v.data.BestaandeSpaartegoeden.getItems(0).DeelVerlagenHypo.getValue(), 40000.0);
}

// What the reserves can give this post stands there when the dialog opens,
// before a part of any balance is chosen: the balances together less what
// the calculation's own money already uses elsewhere, never below 0. With
// own money for the post and nothing chosen, the line under the totals
// says where to choose it.
TEST(SpecEigenInbreng, TheTotalFromTheReservesStandsThereOnOpening)
{
    struct CaseT
    {
        const char *wat;
        std::initializer_list<double> tegoeden;
        double aandelen;
        double elders;
        const char *totaal;
    };
    const CaseT cases[] = {
        {"one balance", {10000}, 0, 0, "€ 10.000"},
        {"savings and shares", {10000, 2500}, 1500.5, 0, "€ 14.000,50"},
        {"own money used elsewhere", {10000}, 0, 3000, "€ 7.000"},
        {"more used elsewhere than there is", {2000}, 0, 3000, "€ 0"},
    };
    for (const CaseT &c : cases) {
        SCOPED_TRACE(c.wat);
        VoorzieningenT v(c.tegoeden);
        if (c.aandelen > 0) {
            AnalyseHuidigVermogenDataT &aandeel = v.data.BestaandeAandelentegoeden.getItems(0);
            aandeel.Omschrijving.setValue(QStringLiteral("Aandelen"));
            aandeel.HuidigeWaarde.setValue(c.aandelen);
            v.data.AantalBestaandeAandelentegoeden.setValue(1);
        }
        HypotheekBerekeningItemDataT berekening;
        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(c.elders + 1000);
        ScopedFormRunnerT runner([&](QDialog &d) {
            auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
            EXPECT_EQ(f.edtInbrengTotaal->text(), QString::fromUtf8(c.totaal));
            EXPECT_EQ(f.edtGebruikHier->Value(), 1000) << "the post's own money as it was";
            EXPECT_TRUE(f.lblRekeningCourant->text().startsWith(QStringLiteral("€ ")));
            // The balances could give it: the line says where to choose it.
            const bool vrij = SpecBedragWaarde(QString::fromUtf8(c.totaal)) > 0;
            EXPECT_EQ(f.lblRekeningCourant->text().contains(QStringLiteral("achter \"gebruik ik\"")), vrij);
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(ToonSpecificatieEigenInbreng(v.data, berekening, 1000), 1000.0);
    }
}

// Parts of the balances chosen before, and no own money yet for this post:
// opening takes what they give as the post's own money, so OK gives it
// without typing it a second time. Own money the post already has is kept.
TEST(SpecEigenInbreng, PartsChosenBeforeAreThePostsOwnMoneyWhenItHasNone)
{
    const std::pair<double, double> cases[] = {{0, 10000}, {4000, 4000}, {12000, 12000}};
    for (const auto &[huidig, uitkomst] : cases) {
        SCOPED_TRACE(huidig);
        VoorzieningenT v{25000};
        v.data.BestaandeSpaartegoeden.getItems(0).DeelVerlagenHypo.setValue(10000);
        HypotheekBerekeningItemDataT berekening;
        berekening.SoortScenario.setValue(ssAankoopBestaandeBouw);
        berekening.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(huidig);
        ScopedFormRunnerT runner([&](QDialog &d) {
            auto &f = static_cast<TfrmSpecEigenInbreng &>(d);
            EXPECT_EQ(f.edtGebruikHier->Value(), uitkomst);
            EXPECT_EQ(f.edtInbrengTotaal->text(), QStringLiteral("€ 25.000"));
            f.btnOk->click();
            return f.result();
        });
        EXPECT_EQ(ToonSpecificatieEigenInbreng(v.data, berekening, huidig), uitkomst);
        EXPECT_EQ(v.data.BestaandeSpaartegoeden.getItems(0).DeelVerlagenHypo.getValue(), 10000.0);
    }
}

TEST(SpecEigenInbreng, OwnMoneyUsedIsDepositsDepotsAndTheKindsOwnMoney)
{
    struct GevalT
    {
        int soort;
        double verwacht;
    };
    const GevalT gevallen[] = {
        {ssAankoopNieuwbouw, 1500 + 11}, {ssAankoopBestaandeBouw, 1500 + 22}, {ssTweedeHypotheek, 1500 + 33},
        {ssEersteHypotheekOnbelast, 1500 + 33}, {ssVerhogen, 1500 + 44}, {ssOmzetten, 1500 + 44},
        {ssOversluiten, 1500 + 55}, {ssLosScenario, 1500},
    };
    for (const GevalT &g : gevallen) {
        HypotheekBerekeningItemDataT b;
        b.SoortScenario.setValue(g.soort);
        b.AankoopNieuwbouw.getNieuwbouw().EigenGeld.setValue(11);
        b.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(22);
        b.TweedeHypotheek.getObject().EigenGeld.setValue(33);
        b.Verhogen.getObject().EigenGeld.setValue(44);
        b.Oversluiten.getObject().EigenGeld.setValue(55);
        GemengdeVerzekeringDataT &polis = b.HypotheekConstructie.getHypConstructie().GemengdeVerzekering.getObject();
        polis.Product.setValue(QStringLiteral("GV"));
        polis.Aanvangsstorting.setValue(1000);
        polis.Depotbedrag.setValue(500);
        EXPECT_EQ(GebruiktEigenGeld(b), g.verwacht) << g.soort;
    }
}

} // namespace
