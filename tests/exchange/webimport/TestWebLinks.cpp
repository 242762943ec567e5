// The web addresses: the override file in the user's settings folder (a
// key in any case, the first match, only https or this machine), the
// installation's settings and the demonstration data services otherwise;
// a "weblinks.xml" in the working folder changes nothing.

#include "exchange/webimport/WebLinks.h"

#include "core/platform/PlatformPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(WebLinkOverride, TheFirstElementOfTheKeyInAnyCaseWins)
{
    const QByteArray tekst = "<weblinks><Overig>x</Overig><klantprofiel_service>https://a.example/kp.asmx</klantprofiel_service>"
                             "<KLANTPROFIEL_SERVICE>https://b.example/kp.asmx</KLANTPROFIEL_SERVICE>"
                             "<Diep><BEHEERSTOOL>https://c.example</BEHEERSTOOL></Diep></weblinks>";
    EXPECT_EQ(weblinks::OverrideUit(tekst, weblinks::kKlantProfielService), QStringLiteral("https://a.example/kp.asmx"));
    // Only the root's own children count.
    EXPECT_TRUE(weblinks::OverrideUit(tekst, weblinks::kBeheersTool).isEmpty());
    EXPECT_TRUE(weblinks::OverrideUit(tekst, QStringLiteral("ONBEKEND")).isEmpty());
    bool ongeldig = false;
    EXPECT_TRUE(weblinks::OverrideUit("<weblinks><BEHEERSTOOL>https://x</weblinks>", weblinks::kBeheersTool, &ongeldig).isEmpty());
    EXPECT_TRUE(ongeldig);
}

TEST(WebLinkOverride, OnlyHttpsOrThisMachine)
{
    const struct
    {
        const char *adres;
        bool toegestaan;
    } gevallen[] = {
        {"https://webtools.example/Login.aspx", true}, {"http://127.0.0.1:48350/x.asmx", true},
        {"http://localhost:4595/x", true},            {"http://webtools.example/Login.aspx", false},
        {"ftp://webtools.example", false},           {"geen adres", false},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(weblinks::IsToegestaanAdres(QString::fromLatin1(g.adres)), g.toegestaan) << g.adres;
}

class WebLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fInstellingen.isValid());
        ASSERT_TRUE(fWerkmap.isValid());
        PlatformPathsT::setUserConfigFolder(fInstellingen.path());
        fVorigeWerkmap = QDir::currentPath();
        QDir::setCurrent(fWerkmap.path());
        weblinks::ZetMelder([this](const QString &aTekst) { fMeldingen << aTekst; });
    }
    void TearDown() override
    {
        weblinks::ZetMelder({});
        QDir::setCurrent(fVorigeWerkmap);
        PlatformPathsT::resetOverrides();
    }
    static void schrijf(const QString &aPad, const QByteArray &aTekst)
    {
        QFile f(aPad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aTekst);
    }

    QTemporaryDir fInstellingen;
    QTemporaryDir fWerkmap;
    QString fVorigeWerkmap;
    QStringList fMeldingen;
};

TEST_F(WebLinkTest, TheSettingsFolderOverridesAndTheWorkingFolderDoesNot)
{
    // Without a file: the demonstration data services, nothing for an unknown key.
    EXPECT_EQ(GetWebLink(weblinks::kKlantProfielService), QStringLiteral("http://127.0.0.1:48350/KlantProfielDataService.asmx"));
    EXPECT_EQ(GetWebLink(weblinks::kUitgavenFormulierService),
              QStringLiteral("http://127.0.0.1:48350/UitgavenFormulierDataService.asmx"));
    EXPECT_TRUE(GetWebLink(QStringLiteral("ONBEKEND")).isEmpty());

    schrijf(QDir(fWerkmap.path()).filePath(weblinks::kBestand),
            "<w><KLANTPROFIEL_SERVICE>https://kwaad.example/kp.asmx</KLANTPROFIEL_SERVICE></w>");
    EXPECT_EQ(GetWebLink(weblinks::kKlantProfielService), QStringLiteral("http://127.0.0.1:48350/KlantProfielDataService.asmx"));

    schrijf(QDir(fInstellingen.path()).filePath(weblinks::kBestand),
            "<w><klantprofiel_service>https://webtools.example/kp.asmx</klantprofiel_service>"
            "<UITGAVENFORMULIER_SERVICE>http://webtools.example/uf.asmx</UITGAVENFORMULIER_SERVICE></w>");
    EXPECT_EQ(GetWebLink(weblinks::kKlantProfielService), QStringLiteral("https://webtools.example/kp.asmx"));
    // Plain http to another machine is not taken.
    EXPECT_EQ(GetWebLink(weblinks::kUitgavenFormulierService),
              QStringLiteral("http://127.0.0.1:48350/UitgavenFormulierDataService.asmx"));
    EXPECT_TRUE(fMeldingen.isEmpty());
}

TEST_F(WebLinkTest, ABrokenFileIsReportedAndTheSettingsStay)
{
    schrijf(QDir(fInstellingen.path()).filePath(weblinks::kBestand), "<w><KLANTPROFIEL_SERVICE>https://x</w>");
    EXPECT_EQ(GetWebLink(weblinks::kKlantProfielService), QStringLiteral("http://127.0.0.1:48350/KlantProfielDataService.asmx"));
    GetWebLink(weblinks::kKlantProfielService);
    ASSERT_EQ(fMeldingen.size(), 1) << "reported once";
    EXPECT_TRUE(fMeldingen.first().contains(QStringLiteral("geen geldig XML-bestand")));
}

} // namespace
