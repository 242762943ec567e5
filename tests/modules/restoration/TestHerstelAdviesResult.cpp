// The result pages HA.3: the 4 % page without profile list and report
// button, the explanatory text, the real-return page with and without a
// stored risk profile, a profile chosen, what leaving stores and saves, and
// the report button that makes the document and hands it to be opened.

#include "modules/restoration/HerstelAdviesResultPage.h"
#include "modules/restoration/documents/HerstelAdviesRapport.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHerstelAdvies.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "modules/restoration/formulas/HerstelAdviesUtils.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A policy of 30 years from 1 April 2011 at 150 a month, worth 18,000,
// replaced (approach 4) by a product of 17 years at 150 a month with 1 %
// costs; today is 14 June 2024.
struct HAResultaatT
{
    ScopedClockOverrideT klok{MakeDate(14, 6, 2024) + 0.4};
    QTemporaryDir map;
    NewDossierDataT dossier;
    GemengdeVerzekeringDataT *polis = nullptr;
    KantoorDataT kantoor;
    HerstelAdviesResultDienstenT diensten;
    QStringList geopend;
    ScriptedDialogServiceT dialogen;

    HAResultaatT()
    {
        registerDossierModelClasses();
        dossier.HypotheekId.setValue(QStringLiteral("HA-3"));
        AnalyseBestaandeVoorzieningenDataT &v = dossier.HuidigeSituatie.getHuidigeSituatie()
                                                    .BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
        v.AantalBestaandeLevenPolissen.setValue(1);
        polis = &v.BestaandeLevenPolissen.getItems(0);
        GemengdeVerzekeringDataT &p = *polis;
        p.VrijeProduktnaam.setValue(QStringLiteral("Kapitaalplan"));
        p.BestaandePolisDatum.setValue(MakeDate(1, 4, 2011));
        p.BestaandOrigineleLooptijd.setValue(30);
        p.Looptijd.setValue(30);
        p.LooptijdPremie.setValue(30);
        p.Premie.setValue(150);
        p.Termijn.setValue(TermijnT(1));
        p.BestaandePolisWaarde.setValue(18000);
        p.KapitaalBijLeven.setValue(90000);
        p.BestaandePolisGeschatDoelvermogen.setValue(65000);
        HerstelAdviesItemDataT &item = p.HerstelAdvies.addNew();
        item.AanpakKeuze.setValue(4);
        HerstelAdviesGenericProductItemDataT &n = item.GenericProduct.getHerstelAdviesGenericProductItem();
        n.ProductKeuze.setValue(4);
        n.Looptijd.setValue(17);
        n.PremieLooptijd.setValue(17);
        n.EenmaligeStorting.setValue(18000);
        n.Premie.setValue(150);
        n.BrutoRendement.setValue(4);
        n.Kosten.setValue(1);
        n.EindKapitaal.setValue(std::round(herstel::berekenEindwaarde(17, 0, 150, 18000, 3)));
        n.Verzekeringnemers.setValue(3);
        diensten.pfa.kantoor = [this] { return &kantoor; };
        diensten.pfa.sjabloonMap = [this] { return map.path() + QStringLiteral("/sjablonen"); };
        diensten.pfa.uitvoerMap = [this] { return map.path() + QStringLiteral("/uitvoer"); };
        diensten.pfa.maakVoortgang = [] { return std::unique_ptr<VoortgangT>(); };
        diensten.pfa.verwerkGebeurtenissen = [] {};
        diensten.openen = [this](const QString &aPad) { geopend << aPad; };
    }
    HerstelAdviesItemDataT &item() { return polis->HerstelAdvies.getItems(0); }
    QString plaatje(const QString &aNaam) const
    {
        return map.path() + QStringLiteral("/uitvoer/HA-3/pfa_temp/") + aNaam + QStringLiteral(".png");
    }
};

void kiesProfiel(EnumerationControlAdapterT &a, int aKlasse)
{
    a.SetValue(aKlasse);
    a.DoChange();
}

} // namespace

TEST(HerstelAdviesResultaat, InfoTekst)
{
    SerieWaardeContainer n;
    n.NettoRendement = 3.2;
    n.ExtraInleg = 50;
    n.RestLooptijd = 18;
    const QString tekst = HerstelAdviesResult4PageControllerT::InfoTekst(n);
    EXPECT_EQ(tekst, QStringLiteral("Het gemiddelde netto rendement van deze polis is, zoals weergegeven in bovenstaande "
                                    "grafiek, 3,2%\r\n\r\nOm het gewenste doelkapitaal te halen met het berekende "
                                    "gemiddelde netto rendement is een extra inleg nodig van € 50,00 per maand \r\n"
                                    "over de resterende looptijd van 18 jaar\r\n"));
    // An unknown return is not shown as a number; a new situation past the
    // target needs no extra deposit, never a negative one.
    n.NettoRendement = -999;
    n.ExtraInleg = -6.83;
    const QString voorbij = HerstelAdviesResult4PageControllerT::InfoTekst(n);
    EXPECT_TRUE(voorbij.contains(QStringLiteral("grafiek, ??%"))) << voorbij.toStdString();
    EXPECT_TRUE(voorbij.contains(QStringLiteral("extra inleg nodig van € 0,00 per maand"))) << voorbij.toStdString();
}

TEST(HerstelAdviesResultaat, VierProcentZonderLijstEnKnop)
{
    HAResultaatT t;
    t.item().RisicoKlasse.setValue(2);
    HerstelAdviesResult4PageControllerT pagina(t.diensten);
    pagina.SetData(&t.dossier, nullptr, *t.polis);
    pagina.Activate();
    HerstelAdviesResultViewPlaneT &v = pagina.Plane();
    EXPECT_EQ(v.getPageCode(), QStringLiteral("HA.3"));
    EXPECT_FALSE(v.Raport->GetVisible());
    EXPECT_FALSE(v.RisicoProfiel->GetVisible());
    EXPECT_EQ(v.TitleCaption->GetCaption(), HerstelAdviesResultTeksten::kTitel4);
    EXPECT_EQ(v.DescriptionCaption->GetCaption(), QStringLiteral("Resultaat van hersteladvies (Kapitaalplan)"));
    EXPECT_DOUBLE_EQ(pagina.Grafiek().ReeelRendement, -1);
    // 30 years of 33 whole pixel columns each in the 1014 of the page.
    EXPECT_EQ(v.Form().imgGraph->pixmap().size(), QSize(990, 384));
    EXPECT_TRUE(v.Info->GetCaption().endsWith(QStringLiteral("over de resterende looptijd van 17 jaar\r\n")))
        << v.Info->GetCaption().toStdString();
    // Passing it leaves the stored class as it was and saves its picture.
    pagina.StoreData(QStringLiteral("HA-3"));
    EXPECT_EQ(int(t.item().RisicoKlasse.getValue()), 2);
    EXPECT_EQ(QImage(t.plaatje(QStringLiteral("Grafiek4Procent"))).size(), QSize(900, 484));
    EXPECT_FALSE(pagina.Modified());
}

TEST(HerstelAdviesResultaat, ZonderProfielSparenEnLeegGelaten)
{
    HAResultaatT t;
    HerstelAdviesResultReeelPageControllerT pagina(t.diensten);
    pagina.SetData(&t.dossier, nullptr, *t.polis);
    pagina.Activate();
    HerstelAdviesResultViewPlaneT &v = pagina.Plane();
    EXPECT_TRUE(v.Raport->GetVisible());
    EXPECT_TRUE(v.RisicoProfiel->GetVisible());
    EXPECT_TRUE(v.RisicoProfiel->IsEmpty()) << "no class chosen";
    EXPECT_EQ(v.TitleCaption->GetCaption(), HerstelAdviesResultTeksten::kTitelReeel);
    EXPECT_DOUBLE_EQ(pagina.Grafiek().ReeelRendement, 2.5);
    EXPECT_EQ(pagina.Grafiek().RisicoProfielNaam, QStringLiteral("Sparen (2,5%)"));
    // The new product at 2.5 % less its 1 % costs.
    EXPECT_DOUBLE_EQ(pagina.Grafiek().NieuweWaarden().Verwacht, herstel::berekenEindwaarde(17, 0, 150, 18000, 1.5));
    pagina.StoreData(QStringLiteral("HA-3"));
    EXPECT_TRUE(t.item().RisicoKlasse.isNull());
    EXPECT_EQ(QImage(t.plaatje(QStringLiteral("GrafiekReeel"))).size(), QSize(900, 484));
}

TEST(HerstelAdviesResultaat, ProfielGekozenEnBewaard)
{
    HAResultaatT t;
    t.item().RisicoKlasse.setValue(3);
    HerstelAdviesResultReeelPageControllerT pagina(t.diensten);
    pagina.SetData(&t.dossier, nullptr, *t.polis);
    pagina.Activate();
    HerstelAdviesResultViewPlaneT &v = pagina.Plane();
    EXPECT_EQ(v.RisicoProfiel->GetValue(), 3);
    EXPECT_DOUBLE_EQ(pagina.Grafiek().ReeelRendement, 4.9);
    const QString infoNeutraal = v.Info->GetCaption();

    kiesProfiel(*v.RisicoProfiel, 5);
    EXPECT_DOUBLE_EQ(pagina.Grafiek().ReeelRendement, 6.0);
    EXPECT_EQ(pagina.Grafiek().RisicoProfielNaam, QStringLiteral("Zeer offensief (6,0%)"));
    EXPECT_DOUBLE_EQ(pagina.Grafiek().NieuweWaarden().Verwacht, herstel::berekenEindwaarde(17, 0, 150, 18000, 5.0));
    EXPECT_NE(v.Info->GetCaption(), infoNeutraal) << "the text follows the profile";
    pagina.StoreData(QStringLiteral("HA-3"));
    EXPECT_EQ(int(t.item().RisicoKlasse.getValue()), 5);

    // Entering again reloads the stored class and keeps the return.
    t.item().RisicoKlasse.setValue(1);
    pagina.SetData(&t.dossier, nullptr, *t.polis);
    pagina.Activate();
    EXPECT_EQ(v.RisicoProfiel->GetValue(), 1);
    EXPECT_DOUBLE_EQ(pagina.Grafiek().ReeelRendement, 6.0);
}

TEST(HerstelAdviesResultaat, RapportKnopMaaktEnOpent)
{
    HAResultaatT t;
    HerstelAdviesResultReeelPageControllerT pagina(t.diensten);
    pagina.SetData(&t.dossier, nullptr, *t.polis);
    pagina.Activate();
    kiesProfiel(*pagina.Plane().RisicoProfiel, 4);
    pagina.Plane().Form().btnRaport->click();
    EXPECT_TRUE(t.dialogen.texts().isEmpty()) << t.dialogen.texts().join('|').toStdString();
    ASSERT_EQ(t.geopend.size(), 1);
    EXPECT_EQ(t.geopend.front(), pagina.LaatsteDocument());
    EXPECT_TRUE(t.geopend.front().endsWith(QStringLiteral("Herstel Advies MC.docx")));
    EXPECT_EQ(int(t.item().RisicoKlasse.getValue()), 4) << "stored before the document";
    EXPECT_TRUE(QFileInfo::exists(t.plaatje(QStringLiteral("GrafiekReeel"))));

    // A dossier id that names no plain folder: told, nothing opened.
    t.geopend.clear();
    EXPECT_FALSE(pagina.MaakRapport(QStringLiteral("../elders")));
    EXPECT_TRUE(t.geopend.isEmpty());
    ASSERT_EQ(t.dialogen.count(), 1);
    EXPECT_TRUE(t.dialogen.texts().front().startsWith(QStringLiteral("Kan de directory ")));
}
