// The payment-link letter and the checks on what the provider hands back.

#include "pages/mortgage/advicefee/EDRBetaalLinkBrief.h"

#include "core/base/Dates.h"
#include "model/ModelBerekeningItemBuren.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(EDRBetaalLinkBrief, RtfTextEscapesWhatWouldEndAGroupOrAField)
{
    const struct
    {
        QString in;
        QString uit;
    } gevallen[] = {
        {QStringLiteral("Jansen"), QStringLiteral("Jansen")},
        {QStringLiteral("a}b{c\\d"), QStringLiteral("a\\}b\\{c\\\\d")},
        {QStringLiteral("Müller"), QStringLiteral("M\\u252?ller")},
        {QStringLiteral("€"), QStringLiteral("\\u8364?")},
        {QStringLiteral("\uFB01"), QStringLiteral("\\u-1279?")}, // above 32767: signed
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(EDRRtfTekst(g.in), g.uit) << g.in.toStdString();
}

TEST(EDRBetaalLinkBrief, TheLetterHasTheFixedLinesAndTheExactLinkReadsBack)
{
    const QString link = QStringLiteral("https://betalen.edr.test/p?a={1}&b=\\x\\&c=\"q\"&naam=Gülşen");
    const QStringList regels =
        EDRBetaalLinkBriefRegels(MakeDate(3, 3, 2026) + 0.25, QStringLiteral("de {Vries}"), 4711, link);
    ASSERT_EQ(regels.size(), 11);
    EXPECT_EQ(regels.at(0), QStringLiteral("{\\rtf1\\ansi{\\fonttbl\\f0\\fswiss Helvetica;}\\fs22\\pard"));
    EXPECT_EQ(regels.at(2), QStringLiteral("Op 03 mrt 2026 heeft u een kredietovereenkomst gedownload van EDR Works "
                                           "ten behoefte van uw klant de \\{Vries\\}.\\par"));
    EXPECT_EQ(regels.at(3), QStringLiteral("De referentie van deze kredietovereenkomst is 4711.\\par\\par"));
    EXPECT_EQ(regels.at(9), QStringLiteral("U kunt de link eventueel kopi\\u235?ren en mailen naar uw klant.\\par"));
    EXPECT_EQ(regels.at(10), QStringLiteral("}"));
    for (const QString &regel : regels)
        for (const QChar c : regel)
            EXPECT_LT(c.unicode(), 0x80) << regel.toStdString();

    // The quotes of the link are percent-encoded; everything else reads back.
    QString verwacht = link;
    verwacht.replace(QLatin1Char('"'), QStringLiteral("%22"));
    EXPECT_EQ(LeesEDRBetaalLink(regels.join(QStringLiteral("\r\n"))), verwacht);

    QTemporaryDir map;
    const QString bestand = map.filePath(QStringLiteral("brief.rtf"));
    ASSERT_TRUE(SchrijfEDRBetaalLinkBrief(bestand, regels));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(LeesEDRBetaalLink(QString::fromLatin1(f.readAll())), verwacht);
}

TEST(EDRBetaalLinkBrief, ALinkWithBracesAndBackslashesReadsBackExactly)
{
    const QString link = QStringLiteral("https://betalen.edr.test/}}}\\par{\\field x");
    const QString rtf =
        EDRBetaalLinkBriefRegels(MakeDate(1, 1, 2026), QStringLiteral("X"), 1, link).join(QLatin1Char('\n'));
    EXPECT_EQ(LeesEDRBetaalLink(rtf), link);
    EXPECT_EQ(rtf.count(QStringLiteral("HYPERLINK")), 1) << "the link cannot start a field of its own";
    EXPECT_EQ(LeesEDRBetaalLink(QStringLiteral("{\\rtf1 geen veld}")), QString());
}

TEST(EDRBetaalLinkBrief, TheFileNameCarriesTheMomentWithTheDutchMonth)
{
    EXPECT_EQ(EDRBetaalLinkBriefNaam(MakeDate(14, 12, 2026) + 0.5 + 5.0 / 1440),
              QStringLiteral("26dec14_1205 Ideal urllink EDR works.rtf"));
    EXPECT_EQ(EDRBetaalLinkBriefNaam(MakeDate(1, 5, 2027) + 0.75),
              QStringLiteral("27mei01_1800 Ideal urllink EDR works.rtf"));
}

TEST(EDRBetaalLinkBrief, OnlyAnHttpsLinkOnTheHostIsSafe)
{
    const struct
    {
        const char *link;
        const char *host;
        bool veilig;
    } gevallen[] = {
        {"https://betalen.edr.test/ideal?id=1", "betalen.edr.test", true},
        {"https://Betalen.EDR.test/ideal", "betalen.edr.test", true},
        {"https://betalen.edr.test:8443/ideal", "betalen.edr.test", true},
        {"http://betalen.edr.test/ideal", "betalen.edr.test", false},
        {"https://betalen.edr.test.example.org/", "betalen.edr.test", false},
        {"https://x@betalen.edr.test/", "betalen.edr.test", false},
        {"javascript:alert(1)", "betalen.edr.test", false},
        {"https://betalen.edr.test/ideal", "", false},
        {"", "betalen.edr.test", false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(IsVeiligeBetaalLink(QString::fromUtf8(g.link), QString::fromUtf8(g.host)), g.veilig) << g.link;
}

TEST(EDRBetaalLinkBrief, TheDossierFolderNeedsAPlainId)
{
    EXPECT_EQ(EDRDossierMap(QStringLiteral("/uit"), QStringLiteral("H1")), QStringLiteral("/uit/H1/"));
    EXPECT_EQ(EDRDossierMap(QStringLiteral("/uit/"), QStringLiteral("H1")), QStringLiteral("/uit/H1/"));
    for (const char *id : {"", "..", "../H1", "a/b", "a\\b", "C:x", "/etc"})
        EXPECT_EQ(EDRDossierMap(QStringLiteral("/uit"), QString::fromUtf8(id)), QString()) << id;
}

TEST(EDRBetaalLinkBrief, APdfIsRecognisedByItsStart)
{
    QTemporaryDir map;
    const struct
    {
        const char *naam;
        QByteArray inhoud;
        bool pdf;
    } gevallen[] = {{"a.pdf", "%PDF-1.7\n", true}, {"b.pdf", "<html>", false}, {"c.pdf", "", false}};
    for (const auto &g : gevallen) {
        QFile f(map.filePath(QString::fromUtf8(g.naam)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        EXPECT_EQ(IsPdfBestand(f.fileName()), g.pdf) << g.naam;
    }
    EXPECT_FALSE(IsPdfBestand(map.filePath(QStringLiteral("ontbreekt.pdf"))));
}

TEST(EDRBetaalLinkBrief, ThePaymentTermsCountTheirDays)
{
    EXPECT_EQ(EDRbetaaltermijnEnumerationT::dagen(1), 0);
    EXPECT_EQ(EDRbetaaltermijnEnumerationT::dagen(2), 14);
    EXPECT_EQ(EDRbetaaltermijnEnumerationT::dagen(5), 90);
    EXPECT_EQ(EDRbetaaltermijnEnumerationT::dagen(6), 0);
}

} // namespace
