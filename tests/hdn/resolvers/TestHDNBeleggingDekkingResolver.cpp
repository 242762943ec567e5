// The investment account as a financial cover (profiles of the lender
// families, company, tax box, running policy, start date) and the funds of a
// cover (codes by lender and by the life application's product, share,
// return).

#include "hdn/resolvers/HDNBeleggingDekkingResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelHypConstructie.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"
#include "tests/hdn/resolvers/HDNDekkingRegelsTestSupport.h"

#include <memory>
#include <optional>

namespace {

class HDNBeleggingDekkingTest : public HDNAanvragerFixtureT
{
public:
    HDNBeleggingDekkingTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const std::optional<HDNProductModuleT> m = module;
            p.beleggingModule = [m](const QString &) { return m; };
        };
        HDNProductModuleT m;
        m.verzekeringsNaam = QStringLiteral("Demonstratie Beleggingsrekening");
        m.maatschappijCode = QStringLiteral("DB");
        m.hdnMaatschappijNaam = QStringLiteral("DB Demonstratie Beleggen");
        module = m;
        rekening.Product.setValue(QStringLiteral("DEMOBR"));
        rekening.Looptijd.setValue(30);
        in.aDekking = &rekening;
        in.aLeningdeel = &deel;
        arrangement("DEMOARR");
    }

    QString f(const char *aVeld, const char *aPad = "FinancieleDekking")
    {
        const HDNBeleggingDekkingInvoerT invoer = in;
        return HDNPartijWaarde(resolve(
            QString::fromLatin1(aPad), QString::fromLatin1(aVeld), 0,
            [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
                ResolveFinancieleDekkingSNS(v, a, invoer);
            },
            verplicht));
    }
    void arrangement(const char *aCode) { deel.Arrangement.setValue(QString::fromLatin1(aCode)); }
    // -1: never chosen.
    void profiel(int aProfiel)
    {
        if (aProfiel < 0)
            rekening.BeleggingProfiel.setNull();
        else
            rekening.BeleggingProfiel.setValue(aProfiel);
    }

    std::optional<HDNProductModuleT> module;
    BeleggingsrekeningDataT rekening;
    LeningdeelDataT deel;
    HDNBeleggingDekkingInvoerT in;
    std::uint8_t verplicht = hdnConditioneel;
};

// The lender families' profile codes; "<ongemoeid>" cells are not written
// (the lender gets no "0").
TEST_F(HDNBeleggingDekkingTest, DeProfielcodesPerGeldverstrekker)
{
    struct Geval
    {
        const char *arrangement;
        int profiel;
        const char *code;
    };
    const Geval gevallen[] = {
        {"SNSBEW", 2, "SN003 Geel (defensief)"},
        {"SNSBEW", 7, "SN006 Paars (zeer offensief)"},
        {"SNSBEW", 0, "<ongemoeid>"},
        {"SNSBEW", -1, "<weg>"},
        {"WUAN", -1, "WU001 Niet gespecificeerd"},
        {"WUBMSP", 4, "WU004 Neutraal"},
        {"WUAN", 8, "<ongemoeid>"},
        {"AEGBELoff", 2, "AE008 Terughoudend"},
        {"AEGBELOFF", 2, "<weg>"},
        {"AEGBEL", -1, "<ongemoeid>"},
        {"SNSRBBEL", 1, "CV001 Groen (zeer defensief)"},
        {"SNSRBBEL", 3, "<ongemoeid>"},
        {"INFM", 4, "IN003 Neutraal"},
        {"INWVBELEL", 6, "IN004 Offensief"},
        {"INFM", 1, "<ongemoeid>"},
        {"INFM", -1, "<weg>"},
        {"DEMOARR", 4, "<weg>"},
    };
    for (const Geval &g : gevallen) {
        arrangement(g.arrangement);
        profiel(g.profiel);
        EXPECT_EQ(f("BeleggingprofielUitkomstMij"), QString::fromUtf8(g.code))
            << g.arrangement << " " << g.profiel;
    }
    in.aLeningdeel = nullptr;
    EXPECT_EQ(f("BeleggingprofielUitkomstMij"), "<weg>");
}

// ING's own scale: a neutral profile counts as moderately offensive.
TEST_F(HDNBeleggingDekkingTest, HetProfielVanEenINGBelegging)
{
    struct Geval
    {
        int profiel;
        const char *uitkomst;
    };
    const Geval gevallen[] = {{4, "05 Gematigd offensief"},
                              {6, "06 Offensief"},
                              {7, "07 Zeer offensief"},
                              {-1, "<weg>"},
                              {2, "<ongemoeid>"}};
    arrangement("INVFMEL");
    for (const Geval &g : gevallen) {
        profiel(g.profiel);
        EXPECT_EQ(f("BeleggingprofielUitkomst"), QString::fromLatin1(g.uitkomst)) << g.profiel;
    }
    arrangement("SNSBEW");
    profiel(4);
    EXPECT_EQ(f("BeleggingprofielUitkomst"), "<weg>");
}

TEST_F(HDNBeleggingDekkingTest, DeBelastingBox)
{
    versie = 46;
    rekening.Product.setValue(QStringLiteral("SNSBEW"));
    EXPECT_EQ(f("BelastingBox"), "<weg>");
    versie = 47;
    rekening.isBEW.setValue(false);
    EXPECT_EQ(f("BelastingBox"), "01 Box 1");
    rekening.Product.setValue(QStringLiteral("DEMOBR"));
    EXPECT_EQ(f("BelastingBox"), "03 Box 3");
    rekening.isBEW.setValue(true);
    EXPECT_EQ(f("BelastingBox"), "01 Box 1");
    // A linked existing account by its tax treatment.
    in.aGekoppeldBestaand = true;
    rekening.FiscaleBehandeling.setValue(1);
    EXPECT_EQ(f("BelastingBox"), "03 Box 3");
    rekening.FiscaleBehandeling.setValue(2);
    EXPECT_EQ(f("BelastingBox"), "01 Box 1");
    code.clear();
    EXPECT_EQ(f("BelastingBox"), "<weg>");
}

TEST_F(HDNBeleggingDekkingTest, EenLopendePolis)
{
    rekening.VrijeMaatschappijNaam.setValue(QStringLiteral("Oude Verzekeraar"));
    rekening.BestaandRekeningNummer.setValue(QStringLiteral("R-77"));
    rekening.BestaandePolisWaarde.setValue(12500.0);
    rekening.BestaandePolisMaxIngelegdeJaarpremie.setValue(2400.0);
    EXPECT_EQ(f("PolisLopend"), "N Nee");
    EXPECT_EQ(f("PolisOmzetting"), "N Nee");
    EXPECT_EQ(f("MaatschappijPolisLopend"), "<weg>");
    EXPECT_EQ(f("PolisNr"), "<weg>");
    EXPECT_EQ(f("PolisLopendPremieHoog"), "<weg>");
    // Brought-in capital continues an earlier policy.
    rekening.IngebrachtVermogen.setValue(10000.0);
    EXPECT_EQ(f("PolisLopend"), "J Ja");
    EXPECT_EQ(f("PolisOmzetting"), "J Ja");
    EXPECT_EQ(f("MaatschappijPolisLopend"), "ZZ Anders");
    EXPECT_EQ(f("MaatschappijPolisLopendOmschr"), "Oude Verzekeraar");
    EXPECT_EQ(f("PolisNr"), "R-77");
    EXPECT_EQ(f("PolisAfkoopWaarde"), "12500.00");
    EXPECT_EQ(f("PolisLopendPremieHoog"), "2400.00");
    EXPECT_EQ(f("PolisLopendPremieLaag"), "0.00");
    // A linked account is running, not converted; only deposits it has.
    in.aGekoppeldBestaand = true;
    EXPECT_EQ(f("PolisOmzetting"), "N Nee");
    EXPECT_EQ(f("PolisLopendPremieLaag"), "<weg>");
    EXPECT_EQ(f("MaatschappijOmschr"), "Oude Verzekeraar");
}

TEST_F(HDNBeleggingDekkingTest, DeMaatschappij)
{
    HDNDekkingRegelsOpnameT regels;
    arrangement("MYEBEW");
    EXPECT_EQ(f("Maatschappij"), "AT Stichting Beleggingsrekening ANT Trust");
    arrangement("AZPHBEL");
    EXPECT_EQ(f("Maatschappij"), "AJ Allianz Asset Management");
    arrangement("DEMOARR");
    EXPECT_EQ(f("Maatschappij"), "DB Demonstratie Beleggen");
    EXPECT_TRUE(regels.gevraagd.contains(QStringLiteral("XX|DB Demonstratie Beleggen")));
    regels.geweigerd << QStringLiteral("DB Demonstratie Beleggen");
    EXPECT_EQ(f("Maatschappij"), "XX maatschappij onbekend");
    regels.geweigerd.clear();
    module->hdnMaatschappijNaam.clear();
    EXPECT_EQ(f("Maatschappij"), "XX maatschappij onbekend");
    zonderArrangement();
    module->hdnMaatschappijNaam = QStringLiteral("DB Demonstratie Beleggen");
    EXPECT_EQ(f("Maatschappij"), "XX maatschappij onbekend");
    module.reset();
    EXPECT_EQ(f("Maatschappij"), "<weg>");
    in.aLeningdeel = nullptr;
    EXPECT_EQ(f("Maatschappij"), "<weg>");
    in.aGekoppeldBestaand = true;
    EXPECT_EQ(f("Maatschappij"), "ZZ Anders");
}

TEST_F(HDNBeleggingDekkingTest, ProductEnVasteVelden)
{
    EXPECT_EQ(f("CodeFinancieleDekking"), "08 Beleggingsverzekering");
    EXPECT_EQ(f("VerpandJN"), "J Ja");
    EXPECT_EQ(f("FiscaalGeruislozeVoortzettingJN"), "N Nee");
    EXPECT_EQ(f("BedragBoxEen"), "0.00");
    EXPECT_EQ(f("DuurInMnd"), "360");
    EXPECT_EQ(f("ProduktNaam"), "Demonstratie Beleggingsrekening");
    EXPECT_EQ(f("ProduktCodeNaam"), "DB");
    EXPECT_EQ(f("CodeDekkingMij"), "<weg>");
    EXPECT_EQ(f("PremieSplitsing"), "<weg>");
    rekening.Product.setValue(QStringLiteral("AZPHBEW"));
    EXPECT_EQ(f("CodeDekkingMij"), "AZ004 Allianz Plus Hypotheekrekening");
    rekening.Product.setValue(QStringLiteral("BRAEG"));
    EXPECT_EQ(f("ProduktCodeNaam"), "AVR");
    rekening.Product.setValue(QStringLiteral("DEMOBR"));
    code = QStringLiteral("MN");
    EXPECT_EQ(f("ProduktCodeNaam"), "<weg>");
    module.reset();
    EXPECT_EQ(f("ProduktNaam"), "<weg>");
    in.aGekoppeldBestaand = true;
    rekening.VrijeProductNaam.setValue(QStringLiteral("Mijn oude beleggingsrekening"));
    EXPECT_EQ(f("ProduktNaam"), "Mijn oude beleggingsrekening");
}

TEST_F(HDNBeleggingDekkingTest, DeAanvangsdatumEnHetDepot)
{
    const char *pad = "FinancieleDekking.AanvangsDt";
    berekening().Ingangsdatum.setValue(MakeDate(1, 9, 2026));
    verplicht = hdnVerplicht;
    EXPECT_EQ(f("Maand", pad), "9");
    EXPECT_EQ(berekening().Ingangsdatum.getState(), 0);
    EXPECT_EQ(f("Dag", pad), "1");
    EXPECT_EQ(berekening().Ingangsdatum.getState(), hdnVerplicht);
    in.aGekoppeldBestaand = true;
    rekening.BestaandePolisDatum.setValue(MakeDate(3, 2, 2015));
    EXPECT_EQ(f("Jaar", pad), "2015");
    EXPECT_EQ(berekening().Ingangsdatum.getState(), 0);
    // A start never entered is not sent as 30-12-1899.
    rekening.BestaandePolisDatum.setNull();
    verplicht = hdnConditioneel;
    EXPECT_EQ(f("Jaar", pad), "<weg>");
    EXPECT_EQ(f("RentePct", "FinancieleDekking.PremieDepot"), "<weg>");
    EXPECT_EQ(f("BedragDepot", "FinancieleDekking.PremieDepot"), "<ongemoeid>");
}

// The program's lookup reads the investment module of the product database.
TEST(HDNBeleggingModule, UitDeProductDatabase)
{
    HDNProductDbT &db = GedeeldeHDNProductDb();
    const HDNProductGegevensT gegevens = db.gegevens();
    ASSERT_TRUE(gegevens.beleggingModule);
    EXPECT_FALSE(gegevens.beleggingModule(QStringLiteral("GEENREKENING")).has_value());
    const std::unique_ptr<BeleggingBlackboxT> rekening =
        db.controller().GetBeleggingBlackbox(QStringLiteral("KLBR"));
    ASSERT_TRUE(rekening);
    const std::optional<HDNProductModuleT> module =
        gegevens.beleggingModule(QStringLiteral("KLBR"));
    ASSERT_TRUE(module.has_value());
    EXPECT_FALSE(module->verzekeringsNaam.isEmpty());
    EXPECT_EQ(module->verzekeringsNaam, rekening->Naam);
    ASSERT_TRUE(rekening->maatschappij);
    EXPECT_EQ(module->maatschappijCode, rekening->maatschappij->MaatspCode);
    EXPECT_EQ(module->hdnMaatschappijNaam, rekening->maatschappij->HDNMaatschappijNaam);
}

// ---- funds ----

// The product module of a life application as the tests name it.
class FondsTestModuleT : public VerzekeringBlackboxT
{
public:
    FondsTestModuleT(QString aCode, int aMijId) : fCode(std::move(aCode)), fMijId(aMijId) {}
    VerzekeringModuleInfoT moduleInfo() const override
    {
        VerzekeringModuleInfoT info;
        info.code = fCode;
        info.maatschappijId = fMijId;
        return info;
    }

private:
    QString fCode;
    int fMijId;
};

class HDNFondsenTest : public HDNAanvragerFixtureT
{
public:
    QString f(const char *aVeld)
    {
        const HDNFondsInvoerT invoer = in;
        const QString product = levenProduct;
        const int mijId = levenMijId;
        return HDNPartijWaarde(resolve(
            QStringLiteral("FondsVerdeling"), QString::fromLatin1(aVeld), 0,
            [&invoer, product, mijId](HDNVeldT &v, const HDNResolveAanroepT &a) {
                if (!product.isEmpty())
                    a.wandeling.ProductModule = std::make_unique<FondsTestModuleT>(product, mijId);
                ResolveFondsen(v, a, invoer);
            }));
    }
    void fonds(const char *aCode) { in.aFondsCode = QString::fromLatin1(aCode); }

    HDNFondsInvoerT in;
    // The life application's product module; none when empty.
    QString levenProduct;
    int levenMijId = 6;
};

TEST_F(HDNFondsenTest, DeFondscodeVanEenLevensaanvraag)
{
    struct Geval
    {
        const char *product;
        int mijId;
        const char *fonds;
        const char *code;
    };
    const Geval gevallen[] = {
        {"REALDRGR", 6, "sn002 ", "RA008 SNS Optimaal Oranje"},
        {"REALOPST", 6, "RA021", "RA021 SNS Garantie Obligatiefonds"},
        {"REALKVB", 6, "SN005", "SN005"},
        {"DEMOLV", 231, "EIGEN-FONDS-CODE", "EIGEN-FONDS-CODE"},
        {"AEGVBWHYP", 6, "008", "AE001 Equity Fund"},
        {"AEGVBWHYP", 6, "013", "<ongemoeid>"},
        {"DEMOLV", 6, "SN002", "<weg>"},
    };
    in.aLevenAanvraag = true;
    for (const Geval &g : gevallen) {
        levenProduct = QString::fromLatin1(g.product);
        levenMijId = g.mijId;
        fonds(g.fonds);
        EXPECT_EQ(f("CodeFondsMij"), QString::fromUtf8(g.code)) << g.product << " " << g.fonds;
    }
    levenProduct.clear();
    EXPECT_EQ(f("CodeFondsMij"), "<ongemoeid>");
}

TEST_F(HDNFondsenTest, DeFondscodeNaarGeldverstrekker)
{
    struct Geval
    {
        const char *mij;
        const char *fonds;
        const char *code;
    };
    const Geval gevallen[] = {
        {"AE", "008", "AE001 Equity Fund"}, {"AE", "017", "AE017 Garantie Click 95 Fund"},
        {"AE", "013", "<ongemoeid>"},       {"SN", "", "<weg>"},
        {"SN", "SN002", "SN002"},           {"ZL", "", ""},
        {"RG", "RG-FONDS", "RG-FONDS"},     {"XX", "X1", "<weg>"},
    };
    for (const Geval &g : gevallen) {
        code = QString::fromLatin1(g.mij);
        fonds(g.fonds);
        EXPECT_EQ(f("CodeFondsMij"), QString::fromLatin1(g.code)) << g.mij << " " << g.fonds;
    }
    // ING: by the loan part's arrangement, without one by the lender.
    LeningdeelDataT deel;
    deel.Arrangement.setValue(QStringLiteral("INWVFM"));
    code = QStringLiteral("XX");
    fonds("ING-MIX");
    in.aLeningdeel = &deel;
    EXPECT_EQ(f("CodeFondsMij"), "ING-MIX");
    deel.Arrangement.setValue(QStringLiteral("INFMEL"));
    EXPECT_EQ(f("CodeFondsMij"), "<weg>");
    in.aLeningdeel = nullptr;
    code = QStringLiteral("IN");
    EXPECT_EQ(f("CodeFondsMij"), "ING-MIX");
    code.clear();
    EXPECT_EQ(f("CodeFondsMij"), "<weg>");
}

TEST_F(HDNFondsenTest, NaamAandeelEnRendement)
{
    in.aFondsNaam = QStringLiteral("Demonstratie Wereld Aandelenfonds Met Een Lange Naam");
    in.aAandeel = 50;
    in.aRendement = 6.25;
    fonds("ABCDEFGHIJKLMNO");
    EXPECT_EQ(f("FondsNaam"), "Demonstratie Wereld Aandelenfonds M");
    EXPECT_EQ(f("PctFondsVerdeling"), "50.000");
    EXPECT_EQ(f("GeprognotiseerdRendement"), "6.250");
    EXPECT_EQ(f("GeprognosticeerdRendement"), "6.250");
    EXPECT_EQ(f("FondsCode"), "ABCDEFGHIJKL");
    EXPECT_EQ(f("FondsType"), "<weg>");
    EXPECT_EQ(f("FondsnaamCode"), "<weg>");
    code = QStringLiteral("AE");
    fonds("002");
    EXPECT_EQ(f("FondsnaamCode"), "AE002 Rente Fund");
    code.clear();
    EXPECT_EQ(f("FondsnaamCode"), "<ongemoeid>");
    fonds("");
    in.aFondsNaam.clear();
    EXPECT_EQ(f("FondsCode"), "<weg>");
    EXPECT_EQ(f("FondsNaam"), "<weg>");
}

} // namespace
