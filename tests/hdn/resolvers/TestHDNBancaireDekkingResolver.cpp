// The bank covers of a loan part, each field resolved on its own through the
// program's resolver table: the bank-savings account (provider, continued
// contract, conversion, continued policy, start dates, deposit, continued
// cover) and the investment account (contract of brought-in capital,
// provider by arrangement, tax box).

#include "hdn/resolvers/HDNBancaireDekkingResolver.h"
#include "hdn/resolvers/HDNBeleggingDekkingResolver.h"
#include "hdn/walkers/HDNDekkingWalkers.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelVermogen.h"
#include "products/constants/ProductInfo.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"
#include "tests/hdn/resolvers/HDNDekkingRegelsTestSupport.h"

#include <map>
#include <optional>

namespace {

const QString kBD = QStringLiteral("Lening.Leningdeel.BancaireDekking");

// A company of the product database as a test names it.
struct BedrijfT
{
    int id;
    const char *code;
    const char *naam;
    const char *hdnNaam;
};

class HDNBancaireDekkingTest : public HDNAanvragerFixtureT
{
public:
    HDNBancaireDekkingTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const std::optional<HDNProductModuleT> m = module;
            p.productModule = [m](const QString &) { return m; };
            p.beleggingModule = [m](const QString &) { return m; };
            const std::optional<VerzekeringInfoBBT> i = info;
            p.verzekeringInfo = [i](const QString &) {
                return i ? std::make_unique<VerzekeringInfoBBT>(*i) : nullptr;
            };
            const std::map<QString, BedrijfT> mijen = bedrijven;
            p.maatschappijIdOpNaam = [mijen](const QString &aNaam) {
                const auto it = mijen.find(aNaam);
                return it == mijen.end() ? -1 : it->second.id;
            };
            auto lener = p.maatschappij;
            p.maatschappij = [mijen, lener](int anId) -> BlackboxMaatschappijP {
                for (const auto &[naam, b] : mijen)
                    if (b.id == anId && b.naam) {
                        auto m = std::make_shared<BlackboxMaatschappijT>();
                        m->GUID = b.id;
                        m->MaatspCode = QString::fromLatin1(b.code);
                        m->Naam = QString::fromLatin1(b.naam);
                        m->HDNMaatschappijNaam = QString::fromLatin1(b.hdnNaam);
                        return m;
                    }
                return lener(anId);
            };
            // Companies without a record in the lender lists: their code.
            p.maatschappijCode = [mijen](int anId) {
                for (const auto &[naam, b] : mijen)
                    if (b.id == anId)
                        return QString::fromLatin1(b.code);
                return QString();
            };
            p.maatschappijNaam = [](int) { return QStringLiteral("Naam uit de database"); };
        };
        dekking.Product.setValue(QStringLiteral("DEMOBSP"));
        dekking.Looptijd.setValue(20);
        dekking.LooptijdInMnd.setValue(6);
        rekening.Product.setValue(QStringLiteral("DEMOBR"));
        rekening.Looptijd.setValue(30);
        deel.Arrangement.setValue(QStringLiteral("DEMOARR"));
        record.gemengd = &dekking;
        record.financieleDekking.aDekking = &dekking;
        record.financieleDekking.aLeningdeel = &deel;
        record.belegging = &rekening;
        record.beleggingDekking.aDekking = &rekening;
        record.beleggingDekking.aLeningdeel = &deel;
        berekening().Ingangsdatum.setValue(MakeDate(15, 3, 2024));
    }

    // A field of the bank cover (aOnder: the sub-entity's path below it) by
    // the resolver kind of the walkers.
    HDNVeldUitkomstT los(const QString &aSoort, const QString &aVeld, const QString &aOnder = {})
    {
        HDNProductGegevensT p = producten();
        extraProducten(p);
        HDNResolveExtraT extra;
        extra.dekking = &record;
        return LosVeldOp(definitie(), aOnder.isEmpty() ? kBD : kBD + QLatin1Char('.') + aOnder, aVeld, *dossier,
                         omgeving(), p, aSoort, invoer(0), extra);
    }
    QString b(const char *aVeld, const char *aOnder = "")
    {
        return HDNPartijWaarde(los(kHDNBancaireDekkingResolver, QString::fromLatin1(aVeld), QString::fromLatin1(aOnder)));
    }
    QString r(const char *aVeld, const char *aOnder = "")
    {
        return HDNPartijWaarde(
            los(kHDNBancaireDekkingBeleggenResolver, QString::fromLatin1(aVeld), QString::fromLatin1(aOnder)));
    }
    // A date sub-entity as "d-m-yyyy".
    QString datum(const QString &aSoort, const char *aOnder)
    {
        QStringList delen;
        for (const char *veld : {"Dag", "Maand", "Jaar"})
            delen << HDNPartijWaarde(los(aSoort, QString::fromLatin1(veld), QString::fromLatin1(aOnder)));
        return delen.join(QLatin1Char('-'));
    }

    void bedrijf(const char *aNaam, int anId, const char *aCode, const char *aOpgeslagenNaam,
                 const char *aHDNNaam = "")
    {
        bedrijven[QString::fromLatin1(aNaam)] = {anId, aCode, aOpgeslagenNaam, aHDNNaam};
    }
    HDNProductModuleT metMaatschappij(const char *aCode, int aVorm = 8)
    {
        HDNProductModuleT m;
        m.verzekeringsVorm = aVorm;
        m.maatschappijCode = QString::fromLatin1(aCode);
        m.hdnMaatschappijNaam = QString::fromLatin1(aCode) + QStringLiteral(" Demonstratie Bank");
        return m;
    }
    AnalyseBestaandeVoorzieningenDataT &bestaand()
    {
        return dossier->HuidigeSituatie.getBestaandeVoorzieningenGegevens().getAnalyseBestaandeVoorzieningen();
    }
    // The account continues an earlier policy worth aWaarde from aDatum.
    void voortgezet(double aWaarde, TDateTime aDatum)
    {
        dekking.AfkoopwaardeDoorVoortzetting.setValue(true);
        dekking.BestaandePolisAfkoopwaarde.setValue(aWaarde);
        dekking.BestaandePolisDatum.setValue(aDatum);
    }
    // An existing savings (or life) policy of the dossier.
    GemengdeVerzekeringDataT &bestaandePolis(bool aSpaar, double aWaarde, TDateTime aDatum)
    {
        GemengdeVerzekeringArrayFieldT &lijst = aSpaar ? bestaand().BestaandeSpaarPolissen : bestaand().BestaandeLevenPolissen;
        DataIntegerFieldT &aantal =
            aSpaar ? bestaand().AantalBestaandeSpaarPolissen : bestaand().AantalBestaandeLevenPolissen;
        GemengdeVerzekeringDataT &p = lijst.addNew();
        aantal.setValue(aantal.getValue() + 1);
        p.BestaandePolisWaarde.setValue(aWaarde);
        p.BestaandePolisDatum.setValue(aDatum);
        return p;
    }

    GemengdeVerzekeringDataT dekking;
    BeleggingsrekeningDataT rekening;
    LeningdeelDataT deel;
    HDNDekkingResolveT record;
    std::optional<HDNProductModuleT> module;
    std::optional<VerzekeringInfoBBT> info;
    std::map<QString, BedrijfT> bedrijven;
    HDNDekkingRegelsOpnameT regels;
};

// ---- the bank-savings account ---------------------------------------------------------------

TEST_F(HDNBancaireDekkingTest, AanbiederPerSoortProduct)
{
    struct GevalT
    {
        const char *product;
        const char *vrijeNaam;      // VrijeProduktnaam
        const char *maatschappij;   // VrijeMaatschappijNaam
        const char *infoCode;       // the Verzekering record's HDN company code
        const char *arrangement;
        bool metModule;
        const char *aanbieder;
    };
    bedrijf("SNS Bank N.V. (oud)", 601, "SN", "SNS Bank N.V. (oud)");
    bedrijf("Spaarbank zonder record", 602, "SN", nullptr);
    const GevalT gevallen[] = {
        // An ordinary product whose record has no company code: the arrangement.
        {"DEMOBSP", "", "", "", "FHPVBS", true, "FH Florius"},
        {"DEMOBSP", "", "", "", "AZPHSEW", true, "AJ Allianz Asset Management"},
        {"DEMOBSP", "", "", "DB Demonstratie Bank uit het record", "FHPVBS", true,
         "DB Demonstratie Bank uit het record"},
        // Else the module's company as the message lender accepts it.
        {"DEMOBSP", "", "", "", "DEMOARR", true, "DB Demonstratie Bank"},
        {"DEMOBSP", "", "", "", "DEMOARR", false, "XX maatschappij onbekend"},
        // Free-input accounts: the adviser's company name.
        {"XXXXBSP", "", "SNS Bank N.V. (oud)", "", "DEMOARR", true, "ZZ Anders"},
        {"XXXXBSP", "Eigen spaarrekening", "Bank die niemand kent", "", "DEMOARR", true, "ZZ Anders"},
        {"XXXXBSP", "Eigen spaarrekening", "SNS Bank N.V. (oud)", "", "DEMOARR", true, "SN SNS Bank"},
        {"VIAV", "Eigen spaarrekening", "Spaarbank zonder record", "", "DEMOARR", true, "SN SNS Bank"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.aanbieder);
        dekking.Product.setValue(QString::fromLatin1(g.product));
        dekking.VrijeProduktnaam.setValue(QString::fromLatin1(g.vrijeNaam));
        dekking.VrijeMaatschappijNaam.setValue(QString::fromLatin1(g.maatschappij));
        deel.Arrangement.setValue(QString::fromLatin1(g.arrangement));
        info = VerzekeringInfoBBT{};
        info->HDNMaatschappijCode = QString::fromLatin1(g.infoCode);
        module = g.metModule ? std::optional(metMaatschappij("DB")) : std::nullopt;
        EXPECT_EQ(b("Aanbieder"), QString::fromLatin1(g.aanbieder));
    }
    // A company text the lender refuses is unknown.
    dekking.Product.setValue(QStringLiteral("DEMOBSP"));
    info.reset();
    module = metMaatschappij("DB");
    regels.geweigerd << QStringLiteral("DB Demonstratie Bank");
    EXPECT_EQ(b("Aanbieder"), QStringLiteral("XX maatschappij onbekend"));
}

TEST_F(HDNBancaireDekkingTest, VrijBankspaarZonderProductnaam)
{
    dekking.Product.setValue(QStringLiteral("XXXXBSP"));
    dekking.VrijeMaatschappijNaam.setValue(QString());
    EXPECT_EQ(b("Aanbieder"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(b("ContractLopendJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(b("AanbiederOmschr"), QStringLiteral("Maatschappij onbekend"));
    EXPECT_EQ(b("MaatschappijContractLopend"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(b("CodeLopendeDekking"), QStringLiteral("02 SEW"));
    EXPECT_EQ(b("ContractAfkoopWaarde"), QStringLiteral("<weg>"));
    // Its running deposits: 0 when none were entered.
    EXPECT_EQ(b("ContractLopendInlegHoog"), QStringLiteral("0.00"));
}

TEST_F(HDNBancaireDekkingTest, OnbekendeVrijeMaatschappijIsAnders)
{
    dekking.Product.setValue(QStringLiteral("XXXXBSP"));
    dekking.VrijeProduktnaam.setValue(QStringLiteral("Spaarrekening Eigen Woning"));
    dekking.VrijeMaatschappijNaam.setValue(QStringLiteral("Bank die niemand kent"));
    EXPECT_EQ(b("Aanbieder"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(b("MaatschappijContractLopend"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(b("MaatschappijContractLopendOmschr"), QStringLiteral("Spaarrekening Eigen Woning"));
}

TEST_F(HDNBancaireDekkingTest, OmzettingNaarINGNeeNaarAnderenJa)
{
    module = metMaatschappij("DB");
    struct GevalT
    {
        const char *lener;
        const char *product;
        bool voortzetting;
        const char *omzetting;
    };
    const GevalT gevallen[] = {
        {"IN", "DEMOBSP", true, "N Nee"}, {"XX", "DEMOBSP", true, "J Ja"}, {"", "DEMOBSP", true, "J Ja"},
        {"XX", "XXXXBSP", true, "N Nee"}, {"XX", "DEMOBSP", false, "N Nee"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.lener) + g.product);
        code = QString::fromLatin1(g.lener);
        dekking.Product.setValue(QString::fromLatin1(g.product));
        dekking.AfkoopwaardeDoorVoortzetting.setValue(g.voortzetting);
        EXPECT_EQ(b("ContractOmzettingJN"), QString::fromLatin1(g.omzetting));
    }
}

TEST_F(HDNBancaireDekkingTest, ZonderVoortzettingEnNietBestaandBlijvenDeContractveldenWeg)
{
    module = metMaatschappij("DB");
    for (const char *veld : {"MaatschappijContractLopend", "MaatschappijContractLopendOmschr", "ContractAfkoopWaarde",
                             "CumulatieveInlegEindDt", "CodeLopendeDekking", "ContractNr", "BedragBetaaldLopendJaar",
                             "ContractLopendInlegHoog", "ContractLopendInlegLaag"})
        EXPECT_EQ(b(veld), QStringLiteral("<weg>")) << veld;
    EXPECT_EQ(b("ContractLopendJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(b("FiscaalGeruislozeVoortzettingJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(b("FiscaleVormDekking"), QStringLiteral("01 SEW"));
    EXPECT_EQ(b("BelastingBox"), QStringLiteral("01 Box 1"));
    EXPECT_EQ(b("DuurInMnd"), QStringLiteral("246"));
    for (const char *veld : {"NaarVerzekeringJN", "BerekeningsUitgangspunt", "UitkeringKapVerz", "SoortAdvies",
                             "UitkeringBancairProduct", "AanbiederOmschr"})
        EXPECT_EQ(b(veld), QStringLiteral("<weg>")) << veld;
}

TEST_F(HDNBancaireDekkingTest, BestaandeRekening)
{
    record.financieleDekking.aGekoppeldBestaand = true;
    dekking.BestaandePolisWaarde.setValue(18250.5);
    dekking.BestaandePolisNummer.setValue(QStringLiteral("BSR-2010-000123456789-X"));
    EXPECT_EQ(b("ContractLopendJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(b("ContractAfkoopWaarde"), QStringLiteral("18250.50"));
    EXPECT_EQ(b("ContractNr"), QStringLiteral("BSR-2010-00012345678"));
    EXPECT_EQ(b("CodeBancaireDekking"), QStringLiteral("01 Spaarrekening"));
    EXPECT_EQ(b("MaatschappijContractLopend"), QStringLiteral("ZZ Anders"));
}

TEST_F(HDNBancaireDekkingTest, VoortzettingVanEenBestaandePolis)
{
    module = metMaatschappij("DB");
    bedrijf("Demonstratie Leven", 610, "DL", "Demonstratie Leven N.V.", "DL Delta Lloyd");
    const TDateTime polisDatum = MakeDate(1, 6, 2010);
    voortgezet(30000.0, polisDatum);
    dekking.BestaandeMaatschappijNaam.setValue(QStringLiteral("Demonstratie Leven"));
    dekking.BestaandePolisNummer.setValue(QStringLiteral("LV-778"));
    dekking.BestaandeBedragBetaaldLopendJaar.setValue(600.0);
    dekking.BestaandeCumulatievePremie.setValue(8400.0);
    dekking.BestaandePolisMaxIngelegdeJaarpremie.setValue(1200.0);
    dekking.BestaandePolisMinIngelegdeJaarpremie.setValue(900.0);
    EXPECT_EQ(b("FiscaalGeruislozeVoortzettingJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(b("ContractLopendJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(b("MaatschappijContractLopend"), QStringLiteral("DL Demonstratie Leven N.V."));
    EXPECT_EQ(b("MaatschappijContractLopendOmschr"), QStringLiteral("Demonstratie Leven"));
    EXPECT_EQ(b("ContractAfkoopWaarde"), QStringLiteral("30000.00"));
    EXPECT_EQ(b("ContractNr"), QStringLiteral("LV-778"));
    EXPECT_EQ(b("BedragBetaaldLopendJaar"), QStringLiteral("600.00"));
    EXPECT_EQ(b("CumulatieveInlegEindDt"), QStringLiteral("8400.00"));
    EXPECT_EQ(b("ContractLopendInlegHoog"), QStringLiteral("1200.00"));
    EXPECT_EQ(b("ContractLopendInlegLaag"), QStringLiteral("900.00"));
    // No matching policy: a savings account.
    EXPECT_EQ(b("CodeLopendeDekking"), QStringLiteral("02 SEW"));
    // The first matching savings policy, else the first matching life policy.
    bestaandePolis(false, 30000.0, polisDatum);
    EXPECT_EQ(b("CodeLopendeDekking"), QStringLiteral("01 KEW"));
    bestaandePolis(true, 29000.0, polisDatum).IsBankspaar.setValue(false);
    bestaandePolis(true, 30000.0, polisDatum).IsBankspaar.setValue(true);
    EXPECT_EQ(b("CodeLopendeDekking"), QStringLiteral("02 SEW"));
    // Obvion's accounts leave the payments of the running year out.
    dekking.Product.setValue(QStringLiteral("OBVBSEW"));
    EXPECT_EQ(b("BedragBetaaldLopendJaar"), QStringLiteral("<weg>"));
    // A company the lender refuses.
    dekking.Product.setValue(QStringLiteral("DEMOBSP"));
    regels.geweigerd << QStringLiteral("DL Demonstratie Leven N.V.");
    EXPECT_EQ(b("MaatschappijContractLopend"), QStringLiteral("ZZ Anders"));
}

TEST_F(HDNBancaireDekkingTest, SoortEnMaatschappijcodesVanDeDekking)
{
    struct GevalT
    {
        int vorm; // -1: no module
        const char *lener;
        const char *code;
        const char *inleg;
    };
    const GevalT gevallen[] = {
        {8, "AE", "01 Spaarrekening", "02 Van waarde naar inleg"},
        {8, "XX", "01 Spaarrekening", "<weg>"},
        {2, "AE", "<ongemoeid>", "<weg>"},
        {-1, "AE", "<ongemoeid>", "<weg>"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::to_string(g.vorm) + g.lener);
        code = QString::fromLatin1(g.lener);
        module = g.vorm < 0 ? std::nullopt : std::optional(metMaatschappij("DB", g.vorm));
        EXPECT_EQ(b("CodeBancaireDekking"), QString::fromLatin1(g.code));
        EXPECT_EQ(b("InlegBerekeningsUitgangspunt"), QString::fromLatin1(g.inleg));
    }
    const std::pair<const char *, const char *> mij[] = {
        {"AZPHBS", "AZ001 Allianz Plus Hypotheekrekening"},
        {"AZPHBEW", "AZ001 Allianz Plus Hypotheekrekening"},
        {"AZPHSEW", "AZ002 Allianz Plus Rekening"},
        {"DEMOARR", "<weg>"},
    };
    for (const auto &[arrangement, tekst] : mij) {
        deel.Arrangement.setValue(QString::fromLatin1(arrangement));
        EXPECT_EQ(b("CodeBancaireDekkingMij"), QString::fromLatin1(tekst)) << arrangement;
    }
    record.financieleDekking.aLeningdeel = nullptr;
    EXPECT_EQ(b("CodeBancaireDekkingMij"), QStringLiteral("<weg>"));
}

// ---- dates, deposit and the continued cover -----------------------------------------------------

TEST_F(HDNBancaireDekkingTest, AanvangNaarDeGewoonteVanDeMaatschappij)
{
    const std::pair<const char *, const char *> gevallen[] = {
        {"AA", "1-4-2024"}, {"EL", "1-3-2024"}, {"DB", "15-3-2024"}};
    for (const auto &[mij, datumTekst] : gevallen) {
        module = metMaatschappij(mij);
        EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDt"), QString::fromLatin1(datumTekst)) << mij;
    }
    // Without a product module no date.
    module.reset();
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDt"), QStringLiteral("<ongemoeid>-<ongemoeid>-<ongemoeid>"));
    // A free-input account starts on its own date.
    dekking.Product.setValue(QStringLiteral("XXXXBSP"));
    dekking.BestaandePolisDatum.setValue(MakeDate(1, 6, 2010));
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDt"), QStringLiteral("1-6-2010"));
}

TEST_F(HDNBancaireDekkingTest, AanvangBox1)
{
    module = metMaatschappij("AA");
    const TDateTime polisDatum = MakeDate(1, 6, 2010);
    dekking.Product.setValue(QStringLiteral("XXXXBSP"));
    dekking.BestaandePolisDatum.setValue(polisDatum);
    dekking.FiscaleBehandeling.setValue(2);
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDtBox1"), QStringLiteral("1-6-2010"));
    // Another treatment and no continued policy: the calculated start.
    dekking.FiscaleBehandeling.setValue(5);
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDtBox1"), QStringLiteral("1-4-2024"));
    // The continued policy's date, or the calculation's start for a box-3 policy.
    voortgezet(30000.0, polisDatum);
    GemengdeVerzekeringDataT &lopend = bestaandePolis(true, 30000.0, polisDatum);
    lopend.FiscaleBehandeling.setValue(2);
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDtBox1"), QStringLiteral("1-6-2010"));
    lopend.FiscaleBehandeling.setValue(5);
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "AanvangsDtBox1"), QStringLiteral("15-3-2024"));
}

TEST_F(HDNBancaireDekkingTest, OorspronkelijkeAanvangVanDeVoortzettingIsAltijdDieVanDeRekening)
{
    module = metMaatschappij("DB");
    voortgezet(30000.0, MakeDate(1, 6, 2010));
    // Without a continued policy the direct date is the calculation's start ...
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "OorspronkelijkeAanvangsDtLopendeDekking"), QStringLiteral("15-3-2024"));
    // ... and the nested one still the account's.
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "FiscaalGeruislozeVoortzetting.OorspronkelijkeAanvangsDtLopendeDekking"),
              QStringLiteral("1-6-2010"));
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "FiscaalGeruislozeVoortzetting.AanvangsDtBox1"), QStringLiteral("1-6-2010"));
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "FiscaalGeruislozeVoortzetting.StortingDtNieuweDekking"),
              QStringLiteral("15-3-2024"));
    EXPECT_EQ(datum(kHDNBancaireDekkingResolver, "StortingDtNieuweDekking"), QStringLiteral("<ongemoeid>-<ongemoeid>-<ongemoeid>"));
}

TEST_F(HDNBancaireDekkingTest, InlegDepot)
{
    dekking.Depotbedrag.setValue(5000.0);
    dekking.Depotduur.setValue(12);
    dekking.Depotrente.setValue(2.5);
    EXPECT_EQ(b("DuurInMnd", "InlegDepot"), QStringLiteral("144"));
    EXPECT_EQ(b("BedragDepot", "InlegDepot"), QStringLiteral("5000.00"));
    EXPECT_EQ(b("RentePct", "InlegDepot"), QStringLiteral("2.500"));
    for (const char *veld : {"SoortDepot", "KeuzeDepot", "RenteVergoedingInMnd"})
        EXPECT_EQ(b(veld, "InlegDepot"), QStringLiteral("<weg>")) << veld;
    // The deposit's fields take the requirement of the field that served
    // them (not required).
    EXPECT_EQ(dekking.Depotduur.getState(), hdnOptioneel);
    EXPECT_EQ(dekking.Depotbedrag.getState(), hdnOptioneel);
    EXPECT_EQ(dekking.Depotrente.getState(), hdnOptioneel);
}

TEST_F(HDNBancaireDekkingTest, VoortgezetteDekking)
{
    bedrijf("Demonstratie Leven", 610, "DL", "Demonstratie Leven N.V.", "DL Delta Lloyd");
    voortgezet(30000.0, MakeDate(1, 6, 2010));
    dekking.BestaandeMaatschappijNaam.setValue(QStringLiteral("Demonstratie Leven"));
    dekking.BestaandePolisNummer.setValue(QStringLiteral("LV-778"));
    dekking.BestaandePolisDoelvermogen.setValue(45000.0);
    dekking.BestaandOrigineleLooptijd.setValue(25);
    const char *const pad = "FiscaalGeruislozeVoortzetting";
    EXPECT_EQ(b("FiscaleVormDekking", pad), QStringLiteral("03 KEW"));
    EXPECT_EQ(b("MaatschappijDekkingLopend", pad), QStringLiteral("DL Delta Lloyd"));
    EXPECT_EQ(b("MaatschappijDekkingLopendOmschr", pad), QStringLiteral("Demonstratie Leven"));
    EXPECT_EQ(b("DekkingNr", pad), QStringLiteral("LV-778"));
    EXPECT_EQ(b("DekkingOverdrachtsWaarde", pad), QStringLiteral("30000.00"));
    EXPECT_EQ(b("BedragLopendeDekking", pad), QStringLiteral("45000.00"));
    EXPECT_EQ(b("EerdereUitkeringDekking", pad), QStringLiteral("<weg>"));
    EXPECT_EQ(b("DuurInMnd", pad), QStringLiteral("300"));
    dekking.BestaandeMaatschappijNaam.setValue(QStringLiteral("Verzekeraar die niemand kent"));
    EXPECT_EQ(b("MaatschappijDekkingLopend", pad), QStringLiteral("ZZ Anders"));
}

// ---- the investment account ---------------------------------------------------------------------

TEST_F(HDNBancaireDekkingTest, NieuweBeleggingsrekeningZonderInbreng)
{
    EXPECT_EQ(r("ContractLopendJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(r("ContractOmzettingJN"), QStringLiteral("N Nee"));
    for (const char *veld : {"MaatschappijContractLopend", "MaatschappijContractLopendOmschr", "ContractAfkoopWaarde",
                             "ContractNr", "AanbiederOmschr", "InlegBerekeningsUitgangspunt", "CodeLopendeDekking"})
        EXPECT_EQ(r(veld), QStringLiteral("<weg>")) << veld;
    EXPECT_EQ(r("CodeBancaireDekking"), QStringLiteral("02 Beleggingsrekening (alleen fondsen)"));
    EXPECT_EQ(r("FiscaleVormDekking"), QStringLiteral("02 BEW"));
    EXPECT_EQ(r("FiscaalGeruislozeVoortzettingJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(r("DuurInMnd"), QStringLiteral("360"));
    EXPECT_EQ(datum(kHDNBancaireDekkingBeleggenResolver, "AanvangsDt"), QStringLiteral("15-3-2024"));
    EXPECT_EQ(datum(kHDNBancaireDekkingBeleggenResolver, "AanvangsDtBox1"), QStringLiteral("15-3-2024"));
}

TEST_F(HDNBancaireDekkingTest, IngebrachtVermogenZonderRekeningnummer)
{
    rekening.IngebrachtVermogen.setValue(25000.0);
    rekening.VrijeProductNaam.setValue(QStringLiteral("Beleggingspolis 2008"));
    EXPECT_EQ(r("ContractNr"), QStringLiteral("Onbekend"));
    EXPECT_EQ(r("ContractAfkoopWaarde"), QStringLiteral("25000.00"));
    EXPECT_EQ(r("DekkingOverdrachtsWaarde", "FiscaalGeruislozeVoortzetting"), QStringLiteral("25000.00"));
    EXPECT_EQ(r("ContractLopendJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(r("ContractOmzettingJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(r("MaatschappijContractLopend"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(r("MaatschappijContractLopendOmschr"), QStringLiteral("Beleggingspolis 2008"));
    EXPECT_EQ(r("MaatschappijDekkingLopend", "FiscaalGeruislozeVoortzetting"), QStringLiteral("ZZ Anders"));
    EXPECT_EQ(r("BedragLopendeDekking", "FiscaalGeruislozeVoortzetting"), QStringLiteral("0.00"));
    rekening.BestaandRekeningNummer.setValue(QStringLiteral("BR-55"));
    EXPECT_EQ(r("ContractNr"), QStringLiteral("BR-55"));
    // An existing account: its own value, when it has one.
    record.beleggingDekking.aGekoppeldBestaand = true;
    EXPECT_EQ(r("ContractOmzettingJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(r("ContractAfkoopWaarde"), QStringLiteral("<weg>"));
    rekening.BestaandePolisWaarde.setValue(12000.0);
    EXPECT_EQ(r("ContractAfkoopWaarde"), QStringLiteral("12000.00"));
}

TEST_F(HDNBancaireDekkingTest, AanbiederVanDeBeleggingsrekening)
{
    struct GevalT
    {
        const char *arrangement; // "": no loan part
        bool metModule;
        bool bestaand;
        const char *aanbieder;
    };
    const GevalT gevallen[] = {
        {"MYEBEW", true, false, "AT Stichting Beleggingsrekening ANT Trust"},
        {"MYEBEW", false, false, "AT Stichting Beleggingsrekening ANT Trust"},
        {"FHPVBEL", true, false, "AT Stichting Beleggingsrekening ANT Trust"},
        {"AZPHBEL", true, false, "AJ Allianz Asset Management"},
        {"DEMOARR", true, false, "DB Demonstratie Bank"},
        {"DEMOARR", false, false, "<weg>"},
        {"", true, true, "ZZ Anders"},
        {"", true, false, "<weg>"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.arrangement);
        deel.Arrangement.setValue(QString::fromLatin1(g.arrangement));
        record.beleggingDekking.aLeningdeel = *g.arrangement ? &deel : nullptr;
        record.beleggingDekking.aGekoppeldBestaand = g.bestaand;
        module = g.metModule ? std::optional(metMaatschappij("DB")) : std::nullopt;
        EXPECT_EQ(r("Aanbieder"), QString::fromLatin1(g.aanbieder));
    }
}

TEST_F(HDNBancaireDekkingTest, BelastingBoxEnBetaaldInHetLopendeJaar)
{
    struct GevalT
    {
        const char *lener;
        const char *product;
        bool bew;
        const char *box;
    };
    const GevalT gevallen[] = {
        {"", "DEMOBR", true, "<weg>"},
        {"XX", "DEMOBR", false, "03 Box 3"},
        {"XX", "DEMOBR", true, "01 Box 1"},
        {"XX", "SNSBEW", false, "01 Box 1"},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.lener) + g.product);
        code = QString::fromLatin1(g.lener);
        rekening.Product.setValue(QString::fromLatin1(g.product));
        rekening.isBEW.setValue(g.bew);
        EXPECT_EQ(r("BelastingBox"), QString::fromLatin1(g.box));
    }
    module = metMaatschappij("NN");
    EXPECT_EQ(r("BedragBetaaldLopendJaar"), QStringLiteral("0.00"));
    module = metMaatschappij("DB");
    EXPECT_EQ(r("BedragBetaaldLopendJaar"), QStringLiteral("<weg>"));
    module.reset();
    EXPECT_EQ(r("BedragBetaaldLopendJaar"), QStringLiteral("<weg>"));
}

} // namespace
