#include "tests/insurers/aegon/AegonTestSupport.h"

using namespace aegontest;

namespace {

// A two-person input that fits ruimeMeta.
TInvoerData passendeInvoer()
{
    TInvoerData d;
    d.verzekeringguid = QStringLiteral("AEGLLW");
    d.uitgangssituatie = 8;
    d.premietermijn = 1;
    d.provisiecode = QStringLiteral("0.0;0");
    TInvoerData::VerzekerdeT client;
    client.orvdekkingsmethode = QStringLiteral("Gelijkblijvend kapitaal. Min 110% fondswaarde");
    client.orvbedrag = 100000;
    client.premievrijstellingbijao = true;
    client.beroepsklasse = QStringLiteral("3-Klassen A");
    TInvoerData::VerzekerdeT partner;
    partner.orvdekkingsmethode = QStringLiteral("Fondswaarde bij overlijden");
    partner.beroepsklasse = QStringLiteral("geen klasse"); // not checked without a waiver
    d.verzekerden = {client, partner};
    d.fondsen = {{QStringLiteral("Aegon Mixfonds"), 70}, {QStringLiteral("Aegon Obligatiefonds"), 30}};
    return d;
}

} // namespace

TEST(AegonRecords, TheInputCheckAgainstTheMetaInfo)
{
    const TmetaInfo meta = ruimeMeta(QStringLiteral("AEGLLW"));
    struct Row
    {
        const char *naam;
        std::function<void(TInvoerData &)> wijzig;
        QString fout;
    };
    const Row rows[] = {
        {"fits", [](TInvoerData &) {}, QString()},
        {"situation", [](TInvoerData &d) { d.uitgangssituatie = 10; },
         QStringLiteral("10 is geen mogelijke uitgangssituatie bij deze verzekering.")},
        {"premium term", [](TInvoerData &d) { d.premietermijn = 0; },
         QStringLiteral("0 is geen geldige premietermijn.")},
        {"commission code in another case", [](TInvoerData &d) { d.provisiecode = QStringLiteral("0.0;O"); },
         QStringLiteral("0.0;O is geen geldige provisiecode (controle is case sensitive).")},
        {"occupation class with a waiver",
         [](TInvoerData &d) { d.verzekerden[0].beroepsklasse = QStringLiteral("3-klassen A"); },
         QStringLiteral("3-klassen A is geen geldige beroepsklasse (controle is case sensitive).")},
        {"occupation class without a waiver",
         [](TInvoerData &d) {
             d.verzekerden[0].premievrijstellingbijao = false;
             d.verzekerden[0].beroepsklasse = QString();
         },
         QString()},
        {"cover", [](TInvoerData &d) { d.verzekerden[1].orvdekkingsmethode = QStringLiteral("Lineair Dalend"); },
         QStringLiteral("Lineair Dalend is geen geldige risicodekking (controle is case sensitive).")},
        {"amount of a cover that asks one", [](TInvoerData &d) { d.verzekerden[0].orvbedrag = 0; },
         QStringLiteral("Het bedrag moet groter zijn dan 0.")},
        {"fund", [](TInvoerData &d) { d.fondsen[1].naam = QStringLiteral("aegon obligatiefonds"); },
         QStringLiteral("aegon obligatiefonds is geen geldig fonds (controle is case sensitive).")},
        {"fund shares", [](TInvoerData &d) { d.fondsen[1].deelname = 29; },
         QStringLiteral("De som van de deelnamepercentages van de fondsen is ongelijk aan 100%.")},
        {"no funds", [](TInvoerData &d) { d.fondsen.clear(); }, QString()},
        // The first failing check counts.
        {"situation before cover",
         [](TInvoerData &d) {
             d.uitgangssituatie = 0;
             d.verzekerden[0].orvdekkingsmethode = QStringLiteral("x");
         },
         QStringLiteral("0 is geen mogelijke uitgangssituatie bij deze verzekering.")},
        {"every class before any cover",
         [](TInvoerData &d) {
             d.verzekerden[0].orvdekkingsmethode = QStringLiteral("x");
             d.verzekerden[1].premievrijstellingbijao = true;
         },
         QStringLiteral("geen klasse is geen geldige beroepsklasse (controle is case sensitive).")},
    };
    for (const Row &r : rows) {
        TInvoerData d = passendeInvoer();
        r.wijzig(d);
        EXPECT_EQ(d.Controleer(meta), r.fout) << r.naam;
    }
}

TEST(AegonRecords, MetaInfoReadsWhatALibraryWrites)
{
    TmetaInfo meta = ruimeMeta(QStringLiteral("AEGOVR"));
    meta.MaatschappijNaam = QStringLiteral("Aegon Verzekeringen");
    meta.VerzekeringsVorm = 4;
    meta.VerzekeringsNaam = QStringLiteral("AEGON Overlijdensrisicoverzekering");
    meta.PremiedepotMogelijk = true;
    meta.DoelkapitaalVast = true;
    meta.AantalMogelijkeVerzekerden = 1;
    meta.Risicodekkingen[3].bedragdaaltnaar = true;
    meta.Risicodekkingen[3].dekkinginvoertype = 3;
    meta.Risicodekkingen[3].dekkingtype = 1;
    meta.Risicodekkingen[3].volgorde = 1;
    const std::optional<TmetaInfo> gelezen = TmetaInfo::lees(meta.XML());
    ASSERT_TRUE(gelezen);
    EXPECT_EQ(gelezen->Versie, meta.Versie);
    EXPECT_EQ(gelezen->MaatschappijID, 128);
    EXPECT_EQ(gelezen->MaatschappijNaam, meta.MaatschappijNaam);
    EXPECT_EQ(gelezen->VerzekeringsVorm, 4);
    EXPECT_EQ(gelezen->VerzekeringsCode, QStringLiteral("AEGOVR"));
    EXPECT_EQ(gelezen->VerzekeringsNaam, meta.VerzekeringsNaam);
    EXPECT_TRUE(gelezen->PremiedepotMogelijk);
    EXPECT_TRUE(gelezen->DoelkapitaalVast);
    EXPECT_FALSE(gelezen->GarantieKapitaal);
    EXPECT_EQ(gelezen->AantalMogelijkeVerzekerden, 1);
    EXPECT_EQ(gelezen->Premietermijnen, meta.Premietermijnen);
    EXPECT_EQ(gelezen->Beroepsklasses, meta.Beroepsklasses);
    EXPECT_EQ(gelezen->ProvisieCodes, meta.ProvisieCodes);
    EXPECT_EQ(gelezen->UitgangsPosities, meta.UitgangsPosities);
    EXPECT_EQ(gelezen->Fondsen, meta.Fondsen);
    ASSERT_EQ(gelezen->Risicodekkingen.size(), 5u);
    const TmetaInfo::RisicodekkingT *lineair = gelezen->dekking(QStringLiteral("Lineair dalend"));
    ASSERT_TRUE(lineair);
    EXPECT_TRUE(lineair->bedrag);
    EXPECT_TRUE(lineair->bedragdaaltnaar);
    EXPECT_EQ(lineair->dekkinginvoertype, 3);
    EXPECT_EQ(lineair->dekkingtype, 1);
    EXPECT_FALSE(gelezen->dekking(QStringLiteral("lineair dalend")));
}

TEST(AegonRecords, TextsThatAreNoRecord)
{
    struct Row
    {
        const char *tekst;
        const char *reden;
    };
    const Row rows[] = {
        {"", "het antwoord is leeg"},
        {"   ", "het antwoord is leeg"},
        {"<qdw><premie>1</qdw>", "geen geldige XML"},
        {"<uitvoer/>", "het hoofdelement is geen qdw"},
    };
    for (const Row &r : rows) {
        QString reden;
        EXPECT_FALSE(TUitvoerData::lees(QString::fromLatin1(r.tekst), &reden)) << r.tekst;
        EXPECT_TRUE(reden.startsWith(QLatin1String(r.reden))) << r.tekst << ": " << reden;
        EXPECT_FALSE(TmetaInfo::lees(QString::fromLatin1(r.tekst), &reden)) << r.tekst;
    }
    QString reden;
    EXPECT_FALSE(TmetaInfo::lees(QStringLiteral("<qdw><metainfo/></qdw>"), &reden));
    EXPECT_EQ(reden, QStringLiteral("het element Metainfo ontbreekt"));
}

TEST(AegonRecords, AnAnswerWithMissingAndUnreadableNumbers)
{
    const std::optional<TUitvoerData> uit = TUitvoerData::lees(QStringLiteral(
        "<qdw><premie>1.234,56</premie><Kapitaal>onbekend</Kapitaal><Premie>9</Premie>"
        "<jaarresultaten><jaarresultaat><jaar>1</jaar></jaarresultaat></jaarresultaten></qdw>"));
    ASSERT_TRUE(uit);
    EXPECT_TRUE(uit->heeftPremie);
    EXPECT_DOUBLE_EQ(uit->premie, 1234.56);
    EXPECT_EQ(uit->Kapitaal, 0);   // unreadable counts as 0
    EXPECT_EQ(uit->PremieWissel, 0); // absent
    EXPECT_TRUE(uit->error.isEmpty());
    EXPECT_FALSE(uit->einddatumresultaat);
    ASSERT_EQ(uit->jaarresultaten.size(), 1u);
    EXPECT_EQ(uit->jaarresultaten[0].jaar, 1);
    EXPECT_EQ(uit->jaarresultaten[0].sombetaaldepremies, 0);

    const std::optional<TUitvoerData> zonder = TUitvoerData::lees(QStringLiteral("<qdw><Kapitaal>5</Kapitaal></qdw>"));
    ASSERT_TRUE(zonder);
    EXPECT_FALSE(zonder->heeftPremie);
}
