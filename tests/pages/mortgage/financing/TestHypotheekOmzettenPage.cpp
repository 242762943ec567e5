// Page H.121 on its own: bound to a dossier's current home, shown offscreen
// with a host that records the page's messages, the clock fixed, and driven
// through its controls as the adviser would.

#include "pages/mortgage/financing/conversion/HypotheekOmzettenPage.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/wizard/WizardPageController.h"

#include <gtest/gtest.h>

namespace {

class OzMeldingenHostT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { meldingen << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList meldingen;
};

const QString kInHetVerleden1 = QStringLiteral(
    "Uit de begindatum en de (originele) looptijd volgt dat de einddatum van leningdeel 1 in het verleden ligt. Dit "
    "is niet toegestaan.\rHint: is de looptijd wel ingegeven in maanden?");

class HypotheekOmzettenPagina : public ::testing::Test
{
protected:
    HypotheekOmzettenPagina()
    {
        pagina.SetHost(&host);
        hs().OnderpandGegevens.getSpecificatiegegevens().HuidigeWoonSituatieClient.setValue(1);
        koop().Deel1.BedragBox1->setValue(150000);
        koop().Deel1.Rente->setValue(3.8);
        koop().Deel1.IngangsDatum->setValue(MakeDate(1, 6, 2016));
    }
    HuidigeSituatieDataT &hs() { return dossier.HuidigeSituatie.getHuidigeSituatie(); }
    HSKoopFieldT &koop() { return hs().HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop; }
    void open()
    {
        pagina.SetData(&dossier.HuidigeSituatie, &dossier.getTijdelijkAdvies());
        pagina.Activate();
        host.meldingen.clear();
    }
    HypotheekOmzettenViewPlaneT &p() { return pagina.Plane(); }
    const huidige_leningdelen::DeelAdaptersT &deel(int n) { return p().Deel(n); }
    void vink(int n, bool aan = true)
    {
        deel(n).Vinkje->SetValue(aan);
        deel(n).Vinkje->DoChange();
    }
    void vul(int n, int aRvp, int aLooptijd, const QString &aNummer = QStringLiteral("123-4"))
    {
        deel(n).RVP->SetValue(aRvp);
        deel(n).Looptijd->SetValue(aLooptijd);
        deel(n).Nummer->SetText(aNummer);
    }

    ScopedClockOverrideT klok{MakeDate(15, 12, 2026) + 0.5};
    NewDossierDataT dossier;
    OzMeldingenHostT host;
    HypotheekOmzettenPageControllerT pagina;
};

TEST_F(HypotheekOmzettenPagina, OneCurrentPartShowsOneRowAndTheOthersAreStoredUnconverted)
{
    koop().Deel3Omzetten.setValue(true);
    open();
    EXPECT_EQ(p().getPageCode(), QStringLiteral("H.121"));
    EXPECT_EQ(p().TitleCaption->GetCaption(), QStringLiteral("Omzetten van één of meer bestaande leningdelen"));
    EXPECT_TRUE(deel(1).Group->GetVisible());
    for (int n = 2; n <= 4; ++n)
        EXPECT_FALSE(deel(n).Group->GetVisible()) << n;
    EXPECT_EQ(deel(1).BedragBox1->GetCaption(), QStringLiteral("€ 150.000"));
    EXPECT_EQ(deel(1).Rente->GetCaption(), QStringLiteral("3,80 %"));
    EXPECT_TRUE(deel(1).RVP->IsHighlighted());

    vink(1);
    EXPECT_TRUE(deel(1).ToekomstRente->IsHighlighted());
    EXPECT_TRUE(deel(1).Nummer->IsHighlighted());
    EXPECT_EQ(p().lblTotaalBedrag->GetCaption(), QStringLiteral("€ 150.000"));
    vul(1, 60, 360, QStringLiteral("77-1"));
    deel(1).ToekomstRente->SetValue(4.25);
    pagina.TransferData(0);
    EXPECT_TRUE(koop().Deel1Omzetten.getValue());
    EXPECT_FALSE(koop().Deel3Omzetten.getValue());
    EXPECT_EQ(koop().Deel1.RVP->getValue(), 60);
    EXPECT_EQ(koop().Deel1.Looptijd->getValue(), 360);
    EXPECT_DOUBLE_EQ(koop().Deel1.ToekomstRente->getValue(), 4.25);
    EXPECT_EQ(koop().Deel1.Nummer->getValue(), QStringLiteral("77-1"));
}

TEST_F(HypotheekOmzettenPagina, AnEmptyFutureRateTakesTheCurrentRateOnEntry)
{
    koop().Deel2.BedragBox3->setValue(20000);
    koop().Deel2.Rente->setValue(5.1);
    koop().Deel2.ToekomstRente->setValue(4.0);
    open();
    EXPECT_DOUBLE_EQ(deel(1).ToekomstRente->GetValue(), 3.8);
    EXPECT_DOUBLE_EQ(deel(2).ToekomstRente->GetValue(), 4.0) << "a rate given stays";
}

TEST_F(HypotheekOmzettenPagina, NoPartTickedIsRefused)
{
    open();
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(host.meldingen.size(), 1);
    EXPECT_EQ(host.meldingen.front(), QStringLiteral("Minimaal één leningdeel moet worden omgezet."));
}

TEST_F(HypotheekOmzettenPagina, TheFieldsOfATickedPartAreCheckedInOrder)
{
    open();
    vink(1);
    struct Geval
    {
        int rvp;
        int looptijd;
        QString nummer;
        QString melding;
    };
    const Geval gevallen[] = {
        {0, 360, QStringLiteral("1"),
         QStringLiteral("Het veld [Resterende rentevastperiode Leningdeel 1] moet groter dan nul zijn.")},
        {60, 0, QStringLiteral("1"), QStringLiteral("Het veld [Originele looptijd Leningdeel 1] moet groter dan nul zijn.")},
        {60, 360, QString(), QStringLiteral("Het veld [Leningdeelnummer Leningdeel 1] dient ingevuld te worden.")},
        // 30 typed as years: 1-6-2016 + 30 months ended in 2018.
        {60, 30, QStringLiteral("1"), kInHetVerleden1},
    };
    for (const Geval &g : gevallen) {
        host.meldingen.clear();
        vul(1, g.rvp, g.looptijd, g.nummer);
        EXPECT_FALSE(pagina.Validate()) << g.melding.toStdString();
        EXPECT_EQ(host.meldingen.value(0), g.melding);
    }
    host.meldingen.clear();
    deel(1).ToekomstRente->SetValue(0);
    vul(1, 60, 360);
    EXPECT_FALSE(pagina.Validate());
    EXPECT_EQ(host.meldingen.value(0), QStringLiteral("Het veld [Toekomstige rente Leningdeel 1] moet groter dan nul zijn."));
}

TEST_F(HypotheekOmzettenPagina, ARemainingPeriodPastThePartsEndIsRefusedWhileTheOthersAreStillChecked)
{
    koop().Deel2.BedragBox1->setValue(50000);
    koop().Deel2.Rente->setValue(2.5);
    koop().Deel2.IngangsDatum->setValue(MakeDate(1, 1, 2000));
    open();
    vink(1);
    vink(2);
    EXPECT_EQ(p().lblTotaalBedrag->GetCaption(), QStringLiteral("€ 200.000"));
    vul(1, 240, 180); // ends 1-6-2031, fixed until 15-12-2046
    vul(2, 12, 240);  // ended 1-1-2020
    EXPECT_FALSE(pagina.Validate());
    ASSERT_EQ(host.meldingen.size(), 3);
    EXPECT_EQ(host.meldingen[0],
              QStringLiteral("De einddatum van de resterende rentevastperiode ligt voorbij de einddatum van leningdeel 1. "
                             "Dit is niet toegestaan."));
    EXPECT_TRUE(host.meldingen[1].startsWith(
        QStringLiteral("Uit de begindatum en de (originele) looptijd volgt dat de einddatum van leningdeel 2")));
    EXPECT_TRUE(host.meldingen[2].contains(QStringLiteral("einddatum van leningdeel 2. Dit is niet toegestaan.")));

    host.meldingen.clear();
    vul(1, 48, 360);
    vul(2, 12, 480);
    EXPECT_TRUE(pagina.Validate());
    EXPECT_TRUE(host.meldingen.isEmpty());
}

} // namespace
