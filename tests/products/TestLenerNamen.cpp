// The demonstration lenders carry one name: the product database's. Their
// former names ("Argenta" for lender 86, "ING" for 272, "NHP" for 290,
// "Zuiderbank" for 167, "Polder Leven" for 320) are converted by one
// table, which must agree with the shipped database: each former name leads
// to the lender it named before.

#include "products/constants/HDNLookups.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/records/LenerNamen.h"
#include "tests/products/ProductDbTestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(LenerNamen, FormerNamesBecomeTheCurrentOnesAndEveryOtherNameStays)
{
    struct GevalT
    {
        const char *naam;
        const char *wordt;
    } gevallen[] = {
        {"Argenta", "Kustlicht"},
        {"  aRGENTA ", "Kustlicht"},
        {"KL Argenta", "KL Kustlicht"},
        {"ING", "Oranjebank"},
        {"ing", "Oranjebank"},
        {"OB ING", "OB Oranjebank"},
        {"NHP", "Delta Noval"},
        {" nhp", "Delta Noval"},
        {"DN NHP", "DN Delta Noval"},
        {"Zuiderbank", "SNS Bank"},
        {" ZUIDERBANK", "SNS Bank"},
        {"ZB Zuiderbank", "ZB SNS Bank"},
        {"Polder Leven", "ASR Woongerust"},
        {"polder leven ", "ASR Woongerust"},
        {"PL Polder Leven", "PL ASR Woongerust"},
        // The first shipped names of lenders 86, 272 and 290.
        {"Kustlicht Hypotheken", "Kustlicht"},
        {" kustlicht hypotheken", "Kustlicht"},
        {"KL Kustlicht Hypotheken", "KL Kustlicht"},
        {"Oranjebank Hypotheken", "Oranjebank"},
        {"ORANJEBANK HYPOTHEKEN ", "Oranjebank"},
        {"Delta Noval Hypotheken", "Delta Noval"},
        {"delta noval hypotheken", "Delta Noval"},
        // Other companies whose names begin alike, and current names.
        {"Argenta Life", "Argenta Life"},
        {"ING Bank", "ING Bank"},
        {"Kustlicht", "Kustlicht"},
        {"Delta Noval", "Delta Noval"},
        {"NHPNP", "NHPNP"},
        {"SNS Bank", "SNS Bank"},
        {"ASR Woongerust", "ASR Woongerust"},
        {"Zuiderbank Groep", "Zuiderbank Groep"},
        {"Polder", "Polder"},
        {"Kustlicht Hypotheken Annuïteit", "Kustlicht Hypotheken Annuïteit"},
        {"Noorderlicht Hypotheken", "Noorderlicht Hypotheken"},
        {"OB Oranjebank", "OB Oranjebank"},
        {"DN Delta Noval", "DN Delta Noval"},
        {"", ""},
    };
    for (const GevalT &g : gevallen) {
        const QString naam = QString::fromUtf8(g.naam);
        EXPECT_EQ(HuidigeLenerNaam(naam), QString::fromUtf8(g.wordt)) << g.naam;
        EXPECT_EQ(IsOudeLenerNaam(naam), naam != QString::fromUtf8(g.wordt)) << g.naam;
    }
}

// The text columns of the shipped product database that name a lender or its
// products, with the lender they belong to.
QList<std::pair<int, QString>> lenerTeksten(ProductDb &aDb)
{
    const char *const kVragen[] = {
        "SELECT GUID AS mij, Naam AS tekst FROM Maatschappij",
        "SELECT GUID AS mij, DisplayNaam AS tekst FROM Maatschappij",
        "SELECT GUID AS mij, HDNMaatschappijNaam AS tekst FROM Maatschappij",
        "SELECT MaatschappijGUID AS mij, HDNnaam AS tekst FROM HDNmaatschappijen WHERE MaatschappijGUID IS NOT NULL",
        "SELECT LeningMaatschappijID AS mij, Naam AS tekst FROM Arrangement",
        "SELECT LeningMaatschappijID AS mij, HDNProductnaam AS tekst FROM Arrangement",
        "SELECT MaatschappijGUID AS mij, naam AS tekst FROM Lening",
        "SELECT MaatschappijID AS mij, Naam AS tekst FROM Beleggingrekening",
        "SELECT MaatschappijID AS mij, Opmerking AS tekst FROM renteopmerking",
        "SELECT MaatschappijID AS mij, Naam AS tekst FROM Verzekering",
    };
    QList<std::pair<int, QString>> teksten;
    productdb::TControllerDB reader(QStringLiteral("LenerNamenTest"), true, aDb);
    for (const char *vraag : kVragen)
        for (auto rs = reader.OpenQuery(QString::fromLatin1(vraag)); !rs->Eof(); rs->Next())
            teksten.append({rs->intValue(QStringLiteral("mij")), rs->textValue(QStringLiteral("tekst"))});
    return teksten;
}

// Each lender's names in the shipped product database (its name and the
// name it is listed by), by id.
QMap<int, QStringList> lenerNamen(ProductDb &aDb)
{
    QMap<int, QStringList> namen;
    productdb::TControllerDB reader(QStringLiteral("LenerNamenTest"), true, aDb);
    for (auto rs = reader.OpenQuery(QStringLiteral("SELECT GUID, Naam, DisplayNaam FROM Maatschappij")); !rs->Eof();
         rs->Next())
        namen[rs->intValue(QStringLiteral("GUID"))] << rs->textValue(QStringLiteral("Naam"))
                                                    << rs->textValue(QStringLiteral("DisplayNaam"));
    return namen;
}

// Whether the text begins with one of the names, as a word of its own.
bool begintMet(const QString &aTekst, const QStringList &someNamen)
{
    for (const QString &naam : someNamen)
        if (!naam.isEmpty() && (aTekst == naam || aTekst.startsWith(naam + QLatin1Char(' '))))
            return true;
    return false;
}

TEST(LenerNamen, TheShippedDemonstrationLendersNeverCarryAFormerName)
{
    ProductDb &db = sharedTestProductDb();
    // Whole words: the former names as a lender's name, not "INGBSH1" or
    // the term-life product code "NHPNP".
    const QRegularExpression oud(QStringLiteral("\\b(Argenta|ING|NHP|Zuiderbank|Polder Leven)\\b"));
    const QMap<int, QStringList> namen = lenerNamen(db);
    int gezien = 0;
    for (const auto &[mij, tekst] : lenerTeksten(db)) {
        if (mij == 86 || mij == 272 || mij == 290 || mij == 167 || mij == 320)
            ++gezien;
        // A former name in a text of any lender: only where it is that
        // lender's own name (the insurers "ING Bank" and "Argenta Life" are
        // other companies, whose products carry their names).
        const QRegularExpressionMatch treffer = oud.match(tekst);
        if (!treffer.hasMatch())
            continue;
        const QRegularExpression woord(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(treffer.captured(1))));
        const QStringList eigen = namen.value(mij);
        EXPECT_TRUE(std::any_of(eigen.begin(), eigen.end(),
                                [&](const QString &naam) { return woord.match(naam).hasMatch(); }))
            << mij << ": " << tekst.toStdString();
    }
    EXPECT_GE(gezien, 26) << "the names of lenders 86, 272, 290, 167 and 320 and their products were read";

    BlackboxControllerT controller(db, BlackboxRegistryT{});
    EXPECT_EQ(controller.GetMaatschappijNaam(86), QStringLiteral("Kustlicht"));
    EXPECT_EQ(controller.GetMaatschappijNaam(272), QStringLiteral("Oranjebank"));
    EXPECT_EQ(controller.GetMaatschappijNaam(290), QStringLiteral("Delta Noval"));
    EXPECT_EQ(controller.GetMaatschappijNaam(167), QStringLiteral("SNS Bank"));
    EXPECT_EQ(controller.GetMaatschappijNaam(320), QStringLiteral("ASR Woongerust"));
    // The products of each renamed lender are named after it. Lender 167's
    // module products name it "SNS", as their modules do; its demonstration
    // products are read by the next test.
    productdb::TControllerDB reader(QStringLiteral("LenerNamenTest"), true, db);
    int producten = 0;
    for (const char *vraag : {"SELECT LeningMaatschappijID AS mij, Naam AS tekst FROM Arrangement",
                              "SELECT MaatschappijGUID AS mij, naam AS tekst FROM Lening",
                              "SELECT MaatschappijID AS mij, Naam AS tekst FROM Beleggingrekening",
                              "SELECT MaatschappijID AS mij, Naam AS tekst FROM Verzekering"})
        for (auto rs = reader.OpenQuery(QString::fromLatin1(vraag)); !rs->Eof(); rs->Next()) {
            const int mij = rs->intValue(QStringLiteral("mij"));
            const QString naam = rs->textValue(QStringLiteral("tekst"));
            // Lender 290's insurances are the Falcon term-life plans sold
            // under the Interlloyd label, not products named after it.
            const bool verzekering = QString::fromLatin1(vraag).endsWith(QLatin1String("Verzekering"));
            if (mij != 86 && mij != 272 && mij != 320 && (mij != 290 || verzekering))
                continue;
            ++producten;
            EXPECT_TRUE(naam.startsWith(controller.GetMaatschappijNaam(mij) + QLatin1Char(' ')))
                << mij << ": " << naam.toStdString();
        }
    EXPECT_GE(producten, 13);
}

// The demonstration products of every lender (each arrangement, the loan
// products it offers and the policies and accounts that belong to those
// loans) name their own lender as the product database does: each begins
// with its lender's name or the name it is listed by. Lender 167's
// arrangement, loan and account ("SNS Bank Hypotheek", "SNS Bank
// Bankspaarhypotheek", "SNS Bank Bankspaarrekening") once read "Zuiderbank".
TEST(LenerNamen, EveryDemonstrationProductBeginsWithItsOwnLendersName)
{
    ProductDb &db = sharedTestProductDb();
    const QMap<int, QStringList> namen = lenerNamen(db);
    const char *const kVragen[] = {
        "SELECT a.GUID AS code, a.LeningMaatschappijID AS mij, a.Naam AS tekst FROM Arrangement a",
        "SELECT a.GUID AS code, a.LeningMaatschappijID AS mij, a.HDNProductnaam AS tekst FROM Arrangement a",
        "SELECT DISTINCT l.GUID AS code, l.MaatschappijGUID AS mij, l.naam AS tekst FROM Lening l "
        "JOIN ArrangementLening al ON al.LeningGUID = l.GUID",
        "SELECT DISTINCT v.code AS code, v.MaatschappijID AS mij, v.Naam AS tekst FROM Verzekering v "
        "JOIN ArrangementLening al ON al.LeningGUID = v.LeningGUID",
    };
    productdb::TControllerDB reader(QStringLiteral("LenerNamenTest"), true, db);
    QStringList codes;
    for (const char *vraag : kVragen)
        for (auto rs = reader.OpenQuery(QString::fromLatin1(vraag)); !rs->Eof(); rs->Next()) {
            const QString code = rs->textValue(QStringLiteral("code"));
            const int mij = rs->intValue(QStringLiteral("mij"));
            const QString tekst = rs->textValue(QStringLiteral("tekst"));
            codes << code;
            EXPECT_TRUE(begintMet(tekst, namen.value(mij)))
                << code.toStdString() << " of " << mij << ": " << tekst.toStdString();
        }
    // The arrangements of the six demonstration lenders, their loans and the
    // two policies that belong to a loan of theirs.
    for (const char *code :
         {"KL", "OB", "ZB", "VH", "DN", "NR", "KLANN", "OBOUD", "ZBBSP", "NRLIN", "ZBBSR", "PLSPAAR"})
        EXPECT_TRUE(codes.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(HuidigeLenerNaam(QStringLiteral("Zuiderbank")), namen.value(167).value(0));
    EXPECT_EQ(HuidigeLenerNaam(QStringLiteral("Polder Leven")), namen.value(320).value(0));
}

TEST(LenerNamen, EachFormerNameLeadsToTheLenderItNamedAndTheListsNameItAsTheDatabaseDoes)
{
    ProductDb &db = sharedTestProductDb();
    BlackboxControllerT controller(db, BlackboxRegistryT{});
    const struct
    {
        const char *oud;
        int mij;
        const char *code;
        bool inHDNLijst; // lender 290 is outdated: no row of the HDN company list
    } oudeNamen[] = {{"Argenta", 86, "KL", true},    {"ING", 272, "OB", true},         {"NHP", 290, "DN", false},
                     {"Zuiderbank", 167, "ZB", true}, {"Polder Leven", 320, "PL", true}};
    for (const auto &o : oudeNamen) {
        const QString oud = QString::fromUtf8(o.oud);
        const QString naam = controller.GetMaatschappijNaam(o.mij);
        EXPECT_EQ(HuidigeLenerNaam(oud), naam) << o.oud;
        EXPECT_EQ(controller.GetMaatschappijIdOpNaam(oud), o.mij) << o.oud;
        EXPECT_EQ(controller.GetMaatschappijIdOpNaam(naam), o.mij) << o.oud;
        // The HDN code a peer receives never changed; only the name beside it.
        const QString code = QString::fromUtf8(o.code);
        EXPECT_EQ(GetHDNMaatschappijCode(db, oud), o.inHDNLijst ? code : QStringLiteral("ZZ")) << o.oud;
        EXPECT_EQ(GetHDNMaatschappijCode(db, oud), GetHDNMaatschappijCode(db, naam)) << o.oud;
        EXPECT_EQ(GetHDNMaatschappijCodeEnNaam(db, oud), GetHDNMaatschappijCodeEnNaam(db, naam)) << o.oud;
        if (o.inHDNLijst) {
            EXPECT_EQ(GetHDNMaatschappijCodeEnNaam(db, oud), code + QLatin1Char(' ') + naam);
        }
        EXPECT_EQ(controller.GetMaatschappij(o.mij)->HDNcode, code) << o.oud;
        EXPECT_EQ(HuidigeLenerNaam(QString::fromUtf8(o.code) + QLatin1Char(' ') + oud),
                  QString::fromUtf8(o.code) + QLatin1Char(' ') + naam);
    }
    // Every list a name is chosen from gives the database's name and no
    // former one.
    QStringList namen = GetHDNMaatschappijen(db);
    for (const MaatschappijLijstItemT &item : controller.GetGeldverstrekkers()) {
        ASSERT_TRUE(item.maatschappij);
        EXPECT_TRUE(item.naam == item.maatschappij->DisplayNaam || item.naam == item.maatschappij->Naam);
        namen << item.naam << item.maatschappij->Naam;
    }
    ASSERT_TRUE(namen.contains(QStringLiteral("Kustlicht")));
    ASSERT_TRUE(namen.contains(QStringLiteral("Oranjebank")));
    ASSERT_TRUE(namen.contains(QStringLiteral("SNS Bank")));
    ASSERT_TRUE(namen.contains(QStringLiteral("ASR Woongerust")));
    for (const QString &naam : std::as_const(namen))
        EXPECT_FALSE(IsOudeLenerNaam(naam)) << naam.toStdString();
}

// The first shipped data named lenders 86, 272 and 290 "Kustlicht
// Hypotheken", "Oranjebank Hypotheken" and "Delta Noval Hypotheken" (and 86
// in the HDN form "KL Kustlicht Hypotheken"): a record holding one leads to
// the same lender as its current name, by every lookup by name.
TEST(LenerNamen, TheFirstShippedNamesLeadToTheirLendersToo)
{
    ProductDb &db = sharedTestProductDb();
    BlackboxControllerT controller(db, BlackboxRegistryT{});
    const struct
    {
        const char *oud;
        int mij;
    } eersteNamen[] = {{"Kustlicht Hypotheken", 86},
                       {"Oranjebank Hypotheken", 272},
                       {"Delta Noval Hypotheken", 290}};
    for (const auto &o : eersteNamen) {
        const QString oud = QString::fromUtf8(o.oud);
        const QString naam = controller.GetMaatschappijNaam(o.mij);
        ASSERT_FALSE(naam.isEmpty()) << o.mij;
        EXPECT_TRUE(IsOudeLenerNaam(oud)) << o.oud;
        EXPECT_EQ(HuidigeLenerNaam(oud), naam) << o.oud;
        EXPECT_EQ(controller.GetMaatschappijIdOpNaam(oud), o.mij) << o.oud;
        EXPECT_EQ(GetHDNMaatschappijCode(db, oud), GetHDNMaatschappijCode(db, naam)) << o.oud;
        EXPECT_EQ(GetHDNMaatschappijCodeEnNaam(db, oud), GetHDNMaatschappijCodeEnNaam(db, naam)) << o.oud;
    }
    EXPECT_EQ(HuidigeLenerNaam(QStringLiteral("KL Kustlicht Hypotheken")),
              controller.GetMaatschappij(86)->HDNMaatschappijNaam);
}

} // namespace
