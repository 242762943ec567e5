// The insured amount of an investment account: target capital, tax box,
// return, the values of a bank cover and the start and end dates.

#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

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
