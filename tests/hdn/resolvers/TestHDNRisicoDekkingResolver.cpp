// The financial cover of a term-life insurance: the kind of cover, the tax
// box, the insurer's product code, the company by its rules, names, running
// and existing policies, and the start date and premium deposit.

#include "hdn/resolvers/HDNRisicoDekkingResolver.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/ProductInfo.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"
#include "tests/hdn/resolvers/HDNDekkingRegelsTestSupport.h"

#include <optional>

namespace {

class HDNRisicoDekkingTest : public HDNAanvragerFixtureT
{
public:
    HDNRisicoDekkingTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const std::optional<HDNProductModuleT> m = module;
            p.productModule = [m](const QString &) { return m; };
            const std::optional<VerzekeringInfoBBT> i = info;
            p.verzekeringInfo = [i](const QString &) {
                return i ? std::make_unique<VerzekeringInfoBBT>(*i) : nullptr;
            };
            p.hdnMaatschappijCodeEnNaam = [](const QString &aNaam) {
                return aNaam == QLatin1String("Nationale Nederlanden")
                           ? QStringLiteral("NN Nationale-Nederlanden")
                           : QStringLiteral("ZZ Anders");
            };
        };
        HDNProductModuleT m;
        m.maatschappijCode = QStringLiteral("DM");
        m.hdnMaatschappijNaam = QStringLiteral("DM Demonstratie Leven");
        m.verzekeringsNaam = QStringLiteral("Demonstratie Overlijdensrisico");
        module = m;
        info = VerzekeringInfoBBT();
        risico.Product.setValue(QStringLiteral("DEMORV"));
        risico.Looptijd.setValue(20);
        risico.LooptijdInMnd.setValue(6);
        in.aDekking = &risico;
        in.aLeningdeel = &deel;
    }

    QString f(const char *aVeld, const char *aPad = "FinancieleDekking")
    {
        const HDNRisicoDekkingInvoerT invoer = in;
        return HDNPartijWaarde(resolve(QString::fromLatin1(aPad), QString::fromLatin1(aVeld), 0,
                                       [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
                                           ResolveRisicoDekking(v, a, invoer);
                                       }));
    }
    QString datum()
    {
        const char *pad = "FinancieleDekking.AanvangsDt";
        return f("Dag", pad) + QLatin1Char(',') + f("Maand", pad) + QLatin1Char(',') +
               f("Jaar", pad);
    }
    void product(const char *aCode) { risico.Product.setValue(QString::fromLatin1(aCode)); }

    std::optional<HDNProductModuleT> module;
    std::optional<VerzekeringInfoBBT> info;
    RisicoVerzekeringDataT risico;
    LeningdeelDataT deel;
    HDNRisicoDekkingInvoerT in;
};

TEST_F(HDNRisicoDekkingTest, DeSoortDekking)
{
    product("WLRISNET");
    in.aRisicoAanvraag = true;
    EXPECT_EQ(f("CodeFinancieleDekking"), "01 levensverzekering");
    in.aRisicoAanvraag = false;
    EXPECT_EQ(f("CodeFinancieleDekking"), "04 (zelfstandige) risicoverzekering");
    product("DEMORV");
    in.aRisicoAanvraag = true;
    EXPECT_EQ(f("CodeFinancieleDekking"), "04 (zelfstandige) risicoverzekering");
    EXPECT_EQ(f("DuurInMnd"), "246");
    EXPECT_EQ(f("StandaardBegunstigingJN"), "J Ja");
    EXPECT_EQ(f("DigitalePolisJN"), "N Nee");
    EXPECT_EQ(f("FiscaleVormDekking"), "<weg>");
    EXPECT_EQ(f("BedragBoxEen"), "0.00");
    // A field the occurrence's table does not list stays as loaded.
    EXPECT_EQ(f("Onbekend"), "<ongemoeid>");
}

TEST_F(HDNRisicoDekkingTest, DeBelastingBoxNaarVersie)
{
    struct Geval
    {
        int versie;
        const char *product;
        const char *box;
    };
    const Geval gevallen[] = {
        {46, "AEGOVR", "03 Box 3"}, {46, "AEGOVRWS", "03 Box 3"}, {46, "DEMORV", "<weg>"},
        {47, "DEMORV", "03 Box 3"}, {47, "AEGOVR", "03 Box 3"},
    };
    for (const Geval &g : gevallen) {
        versie = g.versie;
        product(g.product);
        EXPECT_EQ(f("BelastingBox"), QString::fromLatin1(g.box)) << g.versie << g.product;
    }
    code.clear();
    product("AEGOVR");
    EXPECT_EQ(f("BelastingBox"), "<weg>");
    EXPECT_EQ(f("KD_BEL_BOX"), "<weg>");
    code = QStringLiteral("XX");
    stater = true;
    EXPECT_EQ(f("KD_BEL_BOX"), "03 Box 3");
}

TEST_F(HDNRisicoDekkingTest, DeProductcodeVanDeVerzekeraar)
{
    struct Geval
    {
        const char *product;
        const char *dekking;
        const char *code;
    };
    const Geval gevallen[] = {
        {"FORV", "Lineair dalend", "AU004 ASR Risicoverzekering Lineair Dalend"},
        {"FORVN", "Gelijkblijvend", "AU002 ASR Risicoverzekering Gelijkblijvend"},
        {"ASRVBO", "Annuitair dalend", "AU003 ASR Risicoverzekering Annuitair dalend"},
        {"FORV", "Geen", "AU001 ASR Risicoverzekering Geen"},
        {"FORV", "Percentage opgebouwde waarde",
         "AU010 ASR Risicoverzekering Percentage opgebouwde waarde"},
        {"FORV", "Iets anders", "<weg>"},
        {"ALIRNL", "", "AZ011 Allianz Overlijdensrisicoverzekering"},
        {"DEMORV", "Gelijkblijvend", "<weg>"},
    };
    for (const Geval &g : gevallen) {
        product(g.product);
        risico.DekkingClient.setValue(QString::fromLatin1(g.dekking));
        EXPECT_EQ(f("CodeDekkingMij"), QString::fromLatin1(g.code)) << g.product << g.dekking;
    }
    product("FORV");
    risico.DekkingClient.setValue(QStringLiteral("Lineair dalend"));
    for (const char *mij : {"HT", "NN", "FH"}) {
        code = QString::fromLatin1(mij);
        EXPECT_EQ(f("CodeDekkingMij"), "<weg>") << mij;
    }
    code = QStringLiteral("XX");
    in.aLeningdeel = nullptr;
    EXPECT_EQ(f("CodeDekkingMij"), "<weg>");
}

// The company of a new insurance by the lender's company code and the free
// product code.
TEST_F(HDNRisicoDekkingTest, DeMaatschappijVanEenNieuweVerzekering)
{
    struct Geval
    {
        const char *product;
        const char *vrijeCode;
        const char *mij;
        const char *verzekeraar;
        bool aanvraag;
        const char *tekst;
    };
    const Geval gevallen[] = {
        {"VIRV", "TAFACEORV", "OV", "DM", false, "QL Quantum Leven"},
        {"VIRV", "TAFACEORV", "WF", "DM", false, "QL Quantum Leven"},
        {"VIRV", "TAFACEORV", "SN", "DM", false, "AP ACE Europe Life"},
        {"VIRV", "TAFOVRCL", "SN", "DM", false, "CI Credit Life International N.V"},
        {"VIRV", "ONBEKEND", "SN", "DM", false, "ZZ Anders"},
        {"DEMORV", "", "WF", "AU", false, "FO Fortis ASR Verzekeringsgroep N.V."},
        {"DEMORV", "", "WF", "DM", false, "DM Demonstratie Leven"},
        {"TAFOVR", "", "XX", "DM", false, "QL Quantum Leven"},
        {"DEMORV", "", "NN", "NV", false, "NN Nationale Nederlanden Hypotheken"},
        {"DEMORV", "", "NN", "NV", true, "DM Demonstratie Leven"},
        {"DEMORV", "", "NN", "DM", false, "DM Demonstratie Leven"},
    };
    for (const Geval &g : gevallen) {
        product(g.product);
        risico.VrijeProduktcode.setValue(QString::fromLatin1(g.vrijeCode));
        code = QString::fromLatin1(g.mij);
        module->maatschappijCode = QString::fromLatin1(g.verzekeraar);
        in.aRisicoAanvraag = g.aanvraag;
        EXPECT_EQ(f("Maatschappij"), QString::fromLatin1(g.tekst))
            << g.product << g.vrijeCode << g.mij;
    }
}

TEST_F(HDNRisicoDekkingTest, DeMaatschappijNaarRecordEnAcceptatie)
{
    HDNDekkingRegelsOpnameT regels;
    code = QStringLiteral("OV");
    // The product's record names the company.
    info->HDNMaatschappijCode = QStringLiteral("RA REAAL Leven");
    EXPECT_EQ(f("Maatschappij"), "RA REAAL Leven");
    module.reset();
    EXPECT_EQ(f("Maatschappij"), "RA REAAL Leven");
    info->HDNMaatschappijCode.clear();
    EXPECT_EQ(f("Maatschappij"), "<weg>");
    // No record: the module insurer, when the lender accepts it.
    info.reset();
    EXPECT_EQ(f("Maatschappij"), "<weg>");
    HDNProductModuleT m;
    m.hdnMaatschappijNaam = QStringLiteral("NV Nationale Nederlanden Verzekeringen");
    module = m;
    EXPECT_EQ(f("Maatschappij"), "NV Nationale Nederlanden Verzekeringen");
    regels.geweigerd << QStringLiteral("NV Nationale Nederlanden Verzekeringen");
    EXPECT_EQ(f("Maatschappij"), "XX maatschappij onbekend");
    EXPECT_TRUE(
        regels.gevraagd.contains(QStringLiteral("OV|NV Nationale Nederlanden Verzekeringen")));
    zonderArrangement();
    regels.geweigerd.clear();
    EXPECT_EQ(f("Maatschappij"), "XX maatschappij onbekend");
}

TEST_F(HDNRisicoDekkingTest, DeMaatschappijVanEenBestaandePolis)
{
    in.aBestaandeRisicoPolis = true;
    info->HDNMaatschappijCode = QStringLiteral("RA REAAL Leven");
    EXPECT_EQ(f("Maatschappij"), "RA REAAL Leven");
    info->HDNMaatschappijCode.clear();
    EXPECT_EQ(f("Maatschappij"), "DM Demonstratie Leven");
    module.reset();
    EXPECT_EQ(f("Maatschappij"), "ZZ Anders");
    info.reset();
    EXPECT_EQ(f("Maatschappij"), "<ongemoeid>");
    // Without a product code, the company the adviser typed.
    product("");
    risico.BestaandMaatschappij.setValue(QStringLiteral("Nationale Nederlanden"));
    EXPECT_EQ(f("Maatschappij"), "NN Nationale-Nederlanden");
    risico.BestaandMaatschappij.setValue(QString());
    EXPECT_EQ(f("Maatschappij"), "ZZ Anders");
    EXPECT_EQ(f("MaatschappijOmschr"), "");
}

TEST_F(HDNRisicoDekkingTest, DeProductnaam)
{
    struct Geval
    {
        bool bestaand;
        const char *product;
        const char *naam;
    };
    const Geval gevallen[] = {
        {true, "WLRISBR", "Woonlife ORV"},
        {true, "ABC", "ABC"},
        {true, "   ", "<weg>"},
        {false, "WLRISNET", "Woonlife ORV"},
        {false, "DEMORV", "Demonstratie Overlijdensrisico"},
    };
    for (const Geval &g : gevallen) {
        in.aBestaandeRisicoPolis = g.bestaand;
        product(g.product);
        EXPECT_EQ(f("ProduktNaam"), QString::fromLatin1(g.naam)) << g.bestaand << g.product;
        EXPECT_EQ(f("ProductNaam"), QString::fromLatin1(g.naam)) << g.bestaand << g.product;
    }
    in.aBestaandeRisicoPolis = false;
    product("DEMORV");
    module.reset();
    EXPECT_EQ(f("ProduktNaam"), "<weg>");
    EXPECT_EQ(f("ProduktCodeNaam"), "<weg>");
    product("AEGOVR");
    EXPECT_EQ(f("ProduktCodeNaam"), "AGR");
}

TEST_F(HDNRisicoDekkingTest, JaNeeVeldenPerProduct)
{
    product("FLRR2L");
    risico.Verzekerden.setValue(0);
    EXPECT_EQ(f("PremieSplitsingJN"), "J Ja");
    EXPECT_EQ(f("PartnerClausuleJN"), "N Nee");
    EXPECT_EQ(f("AanvangsDtDefinitiefJN"), "J Ja");
    EXPECT_EQ(f("OverigeAanvullendeVerzekeringenJN"), "N Nee");
    EXPECT_EQ(f("ProvisieKeuzeAfwijkendJN"), "N Nee");
    product("DEMORV");
    EXPECT_EQ(f("PremieSplitsingJN"), "N Nee");
    risico.Verzekerden.setValue(2);
    EXPECT_EQ(f("PremieSplitsingJN"), "J Ja");
    EXPECT_EQ(f("PartnerClausuleJN"), "<weg>");
    EXPECT_EQ(f("ProvisieKeuzeAfwijkendJN"), "<weg>");
    EXPECT_EQ(f("DubbeleUitkeringOverlijdenJN"), "<weg>");
    EXPECT_EQ(f("AanvangsDtDefinitiefJN"), "<weg>");
    EXPECT_EQ(f("SoortAdvies"), "<weg>");
    EXPECT_EQ(f("BerekeningsUitgangspunt"), "<weg>");
    EXPECT_EQ(f("PremieSplitsingSoort"), "<weg>");
    product("WLRISBR");
    EXPECT_EQ(f("ProvisieKeuzeAfwijkendJN"), "N Nee");
    EXPECT_EQ(f("BerekeningsUitgangspunt"), "02 Van kapitaal naar premie");
    // An AEGON product without commission settings of the office.
    product("AEGOVR");
    EXPECT_EQ(f("ProvisieKeuzeAfwijkendJN"), "N Nee");
    EXPECT_EQ(f("PremieSplitsingSoort"), "02 Alleen overlijdensrisico");
    product("DELALDP");
    EXPECT_EQ(f("VerzorgersClausuleJN"), "N Nee");
    EXPECT_EQ(f("VerpandingJN"), "N Nee");
    risico.RisicoVerpand.setValue(true);
    EXPECT_EQ(f("VerpandingJN"), "J Ja");
    product("DLORVWS");
    EXPECT_EQ(f("SoortAdvies"), "04 Advies & Bemiddeling");
}

TEST_F(HDNRisicoDekkingTest, HetVerzekeringsMotief)
{
    struct Geval
    {
        const char *product;
        int motief;
        const char *tekst;
    };
    const Geval gevallen[] = {
        {"LGORV", 0, "<weg>"},
        {"LGORV", 1, "01 Hypotheek"},
        {"LGORV", 5, "05 Successieafdekking"},
        {"LGORV", 7, "07 Keymanverzekering"},
        {"DEMORV", 5, "<weg>"},
    };
    for (const Geval &g : gevallen) {
        product(g.product);
        risico.VerzekeringsMotief.setValue(g.motief);
        EXPECT_EQ(f("VerzekeringsMotief"), QString::fromLatin1(g.tekst)) << g.product << g.motief;
    }
}

TEST_F(HDNRisicoDekkingTest, LopendeEnVerpandePolissen)
{
    risico.BestaandPolisNr.setValue(QStringLiteral("POL-1234567890123456789"));
    risico.BestaandMaatschappij.setValue(
        QStringLiteral("Een Heel Lange Maatschappijnaam Van Meer Dan 35 Tekens"));
    EXPECT_EQ(f("PolisLopend"), "N Nee");
    EXPECT_EQ(f("PolisNr"), "<weg>");
    EXPECT_EQ(f("PolisOmzetting"), "<weg>");
    EXPECT_EQ(f("MaatschappijPolisLopend"), "<weg>");
    // Free term life counts as running.
    product("XXXXRIS");
    EXPECT_EQ(f("PolisLopend"), "J Ja");
    EXPECT_EQ(f("PolisNr"), "POL-1234567890123456");
    EXPECT_EQ(f("PolisOmzetting"), "N Nee");
    EXPECT_EQ(f("MaatschappijPolisLopend"), "DM Demonstratie Leven");
    EXPECT_EQ(f("MaatschappijPolisLopendOmschr"), "Een Heel Lange Maatschappijnaam Van");
    risico.VrijeProduktnaam.setValue(QStringLiteral("Vrije invoer Risico Verzekering"));
    EXPECT_EQ(f("MaatschappijPolisLopendOmschr"), "Maatschappij onbekend");
    module.reset();
    EXPECT_EQ(f("MaatschappijPolisLopend"), "ZZ Anders");

    risico.HDNLXLopendePolisJN.setValue(true);
    EXPECT_EQ(f("PolisLopendJN"), "J Ja");
    EXPECT_EQ(f("VerpandJN"), "J Ja");
    risico.BestaandePolisNietVerpand.setValue(true);
    EXPECT_EQ(f("VerpandJN"), "N Nee");
    EXPECT_EQ(f("VerpandingJN"), "N Nee");
    // NN and a message without lender always pledge.
    code = QStringLiteral("NN");
    EXPECT_EQ(f("VerpandJN"), "J Ja");
    code.clear();
    EXPECT_EQ(f("VerpandJN"), "J Ja");
}

TEST_F(HDNRisicoDekkingTest, DeAanvangsdatumEnHetPremiedepot)
{
    berekening().Ingangsdatum.setValue(MakeDate(1, 9, 2026));
    berekening().Ingangsdatum.setState(2);
    EXPECT_EQ(datum(), "1,9,2026");
    EXPECT_EQ(berekening().Ingangsdatum.getState(), 0);
    in.aBestaandeRisicoPolis = true;
    risico.BestaandBeginDatum.setValue(MakeDate(12, 4, 2011));
    EXPECT_EQ(datum(), "12,4,2011");
    // A start never entered is not sent as 30-12-1899.
    risico.BestaandBeginDatum.setNull();
    EXPECT_EQ(datum(), "<weg>,<weg>,<weg>");
    for (const char *veld : {"BedragDepot", "SoortDepot", "KeuzeDepot", "DuurInMnd",
                             "RenteVergoedingInMnd", "RentePct"})
        EXPECT_EQ(f(veld, "FinancieleDekking.PremieDepot"), "<weg>") << veld;
    // The occurrence's own fields are not served on a sub-entity's path.
    EXPECT_EQ(f("BedragBoxEen", "FinancieleDekking.PremieDepot"), "<ongemoeid>");
}

} // namespace
