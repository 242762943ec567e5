// The insured amount of a mixed, savings or bank-savings insurance: which
// capital an occurrence describes, the death capital by its kind, the
// survival and guarantee capitals, the values of a bank cover, the rows of
// every occurrence and the dates of the value.

#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

#include <map>
#include <optional>
#include <vector>

namespace {

const char *const kSplitsing = "Polissplitsing, Gelijkblijvend, of 110% poliswaarde";

class HDNVerzekerdKapitaalGemengdTest : public HDNAanvragerFixtureT
{
public:
    HDNVerzekerdKapitaalGemengdTest()
    {
        extraProducten = [this](HDNProductGegevensT &p) {
            const bool metModule = module;
            const int vorm = verzekeringsVorm;
            const std::map<QString, HDNRisicoDekkingT> d = dekkingen;
            p.productModule = [metModule,
                               vorm](const QString &) -> std::optional<HDNProductModuleT> {
                if (!metModule)
                    return std::nullopt;
                HDNProductModuleT m;
                m.verzekeringsVorm = vorm;
                return m;
            };
            p.risicoDekking = [d](const QString &,
                                  const QString &aNaam) -> std::optional<HDNRisicoDekkingT> {
                const auto it = d.find(aNaam);
                return it == d.end() ? std::nullopt : std::optional<HDNRisicoDekkingT>(it->second);
            };
            const std::vector<BlackboxRVPT> perioden = rvps;
            p.leningProduct =
                [perioden](const QString &aCode) -> std::shared_ptr<HypotheekBlackboxT> {
                if (aCode != QLatin1String("NN-ARR"))
                    return nullptr;
                auto lening = std::make_shared<HypotheekBlackboxT>();
                lening->rvps = perioden;
                return lening;
            };
        };
        dekkingen[QStringLiteral("Gelijk")] = {0, QStringLiteral("DK01")};
        dekkingen[QStringLiteral("Lineair")] = {1, QString()};
        dekkingen[QStringLiteral("Annuitair")] = {2, QString()};
        dekkingen[QStringLiteral("Deel poliswaarde")] = {3, QString()};
        dekkingen[QStringLiteral("Restitutie")] = {4, QString()};
        dekkingen[QString::fromLatin1(kSplitsing)] = {5, QString()};
        dekkingen[QStringLiteral("Geen")] = {6, QString()};
        dekkingen[QStringLiteral("Onbekend")] = {9, QString()};
        polis.Product.setValue(QStringLiteral("DEMOGV"));
        polis.DekkingsmethodeClient.setValue(QStringLiteral("Gelijk"));
        polis.BedragClient.setValue(150000.0);
        polis.BedragPartner.setValue(90000.0);
        polis.KapitaalBijLeven.setValue(100000.0);
        polis.Rendement.setValue(4.0);
        polis.Looptijd.setValue(20);
        polis.LooptijdInMnd.setValue(3);
        in.aDekking = &polis;
    }

    QString k(const char *aVeld, const char *aPad = "VerzekerdeBedragen")
    {
        const HDNVerzekerdKapitaalInvoerT invoer = in;
        const bool leven = levenPolis;
        const bool spaar = spaarPolis;
        std::optional<BlackboxRVPT> &rvpNa = huidigeRVP;
        const HDNVeldUitkomstT u = resolve(
            QString::fromLatin1(aPad), QString::fromLatin1(aVeld), 0,
            [&invoer, leven, spaar, &rvpNa](HDNVeldT &v, const HDNResolveAanroepT &a) {
                a.wandeling.BestaandeLevenPolis = leven;
                a.wandeling.BestaandeSpaarPolis = spaar;
                ResolveVerzekerdKapitaal(v, a, invoer);
                rvpNa = a.wandeling.HuidigeRVP;
            },
            verplicht);
        referentie = u.isReferentie;
        return HDNPartijWaarde(u);
    }
    QString datum(const char *aPad)
    {
        return k("Dag", aPad) + QLatin1Char(',') + k("Maand", aPad) + QLatin1Char(',') +
               k("Jaar", aPad);
    }
    // The capital an occurrence describes, told by its kind text.
    int kapitaal(int aNummer)
    {
        in.aNummer = aNummer;
        const QString soort = k("SoortVerzekerdKap");
        if (soort == QLatin1String("01 Verzekerd bedrag bij overlijden") ||
            soort == QLatin1String("03 Verzekerd percentage bij overlijden"))
            return 1;
        if (soort.startsWith(QLatin1String("02 ")))
            return 2;
        if (soort == QLatin1String("60 Garantiekapitaal"))
            return 3;
        return 0;
    }

    bool module = true;
    int verzekeringsVorm = 0;
    std::map<QString, HDNRisicoDekkingT> dekkingen;
    std::vector<BlackboxRVPT> rvps;
    bool levenPolis = false;
    bool spaarPolis = false;
    std::uint8_t verplicht = hdnConditioneel;
    bool referentie = false;
    std::optional<BlackboxRVPT> huidigeRVP;
    GemengdeVerzekeringDataT polis;
    HDNVerzekerdKapitaalInvoerT in;
};

// A split policy repeats the capitals for the second insured; the guarantee
// capital of a savings fund makes three per person. The split of "AAVG" is
// numbered the same way.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeKapitalenVanEenGesplitstePolis)
{
    struct Geval
    {
        const char *product;
        int spaarFonds;
        std::vector<int> kapitalen;
    };
    const Geval gevallen[] = {
        {"AAMG", 0, {1, 2, 1, 2}},
        {"AAMG", 30, {1, 2, 3, 1, 2, 3}},
        {"AASZ", 0, {1, 2, 1, 2}},
        {"AAVG", 0, {1, 2, 1, 2}},
        {"AAVG", 30, {1, 2, 3, 1, 2, 3}},
        // Not a splitting product: the occurrences after capital 3 have no
        // capital of their own.
        {"DEMOGV", 0, {1, 2, 3, 0}},
    };
    polis.DekkingsmethodeClient.setValue(QString::fromLatin1(kSplitsing));
    for (const Geval &g : gevallen) {
        polis.Product.setValue(QString::fromLatin1(g.product));
        in.aSpaarFondsPercentage = g.spaarFonds;
        std::vector<int> gevonden;
        for (int i = 1; i <= int(g.kapitalen.size()); ++i)
            gevonden.push_back(kapitaal(i));
        EXPECT_EQ(gevonden, g.kapitalen) << g.product << " " << g.spaarFonds;
    }
}

// The split by the partner's cover method counts as well.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeSplitsingVolgensDePartner)
{
    polis.Product.setValue(QStringLiteral("AASG"));
    polis.DekkingsmethodePartner.setValue(QString::fromLatin1(kSplitsing));
    EXPECT_EQ(kapitaal(3), 1);
    EXPECT_EQ(kapitaal(4), 2);
}

TEST_F(HDNVerzekerdKapitaalGemengdTest, HetGarantiekapitaalVanHetSpaarfonds)
{
    in.aNummer = 3;
    in.aSpaarFondsPercentage = 30;
    EXPECT_EQ(k("SoortVerzekerdKap"), "60 Garantiekapitaal");
    EXPECT_EQ(k("VerzekerdKap"), "30000.00");
    EXPECT_EQ(k("VerzekerdKap2"), "<weg>");
    EXPECT_EQ(k("EindWaardeDekking"), "100000.00");
    EXPECT_EQ(k("CodeUitkering"), "03 gelijkblijvend");
    EXPECT_EQ(k("RekenRentePct"), "4.000");
    EXPECT_EQ(k("Hybridedeel"), "<weg>");
    EXPECT_EQ(k("Dekkingscode"), "<weg>");
    EXPECT_EQ(k("DuurInMnd"), "<weg>");
    in.aVerzekerden = 2;
    EXPECT_EQ(k("VerzekerdKap2"), "30000.00");
}

// An HT arrangement with a deviating cover starts at the survival capital;
// the hybrid product's second occurrence is its savings part.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeAfwijkendeDekkingVanHT)
{
    in.aHTAfwijkend = true;
    in.aSpaarFondsPercentage = 40;
    EXPECT_EQ(kapitaal(1), 2);
    polis.Product.setValue(QStringLiteral("HTST"));
    in.aNummer = 1;
    EXPECT_EQ(k("Hybridedeel"), "02 Beleggingsdeel");
    EXPECT_EQ(k("Dekkingscode"), "DK01");
    in.aNummer = 2;
    EXPECT_EQ(k("SoortVerzekerdKap"), "02 Bedrag bij leven/expiratie/prognosekapitaal");
    EXPECT_EQ(k("Hybridedeel"), "01 Spaardeel");
    EXPECT_EQ(k("VerzekerdKap"), "40000.00");
    EXPECT_EQ(k("RekenRentePct"), "<weg>");
    LeningdeelDataT deel;
    deel.Rente.setValue(3.25);
    in.aLeningdeel = &deel;
    EXPECT_EQ(k("RekenRentePct"), "3.250");
    polis.DekkingsmethodeClient.setValue(QStringLiteral("Lineair"));
    EXPECT_EQ(k("Dekkingscode"), "01 Geen overlijdensdekking");
}

// A bank-savings insurance has the survival capital only; as the value of a
// bank cover it refers to the debtor's party.
TEST_F(HDNVerzekerdKapitaalGemengdTest, BankspaarHeeftAlleenHetKapitaalBijLeven)
{
    verzekeringsVorm = 8;
    EXPECT_EQ(kapitaal(1), 2);
    EXPECT_EQ(kapitaal(3), 2);
    in.aBancair = true;
    in.aNummer = 1;
    EXPECT_EQ(k("RefPartijNAWData", "Waarden"), "ref2");
    EXPECT_TRUE(referentie);
    EXPECT_EQ(k("SoortWaarde", "Waarden"), "01 Waarde op einddatum");
    EXPECT_EQ(k("BedragWaarde", "Waarden"), "100000.00");
    EXPECT_EQ(k("BelastingBox", "Waarden"), "01 Box 1");
    in.aReferentieNummer = 2;
    EXPECT_EQ(k("RefPartijNAWData", "Waarden"), "ref3");
    // Not a bank cover: the value fields are not served.
    in.aBancair = false;
    EXPECT_EQ(k("SoortWaarde"), "<ongemoeid>");

    // Without a product module the dossier's flag tells.
    verzekeringsVorm = 0;
    module = false;
    EXPECT_EQ(kapitaal(1), 0);
    polis.IsBankspaar.setValue(true);
    EXPECT_EQ(kapitaal(1), 2);
    polis.IsBankspaar.setValue(false);
    in.aBancair = true;
    in.aBestaandLeningdeel = true;
    EXPECT_EQ(kapitaal(1), 2);
    // An existing bank-savings policy, whatever its module says.
    module = true;
    in.aBancair = false;
    in.aBestaandLeningdeel = false;
    spaarPolis = true;
    polis.IsBankspaar.setValue(true);
    EXPECT_EQ(kapitaal(1), 2);
}

TEST_F(HDNVerzekerdKapitaalGemengdTest, HetKapitaalBijLeven)
{
    in.aNummer = 2;
    polis.KapitaalBijLeven.setState(2);
    EXPECT_EQ(k("VerzekerdKap"), "100000.00");
    EXPECT_EQ(polis.KapitaalBijLeven.getState(), 0);
    EXPECT_EQ(k("EindWaardeDekking"), "100000.00");
    EXPECT_EQ(k("CodeUitkering"), "03 gelijkblijvend");
    EXPECT_EQ(k("Uitkering"), "03 gelijkblijvend");
    EXPECT_EQ(k("DuurInMnd"), "<weg>");
    EXPECT_EQ(k("RekenRentePct2"), "<weg>");
    EXPECT_EQ(k("VerzekerdPct"), "<weg>");
    EXPECT_EQ(k("SoortVerzekerdKap"), "02 Bedrag bij leven/expiratie/prognosekapitaal");
    in.aNieuweLosseDekking = true;
    EXPECT_EQ(k("SoortVerzekerdKap"), "02 Verzekerd bedrag bij leven/expiratie");
    EXPECT_EQ(k("CodeUitkering"), "03 Gelijkblijvend risicokapitaal");
    EXPECT_EQ(k("DuurInMnd"), "243");
    EXPECT_EQ(k("RekenRentePct2"), "0.000");
    in.aNieuweLosseDekking = false;
    versie = 46;
    EXPECT_EQ(k("SoortVerzekerdKap"), "02 Verzekerd bedrag bij leven/expiratie");
    polis.Product.setValue(QStringLiteral("WUHSEW"));
    EXPECT_EQ(k("SoortVerzekerdKap"), "05 Contractwaarde");
    // Without a lender the kind stays as loaded.
    code.clear();
    EXPECT_EQ(k("SoortVerzekerdKap"), "<ongemoeid>");
}

// The return of the survival capital: none for an existing policy; a
// linked policy by the loan part's rate or the existing return.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeRekenrenteVanHetKapitaalBijLeven)
{
    LeningdeelDataT deel;
    deel.Rente.setValue(3.1);
    polis.BestaandBrutoRendement.setValue(5.5);
    struct Geval
    {
        bool bestaand;
        bool gekoppeld;
        bool metDeel;
        bool bestaandDeelBancair;
        const char *rente;
    };
    const Geval gevallen[] = {
        {true, true, true, false, "<weg>"},   {false, false, true, false, "4.000"},
        {false, true, true, false, "3.100"},  {false, true, false, true, "5.500"},
        {false, true, false, false, "4.000"},
    };
    in.aNummer = 2;
    for (const Geval &g : gevallen) {
        levenPolis = g.bestaand;
        in.aGekoppeldBestaand = g.gekoppeld;
        in.aLeningdeel = g.metDeel ? &deel : nullptr;
        in.aBancair = g.bestaandDeelBancair;
        in.aBestaandLeningdeel = g.bestaandDeelBancair;
        EXPECT_EQ(k("RekenRentePct"), QString::fromLatin1(g.rente))
            << g.bestaand << g.gekoppeld << g.metDeel << g.bestaandDeelBancair;
    }
}

// Box 1 for the own home or a bank cover; the tax treatment is marked as
// the lender needs it, not for a Stater lender.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeBelastingBoxVanDeLevenskapitalen)
{
    struct Geval
    {
        int nummer;
        int fiscaal;
        bool bancair;
        const char *box;
    };
    const Geval gevallen[] = {
        {2, 2, false, "01 Box 1"},
        {2, 1, false, "03 Box 3"},
        {2, 1, true, "01 Box 1"},
        {3, 2, false, "01 Box 1"},
        {3, 0, false, "03 Box 3"},
        // The death capital is always box 3.
        {1, 2, true, "03 Box 3"},
    };
    in.aSpaarFondsPercentage = 25;
    for (const Geval &g : gevallen) {
        in.aNummer = g.nummer;
        in.aBancair = g.bancair;
        polis.FiscaleBehandeling.setValue(g.fiscaal);
        EXPECT_EQ(k("BelastingBox"), QString::fromLatin1(g.box))
            << g.nummer << g.fiscaal << g.bancair;
    }
    in.aNummer = 2;
    verplicht = hdnVerplicht;
    polis.FiscaleBehandeling.setState(0);
    k("BelastingBox");
    EXPECT_EQ(polis.FiscaleBehandeling.getState(), hdnVerplicht);
    stater = true;
    k("BelastingBox");
    EXPECT_EQ(polis.FiscaleBehandeling.getState(), 0);
}

TEST_F(HDNVerzekerdKapitaalGemengdTest, EenOverlijdenskapitaalAlsBedrag)
{
    polis.PercentageClient.setValue(80.0);
    polis.BedragClient.setState(2);
    EXPECT_EQ(k("SoortVerzekerdKap"), "01 Verzekerd bedrag bij overlijden");
    EXPECT_EQ(k("VerzekerdKap"), "150000.00");
    EXPECT_EQ(polis.BedragClient.getState(), 0);
    // A level capital has no percentage, however filled.
    EXPECT_EQ(k("VerzekerdPct"), "<weg>");
    EXPECT_EQ(k("VerzekerdKap2"), "<weg>");
    EXPECT_EQ(k("BelastingBox"), "03 Box 3");
    EXPECT_EQ(k("Dekkingscode"), "DK01");
    EXPECT_EQ(k("Uitkering"), "<ongemoeid>");
    EXPECT_EQ(k("RekenRentePct"), "<weg>");
    EXPECT_EQ(k("DuurInMnd"), "<weg>");
    code = QStringLiteral("OV");
    EXPECT_EQ(k("DuurInMnd"), "243");
    code = QStringLiteral("XX");
    in.aNieuweLosseDekking = true;
    EXPECT_EQ(k("DuurInMnd"), "243");
    EXPECT_EQ(k("RekenRentePct"), "0.000");
    in.aVerzekerden = 1;
    polis.DekkingsmethodePartner.setValue(QStringLiteral("Gelijk"));
    EXPECT_EQ(k("VerzekerdKap"), "90000.00");
    EXPECT_EQ(k("VerzekerdKap2"), "90000.00");
}

// The payout code by the cover type of the client's cover method, for a new
// insurance of its own application (LX) and in a mortgage application.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeUitkeringscodeNaarDekkingstype)
{
    struct Geval
    {
        const char *methode;
        const char *lx;
        const char *ax;
    };
    const Geval gevallen[] = {
        {"Gelijk", "03 Gelijkblijvend risicokapitaal", "03 gelijkblijvend"},
        {"Lineair", "01 Lineair dalend risicokapitaal", "01 Lineair dalend"},
        {"Annuitair", "02 Annuitair dalend risicokapitaal", "02 annuitair dalend"},
        {kSplitsing, "03 Gelijkblijvend risicokapitaal", "03 gelijkblijvend"},
        {"Deel poliswaarde", "<weg>", "<weg>"},
        {"Restitutie", "<weg>", "<weg>"},
        {"Geen", "<ongemoeid>", "<weg>"},
        {"Onbekend", "<ongemoeid>", "<ongemoeid>"},
    };
    for (const Geval &g : gevallen) {
        polis.DekkingsmethodeClient.setValue(QString::fromLatin1(g.methode));
        in.aNieuweLosseDekking = true;
        EXPECT_EQ(k("CodeUitkering"), QString::fromUtf8(g.lx)) << g.methode;
        in.aNieuweLosseDekking = false;
        EXPECT_EQ(k("CodeUitkering"), QString::fromUtf8(g.ax)) << g.methode;
    }
    // A linked existing policy by the method the adviser typed, not by the
    // module's cover type.
    dekkingen[QStringLiteral("Verzekerd gelijkblijvend Kapitaal")] = {2, QString()};
    polis.DekkingsmethodeClient.setValue(QStringLiteral("Verzekerd gelijkblijvend Kapitaal"));
    in.aGekoppeldBestaand = true;
    EXPECT_EQ(k("CodeUitkering"), "03 gelijkblijvend");
}

TEST_F(HDNVerzekerdKapitaalGemengdTest, EenOverlijdenskapitaalAlsPercentage)
{
    polis.DekkingsmethodeClient.setValue(QStringLiteral("Deel poliswaarde"));
    polis.PercentageClient.setValue(110.0);
    polis.PercentagePartner.setValue(90.0);
    polis.BedragClientDaaltNaar.setValue(0.0);
    polis.PercentageClient.setState(2);
    EXPECT_EQ(k("SoortVerzekerdKap"), "03 Verzekerd percentage bij overlijden");
    EXPECT_EQ(k("VerzekerdPct"), "110.000");
    EXPECT_EQ(polis.PercentageClient.getState(), 0);
    EXPECT_EQ(k("VerzekerdPct2"), "<weg>");
    EXPECT_EQ(k("VerzekerdKap"), "150000.00");
    EXPECT_EQ(k("EindWaardeDekking"), "<weg>");
    EXPECT_EQ(k("AanvangNaIngangsDtInMnd"), "1");
    EXPECT_EQ(k("DuurInMnd"), "243");
    EXPECT_EQ(k("Uitkering"), "<weg>");
    EXPECT_EQ(k("PercentageAnnuiteit"), "<ongemoeid>");
    code = QStringLiteral("AU");
    EXPECT_EQ(k("VerzekerdPct2"), "0.000");
    in.aVerzekerden = 2;
    EXPECT_EQ(k("VerzekerdPct2"), "90.000");
    EXPECT_EQ(k("VerzekerdKap2"), "90000.00");
    polis.Product.setValue(QStringLiteral("FOHH"));
    EXPECT_EQ(k("SoortVerzekerdKap"), "05 Contractwaarde");
}

// An existing policy's death capital takes its kind and payout from the
// method the adviser typed.
TEST_F(HDNVerzekerdKapitaalGemengdTest, HetOverlijdenskapitaalVanEenBestaandePolis)
{
    levenPolis = true;
    module = false;
    polis.DekkingsmethodeClient.setValue(QStringLiteral("Annuitair dalend"));
    polis.PercentageClient.setValue(100.0);
    EXPECT_EQ(k("SoortVerzekerdKap"), "03 Verzekerd percentage bij overlijden");
    EXPECT_EQ(k("CodeUitkering"), "02 annuitair dalend");
    EXPECT_EQ(k("Uitkering"), "02 annuitair dalend");
    polis.DekkingsmethodeClient.setValue(QStringLiteral("Iets anders"));
    EXPECT_EQ(k("SoortVerzekerdKap"), "01 Verzekerd bedrag bij overlijden");
    EXPECT_EQ(k("CodeUitkering"), "<weg>");
    EXPECT_EQ(k("DuurInMnd"), "243");
}

// Without a cover method the module knows, the death capital has no kind:
// only the rows of every occurrence are filled.
TEST_F(HDNVerzekerdKapitaalGemengdTest, ZonderSoortAlleenDeAlgemeneVelden)
{
    in.aVerzekerden = 1;
    EXPECT_EQ(k("SoortVerzekerdKap"), "<ongemoeid>");
    EXPECT_EQ(k("VerzekerdKap"), "<ongemoeid>");
    EXPECT_EQ(k("BedragMutatie"), "<weg>");
    EXPECT_EQ(k("VerzekerdMaximum"), "<weg>");
}

TEST_F(HDNVerzekerdKapitaalGemengdTest, DeEigenUitkeringscodeVanDeMaatschappij)
{
    struct Geval
    {
        const char *product;
        const char *methode;
        const char *code;
    };
    const Geval gevallen[] = {
        {"INGMWH", "90%",
         "IN001 Minimum van de betaalde premies en 90% van de aanwezige fondswaarde"},
        {"INGMWH", "110%",
         "IN002 Maximum van de betaalde premies en 110% van de aanwezige fondswaarde"},
        {"INGMWH", "Kapitaal",
         "IN003 Maximum van gelijkblijvend kapitaal en 110% van de aanwezige fondswaarde"},
        {"INGMWH", "Gelijk", "<weg>"},
        {"AEGVBWGHYP", "Gelijk", "AE006 Belegde waarde"},
        {"DEMOGV", "90%", "<weg>"},
    };
    for (const Geval &g : gevallen) {
        polis.Product.setValue(QString::fromLatin1(g.product));
        polis.DekkingsmethodeClient.setValue(QString::fromLatin1(g.methode));
        EXPECT_EQ(k("CodeUitkeringMij"), QString::fromLatin1(g.code)) << g.product << g.methode;
    }
    // A new separate "INGMWH" has no payout code of the death capital.
    dekkingen[QStringLiteral("110%")] = {0, QString()};
    polis.Product.setValue(QStringLiteral("INGMWH"));
    polis.DekkingsmethodeClient.setValue(QStringLiteral("110%"));
    in.aNieuweLosseDekking = true;
    EXPECT_EQ(k("CodeUitkering"), "<weg>");
    in.aNieuweLosseDekking = false;
    EXPECT_EQ(k("CodeUitkering"), "03 gelijkblijvend");
}

// "NNOSH" reports the fixed-rate period of its loan part, which becomes the
// walk's current one.
TEST_F(HDNVerzekerdKapitaalGemengdTest, DeRentevastePeriodeVanNNOSH)
{
    BlackboxRVPT tien;
    tien.Naam = QStringLiteral("10 jaar rentevast");
    tien.LooptijdInMaanden = 120;
    rvps = {tien};
    LeningdeelDataT deel;
    deel.Arrangement.setValue(QStringLiteral("NN-ARR"));
    deel.RentevastPeriode.setValue(QStringLiteral("10 JAAR RENTEVAST"));
    polis.Product.setValue(QStringLiteral("NNOSH"));
    EXPECT_EQ(k("RentevastInMnd"), "<weg>");
    in.aLeningdeel = &deel;
    EXPECT_EQ(k("RentevastInMnd"), "120");
    ASSERT_TRUE(huidigeRVP.has_value());
    EXPECT_EQ(huidigeRVP->LooptijdInMaanden, 120);
    deel.RentevastPeriode.setValue(QStringLiteral("20 jaar rentevast"));
    EXPECT_EQ(k("RentevastInMnd"), "<weg>");
    EXPECT_FALSE(huidigeRVP.has_value());
    polis.Product.setValue(QStringLiteral("DEMOGV"));
    deel.RentevastPeriode.setValue(QStringLiteral("10 jaar rentevast"));
    EXPECT_EQ(k("RentevastInMnd"), "<weg>");
}

TEST_F(HDNVerzekerdKapitaalGemengdTest, BeginEnEindeVanDeWaarde)
{
    berekening().Ingangsdatum.setValue(MakeDate(1, 5, 2026));
    EXPECT_EQ(datum("Waarden.IngangsDtWaarde"), "1,5,2026");
    EXPECT_EQ(datum("Waarden.EindDtWaarde"), "1,8,2046");
    // The dates of an insured amount that is no bank value are not served.
    EXPECT_EQ(datum("VerzekerdeBedragen.IngangsDtWaarde"), "<ongemoeid>,<ongemoeid>,<ongemoeid>");
    in.aGekoppeldBestaand = true;
    polis.BestaandePolisDatum.setValue(MakeDate(15, 3, 2010));
    polis.BestaandOrigineleLooptijd.setValue(20);
    polis.BestaandOrigineleLooptijdInMnd.setValue(6);
    EXPECT_EQ(datum("Waarden.IngangsDtWaarde"), "15,3,2010");
    EXPECT_EQ(datum("Waarden.EindDtWaarde"), "15,9,2030");
    // A date never entered is not sent as 30-12-1899.
    polis.BestaandePolisDatum.setNull();
    EXPECT_EQ(datum("Waarden.IngangsDtWaarde"), "<weg>,<weg>,<weg>");
    EXPECT_EQ(datum("Waarden.EindDtWaarde"), "<weg>,<weg>,<weg>");
}

} // namespace
