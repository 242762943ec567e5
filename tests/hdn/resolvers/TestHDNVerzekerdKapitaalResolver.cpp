// The insured amount of an investment account: target capital, tax box,
// return, the values of a bank cover and the start and end dates.

#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelRisicoVerzekering.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

#include <map>
#include <optional>

namespace {

class HDNVerzekerdKapitaalLevenTest : public HDNAanvragerFixtureT
{
public:
    HDNVerzekerdKapitaalLevenTest()
    {
        rekening.Product.setValue(QStringLiteral("DEMOBR"));
        rekening.Einddoel.setValue(85000.0);
        in.aDekking = &rekening;
    }

    QString k(const char *aVeld, const char *aPad = "VerzekerdeBedragen")
    {
        const HDNVerzekerdKapitaalLevenInvoerT invoer = in;
        return HDNPartijWaarde(resolve(QString::fromLatin1(aPad), QString::fromLatin1(aVeld), 0,
                                       [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
                                           ResolveVerzekerdKapitaalLeven(v, a, invoer);
                                       }));
    }
    QString datum(const char *aPad)
    {
        return k("Dag", aPad) + QLatin1Char(',') + k("Maand", aPad) + QLatin1Char(',') + k("Jaar", aPad);
    }

    BeleggingsrekeningDataT rekening;
    HDNVerzekerdKapitaalLevenInvoerT in;
};

TEST_F(HDNVerzekerdKapitaalLevenTest, HetDoelkapitaalEnHetRendement)
{
    rekening.Rente.setValue(1.5);
    rekening.Dividend.setValue(2.0);
    rekening.StockDividend.setValue(0.25);
    rekening.Koerswinst.setValue(3.0);
    rekening.BestaandBrutoRendement.setValue(4.125);
    rekening.Einddoel.setState(2);
    EXPECT_EQ(k("VerzekerdKap"), "85000.00");
    EXPECT_EQ(rekening.Einddoel.getState(), 0);
    EXPECT_EQ(k("RekenRentePct"), "6.750");
    EXPECT_EQ(k("VerzekerdKap2"), "<weg>");
    EXPECT_EQ(k("DuurInMnd"), "<weg>");
    EXPECT_EQ(k("SoortVerzekerdKap"), "02 Bedrag bij leven/expiratie/prognosekapitaal");
    in.aVerzekerden = 2;
    EXPECT_EQ(k("VerzekerdKap2"), "85000.00");
    in.aGekoppeldBestaand = true;
    EXPECT_EQ(k("RekenRentePct"), "4.125");
    versie = 46;
    EXPECT_EQ(k("SoortVerzekerdKap"), "02 Verzekerd bedrag bij leven/expiratie");
    code.clear();
    EXPECT_EQ(k("SoortVerzekerdKap"), "<ongemoeid>");
}

TEST_F(HDNVerzekerdKapitaalLevenTest, DeBelastingBox)
{
    struct Geval
    {
        const char *product;
        bool gekoppeld;
        int fiscaal;
        bool bew;
        const char *box;
    };
    const Geval gevallen[] = {
        {"SNSBEW", false, 0, false, "01 Box 1"}, {"SNSBEW", true, 0, false, "01 Box 1"},
        {"DEMOBR", true, 2, false, "01 Box 1"},  {"DEMOBR", true, 1, true, "03 Box 3"},
        {"DEMOBR", false, 2, true, "01 Box 1"},  {"DEMOBR", false, 2, false, "03 Box 3"},
    };
    for (const Geval &g : gevallen) {
        rekening.Product.setValue(QString::fromLatin1(g.product));
        in.aGekoppeldBestaand = g.gekoppeld;
        rekening.FiscaleBehandeling.setValue(g.fiscaal);
        rekening.isBEW.setValue(g.bew);
        EXPECT_EQ(k("BelastingBox"), QString::fromLatin1(g.box)) << g.product << g.gekoppeld << g.fiscaal << g.bew;
    }
}

TEST_F(HDNVerzekerdKapitaalLevenTest, DeWaardenVanEenBancaireDekking)
{
    EXPECT_EQ(k("SoortWaarde", "Waarden"), "<ongemoeid>");
    EXPECT_EQ(k("RefPartijNAWData", "Waarden"), "<ongemoeid>");
    in.aBancair = true;
    EXPECT_EQ(k("SoortWaarde", "Waarden"), "01 Waarde op einddatum");
    EXPECT_EQ(k("BedragWaarde", "Waarden"), "85000.00");
    EXPECT_EQ(k("RefPartijNAWData", "Waarden"), "ref2");
    in.aReferentieNummer = 2;
    EXPECT_EQ(k("RefPartijNAWData", "Waarden"), "ref3");
}

TEST_F(HDNVerzekerdKapitaalLevenTest, BeginEnEindeVanDeWaarde)
{
    berekening().Ingangsdatum.setValue(MakeDate(1, 5, 2026));
    rekening.Looptijd.setValue(30);
    rekening.LooptijdInMnd.setValue(1);
    EXPECT_EQ(datum("Waarden.IngangsDtWaarde"), "1,5,2026");
    EXPECT_EQ(datum("Waarden.EindDtWaarde"), "1,6,2056");
    in.aGekoppeldBestaand = true;
    rekening.BestaandePolisDatum.setValue(MakeDate(15, 3, 2010));
    rekening.BestaandOrigineleLooptijd.setValue(20);
    rekening.BestaandOrigineleLooptijdInMnd.setValue(6);
    EXPECT_EQ(datum("Waarden.IngangsDtWaarde"), "15,3,2010");
    EXPECT_EQ(datum("Waarden.EindDtWaarde"), "15,9,2030");
    // A date never entered is not sent as 30-12-1899.
    rekening.BestaandePolisDatum.setNull();
    EXPECT_EQ(datum("Waarden.EindDtWaarde"), "<weg>,<weg>,<weg>");
}

} // namespace

namespace {

// The covers of the test's product module by name.
class HDNVerzekerdKapitaalRisicoTest : public HDNAanvragerFixtureT
{
public:
    HDNVerzekerdKapitaalRisicoTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const bool metModule = module;
            const std::map<QString, HDNRisicoDekkingT> d = dekkingen;
            p.productModule = [metModule](const QString &) -> std::optional<HDNProductModuleT> {
                return metModule ? std::optional<HDNProductModuleT>(HDNProductModuleT{}) : std::nullopt;
            };
            p.risicoDekking = [d](const QString &, const QString &aNaam) -> std::optional<HDNRisicoDekkingT> {
                const auto it = d.find(aNaam);
                return it == d.end() ? std::nullopt : std::optional<HDNRisicoDekkingT>(it->second);
            };
        };
        dekkingen[QStringLiteral("Gelijk")] = {0, QStringLiteral("DK01")};
        dekkingen[QStringLiteral("Lineair")] = {1, QString()};
        dekkingen[QStringLiteral("Annuitair")] = {2, QString()};
        dekkingen[QStringLiteral("Deel poliswaarde")] = {3, QString()};
        dekkingen[QStringLiteral("Restitutie")] = {4, QString()};
        risico.Product.setValue(QStringLiteral("DEMORV"));
        risico.DekkingClient.setValue(QStringLiteral("Gelijk"));
        risico.BedragClient.setValue(150000.0);
        risico.BedragPartner.setValue(90000.0);
        risico.Looptijd.setValue(20);
        risico.LooptijdInMnd.setValue(3);
        in.aDekking = &risico;
    }

    QString k(const char *aVeld)
    {
        const HDNVerzekerdKapitaalRisicoInvoerT invoer = in;
        return HDNPartijWaarde(resolve(QStringLiteral("VerzekerdeBedragen"), QString::fromLatin1(aVeld), 0,
                                       [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
                                           ResolveVerzekerdKapitaalRisico(v, a, invoer);
                                       }));
    }

    bool module = true;
    std::map<QString, HDNRisicoDekkingT> dekkingen;
    RisicoVerzekeringDataT risico;
    HDNVerzekerdKapitaalRisicoInvoerT in;
};

TEST_F(HDNVerzekerdKapitaalRisicoTest, AlleenHetEersteVoorkomenWordtGevuld)
{
    EXPECT_EQ(k("VerzekerdKap"), "150000.00");
    in.aNummer = 2;
    EXPECT_EQ(k("VerzekerdKap"), "<ongemoeid>");
    EXPECT_EQ(k("BelastingBox"), "<ongemoeid>");
}

TEST_F(HDNVerzekerdKapitaalRisicoTest, EenGelijkblijvendBedrag)
{
    risico.BedragClient.setState(2);
    EXPECT_EQ(k("SoortVerzekerdKap"), "01 Verzekerd bedrag bij overlijden");
    EXPECT_EQ(k("VerzekerdKap"), "150000.00");
    EXPECT_EQ(risico.BedragClient.getState(), 0);
    EXPECT_EQ(k("WaarvanVerpand"), "150000.00");
    EXPECT_EQ(k("VerzekerdKap2"), "<weg>");
    EXPECT_EQ(k("VerzekerdPct"), "<weg>");
    EXPECT_EQ(k("BelastingBox"), "03 Box 3");
    EXPECT_EQ(k("Dekkingscode"), "DK01");
    EXPECT_EQ(k("DuurInMnd"), "<weg>");
    in.aLevenAanvraag = true;
    EXPECT_EQ(k("DuurInMnd"), "243");
    in.aVerzekerden = 2;
    EXPECT_EQ(k("VerzekerdKap2"), "90000.00");
    EXPECT_EQ(k("WaarvanVerpand2"), "90000.00");
    risico.BestaandePolisNietVerpand.setValue(true);
    EXPECT_EQ(k("WaarvanVerpand"), "<weg>");
    EXPECT_EQ(k("WaarvanVerpand2"), "<weg>");
}

// The payout text by cover type, for the insurance's own application and in
// a mortgage application.
TEST_F(HDNVerzekerdKapitaalRisicoTest, DeUitkeringNaarDekkingsvorm)
{
    struct Geval
    {
        const char *dekking;
        bool eigenAanvraag;
        const char *uitkering;
    };
    const Geval gevallen[] = {
        {"Lineair", true, "01 Lineair dalend risicokapitaal"},
        {"Lineair", false, "01 Lineair dalend"},
        {"Annuitair", false, "02 annuitair dalend"},
        {"Gelijk", true, "03 Gelijkblijvend risicokapitaal"},
        {"Restitutie", false, " "},
        {"Onbekend", false, "<ongemoeid>"},
        {"", true, "03 Gelijkblijvend risicokapitaal"},
        {"", false, "03 gelijkblijvend"},
    };
    for (const Geval &g : gevallen) {
        risico.DekkingClient.setValue(QString::fromLatin1(g.dekking));
        in.aRisicoAanvraag = g.eigenAanvraag;
        EXPECT_EQ(k("CodeUitkering"), QString::fromLatin1(g.uitkering)) << g.dekking << g.eigenAanvraag;
    }
    module = false;
    risico.DekkingClient.setValue(QStringLiteral("Lineair"));
    EXPECT_EQ(k("Uitkering"), "<ongemoeid>");
}

TEST_F(HDNVerzekerdKapitaalRisicoTest, EenBestaandeAnnuitairDalendePolisVanDePartner)
{
    in.aBestaandeRisicoPolis = true;
    in.aVerzekerden = 1;
    risico.DekkingClient.setValue(QString());
    risico.DekkingPartner.setValue(QStringLiteral("Annuitair dalend"));
    risico.PercentagePartner.setValue(80.0);
    risico.AnnPercPartner.setValue(4.0);
    EXPECT_EQ(k("SoortVerzekerdKap"), "03 Verzekerd percentage bij overlijden");
    EXPECT_EQ(k("CodeUitkering"), "02 annuitair dalend");
    EXPECT_EQ(k("VerzekerdPct2"), "80.000");
    EXPECT_EQ(k("PercentageAnnuiteit"), "4.000");
    EXPECT_EQ(k("VerzekerdKap"), "90000.00");
    EXPECT_EQ(k("AanvangNaIngangsDtInMnd"), "1");
    EXPECT_EQ(k("WaarvanVerpand"), "<ongemoeid>");
    risico.DekkingPartner.setValue(QStringLiteral("Verzekerd gelijkblijvend Kapitaal"));
    EXPECT_EQ(k("SoortVerzekerdKap"), "01 Verzekerd bedrag bij overlijden");
    EXPECT_EQ(k("CodeUitkering"), "03 gelijkblijvend");
}

TEST_F(HDNVerzekerdKapitaalRisicoTest, EenAnnuitaireDekkingVanAlleenDePartner)
{
    in.aVerzekerden = 1;
    risico.DekkingClient.setValue(QStringLiteral("Gelijk"));
    risico.DekkingPartner.setValue(QStringLiteral("Annuitair"));
    risico.AnnPercPartner.setValue(4.0);
    EXPECT_EQ(k("PercentageAnnuiteit"), "4.000");
    EXPECT_EQ(k("VerzekerdKap"), "90000.00");
    EXPECT_EQ(k("VerzekerdKap2"), "90000.00");
    risico.AnnPercPartner.setValue(0.0);
    EXPECT_EQ(k("PercentageAnnuiteit"), "<weg>");
}

TEST_F(HDNVerzekerdKapitaalRisicoTest, EenDekkingVanEenDeelVanDePoliswaarde)
{
    risico.DekkingClient.setValue(QStringLiteral("Deel poliswaarde"));
    risico.PercentageClient.setValue(110.0);
    EXPECT_EQ(k("SoortVerzekerdKap"), "03 Verzekerd percentage bij overlijden");
    EXPECT_EQ(k("VerzekerdPct"), "110.000");
    EXPECT_EQ(k("VerzekerdPct2"), "<weg>");
    EXPECT_EQ(k("DuurInMnd"), "243");
    code = QStringLiteral("HT");
    EXPECT_EQ(k("VerzekerdPct2"), "0.000");
    risico.Product.setValue(QStringLiteral("DELALDP"));
    EXPECT_EQ(k("SoortVerzekerdKap"), "01 Verzekerd bedrag bij overlijden");
}

TEST_F(HDNVerzekerdKapitaalRisicoTest, DeUitkeringscodeVanAegon)
{
    risico.Product.setValue(QStringLiteral("AEGOVR"));
    EXPECT_EQ(k("CodeUitkeringMij"), "<weg>");
    in.aRisicoAanvraag = true;
    EXPECT_EQ(k("CodeUitkeringMij"), "AE001 Gelijkblijvend bedrag");
    risico.DekkingClient.setValue(QStringLiteral("Lineair"));
    EXPECT_EQ(k("CodeUitkeringMij"), "AE003 Lineair dalend");
    module = false;
    EXPECT_EQ(k("CodeUitkeringMij"), "<ongemoeid>");
    risico.Product.setValue(QStringLiteral("DEMORV"));
    EXPECT_EQ(k("CodeUitkeringMij"), "<weg>");
}

TEST_F(HDNVerzekerdKapitaalRisicoTest, RekenrenteEnMutatie)
{
    EXPECT_EQ(k("RekenRentePct"), "<weg>");
    risico.Product.setValue(QStringLiteral("WLRISNET"));
    in.aRisicoAanvraag = true;
    EXPECT_EQ(k("RekenRentePct"), "0.000");
    risico.Product.setValue(QStringLiteral("ARLORV"));
    risico.AnnPercClient.setValue(3.5);
    EXPECT_EQ(k("PercentageMutatie"), "3.500");
    EXPECT_EQ(k("RichtingMutatie"), "02 Daling");
    EXPECT_EQ(k("RekenRentePct"), "<weg>");
    code = QStringLiteral("HT");
    EXPECT_EQ(k("RekenRentePct"), "3.500");
    risico.BedragDaaltNaarClient.setValue(25000.0);
    EXPECT_EQ(k("EindWaardeDekking"), "25000.00");
}

} // namespace
