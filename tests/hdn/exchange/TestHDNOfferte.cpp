// The lender's offer message as the browse window reads it from a
// calculation's HDN folder, the order of the messages there, and that
// folder itself.

#include "hdn/exchange/HDNOfferte.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void schrijf(const QString &aPad, const QByteArray &aTekst, const QDateTime &aTijd = {})
{
    QFile file(aPad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(aTekst);
    file.close();
    if (aTijd.isValid()) {
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(aTijd, QFileDevice::FileModificationTime));
    }
}

const QByteArray kOfferte = R"(<?xml version="1.0"?>
<Offerte>
  <Header>
    <VerzenderNaam>Geldgever Demonstratie</VerzenderNaam>
    <VerzenderNrHDN>86</VerzenderNrHDN>
    <AanvraagVolgNr>A-123</AanvraagVolgNr>
    <AanvraagVersie>2</AanvraagVersie>
    <VerzendDt><Dag>3</Dag><Maand>2</Maand><Jaar>2026</Jaar></VerzendDt>
  </Header>
  <OfferteData>
    <AcceptatieDt><Dag>17</Dag><Maand>2</Maand><Jaar>2026</Jaar></AcceptatieDt>
    <GeldigheidsDt><Dag>3</Dag><Maand>5</Maand><Jaar>2026</Jaar></GeldigheidsDt>
  </OfferteData>
</Offerte>
)";

} // namespace

TEST(OfferMessage, HeaderAndDatesAreReadAndOtherMessagesAreNoOffer)
{
    QTemporaryDir map;
    schrijf(map.filePath(QStringLiteral("ox.xml")), kOfferte);
    const std::optional<OfferteBerichtT> offerte = LeesOfferte(map.filePath(QStringLiteral("ox.xml")));
    ASSERT_TRUE(offerte.has_value());
    EXPECT_EQ(offerte->verzenderNaam, QStringLiteral("Geldgever Demonstratie"));
    EXPECT_EQ(offerte->verzenderNrHDN, 86);
    EXPECT_EQ(offerte->aanvraagVolgNr, QStringLiteral("A-123"));
    EXPECT_EQ(offerte->aanvraagVersie, 2);
    EXPECT_DOUBLE_EQ(offerte->verzendDatum, MakeDate(3, 2, 2026));
    EXPECT_EQ(offerte->acceptatieDatum, QStringLiteral("17-2-2026"));
    EXPECT_EQ(offerte->geldigheidsDatum, QStringLiteral("3-5-2026"));

    schrijf(map.filePath(QStringLiteral("sx.xml")), "<Statusbericht><Header/></Statusbericht>");
    EXPECT_FALSE(LeesOfferte(map.filePath(QStringLiteral("sx.xml"))).has_value());
    schrijf(map.filePath(QStringLiteral("kapot.xml")), "<Offerte><Header>");
    EXPECT_THROW(LeesOfferte(map.filePath(QStringLiteral("kapot.xml"))), ETarvoError);
    EXPECT_THROW(LeesOfferte(map.filePath(QStringLiteral("weg.xml"))), ETarvoError);
}

TEST(OfferMessage, FilesComeOldestFirstThenByName)
{
    QTemporaryDir map;
    const QDateTime basis(QDate(2026, 2, 3), QTime(10, 0));
    schrijf(map.filePath(QStringLiteral("c.xml")), "<a/>", basis);
    schrijf(map.filePath(QStringLiteral("a.xml")), "<a/>", basis.addSecs(60));
    schrijf(map.filePath(QStringLiteral("b.xml")), "<a/>", basis);
    schrijf(map.filePath(QStringLiteral("d.pdf")), "%PDF", basis);
    QStringList namen;
    for (const QString &pad : FilesByTime(map.path(), QStringLiteral("*.xml")))
        namen << QFileInfo(pad).fileName();
    EXPECT_EQ(namen, (QStringList{QStringLiteral("b.xml"), QStringLiteral("c.xml"), QStringLiteral("a.xml")}));
    EXPECT_EQ(FilesByTime(map.filePath(QStringLiteral("nergens")), QStringLiteral("*.xml")), QStringList());
}

TEST(OfferMessage, TheHdnFolderLiesBelowTheCalculationsOwnFolderOnly)
{
    QTemporaryDir map;
    const QString hdn = GetDossierHDNDir(map.path(), QStringLiteral("ABC123"));
    EXPECT_EQ(hdn, QDir(map.path()).filePath(QStringLiteral("ABC123/HDN")));
    EXPECT_TRUE(QFileInfo(hdn).isDir()) << "created when missing";
    for (const char *sleutel : {"../buiten", "a/b", "", ".."})
        EXPECT_THROW(GetDossierHDNDir(map.path(), QString::fromLatin1(sleutel)), ETarvoError) << sleutel;
    EXPECT_FALSE(QFileInfo::exists(QDir(map.path()).filePath(QStringLiteral("../buiten"))));
}
