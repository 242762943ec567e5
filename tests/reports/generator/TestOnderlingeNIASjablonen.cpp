// The shipped Onderlinge offer and application and the REAAL BasisPolis
// leaflet: offered by the document catalogue for their products, filled as
// the documents page fills them (the program's pass and policy steps over a
// calculated module of the product) and read back from the written file.

#include "tests/products/ProductDbTestSupport.h"
#include "tests/reports/framework/DocxTestSupport.h"
#include "tests/reports/generator/GeneratorTestSupport.h"

#include "insurers/onderlinge/OnderlingeBase.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/productdb/ProductDb.h"
#include "reports/docx/Sjablonen.h"
#include "reports/documents/HypotheekDocumentMatcher.h"
#include "reports/framework/ReportMedium.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace generator_test;

// A BasisPolis with the two guarantee funds and a 20-year value table.
class SjabloonNiaModuleT : public VerzekeringBlackboxT
{
public:
    SjabloonNiaModuleT()
    {
        GetFondsController().fondsen().clear();
        BlackBoxFondsT f;
        f.GUID = QStringLiteral("G1");
        f.Naam = QStringLiteral("SNS Garantie Mixfonds");
        f.Bestaat5jaar = true;
        GetFondsController().voegToe(f);
    }
    VerzekeringModuleInfoT moduleInfo() const override
    {
        return {.code = QStringLiteral("NIABP"), .naam = QStringLiteral("BasisPolis"), .vorm = 1};
    }
    int bereken(int) override
    {
        uitvoerDirect().uitvoerPremie = 100;
        uitvoerDirect().uitvoerGarantieKapitaal = 54321;
        invoerDirect().invoerMaandenLooptijd = 240;
        uitvoerJaarResultaten().clear();
        for (int j = 1; j <= 20; ++j) {
            BlackBoxJaarResultaatT r;
            r.SomBetaaldePremies = 1200.0 * j;
            r.KapitaalPessimistisch = 1100.0 * j;
            r.KapitaalStandaard = 1300.0 * j;
            r.KapitaalGemiddeld = 1500.0 * j;
            uitvoerJaarResultaten().push_back(r);
        }
        return 0;
    }
    std::unique_ptr<BlackBoxRisicoDekkingT> GetRisicoDekking(const QString &aNaam) const override
    {
        return std::make_unique<BlackBoxRisicoDekkingT>(true, false, false, 0, 0, 0, aNaam);
    }
};

// An Onderlinge mixed policy whose calculation gives fixed results instead
// of asking the insurer's library.
const OnderlingeRijT kSjabloonOnderlingeRij{
    .module = {"OLGEM", "Onderlinge Zeker+", "Onderlinge 's Gravenhage U.A.", 121, 1}};

class SjabloonOnderlingeModuleT : public OnderlingeBaseBBT
{
public:
    SjabloonOnderlingeModuleT() : OnderlingeBaseBBT(ProductDb::instance(), kSjabloonOnderlingeRij) {}
    int bereken(int) override
    {
        uitvoerDirect().uitvoerPremie = 87.5;
        uitvoerDirect().uitvoerGarantieKapitaal = 100000;
        invoerDirect().invoerMaandenLooptijd = 240;
        uitvoerJaarResultaten().clear();
        for (int j = 1; j <= 20; ++j) {
            BlackBoxJaarResultaatT r;
            r.SomBetaaldePremies = 1050.0 * j;
            r.DatumBerekeningAfkoop = 20270101 + 10000 * j;
            r.DatumBerekeningPremievrij = 20270101 + 10000 * j;
            r.AfkoopWaarde = 900.0 * j;
            uitvoerJaarResultaten().push_back(r);
        }
        return 0;
    }
};

class OnderlingeNIASjabloonTest : public GeneratorTest
{
protected:
    // The written document's text, after the program's fill of the shipped
    // template with the policy as the advice's capital policy.
    QString vulSjabloon(const QString &aSjabloon, const std::function<void(GemengdeVerzekeringDataT &)> &aPolis,
                        const std::function<std::unique_ptr<VerzekeringBlackboxT>()> &aModule)
    {
        EXPECT_TRUE(MeegeleverdeSjablonen().contains(aSjabloon)) << aSjabloon.toStdString();
        GeneratorOpnameT opname{QStringList()};
        opname.diensten.MaakVerzekeringModule = [aModule](const QString &) { return aModule(); };
        HypotheekBerekeningItemDataT &item = advies();
        aPolis(item.HypotheekConstructie.getHypConstructie().GemengdeVerzekering.getGemengdeVerzekering());
        const MeegeleverdDocumentT gemaakt =
            MaakMeegeleverdDocument(fMap.path(), aSjabloon, *dossier, &item, opname.diensten);
        EXPECT_TRUE(gemaakt.gevuld) << opname.meldingen->waarschuwingen.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(gemaakt.document.isEmpty());
        EXPECT_TRUE(docx_test::xmlFout(gemaakt.document).isEmpty());
        return gemaakt.tekst();
    }

    QTemporaryDir fMap;
};

void onderlingePolis(GemengdeVerzekeringDataT &p)
{
    p.Product.setValue(QStringLiteral("OLGEM"));
    p.Verzekerden.setValue(0);
    p.Looptijd.setValue(20);
    p.LooptijdPremie.setValue(20);
    p.Premie.setValue(87.5);
    p.KapitaalBijLeven.setValue(100000.0);
}

} // namespace

TEST(OnderlingeNIASjablonen, TheCatalogueOffersThemForTheirProducts)
{
    const HypotheekDocumentMatcherT catalogus(sharedTestProductDb());
    struct GevalT
    {
        const char *product;
        const char *naam;
        const char *bestand;
    } const gevallen[] = {
        {"OLGEM", "Offerte Onderlinge Zeker+", "Offerte Onderlinge Demonstratie.dotx"},
        {"OLGEM", "Aanvraag Onderlinge Zeker+", "Aanvraag Onderlinge Demonstratie.dotx"},
        {"OL76", "Offerte Onderlinge Woon+", "Offerte Onderlinge Demonstratie.dotx"},
        {"OL76", "Aanvraag Onderlinge Woon+", "Aanvraag Onderlinge Demonstratie.dotx"},
        {"NIABP", "Productbijsluiter REAAL BasisPolis", "Bijsluiter NIA BasisPolis Demonstratie.dotx"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString naam = QString::fromUtf8(g.naam);
        EXPECT_TRUE(catalogus.getMixedInsuranceDocuments(QString(), QString::fromLatin1(g.product)).contains(naam));
        EXPECT_EQ(catalogus.getFileName(naam), QString::fromUtf8(g.bestand));
        EXPECT_TRUE(MeegeleverdeSjablonen().contains(QString::fromUtf8(g.bestand)));
    }
    // Another insurer's capital policy is not offered them.
    const QStringList ander = catalogus.getMixedInsuranceDocuments(QString(), QStringLiteral("AEGLHV"));
    EXPECT_FALSE(ander.contains(QStringLiteral("Offerte Onderlinge Zeker+")));
    EXPECT_FALSE(ander.contains(QStringLiteral("Productbijsluiter REAAL BasisPolis")));
}

TEST_F(OnderlingeNIASjabloonTest, TheLeafletCarriesTheClausesAndTheValueColumns)
{
    const QString tekst = vulSjabloon(
        QStringLiteral("Bijsluiter NIA BasisPolis Demonstratie.dotx"),
        [](GemengdeVerzekeringDataT &p) {
            p.Product.setValue(QStringLiteral("NIABP"));
            p.Verzekerden.setValue(0);
            p.Looptijd.setValue(20);
            p.LooptijdPremie.setValue(20);
            p.Premie.setValue(100.0);
            p.DekkingsmethodeClient.setValue(QStringLiteral("Gelijkblijvend"));
            p.BedragClient.setValue(100000.0);
            FondsDataT &fonds = p.Fondskeuze.addNew();
            fonds.FondsId.setValue(QStringLiteral("G1"));
            fonds.Verdeling.setValue(100);
        },
        [] { return std::make_unique<SjabloonNiaModuleT>(); });
    for (const char *deel : {"Productbijsluiter BasisPolis", "belegd in het SNS Garantie Mixfonds geeft REAAL",
                             "minimaal € 54.321,00 uitgekeerd", "- SNS Garantie Mixfonds", "0,75%",
                             "komt € 100.000,00 tot uitkering", "Deze verzekering is een kapitaalverzekering.",
                             "€  24.000,00", "€  30.000,-"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(deel))) << deel << '\n' << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[TabelBijsluiter"))) << "no placeholder is left";
}

TEST_F(OnderlingeNIASjabloonTest, TheOnderlingeOfferAndApplicationFill)
{
    const auto module = [] { return std::make_unique<SjabloonOnderlingeModuleT>(); };
    const QString offerte = vulSjabloon(QStringLiteral("Offerte Onderlinge Demonstratie.dotx"), onderlingePolis, module);
    for (const char *deel : {"Offerte Zeker+", "Kapitaal", "Afkoopwaarden", "€     900,-", "01-01-2028"})
        EXPECT_TRUE(offerte.contains(QString::fromUtf8(deel))) << deel << '\n' << offerte.toStdString();
    EXPECT_FALSE(offerte.contains(QStringLiteral("[OLtabel"))) << "no placeholder is left";

    const QString aanvraag = vulSjabloon(QStringLiteral("Aanvraag Onderlinge Demonstratie.dotx"), onderlingePolis, module);
    for (const char *deel : {"Aanvraag Zeker+", "Voor deze aanvraag dient de", "uzelf"})
        EXPECT_TRUE(aanvraag.contains(QString::fromUtf8(deel))) << deel << '\n' << aanvraag.toStdString();
}
