// The applicant resolver: the fields of the applicant entity by lender and
// version, its dates, work situation, other incomes and bankruptcy.

#include "tests/hdn/resolvers/HDNAanvragerTestSupport.h"

namespace {

const QString kHG = QStringLiteral("Hypotheekgever");
const QString kAV = QStringLiteral("Aanvrager");

class HDNAanvragerResolverTest : public HDNAanvragerFixtureT
{
public:
    PersoonsGegevensFieldT &persoon(int anIndex = 0) { return anIndex == 0 ? client() : partner(); }
};

} // namespace

TEST_F(HDNAanvragerResolverTest, BurgerServiceNummerMetEnZonderPunten)
{
    client().Sofinummer.setValue(QStringLiteral("123.456.789 "));
    EXPECT_EQ(a(kHG, QStringLiteral("BSN")), QStringLiteral("123456789"));
    EXPECT_EQ(a(kHG, QStringLiteral("SociaalFiscaalNr")), QStringLiteral("123.456.789"));
    EXPECT_EQ(client().Sofinummer.getState(), hdnConditioneel);
    client().Sofinummer.setValue(QString());
    EXPECT_EQ(a(kHG, QStringLiteral("BSN")), QStringLiteral("<weg>"));
}

TEST_F(HDNAanvragerResolverTest, VersieTotEnMet46)
{
    versie = 46;
    client().LegitimatieType.setValue(1);
    client().LegitimatieNummer.setValue(QStringLiteral("NX1234567"));
    // With version 46 the entity is "Aanvrager"; "Hypotheekgever" is a path
    // the resolver does not know then.
    EXPECT_EQ(a(kHG, QStringLiteral("LegitimatieNr")), QStringLiteral("<ongemoeid>"));
    EXPECT_EQ(a(kAV, QStringLiteral("LegitimatieSoort")), QStringLiteral("<weg>"));
    EXPECT_EQ(a(kAV, QStringLiteral("LegitimatieNr")), QStringLiteral("<weg>"));
    // The reference dossier has NHG.
    EXPECT_NE(a(kAV, QStringLiteral("PensioenLeeftijd")), QStringLiteral("<weg>"));
    berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
    EXPECT_EQ(a(kAV, QStringLiteral("PensioenLeeftijd")), QStringLiteral("<weg>"));

    versie = 150;
    EXPECT_EQ(a(kHG, QStringLiteral("LegitimatieNr")), QStringLiteral("NX1234567"));
    EXPECT_NE(a(kHG, QStringLiteral("PensioenLeeftijd")), QStringLiteral("<weg>"));
}

TEST_F(HDNAanvragerResolverTest, ZonderArrangement)
{
    zonderArrangement();
    client().HOOpleiding.setValue(3);
    client().HOKlantsegment.setValue(1);
    berekening().AfwijkendKlantprofiel.setValue(1);
    EXPECT_EQ(a(kAV, QStringLiteral("WerksituatieUitgefaseerdJN")), QStringLiteral("N Nee"));
    EXPECT_EQ(a(kAV, QStringLiteral("AfwKlantProfiel")), QStringLiteral("<weg>"));
    for (const char *veld : {"OpleidingsNiveau", "KlantSegment", "VerblijfsVergunning", "PensioenTermijn",
                             "BrutoJaarInkVariabel", "Opleiding"})
        EXPECT_EQ(a(kAV, QString::fromLatin1(veld)), QStringLiteral("<ongemoeid>")) << veld;

    berekening().ArrangementId.setValue(HDNProductDbT::arrangement(QStringLiteral("XX")));
    EXPECT_EQ(a(kHG, QStringLiteral("OpleidingsNiveau")), QStringLiteral("04 Lager beroepsonderwijs"));
    EXPECT_EQ(a(kHG, QStringLiteral("KlantSegment")), QStringLiteral("02 Basis"));
    EXPECT_EQ(a(kHG, QStringLiteral("AfwKlantProfiel")), QStringLiteral("J Ja"));
}

TEST_F(HDNAanvragerResolverTest, TelefoonNationaliteitEnPartner)
{
    client().HOTelefoonNrPrive.setValue(QString());
    EXPECT_EQ(a(kHG, QStringLiteral("TelefoonNrPrive")), QStringLiteral("<weg>"));
    berekening().ArrangementId.setValue(QStringLiteral("GMAC"));
    EXPECT_EQ(a(kHG, QStringLiteral("TelefoonNrPrive")), QStringLiteral("."));

    client().HONationaliteit.setValue(35);
    client().HONationaliteitOmschr.setValue(QStringLiteral("Kosovaars"));
    EXPECT_EQ(a(kHG, QStringLiteral("NationaliteitOmschr")), QStringLiteral("Kosovaars"));
    client().HONationaliteit.setValue(0);
    EXPECT_EQ(a(kHG, QStringLiteral("NationaliteitOmschr")), QStringLiteral("<weg>"));

    const HDNVeldUitkomstT ref = resolve(kHG, QStringLiteral("RefPartijNAWData"), 1,
                                         [](HDNVeldT &v, const HDNResolveAanroepT &r) { ResolveHypotheekgever(v, r); });
    EXPECT_EQ(ref.waarde, QStringLiteral("ref3"));
    EXPECT_TRUE(ref.isReferentie);
    EXPECT_EQ(a(kHG, QStringLiteral("RefPartijNAWData"), 0), QStringLiteral("ref2"));
    EXPECT_EQ(a(kHG, QStringLiteral("EigenMiddelen"), 1), QStringLiteral("0.00"));
    EXPECT_EQ(a(kHG, QStringLiteral("BurgerlijkeStaat"), 1),
              QStringLiteral("01 Gehuwd (gemeenschap van goederen)"));
}

// The code of every status the household can hold; the divorced one is
// single to HDN, with her dissolved marriage sent beside it even when the
// box was never ticked.
TEST_F(HDNAanvragerResolverTest, ADivorcedClientGoesAsSingleWithHerMarriageDissolved)
{
    const std::pair<int, const char *> codes[] = {
        {0, "01 Gehuwd (gemeenschap van goederen)"}, {2, "03 Alleenstaand"},
        {6, "07 Partnerregistratie onder registratievoorwaarden"}, {8, "03 Alleenstaand"}};
    for (const auto &[staat, code] : codes) {
        algemeen().BurgerlijkeStaat.setValue(staat);
        EXPECT_EQ(a(kHG, QStringLiteral("BurgerlijkeStaat")), QString::fromUtf8(code)) << staat;
    }
    client().HOHuwelijkOntbondenscheiding.setValue(false);
    algemeen().BurgerlijkeStaat.setValue(2);
    EXPECT_EQ(a(kHG, QStringLiteral("HuwelijkOntbonden")), QStringLiteral("N Nee"));
    algemeen().BurgerlijkeStaat.setValue(8);
    EXPECT_EQ(a(kHG, QStringLiteral("HuwelijkOntbonden")), QStringLiteral("J Ja"));
}

TEST_F(HDNAanvragerResolverTest, CodeLijsten)
{
    client().HOVerblijfsVergunning.setValue(3);
    EXPECT_EQ(a(kHG, QStringLiteral("VerblijfsVergunning")),
              QStringLiteral("04 verblijfsvergunning voor bepaalde tijd asiel (Document III)"));
    client().HOVerblijfsVergunning.setValue(4);
    EXPECT_EQ(a(kHG, QStringLiteral("VerblijfsVergunning")),
              QStringLiteral("05 verblijfsvergunning voor onbepaalde tijd asiel (Document IV)"));
    client().HOKlantsegment.setValue(7);
    EXPECT_EQ(a(kHG, QStringLiteral("KlantSegmentMij")), QStringLiteral("<weg>"));
    code = QStringLiteral("SN");
    EXPECT_EQ(a(kHG, QStringLiteral("KlantSegmentMij")), QStringLiteral("SN001 Personeel SNS Reaal"));
    code = QStringLiteral("IN");
    client().HOKlantsegment.setValue(4);
    EXPECT_EQ(a(kHG, QStringLiteral("KlantSegmentMij")), QStringLiteral("IN005 Eigen personeel"));
}

// A list the adviser left at no choice goes without a code, also to the
// lenders that want it (its field marked for her): never the list's first
// code. A chosen value still gives its code.
TEST_F(HDNAanvragerResolverTest, EenLijstZonderKeuzeGeeftGeenEersteCode)
{
    struct RijT
    {
        const char *lender;
        const char *veld;
        DataEnumerationFieldT &(*bron)(PersoonsGegevensFieldT &);
        int gekozen;
        const char *code;
    };
    const RijT rijen[] = {
        {"IN", "KlantSegment", [](PersoonsGegevensFieldT &p) -> DataEnumerationFieldT & { return p.HOKlantsegment; }, 1, "02 Basis"},
        {"IN", "OpleidingsNiveau", [](PersoonsGegevensFieldT &p) -> DataEnumerationFieldT & { return p.HOOpleiding; }, 5, "06 Hoger beroepsonderwijs"},
        {"XX", "KlantSegment", [](PersoonsGegevensFieldT &p) -> DataEnumerationFieldT & { return p.HOKlantsegment; }, 0, "01 Private Banker"},
        {"XX", "OpleidingsNiveau", [](PersoonsGegevensFieldT &p) -> DataEnumerationFieldT & { return p.HOOpleiding; }, 0, "01 Lager onderwijs"},
        {"PB", "Opleiding", [](PersoonsGegevensFieldT &p) -> DataEnumerationFieldT & { return p.HOOpleiding; }, 0, "01 Lager onderwijs"},
        {"UC", "VerblijfsVergunning", [](PersoonsGegevensFieldT &p) -> DataEnumerationFieldT & { return p.HOVerblijfsVergunning; }, 0, "01 onbekend"},
    };
    for (const RijT &r : rijen) {
        code = QString::fromLatin1(r.lender);
        DataEnumerationFieldT &bron = r.bron(client());
        bron.setNull();
        EXPECT_EQ(a(kHG, QString::fromLatin1(r.veld)), QStringLiteral("<weg>")) << r.lender << ' ' << r.veld;
        bron.setValue(r.gekozen);
        EXPECT_EQ(a(kHG, QString::fromLatin1(r.veld)), QString::fromUtf8(r.code)) << r.lender << ' ' << r.veld;
    }
}

TEST_F(HDNAanvragerResolverTest, DatumAlsGetallen)
{
    client().GeboorteDatum.setValue(MakeDate(7, 3, 1980));
    const QString pad = kHG + QStringLiteral(".GeboorteDt");
    EXPECT_EQ(a(pad, QStringLiteral("Dag")), QStringLiteral("7"));
    EXPECT_TRUE(geheel);
    EXPECT_EQ(a(pad, QStringLiteral("Maand")), QStringLiteral("3"));
    EXPECT_EQ(a(pad, QStringLiteral("Jaar")), QStringLiteral("1980"));
    EXPECT_TRUE(geheel);
    versie = 46;
    EXPECT_EQ(a(kAV + QStringLiteral(".GeboorteDt"), QStringLiteral("Jaar")), QStringLiteral("1980"));
}

// Mended: an empty date is no 30-12-1899; the date's element is left out,
// and a required one is reported.
TEST_F(HDNAanvragerResolverTest, LegeDatumWordtWeggelaten)
{
    client().GeboorteDatum.setNull();
    const QString pad = kHG + QStringLiteral(".GeboorteDt");
    EXPECT_EQ(a(pad, QStringLiteral("Jaar")), QStringLiteral("<weg>"));
    EXPECT_FALSE(opgenomen);
    EXPECT_TRUE(bevindingen.isEmpty());
    EXPECT_EQ(a(pad, QStringLiteral("Dag"), 0, {}, hdnVerplicht), QStringLiteral("<weg>"));
    ASSERT_EQ(bevindingen.size(), 1);
    EXPECT_TRUE(bevindingen.first().contains(QStringLiteral("GeboorteDt")));
}

// The graduation date is only there for an applicant who graduated:
// without one the optional entity is left out and nothing stops the
// message, its required day included; with one it is sent.
TEST_F(HDNAanvragerResolverTest, AfstudeerdatumAlleenAlsDieErIs)
{
    const QString pad = kHG + QStringLiteral(".AfstudeerDt");
    client().HOAfstudeerDatum.setNull();
    EXPECT_EQ(a(pad, QStringLiteral("Dag"), 0, {}, hdnVerplicht), QStringLiteral("<weg>"));
    EXPECT_FALSE(opgenomen);
    EXPECT_TRUE(bevindingen.isEmpty()) << bevindingen.join(QLatin1Char('|')).toStdString();
    client().HOAfstudeerDatum.setValue(MakeDate(1, 7, 2014));
    EXPECT_EQ(a(pad, QStringLiteral("Dag"), 0, {}, hdnVerplicht), QStringLiteral("1"));
    EXPECT_EQ(a(pad, QStringLiteral("Maand"), 0, {}, hdnVerplicht), QStringLiteral("7"));
    EXPECT_EQ(a(pad, QStringLiteral("Jaar"), 0, {}, hdnVerplicht), QStringLiteral("2014"));
    EXPECT_TRUE(bevindingen.isEmpty());
}

TEST_F(HDNAanvragerResolverTest, AlimentatieOntvangenZonderDuur)
{
    vandaag = MakeDate(1, 8, 2026);
    const QString pad = kHG + QStringLiteral(".AlimenOntvEindDt");
    EXPECT_EQ(a(pad, QStringLiteral("Jaar")), QStringLiteral("<ongemoeid>"));
    spec().BijtellingAlimentatie.setValue(true);
    bijAfVer().AlimentatieOntvangsten.Duur.setValue(0);
    EXPECT_EQ(a(pad, QStringLiteral("Dag")), QStringLiteral("1"));
    EXPECT_EQ(a(pad, QStringLiteral("Maand")), QStringLiteral("8"));
    EXPECT_EQ(a(pad, QStringLiteral("Jaar")), QStringLiteral("2056"));
    bijAfVer().AlimentatieOntvangsten.Duur.setValue(18);
    EXPECT_EQ(a(pad, QStringLiteral("Jaar")), QStringLiteral("2028"));
    EXPECT_EQ(a(pad, QStringLiteral("Maand")), QStringLiteral("2"));
}

TEST_F(HDNAanvragerResolverTest, WerksituatieZelfstandig)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    const HDNAanvragerInvoerT zaak{1, true, 0};
    EXPECT_EQ(a(ws, QStringLiteral("DienstVerband"), 1, zaak), QStringLiteral("05 zelfstandig"));
    EXPECT_EQ(a(ws, QStringLiteral("Werkgever"), 1, zaak), QStringLiteral("Anna Ontwerp"));
    const QString start = ws + QStringLiteral(".IngangsDtDienstVerband");
    EXPECT_EQ(a(start, QStringLiteral("Jaar"), 1, zaak), QStringLiteral("2018"));
    EXPECT_EQ(zelfstandig(1).StartDatumOnderneming.getState(), hdnConditioneel);
    // The partner's employment: its own employer and start date; with a
    // monthly salary the household has an income.
    loon(1).InkomenTermijn.setValue(1);
    EXPECT_EQ(a(ws, QStringLiteral("Werkgever"), 1), QStringLiteral("Demonstratie Zorg"));
    EXPECT_EQ(a(start, QStringLiteral("Jaar"), 1), QStringLiteral("2010"));
    EXPECT_EQ(a(ws, QStringLiteral("DienstVerband"), 1), QStringLiteral("01 loondienst fulltime vast"));
}

TEST_F(HDNAanvragerResolverTest, WerksituatieZonderInkomenEnPensioen)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    spec(0).InkomenLoon.setValue(false);
    spec(1).InkomenLoon.setValue(false);
    spec(1).InkomenZelfstandige.setValue(false);
    EXPECT_EQ(a(ws, QStringLiteral("DienstVerband")), QStringLiteral("11 geen beroep"));

    // A pension entry: the household counts the pension incomes.
    spec(0).InkomenLoon.setValue(true);
    loon().SoortDienstverband.setValue(7);
    loon().Pensioen.setValue(24000.0);
    spec(1).InkomenLoon.setValue(true);
    spec(0).Inkomen.setNull();
    code = QStringLiteral("IN");
    EXPECT_EQ(a(ws, QStringLiteral("DienstVerband")), QStringLiteral("24 pensioen"));
    code = QStringLiteral("XX");
    EXPECT_EQ(a(ws, QStringLiteral("DienstVerband")), QStringLiteral("08 VUT/pensioen/lijfrente"));
    code = QStringLiteral("IN");
    spec(0).GeenInkomensbescheiden.setValue(true);
    EXPECT_EQ(a(ws, QStringLiteral("DienstVerband")), QStringLiteral("20 Zonder Inkomens bescheiden"));
    EXPECT_EQ(a(ws, QStringLiteral("BrutoJaarInkBoxEen")), QStringLiteral("24000.00"));
}

TEST_F(HDNAanvragerResolverTest, InDienstInMaanden)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    vandaag = MakeDate(20, 1, 2026);
    loon().SoortDienstverband.setValue(13);
    loon().ContractEindDatum.setValue(MakeDate(15, 6, 2027));
    EXPECT_EQ(a(ws, QStringLiteral("InDienstInMnd")), QStringLiteral("17"));
    EXPECT_TRUE(geheel);
    EXPECT_EQ(loon().HOInkomenDuurInMnd.getState(), hdnVerplicht);
    // An earlier end date of the income itself wins.
    loon().EindDatum.setValue(MakeDate(1, 12, 2026));
    EXPECT_EQ(a(ws, QStringLiteral("InDienstInMnd")), QStringLiteral("11"));
    // A permanent contract without end date: no value.
    loon().SoortDienstverband.setValue(0);
    loon().EindDatum.setNull();
    EXPECT_EQ(a(ws, QStringLiteral("InDienstInMnd")), QStringLiteral("<weg>"));
    code.clear();
    EXPECT_EQ(a(ws, QStringLiteral("InDienstInMnd")), QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNAanvragerResolverTest, InkomenZelfstandigeLaagsteVanGemiddeldEnLaatsteJaar)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    ZelfstandigInkomenGegevensFieldT &z = zelfstandig(1);
    z.Bedrag1.setValue(30000.0);
    z.Bedrag2.setValue(40000.0);
    z.Bedrag3.setValue(20000.0);
    const HDNAanvragerInvoerT metZaak{1, true, 0};
    EXPECT_EQ(a(ws, QStringLiteral("Inkomenzelfstandige"), 1, metZaak), QStringLiteral("20000.00"));
    z.Bedrag3.setValue(50000.0);
    EXPECT_EQ(a(ws, QStringLiteral("Inkomenzelfstandige"), 1, metZaak), QStringLiteral("40000.00"));
    EXPECT_EQ(a(ws, QStringLiteral("Inkomenzelfstandige"), 1), QStringLiteral("<weg>"));
    code = QStringLiteral("NN");
    EXPECT_EQ(a(ws, QStringLiteral("Inkomenzelfstandige"), 1), QStringLiteral("0.00"));
}

TEST_F(HDNAanvragerResolverTest, OverigeInkomstenVanAA)
{
    code = QStringLiteral("AA");
    const QString pad = kHG + QStringLiteral(".OverigeInkomsten");
    bijAfVer().OverigInkomen1.Soort.setValue(10);
    bijAfVer().OverigInkomen1.Bedrag.setValue(1200.0);
    bijAfVer().OverigInkomen3.Soort.setValue(15);
    bijAfVer().OverigInkomen3.Bedrag.setValue(3600.0);
    EXPECT_EQ(a(pad, QStringLiteral("OverigeInkSoort"), 0, {0, false, 1}), QStringLiteral("99 Overige inkomsten"));
    EXPECT_EQ(a(pad, QStringLiteral("BrutoJaarBedrag"), 0, {0, false, 1}), QStringLiteral("1200.00"));
    EXPECT_EQ(a(pad, QStringLiteral("OverigeInkSoort"), 0, {0, false, 2}), QStringLiteral("03 Overige huurinkomsten"));
    EXPECT_EQ(a(pad, QStringLiteral("BrutoJaarBedrag"), 0, {0, false, 2}), QStringLiteral("3600.00"));
}

TEST_F(HDNAanvragerResolverTest, DienstVerbandCodes)
{
    const std::pair<int, const char *> kGevallen[] = {
        {0, "01 loondienst fulltime vast"}, {5, "06 WIA"}, {19, "06 WIA"}, {20, "08 VUT/pensioen/lijfrente"},
        {10, "11 geen beroep"}, {12, "13 Directeur Groot Aandeelhouder (DGA)"}, {21, "18 ANW/erfrente"},
        {4, ""}, {22, ""}, {26, ""}};
    for (const auto &[soort, tekst] : kGevallen)
        EXPECT_EQ(HDNDienstVerbandCode(soort), QString::fromUtf8(tekst)) << soort;
}

TEST_F(HDNAanvragerResolverTest, VerminderdInkomenBijStaterVanafDePensioenInkomenLeeftijd)
{
    berekening().AankoopBestaandeBouw.getBestaandeBouw().NHG.setValue(false);
    loon().Pensioen.setValue(1000.0);
    EXPECT_EQ(a(kHG, QStringLiteral("VerminderdInk")), QStringLiteral("<weg>"));
    stater = true;
    // 46 years old: below the 56 that holds without the lender's own figure.
    EXPECT_EQ(a(kHG, QStringLiteral("VerminderdInk")), QStringLiteral("0.00"));
    client().GeboorteDatum.setValue(MakeDate(1, 1, 1968));
    const double bedrag = a(kHG, QStringLiteral("VerminderdInk")).toDouble();
    EXPECT_GE(bedrag, 1000.0);
    HDNStaterRegelsT::programma().pensioenInkomenLeeftijd = [](const BlackboxMaatschappijT &) { return 60; };
    EXPECT_EQ(a(kHG, QStringLiteral("VerminderdInk")), QStringLiteral("0.00"));
    HDNStaterRegelsT::programma().pensioenInkomenLeeftijd = nullptr;
    // A limited income duration sends the amount whoever the lender is.
    stater = false;
    loon().HOInkomenDuurInMnd.setValue(24);
    EXPECT_EQ(a(kHG, QStringLiteral("VerminderdInk")).toDouble(), bedrag);
}

TEST_F(HDNAanvragerResolverTest, BrutoJaarinkomenVanDeWerksituatiePerGeldverstrekker)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    InkomenItemDataT &l = loon();
    l.InkomenTermijn.setValue(1);
    l.Inkomen.setValue(4000.0);
    l.Overwerk.setValue(100.0);
    l.Maand13.setValue(true);
    // 13 × 4000 salary and 12 × 100 overtime.
    EXPECT_EQ(a(ws, QStringLiteral("BrutoJaarInkBoxEen")), QStringLiteral("53200.00"));
    code = QStringLiteral("AU");
    EXPECT_EQ(a(ws, QStringLiteral("BrutoJaarInkBoxEen")), QStringLiteral("52000.00"));
    EXPECT_EQ(a(ws, QStringLiteral("InkomenIncl13eMndJN")), QStringLiteral("J Ja"));
    EXPECT_EQ(a(ws, QStringLiteral("InclOverwerkPerJaarJN")), QStringLiteral("J Ja"));
    code = QStringLiteral("NN");
    // The unspecified income counts as no earnings of the entry for NN.
    spec().Inkomen.setValue(30000.0);
    EXPECT_EQ(a(ws, QStringLiteral("BrutoJaarInkBoxEen")), QStringLiteral("0.00"));
}

TEST_F(HDNAanvragerResolverTest, PersoonsVeldenPerGeldverstrekker)
{
    const auto w = [this](const char *aVeld) { return a(kHG, QString::fromLatin1(aVeld)); };
    EXPECT_EQ(w("GeboortePlaats"), QStringLiteral("<weg>"));
    code = QStringLiteral("FH");
    // Lender FH requires the place of birth and gets it even when empty.
    EXPECT_EQ(w("GeboortePlaats"), QString());
    EXPECT_EQ(client().HOGeboortePlaats.getState(), hdnVerplicht);
    code = QStringLiteral("XX");

    EXPECT_EQ(w("KinderenAantal"), QStringLiteral("<weg>"));
    client().HOKinderAantal.setValue(2);
    EXPECT_EQ(w("KinderenAantal"), QStringLiteral("2"));
    EXPECT_EQ(w("HuwelijkOntbonden"), QStringLiteral("N Nee"));
    EXPECT_EQ(w("AlimenOntv"), QStringLiteral("<weg>"));
    spec().BijtellingAlimentatie.setValue(true);
    bijAfVer().AlimentatieOntvangsten.Bedrag.setValue(1200.0);
    EXPECT_EQ(w("HuwelijkOntbonden"), QStringLiteral("J Ja"));
    EXPECT_EQ(w("AlimenOntvJN"), QStringLiteral("J Ja"));
    EXPECT_EQ(w("AlimenOntv"), QStringLiteral("1200.00"));
    EXPECT_EQ(w("EersteHypotheekOoit"), QStringLiteral("<weg>"));
    client().HOOoitHypotheekGehad.setValue(1);
    EXPECT_EQ(w("EersteHypotheekOoit"), QStringLiteral("J Ja"));
    EXPECT_EQ(w("WerksituatieUitgefaseerdJN"), QStringLiteral("N Nee"));
    EXPECT_EQ(w("GeboorteLand"), QStringLiteral("<weg>"));
    EXPECT_EQ(w("OnbekendVeld"), QStringLiteral("<ongemoeid>"));

    EXPECT_EQ(w("Beroep"), QStringLiteral("9999 overig"));
    EXPECT_EQ(w("BeroepsOmschr"), QStringLiteral("Adviseur"));
    loon().InkomenTermijn.setValue(1);
    EXPECT_EQ(w("OverwerkPerJaar"), QStringLiteral("1800.00"));
    EXPECT_EQ(w("OnregelmatigheidsToeslag"), QStringLiteral("<weg>"));
    code = QStringLiteral("IN");
    EXPECT_EQ(w("OnregelmatigheidsToeslag"), QStringLiteral("0.00"));
}

TEST_F(HDNAanvragerResolverTest, WerksituatieVelden)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    const auto w = [this, &ws](const char *aVeld) { return a(ws, QString::fromLatin1(aVeld)); };
    EXPECT_EQ(w("LandBelastingVerplichting"), QStringLiteral("<weg>"));
    EXPECT_EQ(w("Ambtenaar"), QStringLiteral("N Nee"));
    EXPECT_EQ(w("PlaatsNaam"), QStringLiteral("Onbekend"));
    EXPECT_EQ(loon().PLaatsWerkgever.getState(), hdnVerplicht);
    EXPECT_EQ(w("Werkgever"), QStringLiteral("Demonstratie Werkgever"));
    EXPECT_EQ(w("BeroepsOmschr"), QStringLiteral("Adviseur"));
    EXPECT_EQ(w("Beroep"), QStringLiteral("9999 overig"));
    EXPECT_EQ(w("AoSoort"), QStringLiteral("<weg>"));
    // With NHG the allowance is sent, 0 when there is none.
    EXPECT_EQ(w("OnregelmatigheidsToeslag"), QStringLiteral("0.00"));
    EXPECT_EQ(w("VerklaringSoort"), QStringLiteral("02 Eigen verklaring"));
    code = QStringLiteral("NN");
    EXPECT_EQ(w("LandBelastingVerplichting"), QStringLiteral("NL Nederland"));
    EXPECT_EQ(w("InkomenFlexibel1jr"), QStringLiteral("0.00"));
    EXPECT_EQ(w("InkomenFlexibel2jr"), QStringLiteral("0.00"));
    // A flexible worker under the flexible-work arrangement.
    loon().SoortDienstverband.setValue(16);
    loon().HOHDNFlexwerkreg.setValue(1);
    EXPECT_EQ(w("InkomenFlexibel2jr"), QStringLiteral("<weg>"));
    EXPECT_EQ(w("FlexWerker"), QStringLiteral("J Ja"));
    // Without periods the salaries make no household income.
    loon().InkomenTermijn.setValue(0);
    loon(1).InkomenTermijn.setValue(0);
    EXPECT_EQ(w("DienstVerband"), QStringLiteral("11 geen beroep"));
    loon().InkomenTermijn.setValue(1);
    EXPECT_EQ(w("DienstVerband"), QStringLiteral("17 Seizoensarbeider"));
}

TEST_F(HDNAanvragerResolverTest, DatumsEnFaillissementPerVersie)
{
    client().LegitimatieDatum.setValue(MakeDate(5, 11, 2021));
    const QString afgifte = kHG + QStringLiteral(".LegitimatieAfgifteDt");
    EXPECT_EQ(a(afgifte, QStringLiteral("Maand")), QStringLiteral("11"));
    EXPECT_EQ(client().LegitimatieDatum.getState(), hdnConditioneel);
    EXPECT_EQ(a(kHG + QStringLiteral(".HuidigAdresDt"), QStringLiteral("Dag")), QStringLiteral("<weg>"));
    // Without bankruptcy data the bankruptcy is not running and has no legal form.
    EXPECT_EQ(a(kHG + QStringLiteral(".Faillissement"), QStringLiteral("FaillissementLopend")), QStringLiteral("N Nee"));
    EXPECT_EQ(a(kHG + QStringLiteral(".Faillissement"), QStringLiteral("RechtsVorm")), QStringLiteral("<ongemoeid>"));
    // Up to version 46 those paths do not exist below "Aanvrager".
    versie = 46;
    EXPECT_EQ(a(kAV + QStringLiteral(".LegitimatieAfgifteDt"), QStringLiteral("Maand")), QStringLiteral("<ongemoeid>"));
    EXPECT_EQ(a(kAV + QStringLiteral(".Faillissement"), QStringLiteral("FaillissementLopend")),
              QStringLiteral("<ongemoeid>"));
}

TEST_F(HDNAanvragerResolverTest, FaillissementUitDePersoon)
{
    const QString faillissement = kHG + QStringLiteral(".Faillissement");
    client().HOFaillissement.setValue(true);
    client().HOFaillissementLopend.setValue(true);
    client().HOFaillissementUitspraakDatum.setValue(MakeDate(14, 2, 2019));
    EXPECT_EQ(a(faillissement, QStringLiteral("FaillissementLopend")), QStringLiteral("J Ja"));
    const QString uitspraak = faillissement + QStringLiteral(".UitspraakDt");
    EXPECT_EQ(a(uitspraak, QStringLiteral("Dag")), QStringLiteral("14"));
    EXPECT_EQ(a(uitspraak, QStringLiteral("Maand")), QStringLiteral("2"));
    EXPECT_EQ(a(uitspraak, QStringLiteral("Jaar")), QStringLiteral("2019"));
    const struct
    {
        int vorm;
        const char *code;
    } vormen[] = {{0, "01 Eenmanszaak"},
                  {2, "03 Vennootschap onder firma (VOF)"},
                  {4, "05 Besloten vennootschap (BV)"},
                  {8, "09 Coöperatie met beperkte aansprakelijkheid (BA)"},
                  {11, "12 Onderlinge waarborgmaatschappij"}};
    for (const auto &rij : vormen) {
        client().HOFaillissementRechtsvorm.setValue(rij.vorm);
        EXPECT_EQ(a(faillissement, QStringLiteral("RechtsVorm")), QString::fromUtf8(rij.code)) << rij.vorm;
    }
    // The partner's own data, not the client's.
    EXPECT_EQ(a(faillissement, QStringLiteral("FaillissementLopend"), 1), QStringLiteral("N Nee"));
    EXPECT_EQ(a(faillissement, QStringLiteral("RechtsVorm"), 1), QStringLiteral("<ongemoeid>"));
    // No ruling date: the date's elements are left out.
    client().HOFaillissementUitspraakDatum.setNull();
    EXPECT_EQ(a(uitspraak, QStringLiteral("Jaar")), QStringLiteral("<weg>"));
}

// The applicant's occupation: a ticked salary entry names it; an untouched
// salary entry beside a business income does not (the self-employed buyer
// went out with "Geen beroep"), and the business gives "Beroep onbekend",
// the list's code for an occupation the input does not name.
TEST_F(HDNAanvragerResolverTest, BeroepVanLoonOfZaak)
{
    const struct
    {
        bool loonAan;
        const char *beroep;
        bool zaak;
        const char *code;
        const char *omschrijving;
    } gevallen[] = {
        {true, "Adviseur", false, "9999 overig", "Adviseur"},
        {true, "", true, "9999 overig", "Geen beroep"},
        // No income at all: the Part's "Geen beroep" stands.
        {false, "", false, "9999 overig", "Geen beroep"},
        {false, "", true, "X100 Beroep onbekend", "<weg>"},
        {false, "  ", true, "X100 Beroep onbekend", "<weg>"},
        // An occupation typed on the entry still names it.
        {false, "Timmerman", true, "9999 overig", "Timmerman"},
    };
    for (const auto &g : gevallen) {
        spec().InkomenLoon.setValue(g.loonAan);
        spec().InkomenZelfstandige.setValue(g.zaak);
        spec().Inkomen.setNull();
        loon().SoortDienstverband.setValue(0);
        loon().Beroep.setValue(QString::fromLatin1(g.beroep));
        const std::string geval = std::string(g.loonAan ? "loon " : "geen loon ") + g.beroep + (g.zaak ? " zaak" : "");
        EXPECT_EQ(a(kHG, QStringLiteral("Beroep")).toStdString(), g.code) << geval;
        EXPECT_EQ(a(kHG, QStringLiteral("BeroepsOmschr")).toStdString(), g.omschrijving) << geval;
    }
}

// Joint and several liability follows the adviser's tick both ways, for
// client and partner, and marks the field.
TEST_F(HDNAanvragerResolverTest, HoofdAansprakelijkVolgtHetVinkje)
{
    for (int wie : {0, 1})
        for (bool vinkje : {true, false, true}) {
            persoon(wie).HOHoofdAansprakelijk.setValue(vinkje);
            persoon(wie).HOHoofdAansprakelijk.setState(0);
            EXPECT_EQ(a(kHG, QStringLiteral("HoofdAanspr"), wie), vinkje ? QStringLiteral("J Ja") : QStringLiteral("N Nee"))
                << wie << vinkje;
            EXPECT_EQ(persoon(wie).HOHoofdAansprakelijk.getState(), hdnConditioneel) << wie;
        }
}

// The occupation of a business chosen from the list on the self-employed
// income page: the applicant and the work situation of the business send
// "9999 overig" and its description; without a choice (older
// dossiers) the business stays "Beroep onbekend"; a ticked salary names its
// own occupation whatever the business's.
TEST_F(HDNAanvragerResolverTest, BeroepVanDeZaakUitDeHDNLijst)
{
    const QString ws = kHG + QStringLiteral(".Werksituatie");
    const HDNAanvragerInvoerT zaak{0, true, 0};
    const struct
    {
        bool loonAan;
        const char *gekozen;
        const char *code;
        const char *omschrijving;
        const char *werksituatieCode;
        const char *werksituatieOmschrijving;
    } gevallen[] = {
        // The program's own codes are not the lenders' list: the choice
        // goes out as a salary's occupation does, "9999 overig" and its name.
        {false, "Timmerman", "9999 overig", "Timmerman", "9999 overig", "Timmerman"},
        {false, " ICT-consultant ", "9999 overig", "ICT-consultant", "9999 overig", "ICT-consultant"},
        // None chosen: the list's code for an occupation the input does not
        // name, no description.
        {false, "", "X100 Beroep onbekend", "<weg>", "X100 Beroep onbekend", "<weg>"},
        // Blanks only name no occupation.
        {false, "  ", "X100 Beroep onbekend", "<weg>", "X100 Beroep onbekend", "<weg>"},
        // The salary entry of occupation "Adviseur" ticked: the applicant
        // is that; the work situation at the salary's index is the salary's.
        {true, "Timmerman", "9999 overig", "Adviseur", "9999 overig", "Adviseur"},
    };
    for (const auto &g : gevallen) {
        spec().InkomenLoon.setValue(g.loonAan);
        spec().InkomenZelfstandige.setValue(true);
        spec().Inkomen.setNull();
        loon().SoortDienstverband.setValue(0);
        loon().Beroep.setValue(g.loonAan ? QStringLiteral("Adviseur") : QString());
        if (*g.gekozen)
            zelfstandig().Beroep.setValue(QString::fromUtf8(g.gekozen));
        else
            zelfstandig().Beroep.setNull();
        const std::string geval = std::string(g.loonAan ? "loon, " : "") + "gekozen '" + g.gekozen + "'";
        EXPECT_EQ(a(kHG, QStringLiteral("Beroep"), 0, zaak).toStdString(), g.code) << geval;
        EXPECT_EQ(a(kHG, QStringLiteral("BeroepsOmschr"), 0, zaak).toStdString(), g.omschrijving) << geval;
        EXPECT_EQ(a(kHG, QStringLiteral("BeroepsOmschrijving"), 0, zaak).toStdString(), g.omschrijving) << geval;
        EXPECT_EQ(a(ws, QStringLiteral("Beroep"), 0, zaak).toStdString(), g.werksituatieCode) << geval;
        EXPECT_EQ(a(ws, QStringLiteral("BeroepsOmschr"), 0, zaak).toStdString(), g.werksituatieOmschrijving)
            << geval;
    }
    // Without a business the choice left behind names nothing.
    spec().InkomenLoon.setValue(false);
    spec().InkomenZelfstandige.setValue(false);
    zelfstandig().Beroep.setValue(QStringLiteral("Timmerman"));
    EXPECT_NE(a(kHG, QStringLiteral("BeroepsOmschr")), QStringLiteral("Timmerman"));
    EXPECT_NE(a(ws, QStringLiteral("BeroepsOmschr")), QStringLiteral("Timmerman"));
}
