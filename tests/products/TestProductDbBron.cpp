#include "products/productdb/ProductDbBron.h"
#include "products/productdb/ProductDbError.h"

#include <QByteArray>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <zlib.h>

namespace {

QString pakUit(const QString &aKolom)
{
    const QByteArray gepakt = QByteArray::fromBase64(aKolom.toLatin1());
    QByteArray uit(1 << 16, Qt::Uninitialized);
    uLongf lengte = uLongf(uit.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef *>(uit.data()), &lengte,
                         reinterpret_cast<const Bytef *>(gepakt.constData()), uLong(gepakt.size())),
              Z_OK);
    uit.resize(int(lengte));
    return QString::fromLatin1(uit);
}

// The packed literals of an SQL text, unpacked.
QStringList documenten(const QString &aSql)
{
    QStringList uit;
    static const QRegularExpression literal(QStringLiteral("'([A-Za-z0-9+/=]{20,})'"));
    for (auto it = literal.globalMatch(aSql); it.hasNext();)
        uit << pakUit(it.next().captured(1));
    return uit;
}

const QString kTabel = QStringLiteral(
    "# commentaar\n"
    "tabel Woonquote 0 900\n"
    "jaar 2026\n"
    "bron Regeling, tabel 1\n"
    "status SCHATTING\n"
    "renteband -100 1.5 2 2.5 3 3.5 4 4.5 5 5.5 6 6.5 100\n"
    "0 15.5 16.5 17.5 18.4 19.3 20.1 20.9 21.6 22.2 22.7 23.2 23.7\n"
    "28000 16.2 17.3 18.3 19.3 20.2 21.2 22.0 22.7 23.4 24.1 24.6 25.1\n");

} // namespace

TEST(ProductDbBron, AReadableDocumentIsPackedAsTheDatabaseKeepsIt)
{
    const QString sql = QStringLiteral(
        "INSERT INTO ArrangementValidatie VALUES ('355', VOZU('<VOZU_MZW><Naam type=\"256\" value=\"d''Ouwe\" /></VOZU_MZW>'));\n"
        "INSERT INTO Overig VALUES ('VOZU is geen document hier');\n");
    const QString uit = ProductDbBronT::pakDocumenten(sql);
    EXPECT_FALSE(uit.contains(QStringLiteral("VOZU(")));
    EXPECT_TRUE(uit.contains(QStringLiteral("INSERT INTO Overig VALUES ('VOZU is geen document hier');")));
    const QStringList docs = documenten(uit);
    ASSERT_EQ(docs.size(), 1);
    // A doubled quote of the SQL literal is one quote in the document.
    EXPECT_EQ(docs[0], QStringLiteral("<VOZU_MZW><Naam type=\"256\" value=\"d'Ouwe\" /></VOZU_MZW>"));
}

TEST(ProductDbBron, AnUnclosedDocumentIsAFault)
{
    EXPECT_THROW(ProductDbBronT::pakDocumenten(QStringLiteral("INSERT INTO X VALUES (VOZU('<VOZU_MZW>")), ProductDbError);
    EXPECT_THROW(ProductDbBronT::pakDocumenten(QStringLiteral("INSERT INTO X VALUES (VOZU('<VOZU_MZW>' ));")),
                 ProductDbError);
}

TEST(ProductDbBron, ATableTextBecomesOneRowPerLenderIncomeRowAndRateBand)
{
    const QString sql = ProductDbBronT::woonquoteSql(kTabel);
    EXPECT_EQ(sql.count(QStringLiteral("INSERT INTO Woonquote VALUES (0, ")), 24);
    EXPECT_EQ(sql.count(QStringLiteral("INSERT INTO Woonquote VALUES (900, ")), 24);
    const QStringList docs = documenten(sql);
    ASSERT_EQ(docs.size(), 48);
    // The first band of the first row, for lender 0, then for lender 900.
    const QString eerste = QStringLiteral(
        "<MinBedrag type=\"5\" value=\"0\" /><MaxBedrag type=\"5\" value=\"28000\" />"
        "<Percentage type=\"5\" value=\"15.5\" /><GrensMin type=\"5\" value=\"-100\" />"
        "<GrensMax type=\"5\" value=\"1.5\" /><Jaar type=\"3\" value=\"2026\" />"
        "<Bron type=\"256\" value=\"Regeling, tabel 1; SCHATTING\" />");
    EXPECT_TRUE(docs[0].contains(eerste)) << docs[0].toStdString();
    EXPECT_EQ(docs[0], docs[1]);
    // The last row is open above; its last band runs to 100 %.
    EXPECT_TRUE(docs[47].contains(QStringLiteral("<MinBedrag type=\"5\" value=\"28000\" /><MaxBedrag type=\"5\" value=\"999999999\" />")));
    EXPECT_TRUE(docs[47].contains(QStringLiteral("<Percentage type=\"5\" value=\"25.1\" /><GrensMin type=\"5\" value=\"6.5\" /><GrensMax type=\"5\" value=\"100\" />")));
}

TEST(ProductDbBron, AFaultyTableTextNamesItsLine)
{
    const struct
    {
        QString tekst;
        const char *waarom;
    } gevallen[] = {
        {QString(kTabel).replace(QStringLiteral(" 25.1\n"), QStringLiteral("\n")), "eleven percentages"},
        {QString(kTabel).replace(QStringLiteral("28000 "), QStringLiteral("0 ")), "incomes not ascending"},
        {QString(kTabel).replace(QStringLiteral("jaar 2026\n"), QString()), "no year"},
        {QString(kTabel).replace(QStringLiteral("bron Regeling, tabel 1\n"), QString()), "no source"},
        {QString(kTabel).replace(QStringLiteral(" 100\n"), QStringLiteral("\n")), "twelve rate limits"},
        {QString(kTabel).replace(QStringLiteral("16.2"), QStringLiteral("16,2")), "not a number"},
        {QStringLiteral("0 1 2 3 4 5 6 7 8 9 10 11 12\n"), "a row before any table"},
    };
    for (const auto &g : gevallen) {
        try {
            ProductDbBronT::woonquoteSql(g.tekst);
            ADD_FAILURE() << g.waarom;
        } catch (const ProductDbError &fout) {
            EXPECT_TRUE(fout.message().contains(QStringLiteral("(regel "))) << g.waarom;
        }
    }
}
