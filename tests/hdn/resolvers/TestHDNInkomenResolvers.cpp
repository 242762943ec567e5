// The income resolvers, one field at a time in the program's resolver table
// with the definition's field: the business, the employment, the other
// incomes and the income from assets, with the person rule of a life
// application and the lender of the message. Today is 1 August 2026.

#include "calculation/objects/AOWCalculationObject.h"
#include "core/base/Dates.h"
#include "core/base/Numbers.h"
#include "hdn/resolvers/HDNInkomenResolver.h"
#include "hdn/walkers/HDNAanvragerWalker.h"
#include "hdn/walkers/HDNInkomenWalker.h"
#include "model/ModelZelfstandigInkomen.h"
#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

namespace {

class HDNInkomenResolverTest : public HDNAanvragerFixtureT
{
public:
    HDNInkomenResolverTest()
    {
        // The reference dossier's first employment of each, switched on.
        spec(0).InkomenLoon.setValue(true);
        spec(1).InkomenLoon.setValue(true);
    }

    // A field of an income occurrence at the walker's path (its own name
    // first, "DienstBetrekking.EindDtDienstBetrekking"), of applicant
    // anIndex, with the walker's record.
    HDNVeldUitkomstT los(const QString &aPad, const QString &aVeld, int anIndex = 0)
    {
        const QString soort = aPad.section(QLatin1Char('.'), 0, 0);
        HDNWandelInvoerT in = invoer(anIndex);
        in.aPad = aPad;
        HDNResolveExtraT extra;
        extra.inkomen = &record;
        // The business, employments and other incomes sit in "Inkomsten"
        // below the applicant; "Inkomsten" and lender EQ's other incomes
        // at the applicant.
        const bool onderAanvrager = soort == kHDNOverigeInkomstenResolver || soort == kHDNInkomstenResolver;
        const QString definitiePad =
            (onderAanvrager ? QStringLiteral("Hypotheekgever.") : QStringLiteral("Hypotheekgever.Inkomsten.")) + aPad;
        const HDNVeldUitkomstT u =
            LosVeldOp(definitie(), definitiePad, aVeld, *dossier, omgeving(), producten(), soort, in, extra);
        EXPECT_TRUE(u.gevonden) << definitiePad.toStdString() << " " << aVeld.toStdString();
        return u;
    }
    QString v(const QString &aPad, const QString &aVeld, int anIndex = 0)
    {
        return HDNPartijWaarde(los(aPad, aVeld, anIndex));
    }
    // Day, month and year of a date sub-entity, "<weg>" for a part left out.
    QString datum(const QString &aPad, int anIndex = 0)
    {
        return v(aPad, QStringLiteral("Dag"), anIndex) + QLatin1Char('-') + v(aPad, QStringLiteral("Maand"), anIndex) +
               QLatin1Char('-') + v(aPad, QStringLiteral("Jaar"), anIndex);
    }

    void metNHG(bool aNHG) { berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(aNHG); }
    // A life application of a policy that insures aVerzekerden.
    void leven(int aVerzekerden)
    {
        record.levenAanvraag = true;
        record.eigenaar = aVerzekerden;
    }
    // The employment at index 0 of the client of the kind given.
    InkomenItemDataT &baan(int aSoort, int anIndex = 0)
    {
        InkomenItemDataT &l = loon(anIndex, 0);
        l.SoortDienstverband.setValue(aSoort);
        return l;
    }
    OverigInkomenFieldT &overig(int aSoort, double aBedrag)
    {
        OverigInkomenFieldT &o = bijAfVer(0).OverigInkomen1;
        o.Soort.setValue(aSoort);
        o.Bedrag.setValue(aBedrag);
        return o;
    }

    HDNInkomenInvoerT record;
};

const QString kOnd = QStringLiteral("Onderneming");
const QString kDb = QStringLiteral("DienstBetrekking");
const QString kOv = QStringLiteral("Overige");

} // namespace

// ---- the business ----------------------------------------------------------------------

TEST_F(HDNInkomenResolverTest, OndernemingLaagsteVanGemiddeldeEnLaatsteJaar)
{
    const struct
    {
        double jaar1, jaar2, jaar3;
        const char *inkomen;
    } gevallen[] = {
        {30000, 36000, 42000, "36000.00"}, // the average
        {42000, 36000, 30000, "30000.00"}, // the last year
        {36000, 36000, 36000, "36000.00"},
    };
    for (const auto &g : gevallen) {
        zelfstandig(0).Bedrag1.setValue(g.jaar1);
        zelfstandig(0).Bedrag2.setValue(g.jaar2);
        zelfstandig(0).Bedrag3.setValue(g.jaar3);
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomenzelfstandige")), QLatin1String(g.inkomen)) << g.jaar1;
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomen1jr")), FloatToDotText(g.jaar3));
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomen3jr")), FloatToDotText(g.jaar1));
    }
}

TEST_F(HDNInkomenResolverTest, OndernemingOntbrekendJaarNulAlleenVoorDeLijst)
{
    ZelfstandigInkomenGegevensFieldT &z = zelfstandig(0);
    z.Bedrag1.setValue(30000);
    z.Bedrag2.setValue(0);
    z.Bedrag3.setValue(0);
    const struct
    {
        const char *arrangement;
        const char *tweede;
    } gevallen[] = {{"SNSR", "0.00"}, {"IN", "0.00"}, {"BLG", "0.00"}, {"HDN-XX", "<weg>"}, {"SNSB", "<weg>"}};
    for (const auto &g : gevallen) {
        berekening().ArrangementId.setValue(QLatin1String(g.arrangement));
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomen2jr")), QLatin1String(g.tweede)) << g.arrangement;
        // A missing last year is 0 whatever the arrangement.
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomen1jr")), QStringLiteral("0.00")) << g.arrangement;
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomen3jr")), QStringLiteral("30000.00")) << g.arrangement;
    }
    EXPECT_EQ(v(kOnd, QStringLiteral("InkomenPrognoseLopendJr")), QStringLiteral("<weg>"));
    z.PrognoseBedrag.setValue(45000);
    EXPECT_EQ(v(kOnd, QStringLiteral("InkomenPrognoseLopendJr")), QStringLiteral("45000.00"));
}

TEST_F(HDNInkomenResolverTest, OndernemingKvKRechtsvormEnSoort)
{
    DataStringFieldT &kvk =
        inkomen().ZelfstandigInkomenGegevens.getAnalyseZelfstandigInkomen().AccKVKNr;
    kvk.setValue(QString());
    EXPECT_EQ(v(kOnd, QStringLiteral("KvKnummer")), QStringLiteral("<weg>"));
    kvk.setValue(QStringLiteral("123456789012"));
    EXPECT_EQ(v(kOnd, QStringLiteral("KvKnummer")), QStringLiteral("12345678"));

    // No choice: the element keeps its loaded value and is not left out.
    zelfstandig(0).RechtsVorm.setValue(0);
    const HDNVeldUitkomstT geen = los(kOnd, QStringLiteral("RechtsVorm"));
    EXPECT_FALSE(geen.gezet);
    EXPECT_FALSE(geen.weglaten);
    zelfstandig(0).RechtsVorm.setValue(5);
    EXPECT_EQ(v(kOnd, QStringLiteral("RechtsVorm")), QStringLiteral("05 Besloten vennootschap (BV)"));
    zelfstandig(0).RechtsVorm.setValue(3);
    EXPECT_EQ(v(kOnd, QStringLiteral("RechtsVorm")), QStringLiteral("03 Vennootschap onder firma (VOF)"));

    zelfstandig(0).SoortOnderneming.setValue(0);
    EXPECT_EQ(v(kOnd, QStringLiteral("SoortOnderneming")), QStringLiteral("<ongemoeid>"));
    zelfstandig(0).SoortOnderneming.setValue(1);
    EXPECT_EQ(v(kOnd, QStringLiteral("SoortOnderneming")), QStringLiteral("01 Zelfstandige Zonder Personeel (ZZP)"));
    for (const char *weg : {"RSIN", "VestigingsNummer", "LandBelastingVerplichting", "PctInkomenMeetellen"})
        EXPECT_EQ(v(kOnd, QLatin1String(weg)), QStringLiteral("<weg>")) << weg;
}

TEST_F(HDNInkomenResolverTest, OndernemingStartdatumMarkeertDeBron)
{
    zelfstandig(0).StartDatumOnderneming.setValue(MakeDate(15, 3, 2018));
    const QString pad = kOnd + QStringLiteral(".IngangsDtOnderneming");
    EXPECT_EQ(datum(pad), QStringLiteral("15-3-2018"));
    const HDNVeldUitkomstT dag = los(pad, QStringLiteral("Dag"));
    bool gemarkeerd = false;
    for (const auto &[veld, staat] : dag.markeringen)
        gemarkeerd |= veld.endsWith(QLatin1String("StartDatumOnderneming")) && staat == hdnVerplicht;
    EXPECT_TRUE(gemarkeerd);
}

TEST_F(HDNInkomenResolverTest, PersoonsregelLevensaanvraagVoorDePartnerAlleen)
{
    zelfstandig(0).Bedrag3.setValue(11000);
    zelfstandig(1).Bedrag3.setValue(22000);
    const struct
    {
        bool leven;
        int verzekerden;
        int index;
        const char *eerste;
    } gevallen[] = {
        {false, 1, 0, "11000.00"}, // a mortgage application: the client
        {true, 0, 0, "11000.00"},  {true, 2, 0, "11000.00"},
        {true, 1, 0, "22000.00"}, // the partner alone
        {true, 3, 0, "22000.00"},  {false, 0, 1, "22000.00"},
    };
    for (const auto &g : gevallen) {
        record = {};
        if (g.leven)
            leven(g.verzekerden);
        EXPECT_EQ(v(kOnd, QStringLiteral("Inkomen1jr"), g.index), QLatin1String(g.eerste))
            << g.leven << " " << g.verzekerden << " " << g.index;
    }
}

// ---- the employment ----------------------------------------------------------------------

TEST_F(HDNInkomenResolverTest, DienstBetrekkingSoortEnDGA)
{
    const struct
    {
        int soort;
        const char *code;
        const char *dga;
    } gevallen[] = {
        {12, "01 loondienst fulltime vast", "J Ja"},
        {0, "01 loondienst fulltime vast", "N Nee"},
        {3, "04 loondienst parttime tijdelijk plus intentieverklaring", "N Nee"},
        {13, "05 loondienst fulltime tijdelijk zonder intentieverklaring", "N Nee"},
        {16, "07 seizoensarbeider", "N Nee"},
        {5, "<ongemoeid>", "N Nee"},
    };
    for (const auto &g : gevallen) {
        baan(g.soort);
        EXPECT_EQ(v(kDb, QStringLiteral("SoortDienstBetrekking")), QLatin1String(g.code)) << g.soort;
        EXPECT_EQ(v(kDb, QStringLiteral("DGAJN")), QLatin1String(g.dga)) << g.soort;
    }
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingFlexwerker)
{
    const struct
    {
        int soort;
        int regeling; // 0 empty
        const char *mij;
        const char *flex;
    } gevallen[] = {
        {13, 0, "XX", "<ongemoeid>"}, {13, 1, "XX", "J Ja"}, {16, 2, "IN", "N Nee"},
        {0, 1, "NN", "N Nee"},        {0, 0, "IN", "<weg>"}, {2, 0, "", "<weg>"}, // a lender without record
    };
    for (const auto &g : gevallen) {
        code = QLatin1String(g.mij);
        InkomenItemDataT &l = baan(g.soort);
        if (g.regeling)
            l.HOHDNFlexwerkreg.setValue(g.regeling);
        else
            l.HOHDNFlexwerkreg.clear();
        EXPECT_EQ(v(kDb, QStringLiteral("FlexWerkerJN")), QLatin1String(g.flex)) << g.soort << " " << g.mij;
    }
    zonderArrangement();
    code = QStringLiteral("NN");
    baan(0);
    EXPECT_EQ(v(kDb, QStringLiteral("FlexWerkerJN")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kDb, QStringLiteral("LandBelastingVerplichting")), QStringLiteral("<weg>"));
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingWerkgeverEnBeroep)
{
    InkomenItemDataT &l = baan(0);
    l.HOPostcodeWerkgever.setValue(QStringLiteral("1234 AB"));
    EXPECT_EQ(v(kDb, QStringLiteral("PostcodeWerkgever")), QStringLiteral("1234AB"));
    l.HOPostcodeWerkgever.setValue(QStringLiteral("D-8000123456"));
    EXPECT_EQ(v(kDb, QStringLiteral("PostcodeWerkgever")), QStringLiteral("D-8000123"));
    l.HOPostcodeWerkgever.setValue(QString());
    EXPECT_EQ(v(kDb, QStringLiteral("PostcodeWerkgever")), QStringLiteral("<weg>"));

    l.NaamWerkgever.setValue(QString());
    l.PLaatsWerkgever.setValue(QString());
    l.Beroep.setValue(QString());
    EXPECT_EQ(v(kDb, QStringLiteral("Werkgever")), QStringLiteral("Onbekend"));
    EXPECT_EQ(v(kDb, QStringLiteral("PlaatsNaamWerkgever")), QStringLiteral("Onbekend"));
    EXPECT_EQ(v(kDb, QStringLiteral("BeroepsOmschr")), QStringLiteral("Geen beroep"));
    EXPECT_EQ(v(kDb, QStringLiteral("Beroep")), QStringLiteral("9999 overig"));
    l.NaamWerkgever.setValue(QString(40, QLatin1Char('W')));
    l.Beroep.setValue(QStringLiteral("Verpleegkundige"));
    EXPECT_EQ(v(kDb, QStringLiteral("Werkgever")), QString(35, QLatin1Char('W')));
    EXPECT_EQ(v(kDb, QStringLiteral("BeroepsOmschr")), QStringLiteral("Verpleegkundige"));
    EXPECT_EQ(v(kDb, QStringLiteral("Beroep")), QStringLiteral("9999 overig"));
    EXPECT_EQ(v(kDb, QStringLiteral("StraatNaamWerkgever")), QStringLiteral("<weg>"));
    l.HOStraatnaamWerkgever.setValue(QStringLiteral("Dorpsstraat"));
    EXPECT_EQ(v(kDb, QStringLiteral("StraatNaamWerkgever")), QStringLiteral("Dorpsstraat"));
    // The country by the program's country list; none chosen: left out.
    l.HOLandWerkgever.clear();
    EXPECT_EQ(v(kDb, QStringLiteral("LandWerkgever")), QStringLiteral("<weg>"));
    l.HOLandWerkgever.setValue(26);
    EXPECT_EQ(v(kDb, QStringLiteral("LandWerkgever")), QStringLiteral("NL Nederland"));
    l.HOLandWerkgever.setValue(8);
    EXPECT_EQ(v(kDb, QStringLiteral("LandWerkgever")), QStringLiteral("DE Duitsland"));
    for (const char *weg : {"LandUitvoeringWerkzaamheden", "BrancheWerkgever", "SVJaarLoon", "InkomenPeriode"})
        EXPECT_EQ(v(kDb, QLatin1String(weg)), QStringLiteral("<weg>")) << weg;
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingProeftijd)
{
    InkomenItemDataT &l = baan(1);
    l.Proeftijd.setValue(1);
    // Ending today: the current moment is past the start of the day.
    l.EindDatumProeftijd.setValue(MakeDate(1, 8, 2026));
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdVerstrekenJN")), QStringLiteral("J Ja"));
    l.EindDatumProeftijd.setValue(MakeDate(2, 8, 2026));
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdVerstrekenJN")), QStringLiteral("N Nee"));
    // The walker's date of the trial period, a path our definitions do not
    // list: resolved on a field of its own.
    const HDNInkomenInvoerT walker = record;
    const auto eindeProeftijd = [this, walker](const char *aDeel) {
        return HDNPartijWaarde(resolve(kDb + QStringLiteral(".ProeftijdVerstrekenJN"), QLatin1String(aDeel), 0,
                                       [walker](HDNVeldT &aVeld, const HDNResolveAanroepT &r) {
                                           HDNResolveExtraT extra;
                                           extra.inkomen = &walker;
                                           ResolveDienstBetrekking(
                                               aVeld, HDNResolveAanroepT{r.entiteit, r.wandeling, r.invoer, 1, extra});
                                       }));
    };
    EXPECT_EQ(eindeProeftijd("Dag") + eindeProeftijd("Maand") + eindeProeftijd("Jaar"), QStringLiteral("282026"));
    l.Proeftijd.clear();
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdJN")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdVerstrekenJN")), QStringLiteral("<weg>"));
    l.Proeftijd.setValue(2);
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdJN")), QStringLiteral("N Nee"));
    EXPECT_EQ(v(kDb, QStringLiteral("ProeftijdVerstrekenJN")), QStringLiteral("<weg>"));
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingSalarisPerTermijn)
{
    InkomenItemDataT &l = baan(0);
    l.Inkomen.setValue(2500);
    l.Vakantiegeld.setValue(8);
    const struct
    {
        int termijn; // 0 none
        const char *salaris;
        const char *vakantie;
    } gevallen[] = {{1, "30000.00", "2400.00"}, {2, "32500.00", "2600.00"}, {0, "0.00", "0.00"}};
    for (const auto &g : gevallen) {
        if (g.termijn)
            l.InkomenTermijn.setValue(g.termijn);
        else
            l.InkomenTermijn.clear();
        EXPECT_EQ(v(kDb, QStringLiteral("BrutoJaarSalaris")), QLatin1String(g.salaris)) << g.termijn;
        EXPECT_EQ(v(kDb, QStringLiteral("VakantieToeslag")), QLatin1String(g.vakantie)) << g.termijn;
    }
    l.InkomenTermijn.setValue(1);
    l.Maand13.setValue(false);
    EXPECT_EQ(v(kDb, QStringLiteral("Vaste13eMnd")), QStringLiteral("0.00"));
    l.Maand13.setValue(true);
    EXPECT_EQ(v(kDb, QStringLiteral("Vaste13eMnd")), QStringLiteral("2500.00"));
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingNHGStuurtOokNul)
{
    InkomenItemDataT &l = baan(0);
    l.Provisie.setValue(0);
    l.VastEindeJaar.setValue(1200);
    metNHG(true);
    EXPECT_EQ(v(kDb, QStringLiteral("ProvisiePerJaar")), QStringLiteral("0.00"));
    EXPECT_EQ(v(kDb, QStringLiteral("VasteEindejaarsuitkering")), QStringLiteral("1200.00"));
    metNHG(false);
    EXPECT_EQ(v(kDb, QStringLiteral("ProvisiePerJaar")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kDb, QStringLiteral("VasteEindejaarsuitkering")), QStringLiteral("1200.00"));
    // Bonus and profit share alone are variable: the commission and the
    // VEB allowance go in their own fields.
    l.Bonus.setValue(0);
    l.Tantiemes.setValue(0);
    l.Provisie.setValue(900);
    EXPECT_EQ(v(kDb, QStringLiteral("BrutoJaarInkVariabel")), QStringLiteral("<weg>"));
    l.Bonus.setValue(1500);
    EXPECT_EQ(v(kDb, QStringLiteral("BrutoJaarInkVariabel")), QStringLiteral("1500.00"));
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingFlexibeleInkomensPerVersie)
{
    InkomenItemDataT &l = baan(0);
    l.FlexJaarinkomenVorigJaar.setValue(31000);
    l.FlexJaarinkomen2Jaargeleden.setValue(29000);
    l.FlexJaarinkomen3Jaargeleden.setValue(0);
    code = QStringLiteral("XX");
    versie = 92;
    EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel1jr")), QStringLiteral("0.00"));
    EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel2jr")), QStringLiteral("<weg>"));
    baan(13);
    EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel1jr")), QStringLiteral("31000.00"));
    EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel3jr")), QStringLiteral("0.00"));
    versie = 91;
    for (int soort : {0, 13}) {
        baan(soort);
        EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel1jr")), QStringLiteral("<weg>")) << soort;
        EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel2jr")), QStringLiteral("29000.00")) << soort;
        EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel3jr")), QStringLiteral("<weg>")) << soort;
    }
    code = QString(); // an arrangement without lender record
    EXPECT_EQ(v(kDb, QStringLiteral("InkomenFlexibel2jr")), QStringLiteral("<weg>"));
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingEinde)
{
    const QString pad = kDb + QStringLiteral(".EindDtDienstBetrekking");
    const struct
    {
        int soort;
        TDateTime eind, contract;
        const char *datum;
    } gevallen[] = {
        {1, MakeDate(1, 3, 2027), MakeDate(1, 2, 2027), "1-2-2027"},
        {16, MakeDate(1, 3, 2027), MakeDate(1, 2, 2027), "1-3-2027"},
        {1, MakeDate(1, 3, 2027), 0.0, "1-3-2027"}, // no contract end: not 1899
        {1, 0.0, MakeDate(1, 2, 2027), "1-2-2027"},
    };
    for (const auto &g : gevallen) {
        InkomenItemDataT &l = baan(g.soort);
        l.EindDatum.setValue(g.eind);
        if (g.contract > 0.0)
            l.ContractEindDatum.setValue(g.contract);
        else
            l.ContractEindDatum.clear();
        record.inkomen = &l;
        EXPECT_EQ(datum(pad), QLatin1String(g.datum)) << g.soort;
    }
    loon(0, 0).DatumInDienst.setValue(MakeDate(1, 4, 2015));
    EXPECT_EQ(datum(kDb + QStringLiteral(".IngangsDtDienstBetrekking")), QStringLiteral("1-4-2015"));
}

TEST_F(HDNInkomenResolverTest, DienstBetrekkingVanDePartnerInEenLevensaanvraag)
{
    InkomenItemDataT &vanClient = loon(0, 0);
    vanClient.NaamWerkgever.setValue(QStringLiteral("Werkgever Jan"));
    vanClient.ClientLoonbeslag.setValue(false);
    InkomenItemDataT &vanPartner = loon(1, 0);
    vanPartner.NaamWerkgever.setValue(QStringLiteral("Werkgever Anna"));
    vanPartner.ClientLoonbeslag.setValue(false);
    vanPartner.PartnerLoonbeslag.setValue(true);
    leven(1);
    EXPECT_EQ(v(kDb, QStringLiteral("Werkgever")), QStringLiteral("Werkgever Anna"));
    // The garnishment of the partner whose employment it is.
    EXPECT_EQ(v(kDb, QStringLiteral("LoonbeslagJN")), QStringLiteral("J Ja"));
    record = {};
    EXPECT_EQ(v(kDb, QStringLiteral("Werkgever")), QStringLiteral("Werkgever Jan"));
    EXPECT_EQ(v(kDb, QStringLiteral("LoonbeslagJN")), QStringLiteral("N Nee"));
}

// ---- the other incomes ------------------------------------------------------------------

TEST_F(HDNInkomenResolverTest, OverigeInkomstenVanEQ)
{
    AnalyseNonConformingInkomenOverigDataT &entry = inkomen().NonConformingInkomenOverigGegevens.addNew();
    entry.Jaarbedrag.setValue(4800);
    record.nonConforming = &entry;
    const QString pad = kHDNOverigeInkomstenResolver;
    entry.OverigInkomenSoort.setValue(0);
    EXPECT_EQ(v(pad, QStringLiteral("OverigeInkSoort")), QStringLiteral("<ongemoeid>"));
    entry.OverigInkomenSoort.setValue(8);
    EXPECT_EQ(v(pad, QStringLiteral("OverigeInkSoort")), QStringLiteral("99 Overige inkomsten"));
    const struct
    {
        int onderbouwing;
        const char *soort;
        const char *onderbouwen;
    } gevallen[] = {
        {2, "02 Eigen verklaring", "N Nee"}, {3, "02 Eigen verklaring", "J Ja"}, {1, "01 Derden verklaring", "J Ja"}};
    for (const auto &g : gevallen) {
        entry.InkomenOnderbouwing.setValue(g.onderbouwing);
        EXPECT_EQ(v(pad, QStringLiteral("VerklaringSoort")), QLatin1String(g.soort)) << g.onderbouwing;
        EXPECT_EQ(v(pad, QStringLiteral("VerklaringTeOnderbouwenJN")), QLatin1String(g.onderbouwen)) << g.onderbouwing;
    }
    EXPECT_EQ(v(pad, QStringLiteral("BrutoJaarBedrag")), QStringLiteral("4800.00"));
    EXPECT_EQ(v(pad, QStringLiteral("LandBelastingVerplichting")), QStringLiteral("NL Nederland"));
    entry.Einddatum.setValue(MakeDate(31, 12, 2030));
    EXPECT_EQ(datum(pad + QStringLiteral(".EindDtOverigeInk")), QStringLiteral("31-12-2030"));
}

TEST_F(HDNInkomenResolverTest, AlimentatieZonderDuurLoopt360Maanden)
{
    spec(0).BijtellingAlimentatie.setValue(true);
    bijAfVer(0).AlimentatieOntvangsten.Bedrag.setValue(6000);
    bijAfVer(0).AlimentatieOntvangsten.Duur.setValue(0);
    EXPECT_EQ(v(kOv, QStringLiteral("AlimenOntv")), QStringLiteral("6000.00"));
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("01 Alimentatie"));
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomstenOmschr")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kOv, QStringLiteral("BrutoJaarBedragOverigeInkomsten")), QStringLiteral("6000.00"));
    EXPECT_EQ(datum(kOv + QStringLiteral(".EindDtOverigeInkomsten")), QStringLiteral("1-8-2056"));
    EXPECT_EQ(datum(kOv + QStringLiteral(".AlimenOntvEindDt")), QStringLiteral("1-8-2056"));
    EXPECT_EQ(datum(kOv + QStringLiteral(".IngangsDtOverigeInkomsten")), QStringLiteral("1-8-2026"));
    bijAfVer(0).AlimentatieOntvangsten.Duur.setValue(24);
    EXPECT_EQ(datum(kOv + QStringLiteral(".EindDtOverigeInkomsten")), QStringLiteral("1-8-2028"));
    // An entry's occurrence beside the alimony does not repeat its end.
    record.overigInkomen = &overig(21, 2500);
    EXPECT_EQ(datum(kOv + QStringLiteral(".AlimenOntvEindDt")), QStringLiteral("<weg>-<weg>-<weg>"));
    EXPECT_EQ(datum(kOv + QStringLiteral(".EindDtOverigeInkomsten")), QStringLiteral("<weg>-<weg>-<weg>"));
    record.overigInkomen = nullptr;
    // Without alimony the alimony's end says nothing: left out.
    spec(0).BijtellingAlimentatie.setValue(false);
    EXPECT_EQ(datum(kOv + QStringLiteral(".AlimenOntvEindDt")), QStringLiteral("<weg>-<weg>-<weg>"));
    EXPECT_EQ(v(kOv, QStringLiteral("AlimenOntv")), QStringLiteral("<weg>"));
}

TEST_F(HDNInkomenResolverTest, OverigeInkomstenPerSoort)
{
    spec(0).BijtellingAlimentatie.setValue(false);
    record.overigInkomen = &overig(21, 5000);
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("02 Schenking"));
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomstenOmschr")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kOv, QStringLiteral("BrutoJaarBedragOverigeInkomsten")), QStringLiteral("5000.00"));
    record.overigInkomen = &overig(10, 7000);
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("99 Anders"));
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomstenOmschr")), QStringLiteral("Buitenlands inkomen"));
    // Another kind: no code, and the description keeps its loaded value.
    record.overigInkomen = &overig(17, 7000);
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("<ongemoeid>"));
    const HDNVeldUitkomstT omschrijving = los(kOv, QStringLiteral("SoortOverigeInkomstenOmschr"));
    EXPECT_FALSE(omschrijving.weglaten);
    EXPECT_FALSE(omschrijving.gezet);
    // No entry at all: amount 0, kind left out.
    record.overigInkomen = nullptr;
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kOv, QStringLiteral("BrutoJaarBedragOverigeInkomsten")), QStringLiteral("0.00"));
}

TEST_F(HDNInkomenResolverTest, EindeVanEenOverigInkomen)
{
    spec(0).BijtellingAlimentatie.setValue(false);
    OverigInkomenFieldT &o = overig(15, 3000);
    o.Einddatum.clear();
    o.Duur.setValue(0);
    record.overigInkomen = &o;
    const QString pad = kOv + QStringLiteral(".EindDtOverigeInkomsten");
    const struct
    {
        const char *arrangement;
        const char *datum;
    } gevallen[] = {{"IN", "1-8-2056"}, {"INWV", "1-8-2056"}, {"HDN-XX", "<weg>-<weg>-<weg>"}};
    for (const auto &g : gevallen) {
        berekening().ArrangementId.setValue(QLatin1String(g.arrangement));
        EXPECT_EQ(datum(pad), QLatin1String(g.datum)) << g.arrangement;
    }
    o.Duur.setValue(18);
    EXPECT_EQ(datum(pad), QStringLiteral("1-2-2028"));
    o.Einddatum.setValue(MakeDate(31, 12, 2030));
    EXPECT_EQ(datum(pad), QStringLiteral("31-12-2030"));
}

TEST_F(HDNInkomenResolverTest, SNSGroepHerhaaltDeAlimentatieNiet)
{
    berekening().ArrangementId.setValue(QStringLiteral("SNSR"));
    spec(0).BijtellingAlimentatie.setValue(true);
    bijAfVer(0).AlimentatieOntvangsten.Bedrag.setValue(6000);
    // The alimony's own occurrence.
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("01 Alimentatie"));
    EXPECT_EQ(v(kOv, QStringLiteral("BrutoJaarBedragOverigeInkomsten")), QStringLiteral("6000.00"));
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomstenOmschr")), QStringLiteral("<weg>"));
    // An entry's occurrence carries the entry, not the alimony again.
    record.overigInkomen = &overig(21, 2500);
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("02 Schenking"));
    EXPECT_EQ(v(kOv, QStringLiteral("BrutoJaarBedragOverigeInkomsten")), QStringLiteral("2500.00"));
    EXPECT_EQ(v(kOv, QStringLiteral("AlimenOntv")), QStringLiteral("<weg>"));
    // Without alimony the SNS group sends no alimony kind or amount.
    record.overigInkomen = nullptr;
    spec(0).BijtellingAlimentatie.setValue(false);
    EXPECT_EQ(v(kOv, QStringLiteral("SoortOverigeInkomsten")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(kOv, QStringLiteral("BrutoJaarBedragOverigeInkomsten")), QStringLiteral("<weg>"));
}

TEST_F(HDNInkomenResolverTest, VermogenUitDeEntry)
{
    OverigInkomenFieldT &o = overig(17, 1800);
    o.Einddatum.clear();
    o.Duur.setValue(0);
    record.overigInkomen = &o;
    const QString vm = QStringLiteral("Vermogen");
    EXPECT_EQ(v(vm, QStringLiteral("SoortVermogen")), QStringLiteral("Anders"));
    EXPECT_EQ(v(vm, QStringLiteral("BrutoJaarInkBoxDrie")), QStringLiteral("1800.00"));
    EXPECT_EQ(v(vm, QStringLiteral("VerpandVermogenJN")), QStringLiteral("<weg>"));
    EXPECT_EQ(datum(vm + QStringLiteral(".IngangsDtBrutoJaarInkBoxDrie")), QStringLiteral("1-8-2026"));
    EXPECT_EQ(datum(vm + QStringLiteral(".EindDtBrutoJaarInkBoxDrie")), QStringLiteral("<weg>-<weg>-<weg>"));
    o.Duur.setValue(12);
    EXPECT_EQ(datum(vm + QStringLiteral(".EindDtBrutoJaarInkBoxDrie")), QStringLiteral("1-8-2027"));
}

TEST_F(HDNInkomenResolverTest, InkomstenEigenVelden)
{
    EXPECT_EQ(v(QStringLiteral("Inkomsten"), QStringLiteral("VerminderdInk")), QStringLiteral("<weg>"));
    EXPECT_EQ(v(QStringLiteral("Inkomsten"), QStringLiteral("LandBelastingVerplichting")),
              QStringLiteral("NL Nederland"));
}

// ---- benefits and pensions -----------------------------------------------------------------

namespace {

const QString kUit = QStringLiteral("Uitkering");
const QString kPen = QStringLiteral("Pensioen");

// The benefits and pensions of the client, with the monthly amount of the
// state-pension year stood in by 100 a month for the client.
class HDNUitkeringPensioenTest : public HDNInkomenResolverTest
{
public:
    // The client's first entry of a kind as the occurrence's item.
    InkomenItemDataT &item(int aSoort, double anInkomen = 0.0, int aTermijn = 1)
    {
        InkomenItemDataT &l = baan(aSoort);
        l.Inkomen.setValue(anInkomen);
        l.InkomenTermijn.setValue(aTermijn);
        record.inkomen = &l;
        return l;
    }
    // The client's statement of an old-age pension at an age, and its
    // early pension between two ages.
    UPODataT &upo(int aJaren, int aMaanden, double anOP)
    {
        UPODataT &u = inkomen().UPOCL.addNew();
        u.UpoLeeftijd.setValue(aJaren);
        u.UpoLeeftijdInMnd.setValue(aMaanden);
        u.UpoOP.setValue(anOP);
        record.upo = true;
        record.upoNummer = inkomen().UPOCL.getCount();
        return u;
    }
    static QString dmj(TDateTime aDatum)
    {
        return QStringLiteral("%1-%2-%3").arg(DayOfDate(aDatum)).arg(MonthOfDate(aDatum)).arg(YearOfDate(aDatum));
    }
    QString aowDatum() const
    {
        return dmj(InstellingenObjectT::getInstance().getAOWDatum(client().GeboorteDatum.getValue()));
    }
    PersoonsGegevensFieldT &client() const
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
    }
    PersoonsGegevensFieldT &partner() const
    {
        return dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen().PartnerGegevens;
    }

    HDNAOWJaarBronT bron{100.0, 0.0};
};

} // namespace

TEST_F(HDNUitkeringPensioenTest, UitkeringSoortenPerDienstverband)
{
    const struct
    {
        int soort;
        const char *uitkering, *ao, *verzekering;
    } gevallen[] = {
        {8, "03 WW", "<weg>", "<weg>"},
        {25, "03 WW", "<weg>", "<weg>"}, // plain "WW" is unemployment benefit too
        {5, "01 WIA", "02 Tijdelijke AO uitkering", "<weg>"},
        {18, "01 WIA", "01 Vaste AO uitkering", "<weg>"},
        {22, "02 Bijstand", "<weg>", "<weg>"},
        {26, "08 Wajong", "<weg>", "<weg>"},
        {27, "07 Verzekering", "<weg>", "01 Lijfrente verzekering"},
        {20, "<ongemoeid>", "<weg>", "<weg>"}, // pre-pension is no benefit kind
    };
    for (const auto &g : gevallen) {
        item(g.soort, 1000.0);
        EXPECT_EQ(v(kUit, QStringLiteral("SoortUitkering")), QLatin1String(g.uitkering)) << g.soort;
        EXPECT_EQ(v(kUit, QStringLiteral("AOSoort")), QLatin1String(g.ao)) << g.soort;
        EXPECT_EQ(v(kUit, QStringLiteral("SoortVerzekering")), QLatin1String(g.verzekering)) << g.soort;
    }
}

TEST_F(HDNUitkeringPensioenTest, UitkeringJaarbedragNaarTermijnen)
{
    const struct
    {
        double bedrag;
        int termijn;
        const char *jaar;
    } gevallen[] = {{1500, 2, "19500.00"}, {1500, 1, "18000.00"}, {3000, 3, "12000.00"}, {9000, 5, "9000.00"},
                    {1500, 0, "0.00"}};
    for (const auto &g : gevallen) {
        item(8, g.bedrag, g.termijn);
        EXPECT_EQ(v(kUit, QStringLiteral("BrutoJaarUitkering")), QLatin1String(g.jaar)) << g.termijn;
    }
    for (const char *weg : {"LandBelastingVerplichting", "PctInkomenMeetellen", "DuurInMndMeetellen"})
        EXPECT_EQ(v(kUit, QLatin1String(weg)), QStringLiteral("<weg>")) << weg;
}

TEST_F(HDNUitkeringPensioenTest, AOWOpbouwInUitkeringEnPensioen)
{
    item(8, 1000.0);
    const struct
    {
        int korting;
        const char *volledig, *uitkeringJaren, *pensioenJaren;
    } gevallen[] = {{4, "N Nee", "46", "46"}, {0, "J Ja", "50", "<weg>"}};
    for (const auto &g : gevallen) {
        client().KortingsjarenAOW.setValue(g.korting);
        EXPECT_EQ(v(kUit, QStringLiteral("VolledigeAOWOpbouwJN")), QLatin1String(g.volledig)) << g.korting;
        EXPECT_EQ(v(kUit, QStringLiteral("AantalAOWJaren")), QLatin1String(g.uitkeringJaren)) << g.korting;
        item(7);
        EXPECT_EQ(v(kPen, QStringLiteral("VolledigeAOWOpbouwJN")), QLatin1String(g.volledig)) << g.korting;
        EXPECT_EQ(v(kPen, QStringLiteral("AantalAOWJaren")), QLatin1String(g.pensioenJaren)) << g.korting;
        item(8, 1000.0);
    }
}

// The state pension of the couple's client: 92 % gross and 8 % holiday
// allowance of the yearly amount of the installed 2026 figures, less 2 % a
// missing year of the gross; the 100 a month a run of the current situation
// answers for the year is not the pension and stays out.
TEST_F(HDNUitkeringPensioenTest, AOWUitkeringSplitstHetJaarbedrag)
{
    record.aow = true;
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const double bruto = cijfers.getWaarde(QStringLiteral("_AOWJaarbedragSamenwonend"));
    const double vakantiegeld = cijfers.getWaarde(QStringLiteral("_AOWVakantiegeldSamenwonend"));
    ASSERT_GT(bruto, 10000.0);
    for (int korting : {0, 5}) {
        client().KortingsjarenAOW.setValue(korting);
        const double jaar = bruto * (1.0 - korting / 50.0) + vakantiegeld;
        EXPECT_EQ(v(kUit, QStringLiteral("SoortUitkering")), QStringLiteral("09 AOW"));
        const double uitkering = v(kUit, QStringLiteral("BrutoJaarUitkering")).toDouble();
        const double toeslag = v(kUit, QStringLiteral("VakantieToeslag")).toDouble();
        EXPECT_NEAR(uitkering, 0.92 * jaar, 0.006) << korting;
        EXPECT_NEAR(toeslag, 0.08 * jaar, 0.006) << korting;
        EXPECT_NEAR(uitkering + toeslag, jaar, 0.011) << korting;
    }
    // No benefit kind of the entry goes with it.
    item(5, 1000.0);
    EXPECT_EQ(v(kUit, QStringLiteral("AOSoort")), QStringLiteral("<weg>"));
    EXPECT_EQ(datum(kUit + QStringLiteral(".IngangsDtUitkering")), aowDatum());
}

// A couple ten years apart: each sends their own state pension from their
// own state-pension date, at the couple's 2026 rate (per person € 1.122,12
// a month and € 76,10 holiday allowance, twelve times: € 14.378,64 a year),
// by their own missing years. The younger one's wage in the older one's
// first pension year (the 3.000 a month a run of the current situation
// answers) is no part of it, and no run is needed: without one the amount
// still goes out.
TEST_F(HDNUitkeringPensioenTest, EenStelTienJaarUitElkaarKrijgtElkDeEigenAOW)
{
    record.aow = true;
    client().GeboorteDatum.setValue(MakeDate(10, 4, 1962));
    partner().GeboorteDatum.setValue(MakeDate(10, 4, 1972));
    client().KortingsjarenAOW.setValue(0);
    partner().KortingsjarenAOW.setValue(10);
    const HDNAOWJaarBronT jongsteVerdient(0.0, 3000.0);
    const InstellingenObjectT &cijfers = InstellingenObjectT::getInstance();
    const struct
    {
        int index;
        PersoonsGegevensFieldT &persoon;
        double jaar; // by hand from the published monthly amounts
        const char *jaren;
    } gevallen[] = {
        {0, client(), 12 * 1122.12 + 12 * 76.10, "50"},
        // Ten years missing: 20 % less gross, the holiday allowance whole.
        {1, partner(), 0.8 * 12 * 1122.12 + 12 * 76.10, "40"},
    };
    for (const auto &g : gevallen) {
        const double bruto = v(kUit, QStringLiteral("BrutoJaarUitkering"), g.index).toDouble();
        const double toeslag = v(kUit, QStringLiteral("VakantieToeslag"), g.index).toDouble();
        EXPECT_NEAR(bruto + toeslag, g.jaar, 0.02) << g.index;
        EXPECT_NEAR(bruto, 0.92 * g.jaar, 0.02) << g.index;
        EXPECT_EQ(v(kUit, QStringLiteral("AantalAOWJaren"), g.index), QLatin1String(g.jaren)) << g.index;
        EXPECT_EQ(datum(kUit + QStringLiteral(".IngangsDtUitkering"), g.index),
                  dmj(cijfers.getAOWDatum(g.persoon.GeboorteDatum.getValue())))
            << g.index;
    }
    // Each their own date, not the older one's for both.
    EXPECT_NE(datum(kUit + QStringLiteral(".IngangsDtUitkering"), 0),
              datum(kUit + QStringLiteral(".IngangsDtUitkering"), 1));

    AOWCalculationObjectT::setMaandbedragInAOWJaarBron({});
    EXPECT_NEAR(v(kUit, QStringLiteral("BrutoJaarUitkering"), 1).toDouble() +
                    v(kUit, QStringLiteral("VakantieToeslag"), 1).toDouble(),
                0.8 * 12 * 1122.12 + 12 * 76.10, 0.02);
}

TEST_F(HDNUitkeringPensioenTest, UitkeringDatumsVanHetItem)
{
    InkomenItemDataT &l = item(8, 1000.0);
    l.DatumInDienst.setValue(MakeDate(1, 2, 2025));
    l.EindDatum.setValue(MakeDate(31, 1, 2027));
    EXPECT_EQ(datum(kUit + QStringLiteral(".IngangsDtUitkering")), QStringLiteral("1-2-2025"));
    EXPECT_EQ(datum(kUit + QStringLiteral(".EindDtUitkering")), QStringLiteral("31-1-2027"));
    bool gemarkeerd = false;
    for (const auto &[veld, staat] : los(kUit + QStringLiteral(".IngangsDtUitkering"), QStringLiteral("Dag")).markeringen)
        gemarkeerd |= veld.endsWith(QLatin1String("DatumInDienst")) && staat == hdnVerplicht;
    EXPECT_TRUE(gemarkeerd);
    l.EindDatum.clear();
    EXPECT_EQ(datum(kUit + QStringLiteral(".EindDtUitkering")), QStringLiteral("<weg>-<weg>-<weg>"));
}

TEST_F(HDNUitkeringPensioenTest, PensioenUitDeUPO)
{
    client().GeboorteDatum.setValue(MakeDate(10, 5, 1960));
    UPODataT &u = upo(67, 3, 14200.0);
    u.UpoStartLeeftijdVroegPensioen.setValue(62);
    u.UpoEindLeeftijdVroegPensioen.setValue(67);
    u.UpoEindLeeftijdVroegPensioenInMnd.setValue(3);
    u.UpoVroegPensioen.setValue(21000.0);
    const QString ingang = kPen + QStringLiteral(".IngangsDtPensioen");
    const QString einde = kPen + QStringLiteral(".EindDtPensioen");
    const struct
    {
        bool vroeg, ouderdom;
        const char *inkomen, *ingang, *einde;
    } gevallen[] = {
        {false, true, "14200.00", "10-8-2027", "<weg>-<weg>-<weg>"},
        {true, false, "21000.00", "10-5-2022", "10-8-2027"},
        {false, false, "0.00", "10-8-2027", "<weg>-<weg>-<weg>"}, // neither: the old-age date
    };
    for (const auto &g : gevallen) {
        record.vroegPensioen = g.vroeg;
        record.ouderdomsPensioen = g.ouderdom;
        EXPECT_EQ(v(kPen, QStringLiteral("PensioenInkomen")), QLatin1String(g.inkomen)) << g.vroeg << g.ouderdom;
        EXPECT_EQ(v(kPen, QStringLiteral("PensioenLeeftijd")), QStringLiteral("67"));
        EXPECT_EQ(datum(ingang), QLatin1String(g.ingang)) << g.vroeg << g.ouderdom;
        EXPECT_EQ(datum(einde), QLatin1String(g.einde)) << g.vroeg << g.ouderdom;
    }
}

TEST_F(HDNUitkeringPensioenTest, PensioenVanItemEnSpecificatie)
{
    client().GeboorteDatum.setValue(MakeDate(10, 5, 1960));
    const QString ingang = kPen + QStringLiteral(".IngangsDtPensioen");
    const QString einde = kPen + QStringLiteral(".EindDtPensioen");
    // A pension entry: its yearly pension; a pre-pension its terms.
    InkomenItemDataT &pensioen = item(7);
    pensioen.Pensioen.setValue(18000.0);
    pensioen.DatumInDienst.setValue(MakeDate(1, 6, 2025));
    EXPECT_EQ(v(kPen, QStringLiteral("PensioenInkomen")), QStringLiteral("18000.00"));
    EXPECT_EQ(datum(ingang), QStringLiteral("1-6-2025"));
    // Without a statement the age is the state-pension age in whole years.
    EXPECT_EQ(v(kPen, QStringLiteral("PensioenLeeftijd")), QStringLiteral("67"));

    InkomenItemDataT &vut = item(20, 2000.0, 1);
    vut.EindDatum.clear();
    EXPECT_EQ(v(kPen, QStringLiteral("PensioenInkomen")), QStringLiteral("24000.00"));
    EXPECT_EQ(datum(einde), aowDatum()); // runs until the state pension
    vut.EindDatum.setValue(MakeDate(1, 1, 2027));
    EXPECT_EQ(datum(einde), QStringLiteral("1-1-2027"));

    // The state pension of the specification: its income from the AOW date.
    record = {};
    record.aow = true;
    spec(0).Inkomen.setValue(26000.0);
    EXPECT_EQ(v(kPen, QStringLiteral("PensioenInkomen")), QStringLiteral("26000.00"));
    EXPECT_EQ(datum(ingang), aowDatum());
}
