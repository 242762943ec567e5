// The special-expenditure page in the advice wizard on a real dossier: its
// 36-year lists, the rows and sources that open one after another, its
// checks, and what it stores (and keeps) when it is left.

#include "pages/repayments/SpecialeUitgavenPage.h"

#include "tests/pages/PageTestSupport.h"

#include "model/ModelVermogen.h"
#include "ui/controls/DravelinControls.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace page_test;

void spaartegoeden(PageWizardT &t, const QStringList &someNamen)
{
    AnalyseBestaandeVoorzieningenDataT &v =
        t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    for (const QString &naam : someNamen)
        v.BestaandeSpaartegoeden.addNew().Omschrijving.setValue(naam);
    v.AantalBestaandeSpaartegoeden.setValue(int(someNamen.size()));
}

ScenarioSpecialeUitgavenDataT &scenario(PageWizardT &t)
{
    return t.dossier().ScenarioSpecialeUitgaven.getScenarioSpecialeUitgaven();
}

SpecialeUitgavenItemDataT &uitgave(PageWizardT &t, const QString &anOmschrijving, int aVan,
                                   int aTot, double aBedrag)
{
    SpecialeUitgavenItemDataT &item = scenario(t).SpecialeUitgaven.addNew();
    item.Omschrijving.setValue(anOmschrijving);
    item.VanJaar.setValue(aVan);
    item.TotJaar.setValue(aTot);
    item.Bedrag.setValue(aBedrag);
    return item;
}

class SpecialeUitgavenPage : public ::testing::Test
{
protected:
    SpecialeUitgavenPageControllerT &openPage()
    {
        t.openAndEnter(dmOnttrekkingen);
        auto *page = t.page<SpecialeUitgavenPageControllerT>();
        if (!page)
            throw ETarvoError(QStringLiteral("de pagina onttrekkingen is niet getoond"));
        return *page;
    }
    SpecialeUitgavenViewPlaneT &plane()
    {
        return t.page<SpecialeUitgavenPageControllerT>()->Plane();
    }
    const SpecialeUitgavenViewPlaneT::RijT &rij(int n) { return plane().Rij(n - 1); }
    StringControlAdapterT &bron(int n) { return plane().Bron(n - 1); }
    void vulRij(int n, const QString &anOmschrijving, int aVan, int aTot, double aBedrag)
    {
        PageWizardT::type(*rij(n).omschrijving, anOmschrijving);
        PageWizardT::choose(*rij(n).vanJaar, aVan);
        if (aTot > 0)
            PageWizardT::choose(*rij(n).totJaar, aTot);
        PageWizardT::type(*rij(n).bedrag, aBedrag);
    }
    QWidget *focus() { return t.focus(); }

    PageWizardT t;
};

TEST_F(SpecialeUitgavenPage, EveryYearListOffersThisYearAndTheNext35)
{
    openPage();
    TfrmSpecialeUitgaven &form = plane().Form();
    EXPECT_EQ(form.lblFrmNummer()->text(), QStringLiteral("TA.1"));
    EXPECT_EQ(form.titleLabel()->text(), QStringLiteral("Onttrekkeningen"));
    EXPECT_EQ(
        form.descriptionLabel()->text(),
        QStringLiteral(
            "Hier kunt u aangeven welke onttrekkeningen u in de loop van de tijd gepland heeft."));
    EXPECT_EQ(t.wizard->View()->GetSelectedTab(), tabPreResultaten);
    for (int n = 1; n <= TfrmSpecialeUitgaven::kOnttrekkingen; ++n)
        for (StringControlAdapterT *lijst : {rij(n).vanJaar, rij(n).totJaar}) {
            const QList<int> jaren = years(*lijst);
            ASSERT_EQ(jaren.size(), 36) << "row " << n;
            EXPECT_EQ(jaren.first(), 2024);
            EXPECT_EQ(jaren.last(), 2059);
            EXPECT_EQ(entries(*lijst).first(), QString()) << "the empty entry first";
        }
    // Without assets the sources offer the empty entry alone, and an empty
    // page may be left.
    EXPECT_EQ(entries(bron(1)), QStringList{QString()});
    t.forward();
    EXPECT_TRUE(t.leftTheLastStep());
    EXPECT_EQ(scenario(t).SpecialeUitgaven.getCount(), 0);
}

TEST_F(SpecialeUitgavenPage, StoringTheRows)
{
    openPage();
    vulRij(1, QStringLiteral("Studie"), 2030, 2028, 6000);
    vulRij(2, QStringLiteral("Auto"), 2027, 0, 25000);
    // A row with a year and an amount but without a description is not stored.
    PageWizardT::choose(*rij(3).vanJaar, 2026);
    PageWizardT::type(*rij(3).bedrag, 500);
    t.back();
    t.reread();
    SpecialeUitgavenArrayFieldT &lijst = scenario(t).SpecialeUitgaven;
    ASSERT_EQ(lijst.getCount(), 2);
    const SpecialeUitgavenItemDataT &studie = lijst.getItems(0);
    EXPECT_EQ(studie.Omschrijving.getValue(), QStringLiteral("Studie"));
    EXPECT_EQ(studie.VanJaar.getValue(), 2030);
    EXPECT_EQ(studie.TotJaar.getValue(), 2030) << "a last year before the first is the first";
    EXPECT_EQ(studie.Bedrag.getValue(), 6000);
    const SpecialeUitgavenItemDataT &auto_ = lijst.getItems(1);
    EXPECT_EQ(auto_.VanJaar.getValue(), 2027);
    EXPECT_EQ(auto_.TotJaar.getValue(), 2027) << "without a last year: that one year";

    openPage();
    EXPECT_EQ(rij(1).omschrijving->GetText(), QStringLiteral("Studie"));
    EXPECT_EQ(rij(1).vanJaar->GetText(), QStringLiteral("2030"));
    EXPECT_EQ(rij(1).totJaar->GetText(), QStringLiteral("2030"));
    EXPECT_EQ(rij(2).bedrag->GetValue(), 25000);
    EXPECT_TRUE(rij(3).omschrijving->IsEmpty());
    EXPECT_TRUE(rij(3).vanJaar->IsEmpty()) << "the row without a description was emptied";
}

TEST_F(SpecialeUitgavenPage, OfSevenStoredWithdrawalsFiveShowAndAllSevenSurviveAStore)
{
    for (int i = 1; i <= 7; ++i)
        uitgave(t, QStringLiteral("Uitgave %1").arg(i), 2024 + i, 2025 + i, 1000 * i);
    openPage();
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(rij(n).omschrijving->GetText(), QStringLiteral("Uitgave %1").arg(n));
    PageWizardT::type(*rij(2).bedrag, 2500);
    t.forward();
    SpecialeUitgavenArrayFieldT &lijst = scenario(t).SpecialeUitgaven;
    ASSERT_EQ(lijst.getCount(), 7);
    EXPECT_EQ(lijst.getItems(1).Bedrag.getValue(), 2500);
    EXPECT_EQ(lijst.getItems(5).Omschrijving.getValue(), QStringLiteral("Uitgave 6"));
    EXPECT_EQ(lijst.getItems(6).Omschrijving.getValue(), QStringLiteral("Uitgave 7"));
    EXPECT_EQ(lijst.getItems(6).TotJaar.getValue(), 2032);
}

TEST_F(SpecialeUitgavenPage, AStoredYearOutsideTheListIsShownAndKept)
{
    uitgave(t, QStringLiteral("Verbouwing"), 2021, 2070, 3000);
    openPage();
    EXPECT_EQ(rij(1).vanJaar->GetText(), QStringLiteral("2021"));
    EXPECT_EQ(rij(1).totJaar->GetText(), QStringLiteral("2070"));
    EXPECT_EQ(years(*rij(1).vanJaar).first(), 2021);
    EXPECT_EQ(years(*rij(2).vanJaar).first(), 2024) << "only that row's list";
    t.forward();
    EXPECT_EQ(scenario(t).SpecialeUitgaven.getItems(0).VanJaar.getValue(), 2021);
    EXPECT_EQ(scenario(t).SpecialeUitgaven.getItems(0).TotJaar.getValue(), 2070);
}

TEST_F(SpecialeUitgavenPage, RowsAndSourcesOpenOneAfterAnother)
{
    spaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito"),
                      QStringLiteral("Effecten")});
    openPage();
    auto aan = [&](int n) {
        return rij(n).vanJaar->GetEnabled() && rij(n).totJaar->GetEnabled() &&
               rij(n).bedrag->GetEnabled();
    };
    EXPECT_TRUE(aan(1));
    EXPECT_FALSE(aan(2));
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(rij(n).omschrijving->GetEnabled()) << "descriptions are never closed";
    PageWizardT::type(*rij(1).omschrijving, QStringLiteral("Studie"));
    PageWizardT::choose(*rij(1).vanJaar, 2025);
    EXPECT_FALSE(aan(2)) << "row 1 has an amount of 0";
    PageWizardT::type(*rij(1).bedrag, 1000);
    EXPECT_TRUE(aan(2));
    PageWizardT::type(*rij(1).omschrijving, QString());
    EXPECT_FALSE(aan(2)) << "row 1 lost its description";

    EXPECT_FALSE(bron(2).GetEnabled());
    PageWizardT::choose(bron(1), QStringLiteral("Spaarrekening"));
    PageWizardT::choose(bron(2), QStringLiteral("Deposito"));
    PageWizardT::choose(bron(3), QStringLiteral("Effecten"));
    // Source 3 follows source 2 as it was before this pass: emptying source
    // 1 empties source 2 now and source 3 one change later.
    PageWizardT::choose(bron(1), QString());
    EXPECT_FALSE(bron(2).GetEnabled());
    EXPECT_TRUE(bron(2).IsEmpty());
    EXPECT_TRUE(bron(3).GetEnabled());
    EXPECT_EQ(bron(3).GetText(), QStringLiteral("Effecten"));
    PageWizardT::type(*rij(1).omschrijving, QStringLiteral("Studie"));
    EXPECT_FALSE(bron(3).GetEnabled());
    EXPECT_TRUE(bron(3).IsEmpty());
}

TEST_F(SpecialeUitgavenPage, TheChecks)
{
    spaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito"),
                      QStringLiteral("Effecten")});
    struct CaseT
    {
        const char *naam;
        QStringList bronnen;
        bool volledigeRij;
        const char *melding; // null: the page is left
        int focusBron;       // 0: row 1's description
    };
    const QString a = QStringLiteral("Spaarrekening"), b = QStringLiteral("Deposito"),
                  c = QStringLiteral("Effecten");
    const CaseT cases[] = {
        {"source 2 equal to source 1", {a, a}, true, "Dubbele bron-invoer.", 2},
        {"source 3 equal to source 1", {a, b, a}, true, "Dubbele bron-invoer.", 3},
        {"source 3 equal to source 2", {a, b, b}, true, "Dubbele bron-invoer.", 3},
        {"all three equal: source 3 is compared first", {a, a, a}, true, "Dubbele bron-invoer.", 3},
        {"source 2 equal to source 1, source 3 other", {a, a, c}, true, "Dubbele bron-invoer.", 2},
        {"three sources", {a, b, c}, true, nullptr, 0},
        {"a source with an incomplete first row",
         {a},
         false,
         "Niet alle gegevens zijn ingevuld.",
         0},
        {"no source, no rows", {}, false, nullptr, 0},
    };
    for (const CaseT &k : cases) {
        SCOPED_TRACE(k.naam);
        scenario(t).SpecialeUitgaven.clear();
        scenario(t).SpecialeUitgavenBronnen.clear();
        openPage();
        if (k.volledigeRij)
            vulRij(1, QStringLiteral("Studie"), 2025, 2028, 1000);
        else
            PageWizardT::type(*rij(1).omschrijving, QStringLiteral("Studie"));
        for (int n = 0; n < k.bronnen.size(); ++n)
            PageWizardT::choose(bron(n + 1), k.bronnen.at(n));
        t.dialogs.clear();
        t.forward();
        if (!k.melding) {
            EXPECT_TRUE(t.leftTheLastStep())
                << t.dialogs.texts().join(QLatin1Char('|')).toStdString();
            continue;
        }
        ASSERT_NE(t.page<SpecialeUitgavenPageControllerT>(), nullptr);
        ASSERT_EQ(t.dialogs.count(), 1);
        EXPECT_EQ(t.dialogs.requests().at(0).text, QString::fromUtf8(k.melding));
        QWidget *verwacht =
            k.focusBron ? static_cast<QWidget *>(plane().Form().cbSUbron[size_t(k.focusBron - 1)])
                        : plane().Form().onttrekkingen[0].omschrijving;
        EXPECT_EQ(focus(), verwacht);
    }
}

TEST_F(SpecialeUitgavenPage, SourcesByLinkThenByTextAndKeptBeyondThree)
{
    spaartegoeden(t, {QStringLiteral("Spaarrekening"), QStringLiteral("Deposito"),
                      QStringLiteral("Effecten"), QStringLiteral("Goud")});
    AnalyseBestaandeVoorzieningenDataT &v =
        t.hs().BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
    for (int i : {1, 0, 2, 3}) {
        SpecialeUitgavenBronItemDataT &bron = scenario(t).SpecialeUitgavenBronnen.addNew();
        bron.LinkedObject.setObject(&v.BestaandeSpaartegoeden.getItems(i));
        bron.Omschrijving.setValue(v.BestaandeSpaartegoeden.getItems(i).Omschrijving.getValue());
        bron.Bodembedrag.setValue(10 * (i + 1));
    }
    uitgave(t, QStringLiteral("Studie"), 2025, 2028, 1000);
    v.BestaandeSpaartegoeden.getItems(1).Omschrijving.setValue(QStringLiteral("Termijndeposito"));
    openPage();
    EXPECT_EQ(bron(1).GetText(), QStringLiteral("Termijndeposito")) << "renamed: found by its link";
    EXPECT_EQ(bron(2).GetText(), QStringLiteral("Spaarrekening"));
    EXPECT_EQ(plane().Bodembedrag(0).GetValue(), 20);
    t.forward();
    SpecialeUitgavenBronnenArrayFieldT &bronnen = scenario(t).SpecialeUitgavenBronnen;
    ASSERT_EQ(bronnen.getCount(), 4) << "a fourth source stays";
    EXPECT_EQ(bronnen.getItems(0).Omschrijving.getValue(), QStringLiteral("Termijndeposito"));
    EXPECT_EQ(bronnen.getItems(3).Omschrijving.getValue(), QStringLiteral("Goud"));

    // The asset gone: found by its text when an asset of that name remains,
    // else the row is empty.
    v.BestaandeSpaartegoeden.addNew().Omschrijving.setValue(QStringLiteral("Spaarrekening"));
    v.BestaandeSpaartegoeden.removeAt(0);
    v.AantalBestaandeSpaartegoeden.setValue(v.BestaandeSpaartegoeden.getCount());
    EXPECT_EQ(bronnen.getItems(1).LinkedObject.getObject(), nullptr);
    openPage();
    EXPECT_EQ(bron(2).GetText(), QStringLiteral("Spaarrekening"));
    t.forward();
    EXPECT_EQ(bronnen.getItems(1).LinkedObject.getObject(),
              &v.BestaandeSpaartegoeden.getItems(v.BestaandeSpaartegoeden.getCount() - 1))
        << "stored with the asset of that name";
}

} // namespace
