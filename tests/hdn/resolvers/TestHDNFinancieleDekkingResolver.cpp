// The financial cover of a mixed, savings or bank-savings insurance: the kind
// of cover, profiles, product codes and names, tax box, calculation basis,
// start date, existing and continued policies, and the premium deposit.

#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/ProductInfo.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"
#include "tests/hdn/resolvers/HDNDekkingRegelsTestSupport.h"

#include <map>
#include <optional>

namespace {

const QString kFD = QStringLiteral("FinancieleDekking");

// A company of the product database as a test names it.
struct FinDekBedrijfT
{
    int id;
    const char *code;
    const char *naam;
    const char *hdnNaam;
};

class HDNFinancieleDekkingTest : public HDNAanvragerFixtureT
{
public:
    HDNFinancieleDekkingTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const std::optional<HDNProductModuleT> m = module;
            p.productModule = [m](const QString &) { return m; };
            const std::optional<VerzekeringInfoBBT> i = info;
            p.verzekeringInfo = [i](const QString &) {
                return i ? std::make_unique<VerzekeringInfoBBT>(*i) : nullptr;
            };
            // The companies of the test by name; a name of aZonderRecord has
            // an id but no record.
            const std::map<QString, FinDekBedrijfT> mijen = bedrijven;
            const std::map<QString, int> zonder = zonderRecord;
            QStringList *gezocht = &gezochteNamen;
            p.maatschappijIdOpNaam = [mijen, zonder, gezocht](const QString &aNaam) {
                gezocht->append(aNaam);
                if (const auto it = mijen.find(aNaam); it != mijen.end())
                    return it->second.id;
                const auto it = zonder.find(aNaam);
                return it == zonder.end() ? -1 : it->second;
            };
            auto lener = p.maatschappij;
            p.maatschappij = [mijen, lener](int anId) -> BlackboxMaatschappijP {
                for (const auto &[naam, b] : mijen)
                    if (b.id == anId) {
                        auto m = std::make_shared<BlackboxMaatschappijT>();
                        m->GUID = b.id;
                        m->MaatspCode = QString::fromLatin1(b.code);
                        m->Naam = QString::fromLatin1(b.naam);
                        m->HDNMaatschappijNaam = QString::fromLatin1(b.hdnNaam);
                        return m;
                    }
                return lener(anId);
            };
            p.maatschappijCode = [](int anId) {
                return anId == 501 ? QStringLiteral("DL") : QString();
            };
            p.hdnMaatschappijNaam = [](int anId) {
                return anId == 502 ? QStringLiteral("RA REAAL Verzekeringen") : QString();
            };
            p.maatschappijNaam = [](int) { return QStringLiteral("Naam uit de database"); };
        };
        dekking.Product.setValue(QStringLiteral("DEMOSP"));
        in.aDekking = &dekking;
    }

    // A field of the occurrence (aPad "FinancieleDekking") or of a
    // sub-entity below it.
    QString f(const QString &aPad, const QString &aVeld, std::uint8_t aVerplicht = hdnConditioneel)
    {
        const HDNFinancieleDekkingInvoerT invoer = in;
        return HDNPartijWaarde(resolve(
            aPad, aVeld, 0,
            [&invoer](HDNVeldT &v, const HDNResolveAanroepT &a) {
                ResolveFinancieleDekking(v, a, invoer);
            },
            aVerplicht));
    }
    QString f(const char *aVeld) { return f(kFD, QString::fromLatin1(aVeld)); }
    QString sub(const char *aPad, const char *aVeld)
    {
        return f(kFD + QLatin1Char('.') + QString::fromLatin1(aPad), QString::fromLatin1(aVeld));
    }

    HDNProductModuleT metVerzekeraar(const char *aCode)
    {
        HDNProductModuleT m;
        m.maatschappijCode = QString::fromLatin1(aCode);
        m.verzekeringsNaam = QStringLiteral("Demonstratie Spaarplan");
        return m;
    }

    GemengdeVerzekeringDataT dekking;
    LeningdeelDataT deel;
    HDNFinancieleDekkingInvoerT in;
    std::optional<HDNProductModuleT> module;
    std::optional<VerzekeringInfoBBT> info;
    std::map<QString, FinDekBedrijfT> bedrijven;
    std::map<QString, int> zonderRecord;
    QStringList gezochteNamen;

    void bedrijf(const char *aNaam, int anId, const char *aCode, const char *aOpgeslagenNaam,
                 const char *aHDNNaam = "")
    {
        bedrijven[QString::fromLatin1(aNaam)] = {anId, aCode, aOpgeslagenNaam, aHDNNaam};
    }
};

} // namespace

TEST_F(HDNFinancieleDekkingTest, SoortDekking)
{
    struct GevalT
    {
        int soort; // -1: no loan part
        const char *mij;
        const char *code;
    };
    const GevalT gevallen[] = {
        {3, "XX", "07 Spaarverzekering"},    {3, "AE", "01 levensverzekering"},
        {-1, "XX", "01 levensverzekering"},  {4, "XX", "01 levensverzekering"},
        {7, "XX", "09 Hybride verzekering"}, {7, "AE", "09 Hybride verzekering"},
        {1, "XX", "01 levensverzekering"},
    };
    for (const GevalT &geval : gevallen) {
        code = QString::fromLatin1(geval.mij);
        in.aLeningdeel = geval.soort < 0 ? nullptr : &deel;
        deel.Soort.setValue(SoortHypotheekT(std::max(geval.soort, 0)));
        EXPECT_EQ(f("CodeFinancieleDekking"), QString::fromLatin1(geval.code))
            << geval.soort << geval.mij;
    }
}

// Mended: a profile without a code of its own is not written, so no loaded
// "0" reaches the lender.
TEST_F(HDNFinancieleDekkingTest, Beleggingsprofiel)
{
    struct GevalT
    {
        const char *product;
        int profiel; // -1: none chosen
        const char *waarde;
    };
    const GevalT gevallen[] = {
        {"AAMG", 4, "<weg>"},
        {"AAMG", -1, "<weg>"},
        {"AAMG", 5, "AA004 matig offensief"},
        {"AAMG", 8, "<weg>"},
        {"INGMWH", 6, "IN004 Offensief"},
        {"INGMWH", 4, "IN003 Neutraal"},
        {"INGMWH", 1, "<weg>"},
        {"DEMOSP", 6, "<weg>"},
    };
    for (const GevalT &geval : gevallen) {
        dekking.Product.setValue(QString::fromLatin1(geval.product));
        if (geval.profiel < 0)
            dekking.BeleggingProfiel.setNull();
        else
            dekking.BeleggingProfiel.setValue(geval.profiel);
        EXPECT_EQ(f("BeleggingprofielUitkomstMij"), QString::fromLatin1(geval.waarde))
            << geval.product << " " << geval.profiel;
    }
}

TEST_F(HDNFinancieleDekkingTest, BelastingBox)
{
    struct GevalT
    {
        int versie;
        int fiscaal;
        double kapitaal;
        int id;
        const char *waarde;
    };
    const GevalT gevallen[] = {
        {46, 2, 0.0, 950, "<weg>"},        {47, 2, 0.0, 950, "01 Box 1"},
        {47, 1, 0.0, 950, "03 Box 3"},     {46, 2, 50000.0, 169, "01 Box 1"},
        {46, 2, 50000.0, 347, "01 Box 1"}, {46, 2, 50000.0, 950, "<weg>"},
        {46, 1, 50000.0, 950, "03 Box 3"},
    };
    for (const GevalT &geval : gevallen) {
        versie = geval.versie;
        mijId = geval.id;
        dekking.FiscaleBehandeling.setValue(geval.fiscaal);
        dekking.KapitaalBijLeven.setValue(geval.kapitaal);
        EXPECT_EQ(f("BelastingBox"), QString::fromLatin1(geval.waarde))
            << geval.versie << " " << geval.id;
    }
    EXPECT_EQ(dekking.FiscaleBehandeling.getState(), hdnConditioneel);
    stater = true;
    f("BelastingBox");
    EXPECT_EQ(dekking.FiscaleBehandeling.getState(), hdnVerplicht);
    // Without a lender record the field keeps its value.
    code.clear();
    EXPECT_EQ(f("BelastingBox"), QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNFinancieleDekkingTest, BerekeningsUitgangspunt)
{
    dekking.UitgangsSituatie.setValue(21);
    dekking.Product.setValue(QStringLiteral("AEGBS"));
    EXPECT_EQ(f("BerekeningsUitgangspunt"), QStringLiteral("02 Van kapitaal naar premie"));
    dekking.Product.setValue(QStringLiteral("DEMOSP"));
    dekking.UitgangsSituatie.setValue(19);
    // Without a product record, or one that may not go into a life
    // application, nothing.
    EXPECT_EQ(f("BerekeningsUitgangspunt"), QStringLiteral("<weg>"));
    info = VerzekeringInfoBBT{};
    EXPECT_EQ(f("BerekeningsUitgangspunt"), QStringLiteral("<weg>"));
    info->MagHDNLevenaanvragen = true;
    const std::pair<int, const char *> gevallen[] = {
        {19, "01 Van premie naar kapitaal"}, {21, "<weg>"}, {0, "01 Van premie naar kapitaal"},
        {7, "02 Van kapitaal naar premie"},  {15, "<weg>"}, {25, "01 Van premie naar kapitaal"},
        {28, "02 Van kapitaal naar premie"}, {34, "<weg>"},
    };
    for (const auto &[situatie, waarde] : gevallen) {
        dekking.UitgangsSituatie.setValue(situatie);
        EXPECT_EQ(f("BerekeningsUitgangspunt"), QString::fromLatin1(waarde)) << situatie;
    }
}

TEST_F(HDNFinancieleDekkingTest, AanvangsDatumPerVerzekeraar)
{
    struct GevalT
    {
        const char *verzekeraar;
        TDateTime ingang;
        const char *dag;
        const char *maand;
        const char *jaar;
    };
    const GevalT gevallen[] = {
        {"AA", MakeDate(15, 3, 2015), "1", "4", "2015"},
        {"EL", MakeDate(15, 3, 2015), "1", "3", "2015"},
        {"AA", MakeDate(31, 12, 2015), "1", "1", "2016"},
        {"NN", MakeDate(15, 3, 2015), "15", "3", "2015"},
    };
    for (const GevalT &geval : gevallen) {
        module = metVerzekeraar(geval.verzekeraar);
        berekening().Ingangsdatum.setValue(geval.ingang);
        EXPECT_EQ(sub("AanvangsDt", "Dag"), QString::fromLatin1(geval.dag)) << geval.verzekeraar;
        EXPECT_EQ(sub("AanvangsDt", "Maand"), QString::fromLatin1(geval.maand))
            << geval.verzekeraar;
        EXPECT_EQ(sub("AanvangsDt", "Jaar"), QString::fromLatin1(geval.jaar)) << geval.verzekeraar;
    }
    // Every start date sets the state of the calculation's start date; the
    // plain one takes the field's requirement with its day.
    sub("AanvangsDt", "Dag");
    EXPECT_EQ(berekening().Ingangsdatum.getState(), hdnConditioneel);
    module = metVerzekeraar("AA");
    sub("AanvangsDt", "Dag");
    EXPECT_EQ(berekening().Ingangsdatum.getState(), hdnVerplicht);

    // Mended: no start date gives no date parts.
    berekening().Ingangsdatum.setNull();
    EXPECT_EQ(sub("AanvangsDt", "Jaar"), QStringLiteral("<weg>"));
    EXPECT_FALSE(opgenomen);
    // An existing policy has its own date.
    in.aBestaandeLevenPolis = true;
    dekking.BestaandePolisDatum.setValue(MakeDate(1, 6, 2004));
    EXPECT_EQ(sub("AanvangsDt", "Jaar"), QStringLiteral("2004"));
    dekking.BestaandePolisDatum.setNull();
    EXPECT_EQ(sub("AanvangsDtBox1", "Maand"), QStringLiteral("<weg>"));
    // Without product module a new cover's date stays as it is.
    in.aBestaandeLevenPolis = false;
    module.reset();
    berekening().Ingangsdatum.setValue(MakeDate(15, 3, 2015));
    EXPECT_EQ(sub("AanvangsDt", "Jaar"), QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNFinancieleDekkingTest, BestaandeEnVoortgezettePolis)
{
    dekking.BestaandePolisAfkoopwaarde.setValue(0.0);
    dekking.BestaandePolisNummer.setValue(QStringLiteral("POL-2004-0001234567890"));
    EXPECT_EQ(f("PolisAfkoopWaarde"), QStringLiteral("<weg>"));
    EXPECT_EQ(f("PolisNr"), QStringLiteral("<weg>"));
    EXPECT_EQ(f("PolisOmzetting"), QStringLiteral("N Nee"));

    in.aBestaandeLevenPolis = true;
    EXPECT_EQ(f("PolisAfkoopWaarde"), QStringLiteral("<weg>"));
    EXPECT_EQ(f("PolisNr"), QStringLiteral("POL-2004-00012345678"));
    EXPECT_EQ(f("PolisLopend"), QStringLiteral("J Ja"));
    dekking.BestaandePolisAfkoopwaarde.setValue(12500.0);
    EXPECT_EQ(f("PolisAfkoopWaarde"), QStringLiteral("12500.00"));
    EXPECT_EQ(f("CodeLopendeDekking"), QStringLiteral("<weg>"));

    // A continued policy that is not an existing one of the dossier.
    in.aBestaandeLevenPolis = false;
    dekking.AfkoopwaardeDoorVoortzetting.setValue(true);
    dekking.BestaandePolisAfkoopwaarde.setValue(0.0);
    EXPECT_EQ(f("PolisAfkoopWaarde"), QStringLiteral("0.00"));
    EXPECT_EQ(f("PolisOmzetting"), QStringLiteral("J Ja"));
    EXPECT_EQ(f("CodeLopendeDekking"), QStringLiteral("01 KEW"));
    dekking.BestaandeCumulatievePremie.setValue(8400.0);
    EXPECT_EQ(f("CumulatievePremieEindDt"), QStringLiteral("8400.00"));
    dekking.BestaandOrigineleLooptijd.setValue(20);
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting", "DuurInMnd"), QStringLiteral("240"));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting", "DekkingOverdrachtsWaarde"),
              QStringLiteral("0.00"));
    dekking.BestaandePolisDatum.setValue(MakeDate(1, 6, 2004));
    berekening().Ingangsdatum.setValue(MakeDate(1, 9, 2026));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting.AanvangsDtBox1", "Jaar"), QStringLiteral("2004"));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting.OorspronkelijkeAanvangsDtLopendeDekking", "Maand"),
              QStringLiteral("6"));
    EXPECT_EQ(sub("AanvangsDtBox1", "Dag"), QStringLiteral("1"));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting.StortingDtNieuweDekking", "Maand"),
              QStringLiteral("9"));
}

TEST_F(HDNFinancieleDekkingTest, ProductNaam)
{
    dekking.VrijeProduktnaam.setValue(
        QStringLiteral("Eigen spaarpolis van een verzekeraar van vroeger"));
    // Without module the database has no name to give.
    EXPECT_EQ(f("ProduktNaam"), QStringLiteral("<ongemoeid>"));
    module = metVerzekeraar("AA");
    EXPECT_EQ(f("ProductNaam"), QStringLiteral("Demonstratie Spaarplan"));
    info = VerzekeringInfoBBT{};
    info->HDNCodeProduct = QStringLiteral("Spaarplan uit de productdatabase");
    EXPECT_EQ(f("ProduktNaam"), QStringLiteral("Spaarplan uit de productdatabase"));
    dekking.Product.setValue(QStringLiteral("AAMG"));
    EXPECT_EQ(f("ProduktNaam"), QStringLiteral("Meegroeiverzekering"));

    // The carried-over loan part alone makes the name the adviser's own.
    dekking.Product.setValue(QStringLiteral("DEMOSP"));
    in.aBestaandLeningdeel = true;
    EXPECT_EQ(f("ProduktNaam"), QStringLiteral("Eigen spaarpolis van een verzekeraa"));
    in.aBestaandLeningdeel = false;
    dekking.Product.setValue(QStringLiteral("XXXXSP"));
    dekking.VrijeProduktnaam.setValue(QStringLiteral("  "));
    EXPECT_EQ(f("ProduktNaam"), QStringLiteral("<weg>"));
}

TEST_F(HDNFinancieleDekkingTest, CodesVanDeMaatschappij)
{
    dekking.Product.setValue(QStringLiteral("AAMG"));
    EXPECT_EQ(f("CodeDekkingMij"), QStringLiteral("AA004 Meegroeiverzekering"));
    dekking.Product.setValue(QStringLiteral("DEMOSP"));
    EXPECT_EQ(f("CodeDekkingMij"), QStringLiteral("<weg>"));
    in.aLeningdeel = &deel;
    deel.Arrangement.setValue(QStringLiteral("NNLEV"));
    EXPECT_EQ(f("CodeDekkingMij"), QStringLiteral("NN001 Traditionele Levensverzekering"));
    dekking.Fondskeuze.addNew().FondsId.setValue(QStringLiteral("{FONDS}"));
    EXPECT_EQ(f("CodeDekkingMij"), QStringLiteral("NN002 Beleggingsverzekering (unit-linked)"));
    deel.Arrangement.setValue(QStringLiteral("HTOKSP"));
    EXPECT_EQ(f("CodeDekkingMij"), QStringLiteral("<weg>"));
    dekking.Product.setValue(QStringLiteral("ARGSP"));
    EXPECT_EQ(f("CodeDekkingMij"), QStringLiteral("HT006 Hypotrust OK Spaarverzekering"));

    EXPECT_EQ(f("CodeProductMij"), QStringLiteral("<weg>"));
    info = VerzekeringInfoBBT{};
    info->HDNCodeProduct = QStringLiteral("AE001");
    EXPECT_EQ(f("CodeProductMij"), QStringLiteral("AE001 AEGON Verzekeren & Beleggen Wonen"));

    dekking.BestaandePolisNietVerpand.setValue(true);
    EXPECT_EQ(f("VerpandJN"), QStringLiteral("N Nee"));
    code = QStringLiteral("NN");
    EXPECT_EQ(f("VerpandJN"), QStringLiteral("J Ja"));

    module = metVerzekeraar("AA");
    dekking.Product.setValue(QStringLiteral("AEGLHV"));
    EXPECT_EQ(f("ProduktCodeNaam"), QStringLiteral("ALH"));
    dekking.Product.setValue(QStringLiteral("DEMOSP"));
    EXPECT_EQ(f("ProduktCodeNaam"), QStringLiteral("AA"));
}

TEST_F(HDNFinancieleDekkingTest, PremieDepotMarkeertZijnVelden)
{
    dekking.Depotbedrag.setValue(15000.0);
    dekking.Depotduur.setValue(10);
    dekking.Depotrente.setValue(3.25);
    EXPECT_EQ(sub("PremieDepot", "BedragDepot"), QStringLiteral("15000.00"));
    EXPECT_EQ(sub("PremieDepot", "DuurInMnd"), QStringLiteral("120"));
    EXPECT_EQ(sub("PremieDepot", "RentePct"), QStringLiteral("3.250"));
    EXPECT_EQ(sub("PremieDepot", "SoortDepot"), QStringLiteral("<weg>"));
    for (const DataFieldT *veld : std::initializer_list<const DataFieldT *>{
             &dekking.Depotbedrag, &dekking.Depotduur, &dekking.Depotrente})
        EXPECT_EQ(veld->getState(), hdnConditioneel);
    dekking.Looptijd.setValue(20);
    dekking.LooptijdInMnd.setValue(6);
    EXPECT_EQ(f("DuurInMnd"), QStringLiteral("246"));
    EXPECT_EQ(dekking.Looptijd.getState(), hdnConditioneel);
}

// Every call leaves the existing-policy flags of its cover in the walk, for
// the insured amounts of the same cover.
TEST_F(HDNFinancieleDekkingTest, BestaandePolisVlaggenInDeWandeling)
{
    HDNWandelOmgevingT o = omgeving();
    HDNProductGegevensT p = producten();
    HDNWandelingT wandeling(*dossier, berekening(), dossier->HuidigeSituatie, o, p);
    HDNEntiteitT entiteit;
    entiteit.Naam = kFD;
    HDNVeldT veld;
    veld.Naam = QStringLiteral("PolisLopend");
    HDNWandelInvoerT walk = invoer(0);
    walk.aPad = kFD;
    in.aBestaandeSpaarPolis = true;
    ResolveFinancieleDekking(veld, HDNResolveAanroepT{entiteit, wandeling, walk, 1}, in);
    EXPECT_TRUE(wandeling.BestaandeSpaarPolis);
    EXPECT_FALSE(wandeling.BestaandeLevenPolis);
    in.aBestaandeSpaarPolis = false;
    in.aBestaandeLevenPolis = true;
    ResolveFinancieleDekking(veld, HDNResolveAanroepT{entiteit, wandeling, walk, 1}, in);
    EXPECT_FALSE(wandeling.BestaandeSpaarPolis);
    EXPECT_TRUE(wandeling.BestaandeLevenPolis);
}

TEST(HDNFinancieleDekkingProducten, MaatschappijOpNaam)
{
    const HDNProductGegevensT gegevens = GedeeldeHDNProductDb().gegevens();
    ASSERT_TRUE(gegevens.maatschappijIdOpNaam);
    EXPECT_EQ(gegevens.maatschappijIdOpNaam(QStringLiteral("Geen maatschappij van die naam")), -1);
}

TEST_F(HDNFinancieleDekkingTest, VrijeMaatschappij)
{
    HDNDekkingRegelsOpnameT regels;
    bedrijf("Legal", 401, "LG", "L&G Verzekeringen NV");
    bedrijf("Onderling", 402, "OV", "Onderlinge Verzekeringen");
    bedrijf("Nationale", 403, "NN", "Nationale-Nederlanden");
    zonderRecord[QStringLiteral("Delta")] = 501;
    zonderRecord[QStringLiteral("Reaal")] = 502;
    dekking.Product.setValue(QStringLiteral("XXXXSP"));

    EXPECT_EQ(f("Maatschappij"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(f("ProduktNaam"), QStringLiteral("<weg>"));
    dekking.VrijeProduktnaam.setValue(QStringLiteral("Spaarpolis"));
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("ASR"));
    gezochteNamen.clear();
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("AU ASR"));
    EXPECT_TRUE(gezochteNamen.isEmpty());

    struct GevalT
    {
        const char *naam;
        const char *waarde;
    };
    const GevalT gevallen[] = {
        {"Legal", "LG Legal & General"}, {"Nationale", "NN Nationale-Nederlanden"},
        {"Onderling", "ZZ Anders"},      {"Reaal", "RA REAAL Verzekeringen"},
        {"Delta", "DL Delta Lloyd"},     {"Onbekend", "ZZ Anders"},
    };
    regels.geweigerd << QStringLiteral("OV Onderlinge Verzekeringen");
    for (const GevalT &geval : gevallen) {
        dekking.VrijeMaatschappijNaam.setValue(QString::fromLatin1(geval.naam));
        EXPECT_EQ(f("Maatschappij"), QString::fromLatin1(geval.waarde)) << geval.naam;
    }
    // Only an OV company's own text is put to the lender's list.
    EXPECT_TRUE(regels.gevraagd.contains(QStringLiteral("OV|OV Onderlinge Verzekeringen")));
    for (const QString &vraag : regels.gevraagd)
        EXPECT_FALSE(vraag.startsWith(QLatin1String("NN|")) ||
                     vraag.startsWith(QLatin1String("LG|")))
            << vraag.toStdString();

    // A known company needs no description; an unknown one keeps its name.
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Legal"));
    EXPECT_EQ(f("MaatschappijOmschr"), QStringLiteral("<weg>"));
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Onbekend"));
    EXPECT_EQ(f("MaatschappijOmschr"), QStringLiteral("Onbekend"));
    in.aBestaandeLevenPolis = true;
    dekking.VrijeMaatschappijNaam.setValue(QString());
    EXPECT_EQ(f("MaatschappijOmschr"), QStringLiteral("Maatschappij onbekend"));
    EXPECT_EQ(f("MaatschappijPolisLopend"), QStringLiteral("ZZ Anders"));
}

TEST_F(HDNFinancieleDekkingTest, MaatschappijVanEenOvergenomenLeningdeel)
{
    HDNDekkingRegelsOpnameT regels;
    bedrijf("Legal", 401, "LG", "L&G Verzekeringen NV");
    dekking.VrijeProduktnaam.setValue(QStringLiteral("Spaarpolis"));
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Legal"));
    // The carried-over loan part alone: the product database's company.
    in.aBestaandLeningdeel = true;
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("XX maatschappij onbekend"));
    info = VerzekeringInfoBBT{};
    info->HDNMaatschappijCode = QStringLiteral("DS Demonstratie Spaar");
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("DS Demonstratie Spaar"));
    // Linked to an existing policy as well: the adviser's company.
    in.aGekoppeldBestaand = true;
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("LG Legal & General"));
}

TEST_F(HDNFinancieleDekkingTest, MaatschappijUitProductModule)
{
    HDNDekkingRegelsOpnameT regels;
    HDNProductModuleT m = metVerzekeraar("DS");
    m.hdnMaatschappijNaam = QStringLiteral("DS Demonstratie Spaar");
    module = m;
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("DS Demonstratie Spaar"));
    EXPECT_TRUE(regels.gevraagd.contains(QStringLiteral("XX|DS Demonstratie Spaar")));
    regels.geweigerd << QStringLiteral("DS Demonstratie Spaar");
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("XX maatschappij onbekend"));
    in.aLeningdeel = &deel;
    deel.Arrangement.setValue(QStringLiteral("MYESEW"));
    EXPECT_EQ(f("Maatschappij"), QStringLiteral("MY MoneYou"));
}

TEST_F(HDNFinancieleDekkingTest, VoortgezetteMaatschappij)
{
    HDNDekkingRegelsOpnameT regels;
    bedrijf("Legal", 401, "LG", "L&G Verzekeringen NV", "LG Legal & General");
    bedrijf("Leeg", 404, "", "Zonder code", "");
    dekking.AfkoopwaardeDoorVoortzetting.setValue(true);
    dekking.BestaandeMaatschappijNaam.setValue(QStringLiteral("Legal"));
    EXPECT_EQ(f("MaatschappijPolisLopend"), QStringLiteral("LG L&G Verzekeringen NV"));
    dekking.BestaandeMaatschappijNaam.setValue(QStringLiteral("Onbekend"));
    EXPECT_EQ(f("MaatschappijPolisLopend"), QStringLiteral("ZZ Anders"));

    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Legal"));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting", "MaatschappijDekkingLopend"),
              QStringLiteral("LG Legal & General"));
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Leeg"));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting", "MaatschappijDekkingLopend"),
              QStringLiteral("ZZ Anders"));
    regels.geweigerd << QStringLiteral("LG L&G Verzekeringen NV");
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Legal"));
    EXPECT_EQ(sub("FiscaalGeruislozeVoortzetting", "MaatschappijDekkingLopend"),
              QStringLiteral("ZZ Anders"));
}

// Mended: an option without percentages, or no option, gives no value and a
// required percentage is reported.
TEST_F(HDNFinancieleDekkingTest, AegonProvisieKeuze)
{
    HDNDekkingRegelsOpnameT regels;
    in.aLeningdeel = &deel;
    deel.AEGONprovisieinstelling.setValue(9);
    EXPECT_EQ(sub("ProvisieKeuze", "PercentageAfsluit"), QStringLiteral("0.450"));
    EXPECT_EQ(sub("ProvisieKeuze", "PercentageDoorloop"), QStringLiteral("0.045"));
    deel.AEGONprovisieinstelling.setValue(0);
    EXPECT_EQ(sub("ProvisieKeuze", "PercentageAfsluit"), QStringLiteral("<weg>"));
    EXPECT_TRUE(bevindingen.isEmpty());
    EXPECT_EQ(f(kFD + QStringLiteral(".ProvisieKeuze"), QStringLiteral("PercentageDoorloop"),
                hdnVerplicht),
              QStringLiteral("<weg>"));
    ASSERT_EQ(bevindingen.size(), 1);
    EXPECT_TRUE(bevindingen.first().contains(QStringLiteral("doorloopprovisie")));
    deel.AEGONprovisieinstelling.setValue(2);
    EXPECT_EQ(sub("ProvisieKeuze", "PercentageAfsluit"), QStringLiteral("<weg>"));
    // Without a loan part the fields stay as they are.
    in.aLeningdeel = nullptr;
    EXPECT_EQ(sub("ProvisieKeuze", "PercentageAfsluit"), QStringLiteral("<ongemoeid>"));
}

// An AEGON product says whether the office's own commission differs from the
// insurer's fixed one; another product leaves the field out.
TEST_F(HDNFinancieleDekkingTest, AfwijkendeProvisieVanEenAegonProduct)
{
    ProvisieDataT &provisie = kantoor().addProvisie(QStringLiteral("AEGLLH"));
    provisie.Doorlopend.setValue(QStringLiteral("2"));
    const struct
    {
        const char *product;
        const char *basis; // the office's closing percentage of "AEGLLH"
        const char *waarde;
    } gevallen[] = {
        {"AEGLLH", "1.0", "J Ja"},   // the insurer's fixed closing commission is 1.5
        {"AEGLLH", "1,5", "N Nee"},  // the same in value
        {"AEGSPR", "1.0", "N Nee"},  // no setting of its own at the office
        {"DEMOSP", "1.0", "<weg>"},  // not an AEGON product
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(std::string(geval.product) + " " + geval.basis);
        provisie.Basis.setValue(QString::fromLatin1(geval.basis));
        dekking.Product.setValue(QString::fromLatin1(geval.product));
        EXPECT_EQ(f("ProvisieKeuzeAfwijkendJN"), QString::fromLatin1(geval.waarde));
    }
}

TEST_F(HDNFinancieleDekkingTest, VasteWaardenEnPremieSplitsing)
{
    const std::pair<const char *, const char *> vast[] = {
        {"StandaardBegunstigingJN", "J Ja"},   {"VerpandingJN", "J Ja"},
        {"PremieBetalerAndersJN", "N Nee"},    {"FiscaleVormDekking", "03 KEW"},
        {"LijfrenteClausule", "<weg>"},        {"AanvangsDtDefinitiefJN", "<weg>"},
        {"ProvisieKeuzeAfwijkendJN", "<weg>"}, {"PremieSplitsingJN", "N Nee"},
        {"PremieSplitsing", "N Nee"},          {"Onbekend", "<ongemoeid>"},
    };
    dekking.Verzekerden.setValue(0);
    for (const auto &[veld, waarde] : vast)
        EXPECT_EQ(f(veld), QString::fromLatin1(waarde)) << veld;

    const QString splitsing = QStringLiteral("Polissplitsing, Gelijkblijvend, of 110% poliswaarde");
    dekking.Verzekerden.setValue(2);
    dekking.DekkingsmethodePartner.setValue(splitsing);
    EXPECT_EQ(f("PremieSplitsingJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(f("PremieSplitsing"), QStringLiteral("N Nee"));
    module = metVerzekeraar("AA");
    EXPECT_EQ(f("PremieSplitsing"), QStringLiteral("J Ja"));
    dekking.Product.setValue(QStringLiteral("AXAVHP"));
    dekking.PremieSplitsing.setValue(1);
    EXPECT_EQ(f("PremieSplitsingSoort"), QStringLiteral("02 Alleen overlijdensrisico"));
    dekking.PremieSplitsing.setValue(2);
    EXPECT_EQ(f("PremieSplitsingSoort"), QStringLiteral("01 Volledig"));
}

// A term-life cover of its own, for lender HT's arrangements only.
TEST_F(HDNFinancieleDekkingTest, EigenOverlijdensrisicoBijHT)
{
    struct GevalT
    {
        int verzekerden;
        const char *client;
        const char *partner;
        const char *waarde;
    };
    const GevalT gevallen[] = {
        {2, "geen overlijdensdekking", "som betaalde premies", "N Nee"},
        {2, "geen overlijdensdekking", "Gelijkblijvend", "J Ja"},
        {0, "som betaalde premies", "Gelijkblijvend", "N Nee"},
        {0, "Gelijkblijvend", "geen overlijdensdekking", "J Ja"},
    };
    in.aLeningdeel = &deel;
    deel.Arrangement.setValue(QStringLiteral("HTZWST"));
    EXPECT_EQ(f("ORVzelfstJN"), QStringLiteral("<weg>"));
    code = QStringLiteral("HT");
    for (const GevalT &geval : gevallen) {
        dekking.Verzekerden.setValue(geval.verzekerden);
        dekking.DekkingsmethodeClient.setValue(QString::fromLatin1(geval.client));
        dekking.DekkingsmethodePartner.setValue(QString::fromLatin1(geval.partner));
        EXPECT_EQ(f("ORVzelfstJN"), QString::fromLatin1(geval.waarde))
            << geval.client << " " << geval.partner;
    }
    deel.Arrangement.setValue(QStringLiteral("HTANDERS"));
    EXPECT_EQ(f("ORVzelfstJN"), QStringLiteral("<weg>"));
    code.clear();
    EXPECT_EQ(f("ORVzelfstJN"), QStringLiteral("<ongemoeid>"));
}
