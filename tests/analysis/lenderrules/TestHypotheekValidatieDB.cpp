#include "analysis/lenderrules/HypotheekValidatieDB.h"
#include "analysis/lenderrules/ValidatieCache.h"
#include "tests/analysis/lenderrules/ValidatieTestSupport.h"

#include "products/productdb/ProductDb.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The shipped demonstration database: lender 86 (own rules, general housing
// ratios by rule 57, own box-3 bands only), lender 272 (own housing ratios)
// and the general rules of lender 0; lender 167 has no rule document.
ProductDb &verscheept()
{
    static ValidatieProductDbT theDb;
    return theDb.db();
}

// A loaded reader of a lender.
std::unique_ptr<TBlackboxHypotheekValidatieDB> lezer(ProductDb &aDb, int aMij, bool aAanwezig = true)
{
    auto r = std::make_unique<TBlackboxHypotheekValidatieDB>(aDb);
    r->setMaatschappijID(aMij);
    r->setValidatieAanwezig(aAanwezig);
    r->GetValidaties();
    return r;
}

struct RijT
{
    double min, max, percentage, grensMin, grensMax;
};

void verwachtRijen(const BlackboxValidatieT *aRegel, std::initializer_list<RijT> aRijen)
{
    ASSERT_NE(aRegel, nullptr);
    EXPECT_EQ(aRegel->soort, BlackboxValidatieT::Tabel);
    ASSERT_EQ(aRegel->items.size(), aRijen.size());
    std::size_t i = 0;
    for (const RijT &rij : aRijen) {
        const BlackboxValidatieArrayT &item = aRegel->items[i++];
        EXPECT_DOUBLE_EQ(item.MinBedrag, rij.min) << "rij " << i;
        EXPECT_DOUBLE_EQ(item.MaxBedrag, rij.max) << "rij " << i;
        EXPECT_DOUBLE_EQ(item.Percentage, rij.percentage) << "rij " << i;
        EXPECT_DOUBLE_EQ(item.GrensMin, rij.grensMin) << "rij " << i;
        EXPECT_DOUBLE_EQ(item.GrensMax, rij.grensMax) << "rij " << i;
    }
}

// A published table of the year: its number of rows and some of them by
// position, in the order of the table text (income rows, each with its
// twelve rate bands).
void verwachtTabel(const BlackboxValidatieT *aRegel, std::size_t anAantal,
                   std::initializer_list<std::pair<std::size_t, RijT>> aSteekproef)
{
    ASSERT_NE(aRegel, nullptr);
    EXPECT_EQ(aRegel->soort, BlackboxValidatieT::Tabel);
    ASSERT_EQ(aRegel->items.size(), anAantal);
    for (const auto &[positie, rij] : aSteekproef) {
        const BlackboxValidatieArrayT &item = aRegel->items.at(positie);
        EXPECT_DOUBLE_EQ(item.MinBedrag, rij.min) << "rij " << positie;
        EXPECT_DOUBLE_EQ(item.MaxBedrag, rij.max) << "rij " << positie;
        EXPECT_DOUBLE_EQ(item.Percentage, rij.percentage) << "rij " << positie;
        EXPECT_DOUBLE_EQ(item.GrensMin, rij.grensMin) << "rij " << positie;
        EXPECT_DOUBLE_EQ(item.GrensMax, rij.grensMax) << "rij " << positie;
    }
}

// The general tables of 2026 as the shipped database holds them: 99 income
// rows before state-pension age, 84 from it, each in 12 rate bands.
void verwachtTabelVoorAOW(const BlackboxValidatieT *aRegel)
{
    verwachtTabel(aRegel, 99 * 12,
                  {{0, {0, 28000, 15.5, -100, 1.5}},
                   {4 * 12 + 3, {31000, 32000, 19.3, 2.5, 3}},
                   {98 * 12 + 11, {125000, 999999999, 32.2, 6.5, 100}}});
}

void verwachtTabelNaAOW(const BlackboxValidatieT *aRegel)
{
    verwachtTabel(aRegel, 84 * 12,
                  {{0, {0, 28000, 18.5, -100, 1.5}},
                   {3 * 12 + 7, {30000, 31000, 22.1, 4.5, 5}},
                   {83 * 12 + 11, {110000, 999999999, 41.7, 6.5, 100}}});
}

// The table rules of two readers hold the same rows.
void verwachtZelfdeTabellen(TBlackboxHypotheekValidatieDB &aLezer, TBlackboxHypotheekValidatieDB &aVers)
{
    for (int valId : {255, 257, 258, 259, 260}) {
        const BlackboxValidatieT *regel = aLezer.getValidatie(valId);
        const BlackboxValidatieT *vers = aVers.getValidatie(valId);
        ASSERT_EQ(regel == nullptr, vers == nullptr) << valId;
        if (!regel)
            continue;
        ASSERT_EQ(regel->items.size(), vers->items.size()) << valId;
        for (std::size_t i = 0; i < regel->items.size(); ++i) {
            const BlackboxValidatieArrayT &a = regel->items[i];
            const BlackboxValidatieArrayT &b = vers->items[i];
            EXPECT_TRUE(a.MinBedrag == b.MinBedrag && a.MaxBedrag == b.MaxBedrag && a.Percentage == b.Percentage &&
                        a.GrensMin == b.GrensMin && a.GrensMax == b.GrensMax)
                << valId << " rij " << i;
        }
    }
}

} // namespace

TEST_F(ValidatieTest, ShippedLenderRulesReadWithTheirKindsAndTables)
{
    auto kust = lezer(verscheept(), 86);
    ASSERT_EQ(kust->foutTekst(), QString());
    EXPECT_TRUE(kust->isGeladen());
    EXPECT_TRUE(kust->isValidatieAanwezig());

    const BlackboxValidatieT *maxEW = kust->getValidatie(15);
    ASSERT_NE(maxEW, nullptr);
    EXPECT_EQ(maxEW->soort, BlackboxValidatieT::Float);
    EXPECT_DOUBLE_EQ(maxEW->waardeFloat, 100);
    EXPECT_EQ(maxEW->Valnaam, QStringLiteral("MAXPERCEW"));
    EXPECT_EQ(kust->getValidatie(10)->soort, BlackboxValidatieT::Integer);
    EXPECT_EQ(kust->getValidatie(10)->waardeInteger, 60);
    EXPECT_EQ(kust->getValidatie(103)->soort, BlackboxValidatieT::Boolean);
    EXPECT_TRUE(kust->getValidatie(103)->waardeBoolean);

    // Rule 58 is in the document with an empty value: an empty rule.
    const BlackboxValidatieT *minMarktwaarde = kust->getValidatie(58);
    ASSERT_NE(minMarktwaarde, nullptr);
    EXPECT_EQ(minMarktwaarde->soort, BlackboxValidatieT::Leeg);
    EXPECT_TRUE(minMarktwaarde->leeg);
    EXPECT_TRUE(minMarktwaarde->isLeeg());

    // Rule 5 is a known rule the document does not name: kind 0, value 0,
    // not marked empty by the document, yet empty to the checks.
    const BlackboxValidatieT *tweede = kust->getValidatie(5);
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(tweede->soort, BlackboxValidatieT::GeenGelezen);
    EXPECT_FALSE(tweede->leeg);
    EXPECT_DOUBLE_EQ(tweede->waardeFloat, 0);
    EXPECT_TRUE(tweede->isLeeg());

    // Rule 900 is listed with valtype 0: no rule of any lender.
    EXPECT_EQ(kust->getValidatie(900), nullptr);
    EXPECT_EQ(kust->getValidatie(4711), nullptr);

    // Rule 57 is true: the general housing ratios. The general box-3 table
    // has no rows, so the lender's own box-3 rows count; rule 143 is false,
    // so the own rows after pension age count; the box-3 table after state
    // pension follows rule 57 and the general rows exist.
    verwachtTabelVoorAOW(kust->getValidatie(255));
    verwachtRijen(kust->getValidatie(257), {{0, 999999999, 30, 0, 99}});
    verwachtRijen(kust->getValidatie(259), {{0, 999999999, 25, 0, 99}});
    verwachtRijen(kust->getValidatie(260), {{0, 999999999, 24, 0, 99}});
    // House types: no highest loan given (0) reads as 999.
    verwachtRijen(kust->getValidatie(258), {{0, 100, 1, 0, 0}, {0, 999, 2, 0, 0}, {0, 90, 9, 0, 0}});
    EXPECT_EQ(kust->getValidatie(258)->Valnaam, QStringLiteral("WoningtypeToegestaan"));
}

TEST_F(ValidatieTest, WithoutRule57TheLendersOwnRowsCountAndEmptyTablesAreLeftOut)
{
    auto oranje = lezer(verscheept(), 272);
    ASSERT_EQ(oranje->foutTekst(), QString());
    EXPECT_FALSE(oranje->getValidatie(57)->waardeBoolean);
    verwachtRijen(oranje->getValidatie(255), {{0, 999999999, 27, 0, 99}});
    // No own box-3 rows, no own rows after pension age (rule 143 not named):
    // those rules are not added. The house types are, also without rows.
    EXPECT_EQ(oranje->getValidatie(257), nullptr);
    EXPECT_EQ(oranje->getValidatie(259), nullptr);
    EXPECT_EQ(oranje->getValidatie(260), nullptr);
    verwachtRijen(oranje->getValidatie(258), {{0, 999, 1, 0, 0}});

    // The general set takes its own (lender 0) rows everywhere.
    auto algemeen = lezer(verscheept(), 0);
    verwachtTabelNaAOW(algemeen->getValidatie(259));
    EXPECT_EQ(algemeen->getValidatie(257), nullptr);
    verwachtRijen(algemeen->getValidatie(258), {});
}

TEST_F(ValidatieTest, Lenders255And206TakeTheGeneralHousingRatiosForBox3)
{
    RegelDocumentSchrijverT regels;
    regels.ja(QStringLiteral("AlgemeneWoonquote"), false);
    ValidatieProductDbT db(sqlDocument(255, regels) + sqlDocument(206, regels) + sqlDocument(501, regels) +
                           sqlBand(QStringLiteral("WoonquoteBox3"), 255, 0, 50000, 33) +
                           sqlBand(QStringLiteral("WoonquoteBox3"), 501, 0, 50000, 33));
    for (int mij : {255, 206}) {
        auto r = lezer(db.db(), mij);
        ASSERT_EQ(r->foutTekst(), QString()) << mij;
        verwachtTabelVoorAOW(r->getValidatie(257));
    }
    // Any other lender without rule 57 keeps its own box-3 rows.
    verwachtRijen(lezer(db.db(), 501)->getValidatie(257), {{0, 50000, 33, 0, 99}});
}

TEST_F(ValidatieTest, DocumentValuesTakeTheKindOfTheirType)
{
    const QString sql = QStringLiteral("DELETE FROM MetaValidatienamen;\n") +
                        sqlRegelnaam(1, QStringLiteral("Geheel")) + sqlRegelnaam(2, QStringLiteral("Klein")) +
                        sqlRegelnaam(3, QStringLiteral("Bedrag")) + sqlRegelnaam(4, QStringLiteral("Komma")) +
                        sqlRegelnaam(5, QStringLiteral("Datum")) + sqlRegelnaam(6, QStringLiteral("Ja")) +
                        sqlRegelnaam(7, QStringLiteral("Nee")) + sqlRegelnaam(8, QStringLiteral("Tekst")) +
                        sqlRegelnaam(9, QStringLiteral("LeegGeheel")) + sqlRegelnaam(10, QStringLiteral("LeegBedrag")) +
                        sqlRegelnaam(11, QStringLiteral("Ontbreekt")) + sqlRegelnaam(12, QStringLiteral("KleineLetters"));
    RegelDocumentSchrijverT document;
    document.integer(QStringLiteral("GEHEEL"), 42)
        .ruw(QStringLiteral("Klein"), QStringLiteral("2"), QStringLiteral("7"))
        .getal(QStringLiteral("Bedrag"), 5.25)
        .getal(QStringLiteral("Komma"), 12.75, true)
        .datum(QStringLiteral("Datum"), QStringLiteral("2026-12-31"))
        .ja(QStringLiteral("Ja"), true)
        .ja(QStringLiteral("Nee"), false)
        .tekst(QStringLiteral("Tekst"), QStringLiteral("A,B"))
        .leeg(QStringLiteral("LeegGeheel"), 3)
        .leeg(QStringLiteral("LeegBedrag"), 5)
        .integer(QStringLiteral("kleineletters"), 3);
    ValidatieProductDbT db(sql + sqlDocument(501, document));
    auto r = lezer(db.db(), 501);
    ASSERT_EQ(r->foutTekst(), QString());

    struct GevalT
    {
        int valId;
        int soort;
        int integer;
        double getal;
        bool ja;
        const char *tekst;
        const char *naam;
    };
    const GevalT gevallen[] = {
        {1, BlackboxValidatieT::Integer, 42, 42, true, "42", "GEHEEL"},
        {2, BlackboxValidatieT::Integer, 7, 7, true, "7", "KLEIN"},
        {3, BlackboxValidatieT::Float, 5, 5.25, true, "5,25", "BEDRAG"},
        {4, BlackboxValidatieT::Float, 13, 12.75, true, "12,75", "KOMMA"},
        {5, BlackboxValidatieT::Datum, 46387, 46387, true, "31-12-2026", "DATUM"},
        {6, BlackboxValidatieT::Boolean, 1, 1, true, "TRUE", "JA"},
        {7, BlackboxValidatieT::Boolean, 0, 0, false, "FALSE", "NEE"},
        {8, BlackboxValidatieT::Tekst, 0, 0, false, "A,B", "TEKST"},
        // An empty value, whatever its type, gives an empty rule (kind 1).
        {9, BlackboxValidatieT::Leeg, 0, 0, false, "", "LEEGGEHEEL"},
        {10, BlackboxValidatieT::Leeg, 0, 0, false, "", "LEEGBEDRAG"},
        // Not in the document: kind 0, the name as the rule list has it.
        {11, BlackboxValidatieT::GeenGelezen, 0, 0, false, "", "Ontbreekt"},
        {12, BlackboxValidatieT::Integer, 3, 3, true, "3", "KLEINELETTERS"},
    };
    for (const GevalT &g : gevallen) {
        const BlackboxValidatieT *regel = r->getValidatie(g.valId);
        ASSERT_NE(regel, nullptr) << g.valId;
        EXPECT_EQ(regel->soort, g.soort) << g.valId;
        EXPECT_EQ(regel->waardeInteger, g.integer) << g.valId;
        EXPECT_DOUBLE_EQ(regel->waardeFloat, g.getal) << g.valId;
        EXPECT_EQ(regel->waardeBoolean, g.ja) << g.valId;
        EXPECT_EQ(regel->waardeTekst, QString::fromLatin1(g.tekst)) << g.valId;
        EXPECT_EQ(regel->Valnaam, QString::fromLatin1(g.naam)) << g.valId;
        EXPECT_EQ(regel->leeg, g.soort == BlackboxValidatieT::Leeg) << g.valId;
        EXPECT_EQ(regel->isLeeg(), g.soort == BlackboxValidatieT::Leeg || g.soort == BlackboxValidatieT::GeenGelezen)
            << g.valId;
    }
}

TEST_F(ValidatieTest, ALenderWithoutRuleDocumentEndsWithoutRulesAndHandsOutEmptyRules)
{
    auto zuider = lezer(verscheept(), 167);
    EXPECT_EQ(zuider->foutTekst(), QString());
    EXPECT_FALSE(zuider->isValidatieAanwezig());
    EXPECT_FALSE(zuider->isGeladen());

    const BlackboxValidatieT *regel = zuider->getValidatie(15);
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(regel->ValID, 15);
    EXPECT_EQ(regel->soort, BlackboxValidatieT::GeenGelezen);
    EXPECT_DOUBLE_EQ(regel->waardeFloat, 0);
    EXPECT_EQ(regel->waardeInteger, 0);
    EXPECT_FALSE(regel->waardeBoolean);
    EXPECT_TRUE(regel->items.empty());
    // Asked again, the same (still empty) rule; another number, another rule.
    EXPECT_EQ(zuider->getValidatie(15), regel);
    EXPECT_NE(zuider->getValidatie(10), regel);
    EXPECT_EQ(zuider->getRegel(15), nullptr);

    // Nothing was shared, so the next reader looks again and ends the same.
    EXPECT_EQ(ValidatieCacheT::instance().lijst(167), nullptr);
    auto tweede = lezer(verscheept(), 167);
    EXPECT_FALSE(tweede->isValidatieAanwezig());
}

// The faulty cache kept the empty list of a reader that was told the lender
// has no rules; every later reader of the lender then got no rules at all.
TEST_F(ValidatieTest, AReaderWithoutRulesLeavesNothingInTheCacheForTheNext)
{
    auto zonder = lezer(verscheept(), 86, false);
    EXPECT_EQ(zonder->foutTekst(), QString());
    EXPECT_FALSE(zonder->isGeladen());
    EXPECT_EQ(zonder->getRegel(15), nullptr);
    EXPECT_EQ(ValidatieCacheT::instance().lijst(86), nullptr);

    auto met = lezer(verscheept(), 86);
    ASSERT_NE(met->getValidatie(15), nullptr);
    EXPECT_DOUBLE_EQ(met->getValidatie(15)->waardeFloat, 100);
    EXPECT_NE(ValidatieCacheT::instance().lijst(86), nullptr);
}

TEST_F(ValidatieTest, TwoReadersOfOneLenderShareItsRules)
{
    auto eerste = lezer(verscheept(), 86);
    auto tweede = lezer(verscheept(), 86);
    ASSERT_EQ(eerste->getValidatie(15), tweede->getValidatie(15));

    eerste->setValidatieWaarde(15, 95.5);
    EXPECT_DOUBLE_EQ(tweede->getValidatie(15)->waardeFloat, 95.5);
    EXPECT_EQ(tweede->getValidatie(15)->soort, BlackboxValidatieT::Float);
    // An integer rule keeps its kind; its whole-number form follows.
    tweede->setValidatieWaarde(10, 72.4);
    EXPECT_EQ(eerste->getValidatie(10)->soort, BlackboxValidatieT::Integer);
    EXPECT_EQ(eerste->getValidatie(10)->waardeInteger, 72);
    EXPECT_DOUBLE_EQ(eerste->getValidatie(10)->waardeFloat, 72.4);
    // A rule without a value gets one: a float rule, no longer empty.
    tweede->setWaarde(5, 30000);
    EXPECT_EQ(eerste->getValidatie(5)->soort, BlackboxValidatieT::Float);
    EXPECT_FALSE(eerste->getValidatie(5)->isLeeg());
    EXPECT_DOUBLE_EQ(eerste->regelBedrag(5), 30000);
    // A rule the list lacks stays absent.
    eerste->setValidatieWaarde(4711, 1);
    EXPECT_EQ(tweede->getValidatie(4711), nullptr);

    // Another lender is not touched.
    auto oranje = lezer(verscheept(), 272);
    EXPECT_DOUBLE_EQ(oranje->getValidatie(15)->waardeFloat, 100);
}

TEST_F(ValidatieTest, FailuresEndInTheErrorTextAndAreNotShared)
{
    struct GevalT
    {
        const char *naam;
        QString sql;
        int mij;
        QString fout;
    };
    RegelDocumentSchrijverT goed;
    goed.getal(QStringLiteral("MaxPercEW"), 90);
    RegelDocumentSchrijverT ongeldigeBand;
    const GevalT gevallen[] = {
        {"no rule names of valtype 1", QStringLiteral("UPDATE MetaValidatienamen SET valtype = 2;\n"), 86,
         QStringLiteral("MetaValidatieNamen tabel niet gevonden of niet correct.")},
        {"no table of rule names", QStringLiteral("DROP TABLE MetaValidatienamen;\n"), 86,
         QStringLiteral("Fout in uitlezen van MetaValidatieNamen")},
        {"no table of rule documents", QStringLiteral("DROP TABLE ArrangementValidatie;\n"), 86,
         QStringLiteral("Fout in uitlezen van HypoValidatie")},
        {"a document that is no packed text",
         QStringLiteral("INSERT INTO ArrangementValidatie VALUES ('501', '@@geen base64@@');\n"), 501,
         QStringLiteral("Fout in uitlezen van HypoValidatie")},
        {"a band that is no packed text",
         sqlDocument(501, goed) + QStringLiteral("INSERT INTO WoonquoteBox3 VALUES (501, 'bnVsbA==');\n"), 501,
         QStringLiteral("Fout in uitlezen van Table WoonQuote, woonquotebox3 en woningtypetoegestaan ")},
        {"no table of house types", sqlDocument(501, goed) + QStringLiteral("DROP TABLE WoningTypeToegestaan;\n"), 501,
         QStringLiteral("Fout in uitlezen van Table WoonQuote, woonquotebox3 en woningtypetoegestaan ")},
    };
    for (const GevalT &g : gevallen) {
        ValidatieCacheT::reset();
        ValidatieProductDbT db(g.sql);
        auto r = lezer(db.db(), g.mij);
        EXPECT_EQ(r->foutTekst(), g.fout) << g.naam;
        EXPECT_EQ(ValidatieCacheT::instance().lijst(g.mij), nullptr) << g.naam;
    }

    // A reader without a lender.
    TBlackboxHypotheekValidatieDB zonderMij(verscheept());
    zonderMij.setValidatieAanwezig(true);
    zonderMij.GetValidaties();
    EXPECT_EQ(zonderMij.foutTekst(),
              QStringLiteral("De maatschappij code is nog niet opgegeven aan het object "
                             "(TBlackboxHypotheekValidatieDB.GetValidaties)"));
}

TEST_F(ValidatieTest, ABrokenDocumentOfOneLenderLeavesTheOthersReadable)
{
    RegelDocumentSchrijverT half;
    half.getal(QStringLiteral("MaxPercEW"), 90)
        .letterlijk(QStringLiteral("<MinLooptijd type=\"3\" value=\"twaalf\" />"))
        .integer(QStringLiteral("MaxLooptijd"), 240);
    ValidatieProductDbT db(sqlDocument(501, half) +
                           QStringLiteral("INSERT INTO ArrangementValidatie VALUES ('502', '@@@');\n"));
    // The values before the fault are read; those after it are not there.
    auto r = lezer(db.db(), 501);
    EXPECT_EQ(r->foutTekst(), QString());
    EXPECT_DOUBLE_EQ(r->getValidatie(15)->waardeFloat, 90);
    EXPECT_EQ(r->getValidatie(10)->soort, BlackboxValidatieT::GeenGelezen);
    EXPECT_EQ(r->getValidatie(11)->soort, BlackboxValidatieT::GeenGelezen);

    EXPECT_EQ(lezer(db.db(), 502)->foutTekst(), QStringLiteral("Fout in uitlezen van HypoValidatie"));
    EXPECT_DOUBLE_EQ(lezer(db.db(), 86)->getValidatie(15)->waardeFloat, 100);
}

TEST_F(ValidatieTest, ADatabaseThatCannotBeOpenedIsReportedAsNoConnection)
{
    QTemporaryDir map;
    ProductDb weg(map.filePath(QStringLiteral("bestaat/niet.db")));
    TBlackboxHypotheekValidatieDB r(weg);
    EXPECT_NE(r.foutTekst(), QString());
    r.setMaatschappijID(86);
    r.setValidatieAanwezig(true);
    r.GetValidaties();
    EXPECT_EQ(r.foutTekst(),
              QStringLiteral("Database connectie bestaan niet. (TBlackboxHypotheekValidatieDB.GetValidaties)"));
    EXPECT_FALSE(r.isGeladen());
    EXPECT_EQ(r.getRegel(15), nullptr);
}

TEST_F(ValidatieTest, TheCatalogueAndTheDocumentsAreReadOncePerDatabase)
{
    // The first database holds one message more than the shipped catalogue.
    ValidatieProductDbT verscheept;
    const int kVerscheept = BlackboxMeldingenT::lees(verscheept.db()).aantal();
    ValidatieProductDbT eerste(sqlMelding(9999, QStringLiteral("Eerste database"), 2));
    ValidatieProductDbT tweede(QStringLiteral("DELETE FROM ArrangementValidatie;\n") +
                               sqlDocument(86, RegelDocumentSchrijverT().getal(QStringLiteral("MaxPercEW"), 80)));
    EXPECT_EQ(ValidatieCacheT::instance().catalogus(eerste.db()), nullptr);
    auto a = lezer(eerste.db(), 86);
    const auto catalogus = ValidatieCacheT::instance().catalogus(eerste.db());
    ASSERT_NE(catalogus, nullptr);
    EXPECT_TRUE(catalogus->gesorteerd());
    EXPECT_EQ(catalogus->aantal(), kVerscheept + 1);
    // A reader of the same lender in the same run does not read again.
    auto b = lezer(eerste.db(), 86);
    EXPECT_EQ(ValidatieCacheT::instance().catalogus(eerste.db()), catalogus);

    // Another database starts afresh: its own documents and catalogue.
    auto c = lezer(tweede.db(), 86);
    EXPECT_DOUBLE_EQ(c->getValidatie(15)->waardeFloat, 80);
    EXPECT_EQ(ValidatieCacheT::instance().catalogus(tweede.db())->aantal(), kVerscheept);

    // The same database pointed at another file starts afresh as well.
    ProductDb wisselend(eerste.pad());
    EXPECT_DOUBLE_EQ(lezer(wisselend, 86)->getValidatie(15)->waardeFloat, 100);
    wisselend.setPath(tweede.pad());
    EXPECT_DOUBLE_EQ(lezer(wisselend, 86)->getValidatie(15)->waardeFloat, 80);
}

TEST_F(ValidatieTest, AsRuleTablesARuleWithoutValueIsAbsent)
{
    auto kust = lezer(verscheept(), 86);
    RegelTabellenT &tabellen = *kust;
    EXPECT_EQ(tabellen.MaatschappijId(), 86);
    EXPECT_TRUE(tabellen.isGeladen());
    EXPECT_TRUE(tabellen.heeftRegel(15));
    EXPECT_DOUBLE_EQ(tabellen.regelBedrag(15), 100);
    EXPECT_EQ(tabellen.regelInteger(10), 60);
    EXPECT_TRUE(tabellen.regelJa(103));
    // Empty in the document: there, without a value.
    ASSERT_TRUE(tabellen.heeftRegel(58));
    EXPECT_TRUE(tabellen.getRegel(58)->isLeeg());
    // Not named by the document, and not a rule at all: absent.
    EXPECT_FALSE(tabellen.heeftRegel(5));
    EXPECT_FALSE(tabellen.heeftRegel(900));
    tabellen.setWaarde(14, 380000);
    EXPECT_DOUBLE_EQ(lezer(verscheept(), 86)->getValidatie(14)->waardeFloat, 380000);

    // Lender groups come from the reader's own database.
    ValidatieProductDbT db(sqlGroep(601, QStringLiteral("ING"), {86}));
    auto ing = lezer(db.db(), 86);
    EXPECT_TRUE(ing->inGroep(QStringLiteral("ING")));
    EXPECT_FALSE(ing->inGroep(QStringLiteral("NIB")));
}

TEST_F(ValidatieTest, HousingRatioRowsAreUnpackedOncePerDatabaseAndReadAsWhenFresh)
{
    // Two lenders on the general housing ratios (rule 57) with rows of
    // their own for box 3.
    RegelDocumentSchrijverT regels;
    regels.ja(QStringLiteral("AlgemeneWoonquote"), true);
    ValidatieProductDbT db(sqlDocument(501, regels) + sqlDocument(502, regels) +
                           sqlBand(QStringLiteral("WoonquoteBox3"), 502, 0, 50000, 31));
    ValidatieCacheT &cache = ValidatieCacheT::instance();
    EXPECT_EQ(cache.tabelRijen(QStringLiteral("Woonquote"), 0), nullptr);
    auto eerste = lezer(db.db(), 501);
    ASSERT_EQ(eerste->foutTekst(), QString());
    const ValidatieCacheT::TabelRijenP algemeen = cache.tabelRijen(QStringLiteral("Woonquote"), 0);
    ASSERT_NE(algemeen, nullptr);
    EXPECT_EQ(algemeen->size(), 99u * 12);

    // The second lender takes the general rows already unpacked, and its
    // own box-3 rows.
    auto tweede = lezer(db.db(), 502);
    EXPECT_EQ(cache.tabelRijen(QStringLiteral("Woonquote"), 0), algemeen);
    verwachtTabelVoorAOW(tweede->getValidatie(255));
    verwachtRijen(tweede->getValidatie(257), {{0, 50000, 31, 0, 99}});

    // Each reads exactly as it does with nothing kept.
    ValidatieCacheT::reset();
    auto vers = lezer(db.db(), 502);
    verwachtZelfdeTabellen(*tweede, *vers);
    ValidatieCacheT::reset();
    verwachtZelfdeTabellen(*eerste, *lezer(db.db(), 501));
    // A table rule changed through one reader leaves the rows kept for the
    // next lender alone.
    eerste->setValidatieWaarde(255, 1);
    verwachtTabelVoorAOW(lezer(db.db(), 502)->getValidatie(255));

    // Another database, or the same one pointed at another file, reads its
    // own rows.
    ValidatieProductDbT ander(sqlDocument(501, regels) +
                              QStringLiteral("DELETE FROM Woonquote WHERE MaatschappijGUID = 0;\n") +
                              sqlBand(QStringLiteral("Woonquote"), 0, 0, 999999999, 20));
    verwachtRijen(lezer(ander.db(), 501)->getValidatie(255), {{0, 999999999, 20, 0, 99}});
    ProductDb wisselend(db.pad());
    verwachtTabelVoorAOW(lezer(wisselend, 501)->getValidatie(255));
    wisselend.setPath(ander.pad());
    verwachtRijen(lezer(wisselend, 501)->getValidatie(255), {{0, 999999999, 20, 0, 99}});
}
