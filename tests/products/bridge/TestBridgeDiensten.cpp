#include "core/platform/PrivateTempFiles.h"
#include "products/bridge/BezigSlot.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/KantoorBron.h"
#include "products/bridge/UitwisselLog.h"
#include "products/bridge/Werkmap.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/productdb/BlackboxSettings.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/support/KlareTekstVal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray lees(const QString &aPad)
{
    QFile file(aPad);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The blackbox switches and log folder of one test.
class BlackboxInstellingenT
{
public:
    BlackboxInstellingenT(bool aDebug, bool aLogging)
    {
        BlackboxLogT::setFolderForTests(fMap.path());
        BlackboxSettingsT::setDebug(aDebug);
        BlackboxSettingsT::setLogging(aLogging);
        BlackboxSettingsT::setUitwisselingLog(aLogging);
    }
    ~BlackboxInstellingenT()
    {
        BlackboxSettingsT::setDebug(false);
        BlackboxSettingsT::setLogging(false);
        BlackboxSettingsT::setUitwisselingLog(false);
        BlackboxLogT::setFolderForTests(QString());
        VerzekeringBlackboxT::setMeldingVenster({});
    }
    QString map() const { return fMap.path(); }

private:
    QTemporaryDir fMap;
};

struct MeldingT
{
    QString tekst;
    QString titel;
    VerzekeringBlackboxT::MeldingSoortT soort;
};

} // namespace

TEST(Werkmap, APrivateFolderThatGoesWithTheCalculation)
{
    QString map;
    {
        WerkmapT werkmap;
        ASSERT_TRUE(werkmap.geldig());
        map = werkmap.map();
        EXPECT_TRUE(map.endsWith(u'/'));
        EXPECT_EQ(QFileInfo(map).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                   | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions());
        ASSERT_TRUE(werkmap.schrijf(QStringLiteral("invoer.xml"), QByteArray("<qdw/>")));
        EXPECT_TRUE(werkmap.bestaat(QStringLiteral("invoer.xml")));
        EXPECT_EQ(werkmap.leesEnWis(QStringLiteral("invoer.xml")), QByteArray("<qdw/>"));
        EXPECT_FALSE(werkmap.bestaat(QStringLiteral("invoer.xml")));
        EXPECT_FALSE(werkmap.leesEnWis(QStringLiteral("invoer.xml")));
        EXPECT_TRUE(werkmap.wis(QStringLiteral("nooit-geschreven.txt")));
        // Only plain file names.
        for (const char *naam : {"../buiten.txt", "sub/bestand.txt", "..", "C:\\x.txt", "/tmp/x", ""}) {
            EXPECT_TRUE(werkmap.pad(QString::fromLatin1(naam)).isEmpty()) << naam;
            EXPECT_FALSE(werkmap.schrijf(QString::fromLatin1(naam), QByteArray("x"))) << naam;
        }
        ASSERT_TRUE(werkmap.schrijf(QStringLiteral("blijft.txt"), QByteArray("x")));
        WerkmapT tweede;
        EXPECT_NE(tweede.map(), map);
    }
    EXPECT_FALSE(QFileInfo::exists(map));
}

TEST(Werkmap, TheExchangeFilesNeverGoToTheSharedTemporaryFolder)
{
    // The process's temporary folder and its private runtime folder point
    // into a folder of this test; the shared one must stay empty.
    QTemporaryDir wortel;
    const tarvo::test::TijdelijkeMappenT tijdelijk(wortel.path());
    const QString gedeeld = tijdelijk.mappen().value(0);
    {
        WerkmapT werkmap;
        ASSERT_TRUE(werkmap.geldig());
        EXPECT_TRUE(werkmap.map().startsWith(PrivateTempFiles::runFolder())) << werkmap.map().toStdString();
        ASSERT_TRUE(werkmap.schrijf(QStringLiteral("invoer.ini"), QByteArray("Naam=Jansen\r\nBedrag=250000\r\n")));
        EXPECT_EQ(QFileInfo(werkmap.pad(QStringLiteral("invoer.ini"))).permissions() & 0x0077, 0);
        EXPECT_EQ(tarvo::test::BestandenMetTekst(tijdelijk.mappen(), "Jansen").size(), 1);
        EXPECT_TRUE(QDir(gedeeld).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    }
    EXPECT_TRUE(tarvo::test::BestandenMetTekst(tijdelijk.mappen(), "Jansen").isEmpty());
    EXPECT_TRUE(QDir(gedeeld).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

TEST(BezigSlot, OneCalculationOfAFamilyAtATime)
{
    {
        std::optional<BezigSlotT> eerste = BezigSlotT::neem(QStringLiteral("Proef"));
        ASSERT_TRUE(eerste);
        EXPECT_TRUE(BezigSlotT::bezig(QStringLiteral("Proef")));
        EXPECT_FALSE(BezigSlotT::neem(QStringLiteral("Proef")));
        // Another family is not held up.
        EXPECT_TRUE(BezigSlotT::neem(QStringLiteral("Andere")));
        // The guard moves with its owner.
        std::optional<BezigSlotT> verplaatst(std::move(eerste));
        eerste.reset();
        EXPECT_TRUE(BezigSlotT::bezig(QStringLiteral("Proef")));
    }
    EXPECT_FALSE(BezigSlotT::bezig(QStringLiteral("Proef")));
    EXPECT_TRUE(BezigSlotT::neem(QStringLiteral("Proef")));
    EXPECT_EQ(BezigTekst(QStringLiteral("Aegon")),
              QStringLiteral("Er loopt al een berekening met de rekenmodule van Aegon. Probeer het opnieuw wanneer "
                             "die klaar is."));
}

TEST(UitwisselLog, OnlyWithLoggingOnAndOnlyInTheUsersLogFolder)
{
    {
        const BlackboxInstellingenT uit(false, false);
        EXPECT_FALSE(UitwisselLogT::schrijf(QStringLiteral("ReaalInLog.txt"), QByteArray("geboortedatum=1-1-1980")));
        EXPECT_TRUE(QDir(uit.map()).entryList(QDir::Files).isEmpty());
    }
    const BlackboxInstellingenT aan(false, true);
    EXPECT_TRUE(UitwisselLogT::schrijfTekst(QStringLiteral("ReaalInLog.txt"), QStringLiteral("Zo\u00EB")));
    EXPECT_EQ(lees(QDir(aan.map()).filePath(QStringLiteral("ReaalInLog.txt"))), QStringLiteral("Zo\u00EB").toUtf8());
    // Written anew each time.
    EXPECT_TRUE(UitwisselLogT::schrijf(QStringLiteral("ReaalInLog.txt"), QByteArray("tweede")));
    EXPECT_EQ(lees(QDir(aan.map()).filePath(QStringLiteral("ReaalInLog.txt"))), QByteArray("tweede"));
    EXPECT_FALSE(UitwisselLogT::schrijf(QStringLiteral("../ReaalInLog.txt"), QByteArray("x")));
    EXPECT_TRUE(UitwisselLogT::pad(QStringLiteral("sub/x.txt")).isEmpty());

    // A log that cannot be written switches exchange logging off.
    ASSERT_TRUE(QDir(aan.map()).mkdir(QStringLiteral("map.txt")));
    EXPECT_FALSE(UitwisselLogT::schrijf(QStringLiteral("map.txt"), QByteArray("x")));
    EXPECT_FALSE(BlackboxUitwisselingLog());
    EXPECT_FALSE(UitwisselLogT::schrijf(QStringLiteral("later.txt"), QByteArray("x")));
}

TEST(ComponentMelding, TheSharedTexts)
{
    EXPECT_EQ(NietBenaderdTekst(QStringLiteral("/opt/tarvo/DBV/DBVRisico.DLL"), QStringLiteral("DBV")),
              QStringLiteral("Het bestand /opt/tarvo/DBV/DBVRisico.DLL kan niet worden benaderd.\rHierdoor kunnen "
                             "berekeningen voor DBV niet worden gemaakt."));
    EXPECT_EQ(NietBenaderdTekst(QStringLiteral("Raadll.dll"), QStringLiteral("Avero Achmea"), QStringLiteral("\r\n")),
              QStringLiteral("Het bestand Raadll.dll kan niet worden benaderd.\r\nHierdoor kunnen berekeningen voor "
                             "Avero Achmea niet worden gemaakt."));
    EXPECT_EQ(NietBenaderdTekst(QStringLiteral("WT_K_reken.dll")),
              QStringLiteral("Het bestand WT_K_reken.dll kan niet worden benaderd."));
    EXPECT_EQ(AntwoordTeLangTekst(QStringLiteral("LRM.DLL"), 50000),
              QStringLiteral("Het antwoord van LRM.DLL is langer dan de 50000 tekens waarvoor ruimte is. De "
                             "berekening is niet gemaakt."));
    EXPECT_EQ(OntbrekendAntwoordTekst(QStringLiteral("aegon.dll"), QStringLiteral("de premie")),
              QStringLiteral("Het antwoord van aegon.dll is onvolledig: de premie ontbreekt. De berekening is niet "
                             "gemaakt."));
}

TEST(ComponentMelding, ALoadFailureIsShownOnlyWithTheDebugSetting)
{
    std::vector<MeldingT> meldingen;
    const auto venster = [&](const QString &t, const QString &c, VerzekeringBlackboxT::MeldingSoortT s) {
        meldingen.push_back({t, c, s});
    };
    {
        const BlackboxInstellingenT instellingen(false, true);
        VerzekeringBlackboxT::setMeldingVenster(venster);
        MeldLaadFout(QStringLiteral("Het bestand x.dll kan niet worden benaderd."), QStringLiteral("niet gevonden"));
        EXPECT_TRUE(meldingen.empty());
        // The log has it with the reason.
        const QByteArray log = lees(BlackboxLogT::fileName());
        EXPECT_TRUE(log.contains("Het bestand x.dll kan niet worden benaderd.\r\rniet gevonden")) << log.toStdString();
    }
    const BlackboxInstellingenT debug(true, false);
    VerzekeringBlackboxT::setMeldingVenster(venster);
    MeldLaadFout(QStringLiteral("WUB blackbox kan niet worden ingeladen."), QString(),
                 QStringLiteral("Westland Utrecht rekenmodule"));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, QStringLiteral("WUB blackbox kan niet worden ingeladen."));
    EXPECT_EQ(meldingen[0].titel, QStringLiteral("Westland Utrecht rekenmodule"));
    EXPECT_EQ(meldingen[0].soort, VerzekeringBlackboxT::MeldingSoortT::Fout);
}

TEST(KantoorBron, WithoutTheProgramsSourceThereIsNoOffice)
{
    const std::shared_ptr<KantoorBronT> bron = GetKantoorBron();
    ASSERT_TRUE(bron);
    EXPECT_FALSE(bron->kantoor());
    EXPECT_FALSE(bron->provisie(QStringLiteral("FOSH")));
    const ProvisieGegevensT nieuw = bron->provisieAanmaken(QStringLiteral("LVNP"));
    EXPECT_EQ(nieuw.productCode, QStringLiteral("LVNP"));
    EXPECT_TRUE(nieuw.Basis.isEmpty());
    EXPECT_TRUE(bron->dataMap().isEmpty());

    // An installed source is used until it is taken away again.
    class VasteBronT : public KantoorBronT
    {
    public:
        std::optional<KantoorGegevensT> kantoor() override
        {
            KantoorGegevensT k;
            k.bedrijfsnaam = QStringLiteral("Hypotheekhuis");
            return k;
        }
        std::optional<ProvisieGegevensT> provisie(const QString &) override { return std::nullopt; }
        ProvisieGegevensT provisieAanmaken(const QString &) override { return {}; }
    };
    SetKantoorBron(std::make_shared<VasteBronT>());
    EXPECT_EQ(GetKantoorBron()->kantoor()->bedrijfsnaam, QStringLiteral("Hypotheekhuis"));
    SetKantoorBron(nullptr);
    EXPECT_FALSE(GetKantoorBron()->kantoor());
}

TEST(KantoorBron, TheAddressLineJoinsTheFilledParts)
{
    struct Row
    {
        const char *straat;
        const char *nummer;
        const char *toevoeging;
        const char *regel;
    };
    const Row rows[] = {
        {"Singel", "250", "A", "Singel 250 A"},
        {"Singel", "250", "", "Singel 250"},
        {"Singel", "", "A", "Singel A"},
        {"", "250", "", "250"},
        {" Singel ", " 250", "", "Singel 250"},
        {"", "", "", ""},
    };
    for (const Row &r : rows) {
        KantoorGegevensT k;
        k.straatnaam = QString::fromLatin1(r.straat);
        k.huisnummer = QString::fromLatin1(r.nummer);
        k.huisnummertoevoeging = QString::fromLatin1(r.toevoeging);
        EXPECT_EQ(k.adresregel(), QString::fromLatin1(r.regel));
    }
}
