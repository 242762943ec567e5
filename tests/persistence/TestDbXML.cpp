#include "core/base/Exceptions.h"
#include "persistence/dbXML.h"
#include "tests/persistence/QtPrint.h"

#include <gtest/gtest.h>

namespace {

QString pack(const QByteArray &aText)
{
    // qCompress puts a 4-byte length before the zlib stream.
    return QString::fromLatin1(qCompress(aText).mid(4).toBase64());
}

TEST(TypedValueRecords, UnpackBase64AndZlibAcrossChunks)
{
    QByteArray big = "<VOZU_MZW>";
    for (int i = 0; i < 3000; ++i)
        big += "<Veld" + QByteArray::number(i) + " t=\"3\" v=\"" + QByteArray::number(i) + "\" />\r\n";
    big += "</VOZU_MZW>\xe9";
    ASSERT_GT(big.size(), 3 * 16384);
    const QString text = unpackRecordText(pack(big));
    EXPECT_EQ(text, QString::fromLatin1(big));
    EXPECT_EQ(unpackRecordText(QString()), QString());
    EXPECT_THROW(unpackRecordText(QStringLiteral("@@nee@@")), ETarvoError);
    EXPECT_THROW(unpackRecordText(QString::fromLatin1(QByteArray("geen zlib").toBase64())), ETarvoError);

    TdbXML record;
    record.parse(text);
    EXPECT_EQ(record.count(), 3000);
    EXPECT_EQ(record.getValue(QStringLiteral("veld2999"), true).toInt(), 2999);
}

TEST(TypedValueRecords, ValuesByTypeCode)
{
    TdbXML record;
    record.parse(QStringLiteral(
        "voorloop<VOZU_MZW> <Komma t=\"5\" v=\"1,5\" /> <Punt t=\"5\" v=\"1.5\" />\r\n<Ja t=\"11\" v=\"ja\" />"
        "<J t=\"11\" v=\"J\" /><Nee t=\"11\" v=\"nee\" /><Leeg t=\"7\" v=\"\" /><Tekst t=\"8\" v=\"a b\" />"
        "<Geheel t=\"3\" v=\"42\" /><Datum t=\"7\" v=\"31-1-2024 6:00\" /><Krap t=\"3\" v=\"7\"/></VOZU_MZW>na"));
    EXPECT_DOUBLE_EQ(record.getValue(QStringLiteral("komma"), true).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(record.getValue(QStringLiteral("PUNT"), true).toDouble(), 1.5);
    EXPECT_EQ(record.getValue(QStringLiteral("Ja"), true), QVariant(true));
    EXPECT_EQ(record.getValue(QStringLiteral("J"), true), QVariant(true));
    EXPECT_EQ(record.getValue(QStringLiteral("Nee"), true), QVariant(false));
    EXPECT_EQ(record.getValue(QStringLiteral("Leeg"), false), QVariant(0));
    EXPECT_FALSE(record.getValue(QStringLiteral("Leeg"), true).isValid());
    EXPECT_FALSE(record.getValue(QStringLiteral("Ontbreekt"), false).isValid());
    EXPECT_EQ(record.getValue(QStringLiteral("Tekst"), true), QVariant(QStringLiteral("a b")));
    EXPECT_EQ(record.getValue(QStringLiteral("Geheel"), true), QVariant(42));
    EXPECT_DOUBLE_EQ(record.getValue(QStringLiteral("Datum"), true).toDouble(), 45322.25);
    // Written without the blank before "/>", the value still reads.
    EXPECT_EQ(record.getValue(QStringLiteral("Krap"), true), QVariant(7));
}

TEST(TypedValueRecords, ConversionFailureStopsWithMessageAndKeepsEarlierItems)
{
    QStringList shown;
    TdbXML::setMessagePresenter([&shown](const QString &aMessage) { shown << aMessage; });
    TdbXML record;
    record.parse(QStringLiteral("<VOZU_MZW><A t=\"3\" v=\"1\" /><B t=\"3\" v=\"x\" /><C t=\"3\" v=\"2\" /></VOZU_MZW>"));
    TdbXML::setMessagePresenter({});
    EXPECT_EQ(record.count(), 1);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], QStringLiteral("Fout in lezen VOZU-XML: 'x' is geen geldig geheel getal"));
}

} // namespace
