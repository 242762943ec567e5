// The Falcon calculation: finding and preparing the program, the run in a
// private folder, the reports, the premium and capital, the year results and
// the offer document; against a program of the test's own and against the
// demonstration program the build makes.

#include "core/base/Clock.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "insurers/falcon/FalconOfferte.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/falcon/FalconTestSupport.h"

#include <QDir>
#include <QFileInfo>


namespace {

// Document components of the test's own that record what they are asked.
class FalconNepDocumentT : public FalconDocumentComponentenT
{
public:
    explicit FalconNepDocumentT(QStringList &aLog, bool aObjecten = true) : fLog(aLog), fObjecten(aObjecten) {}
    bool maakObjecten() override
    {
        fLog << QStringLiteral("objecten");
        return fObjecten;
    }
    void kiesGrafieken(const QString &aSoort, const QList<int> &aGrafieken) override
    {
        QStringList n;
        for (int g : aGrafieken)
            n << QString::number(g);
        fLog << QStringLiteral("grafieken ") + aSoort + QLatin1Char(' ') + n.join(QLatin1Char(','));
    }
    bool converteer(const QString &aWerkmap) override
    {
        fLog << QStringLiteral("converteer ") + QString::number(QFileInfo::exists(aWerkmap + QStringLiteral("falcon.dat")));
        return true;
    }
    bool maakDocument(const QString &aConfiguratie, const QString &aSjabloon, const QString &aDoel, const QString &aData,
                      const QString &aFormaat, const QString &aCode) override
    {
        fLog << QStringLiteral("document ") + QFileInfo(aConfiguratie).fileName() + QLatin1Char(' ')
                    + QFileInfo(aSjabloon).fileName() + QLatin1Char(' ') + QFileInfo(aData).fileName() + QLatin1Char(' ')
                    + aFormaat + QLatin1Char(' ') + aCode;
        doel = aDoel;
        return true;
    }
    QString doel;

private:
    QStringList &fLog;
    bool fObjecten;
};

// The report output folder of the office for the lifetime of the guard.
class FalconUitvoerMapT
{
public:
    FalconUitvoerMapT()
    {
        const QString pad = fMap.path();
        EnvironmentInstellingenObjectT::setKantoorMappenProvider([pad] {
            KantoorMappenT k;
            k.uitvoerMap = pad;
            return k;
        });
    }
    ~FalconUitvoerMapT() { EnvironmentInstellingenObjectT::setKantoorMappenProvider({}); }
    FalconUitvoerMapT(const FalconUitvoerMapT &) = delete;
    FalconUitvoerMapT &operator=(const FalconUitvoerMapT &) = delete;
    QString filePath(const QString &aNaam) const { return fMap.filePath(aNaam); }
    QString path() const { return fMap.path(); }

private:
    QTemporaryDir fMap;
};

class NepFalconFabriekT
{
public:
    explicit NepFalconFabriekT(bool aObjecten = true)
    {
        SetFalconDocumentFabriek([this, aObjecten] { return std::make_unique<FalconNepDocumentT>(log, aObjecten); });
    }
    ~NepFalconFabriekT() { SetFalconDocumentFabriek({}); }
    NepFalconFabriekT(const NepFalconFabriekT &) = delete;
    NepFalconFabriekT &operator=(const NepFalconFabriekT &) = delete;
    QStringList log;
};

} // namespace

TEST(FalconRekenen, AMissingProgramIsNamedAndTheBlackBoxIsAskedFor)
{
    bridgetest::ProgrammaMapT leeg;
    FalconMeldingenT meldingen;
    auto m = falconModule("FAFP");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Het bestand ") + leeg.map()
                                  + QStringLiteral("LvnCalc.exe kan niet worden benaderd.\rHierdoor kunnen "
                                                   "berekeningen voor Falcon niet worden gemaakt."));
    EXPECT_EQ(meldingen.teksten, QStringList{QStringLiteral("Voor de Falcon-producten is de Falcon-BlackBox nodig.")});
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
}

TEST(FalconRekenen, SettingsWithoutTablePathLeaveTheProgramUnready)
{
    FalconProgrammaT programma;
    programma.schrijf(QStringLiteral("IP/Bin/IPSettings.xml"), "<IPSettings><Engine><Setting><Name>x</Name></Setting></Engine></IPSettings>");
    FalconMeldingenT meldingen;
    auto m = falconModule("FAFP");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(meldingen.teksten, QStringList{FalconbaseBBT::blackBoxNodigTekst()});
    EXPECT_TRUE(programma.lees(QStringLiteral("record.txt")).isEmpty());
}

TEST(FalconRekenen, PointsTheSettingsAtTheTablesAndRunsOnAPrivateRecord)
{
    FalconProgrammaT programma(QStringLiteral("1234.56"), 25);
    FalconMeldingenT meldingen;
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerPremieTermijn, 3);
    m->set(&InvoerT::invoerMaakOfferte, false);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QString::fromUtf8(programma.lees(QStringLiteral("IP/Bin/IPSettings.xml")))
                    .contains(programma.map().map() + QStringLiteral("IP/Data")));
    // The record went to a private folder outside the program folder, which
    // is gone after the calculation.
    const QString pad = programma.recordPad();
    EXPECT_FALSE(pad.startsWith(programma.map().map()));
    EXPECT_TRUE(pad.endsWith(QStringLiteral("/falcon.dat")));
    EXPECT_FALSE(QFileInfo::exists(pad));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pad).absolutePath()));
    EXPECT_EQ(programma.record().size(), 6001); // 6,000 lines and the end
    EXPECT_EQ(programma.veld(42), QStringLiteral("4"));
    // Premium per term from the yearly premium, capital from field 91.
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, 1234.56 / 4, 1e-9);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Test 7.1"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u);
    const BlackBoxJaarResultaatT &j2 = m->uitvoerJaarResultaten()[1];
    EXPECT_EQ(j2.Jaar, 2);
    EXPECT_DOUBLE_EQ(j2.KapitaalGemiddeld, 240);
    EXPECT_DOUBLE_EQ(j2.KapitaalStandaard, 192);
    EXPECT_DOUBLE_EQ(j2.KapitaalPessimistisch, 144);
    EXPECT_DOUBLE_EQ(j2.KapitaalKeuze, 216);
    EXPECT_DOUBLE_EQ(j2.ExtraPremie, 0);
}

// The module hands its calculation to an outside program, and says so; a
// program that is not there has not been run.
TEST(FalconRekenen, TheModuleRecordsThatItRanTheInsurersProgram)
{
    {
        bridgetest::ProgrammaMapT leeg;
        FalconMeldingenT meldingen;
        auto m = falconModule("FAFP");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_FALSE(m->RekenprogrammaAangeroepen);
    }
    FalconProgrammaT programma;
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerMaakOfferte, false);
    EXPECT_FALSE(m->RekenprogrammaAangeroepen);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_TRUE(m->RekenprogrammaAangeroepen);
    EXPECT_FALSE(m->RekenmoduleGeladen);
    EXPECT_FALSE(m->RekenmoduleAangeroepen);
    m->Create();
    EXPECT_FALSE(m->RekenprogrammaAangeroepen);
}

TEST(FalconRekenen, TheExtraPremiumComesFromTheCostOverview)
{
    FalconProgrammaT programma(QStringLiteral("1200.00"), 24,
                               "printf 'a\\r\\nb\\r\\nc\\r\\nJaar,Polispremie op jaarbasis\\r\\n1,1250\\r\\n2,1260.5\\r\\n' > "
                               "\"$D/kosten2.dat\"");
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerKostenOverzicht, true);
    m->set(&InvoerT::invoerMaakOfferte, false);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(programma.veld(44), QStringLiteral("J"));
    EXPECT_EQ(programma.veld(45), QStringLiteral("5.00"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[0].ExtraPremie, 50);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].ExtraPremie, 60.5);
}

TEST(FalconRekenen, ErrorReportsFailWithTheirFirstLine)
{
    const struct
    {
        QByteArray extra;
        const char *melding;
    } gevallen[] = {
        {"printf 'Afgebroken: tabel ontbreekt\\r\\ntweede\\r\\n' > \"$D/abort\"; printf 'fout\\r\\n' > \"$D/error.txt\"",
         "Afgebroken: tabel ontbreekt"},
        {"printf 'Looptijd te lang\\r\\n' > \"$D/error.txt\"", "Looptijd te lang"},
        {"sed -i '258s/.*/\\r/' \"$1\"", "De rekenkern geeft een onbekend berekeningsrapport terug."},
    };
    for (const auto &g : gevallen) {
        FalconProgrammaT programma(QStringLiteral("900"), 24, g.extra);
        auto m = falconModule("FAFP");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.melding));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
    }
}

TEST(FalconRekenen, AFailureInTheResultsIsReportedNotSwallowed)
{
    // No value overview: the premium was read, the year results fail.
    FalconProgrammaT programma(QStringLiteral("900"), 24, "rm \"$D/WaardeOverzicht.dat\"");
    auto m = falconModule("FAFP");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("LvnCalc.exe"))) << m->foutmelding.toStdString();
    EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
}

TEST(FalconRekenen, AProgramThatHangsIsStoppedWithAMessage)
{
    FalconProgrammaT programma(QStringLiteral("900"), 24, "sleep 30");
    const int vorige = FalconbaseBBT::tijdslimietMs();
    FalconbaseBBT::setTijdslimietMs(500);
    auto m = falconModule("FAFP");
    EXPECT_EQ(m->bereken(7), 1);
    FalconbaseBBT::setTijdslimietMs(vorige);
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("LvnCalc.exe"))) << m->foutmelding.toStdString();
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("geen antwoord"))) << m->foutmelding.toStdString();
}

TEST(FalconRekenen, TheKEWBandWarningIsSuppressedOnlyBelowRatioTenWithTheFirstMortgageInput)
{
    // 1,200 a year and a deposit: (1,200 + deposit) / 1,200.
    const struct
    {
        double storting;
        bool hypotheek1;
        bool getoond;
    } gevallen[] = {{10800, true, true}, {12000, true, true}, {10799, true, false}, {0, true, false}, {5000, false, true}};
    for (const auto &g : gevallen) {
        FalconProgrammaT programma(QStringLiteral("1200.00"), 24,
                                   "printf 'Bij de gekozen BANDBREEDTE is een Kapitaalverzekering Eigen Woning niet "
                                   "toegestaan\\r\\n' > \"$D/warning.uit\"");
        FalconMeldingenT meldingen;
        auto m = falconModule("FAFP");
        m->set(&InvoerT::invoerMaakOfferte, false);
        m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, g.storting);
        m->set(&InvoerT::invoerMetHypotheek1, g.hypotheek1);
        ASSERT_EQ(m->bereken(8), 0) << m->foutmelding.toStdString();
        EXPECT_EQ(meldingen.teksten.size(), g.getoond ? 1 : 0) << g.storting << " " << g.hypotheek1;
        EXPECT_NEAR(m->uitvoer().uitvoerHoogLaagVerhouding, (1200 + g.storting) / 1200, 1e-9);
    }
    // Another warning is always shown.
    FalconProgrammaT programma(QStringLiteral("1200.00"), 24, "printf 'Let op\\r\\n' > \"$D/warning.uit\"");
    FalconMeldingenT meldingen;
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerMaakOfferte, false);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(meldingen.teksten, QStringList{QStringLiteral("Let op")});
}

TEST(FalconRekenen, ANetMemberAskedForGrossReturnsOneWithoutAMessage)
{
    FalconProgrammaT programma;
    FalconMeldingenT meldingen;
    auto netto = falconModule("NHPNPN");
    netto->set(&InvoerT::invoerPremieSoort, 2);
    EXPECT_EQ(netto->bereken(7), 1);
    EXPECT_TRUE(netto->foutmelding.isEmpty());
    EXPECT_TRUE(meldingen.teksten.isEmpty());
    EXPECT_TRUE(programma.lees(QStringLiteral("record.txt")).isEmpty());
    auto bruto = falconModule("NHPNPB");
    bruto->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(bruto->bereken(7), 1);
    EXPECT_TRUE(bruto->foutmelding.isEmpty());
    // Asked for its own basis it calculates.
    bruto->set(&InvoerT::invoerPremieSoort, 2);
    bruto->set(&InvoerT::invoerMaakOfferte, false);
    EXPECT_EQ(bruto->bereken(7), 0) << bruto->foutmelding.toStdString();
}

TEST(FalconRekenen, WithoutDocumentComponentsTheOfferIsNotAvailableOnceAndThePremiumStands)
{
    FalconProgrammaT programma;
    FalconMeldingenT meldingen;
    auto m = falconModule("FAFP");
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(meldingen.teksten, QStringList{FalconOfferteNietBeschikbaarTekst()});
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, 100, 1e-9);
    // The generator's configuration got its three lines, once.
    const QString cfg = QString::fromLocal8Bit(programma.lees(QStringLiteral("IP/ITP/itp.cfg")));
    EXPECT_EQ(cfg.count(QStringLiteral("ITPDMINIFILE=")), 1);
    EXPECT_TRUE(cfg.contains(QStringLiteral("ITPRESDIR=") + programma.map().map() + QStringLiteral("IP/ITP/")));
}

TEST(FalconRekenen, TheOfferDocumentThroughTheComponents)
{
    FalconProgrammaT programma;
    for (const char *c : {"IP/Bin/DAT2XMLConverter.dll", "IP/ITP/itpoleapi_oem.dll", "IP/Bin/chartcreator.dll"})
        programma.schrijf(QString::fromLatin1(c), "");
    const FalconUitvoerMapT rapporten;
    const ScopedClockOverrideT klok(MakeDate(15, 12, 2026) + 0.5);
    NepFalconFabriekT fabriek;
    FalconMeldingenT meldingen;
    auto m = falconModule("FAHP");
    m->set(&InvoerT::invoerDossierMap, QStringLiteral("Jansen"));
    QDir().mkpath(rapporten.filePath(QStringLiteral("Jansen")));
    QFile oud(rapporten.filePath(QStringLiteral("Jansen/2026-12-01   10-00-00    HorizonPlan.doc")));
    ASSERT_TRUE(oud.open(QIODevice::WriteOnly));
    oud.close();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_TRUE(meldingen.teksten.isEmpty()) << meldingen.teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(fabriek.log, (QStringList{QStringLiteral("objecten"), QStringLiteral("grafieken Hypotheek 8,10,11"),
                                        QStringLiteral("converteer 1"),
                                        QStringLiteral("document itp.cfg offerte_new.itp falconuitvoer.xml native MZW")}));
    EXPECT_FALSE(oud.exists()); // an older document of the template goes
}

TEST(FalconRekenen, AFailingOfferDocumentIsAWarningOnly)
{
    FalconProgrammaT programma;
    for (const char *c : {"IP/Bin/DAT2XMLConverter.dll", "IP/ITP/itpoleapi_oem.dll", "IP/Bin/chartcreator.dll"})
        programma.schrijf(QString::fromLatin1(c), "");
    NepFalconFabriekT fabriek(false);
    FalconMeldingenT meldingen;
    auto m = falconModule("FAHH");
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_EQ(fabriek.log, QStringList{QStringLiteral("objecten")});
    EXPECT_EQ(meldingen.teksten, QStringList{FalconOfferteNietBeschikbaarTekst()});
    EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
}

TEST(FalconRekenen, GetOfferteBestandNamesTheDocumentByDateTimeAndTemplate)
{
    const FalconUitvoerMapT rapporten;
    const ScopedClockOverrideT klok(MakeDate(3, 2, 2027) + (14 * 3600 + 5 * 60 + 9) / 86400.0);
    auto m = maakModule("ILHH");
    m->invoerDirect().invoerDossierMap = QStringLiteral("Dossier 12");
    const QString naam = m->GetOfferteBestand();
    EXPECT_EQ(naam, PlatformPathsT::withDelimiter(rapporten.path())
                        + QStringLiteral("Dossier 12/2027-02-03   14-05-09    Interlloyd Hybride.doc"));
    EXPECT_TRUE(QFileInfo(rapporten.filePath(QStringLiteral("Dossier 12"))).isDir());
}

// ---- Through the demonstration program --------------------------------------------------

TEST(FalconStandin, ARoundTripThroughTheDemonstrationProgram)
{
    // The test program lives in the program folder, beside the stand-in.
    ASSERT_TRUE(QFileInfo::exists(bridgetest::standin(QStringLiteral("LvnCalc.exe"))));
    PlatformPathsT::setProgramFile(bridgetest::standin(QStringLiteral("tarvo")));
    FalconMeldingenT meldingen;
    auto m = falconModule("FAFP");
    m->set(&InvoerT::invoerMaakOfferte, false);
    m->set(&InvoerT::invoerKostenOverzicht, true);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    PlatformPathsT::setProgramFile(QString());
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Demonstratie LvnCalc 1.0"));
    // 100,000 over 20 years at 4.5 %: the savings premium lies near 100,000
    // / (240 x 1.6) a month, plus the cover of 50,000.
    EXPECT_GT(m->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 400);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    const BlackBoxJaarResultaatT &laatste = m->uitvoerJaarResultaten().back();
    EXPECT_NEAR(laatste.KapitaalKeuze, 100000, 1000); // the target at the chosen return
    EXPECT_GT(laatste.KapitaalGemiddeld, laatste.KapitaalStandaard);
    EXPECT_GT(laatste.KapitaalStandaard, laatste.KapitaalPessimistisch);
    EXPECT_NEAR(laatste.ExtraPremie, 30, 1e-6);
}

TEST(FalconStandin, TheDemonstrationProgramsReports)
{
    PlatformPathsT::setProgramFile(bridgetest::standin(QStringLiteral("tarvo")));
    {
        const bridgetest::OmgevingT rapport("SI_FALCON_RAPPORT", "abort");
        auto m = falconModule("FANP");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("Demonstratie LvnCalc: de berekening is afgebroken."));
    }
    {
        const bridgetest::OmgevingT rapport("SI_FALCON_RAPPORT", "waarschuwing");
        FalconMeldingenT meldingen;
        auto m = falconModule("FANP");
        m->set(&InvoerT::invoerMaakOfferte, false);
        m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend, 110% u.w."));
        EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
        EXPECT_TRUE(meldingen.teksten.isEmpty()); // the KEW band below ratio 10
    }
    PlatformPathsT::setProgramFile(QString());
}

TEST(FalconRekenen, ADossierFolderNameThatIsAPathStaysInTheReportFolder)
{
    const FalconUitvoerMapT rapporten;
    for (const char *naam : {"../buiten", "a/b", ".."}) {
        auto m = maakModule("FAFP");
        m->invoerDirect().invoerDossierMap = QString::fromLatin1(naam);
        const QString map = falcon(*m).OfferteMap();
        EXPECT_EQ(map, PlatformPathsT::withDelimiter(rapporten.path())) << naam;
    }
}

TEST(FalconRekenen, ReadOnlySettingsOfTheProgramAreMadeWritable)
{
    FalconProgrammaT programma;
    const QString instellingen = programma.map().map() + QStringLiteral("IP/Bin/IPSettings.xml");
    QFile::setPermissions(instellingen, QFile::ReadOwner);
    auto m = falconModule("FAFP");
    EXPECT_TRUE(falcon(*m).LvnCalcBeschikbaar());
    EXPECT_TRUE(QFileInfo(instellingen).isWritable());
}

// An installed program's settings already name its tables: they are not
// written again (the program folder may be read-only), byte for byte as
// they were.
TEST(FalconRekenen, SettingsThatNameTheTablesAlreadyAreLeftAsTheyAre)
{
    FalconProgrammaT programma;
    const QByteArray instellingen = "<?xml version=\"1.0\"?>\n<IPSettings>\n  <!-- door de installatie -->\n"
                                    "  <Engine>\n    <Setting>\n      <Name>tablepath</Name>\n      <Value>"
                                    + (programma.map().map() + QStringLiteral("IP/Data")).toUtf8()
                                    + "</Value>\n    </Setting>\n  </Engine>\n</IPSettings>\n";
    programma.schrijf(QStringLiteral("IP/Bin/IPSettings.xml"), instellingen);
    auto m = falconModule("FAFP");
    EXPECT_TRUE(falcon(*m).LvnCalcBeschikbaar());
    EXPECT_EQ(programma.lees(QStringLiteral("IP/Bin/IPSettings.xml")), instellingen);
}
