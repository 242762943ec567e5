// The Delta Lloyd products on Delta Lloyd's calculation box "ITM.dll": the
// installation and Java checks, "ITM.ini", the itm-message, the answer lines,
// the member rules and the documents run, against a box that lives in the
// test; and runs through the demonstration box the build makes.

#include "core/base/Dates.h"
#include "core/base/Windows1252.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "insurers/deltalloyd/DeltaLloydItm.h"
#include "insurers/deltalloyd/ItmBibliotheek.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/KantoorBron.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

using namespace bridgetest;

namespace {

// The box of the test: it keeps the requests and answers what the test set.
struct NepItmT
{
    QStringList verzoeken;
    QString antwoord;
    int resultaat = 0;
};
NepItmT &nepItm()
{
    static NepItmT theNep;
    return theNep;
}

int nepExecute(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte)
{
    nepItm().verzoeken << Windows1252T::decode(QByteArray(aVerzoek));
    if (nepItm().resultaat != 0)
        return nepItm().resultaat;
    const QByteArray a = Windows1252T::encode(nepItm().antwoord);
    if (a.size() + 1 > aCapaciteit) {
        *aLengte = int(a.size());
        return TARVO_ANTWOORD_TE_LANG;
    }
    std::memcpy(anAntwoord, a.constData(), std::size_t(a.size()) + 1);
    *aLengte = int(a.size());
    return TARVO_ANTWOORD_GEREED;
}

QString itmAntwoord(const QString &aData, int aStatus = 0)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><itm-message><head><status>%1</status>"
                          "<mode>1</mode></head><body type=\"itm-c\"><data>%2</data></body></itm-message>")
        .arg(aStatus)
        .arg(aData);
}

// A machine with Java (a home of the test's own) and the installation in a
// program folder of the test's own.
class ItmMachineT
{
public:
    explicit ItmMachineT(bool aMetJava = true)
        : fJavaHome("JAVA_HOME", QByteArray())
    {
        EXPECT_TRUE(fJava.isValid());
        if (aMetJava) {
            QDir().mkpath(fJava.filePath(QStringLiteral("bin")));
            QDir().mkpath(fJava.filePath(QStringLiteral("lib/server")));
            QFile(fJava.filePath(QStringLiteral("bin/java"))).open(QIODevice::WriteOnly);
            QFile(fJava.filePath(QStringLiteral("lib/server/libjvm.so"))).open(QIODevice::WriteOnly);
        }
        qputenv("JAVA_HOME", QDir::cleanPath(fJava.path()).toLocal8Bit());
        for (const QStringList &groep : DeltaLloydInstallatieT::vereisteBestanden())
            for (qsizetype i = 1; i < groep.size(); ++i)
                map.leegBestand(QString(groep.first() + groep.at(i)).replace(QLatin1Char('\\'), QLatin1Char('/')));
        QFile::remove(map.map() + QStringLiteral("DeltaLloyd/win32/itm.dll"));
        QFile::remove(map.map() + QStringLiteral("DeltaLloyd/win32/itm.ini"));
        map.leegBestand(QStringLiteral("DeltaLloyd/win32/ITM.dll"));
        schrijfIni("[ITM]\r\nversie=1\r\n\r\n[PRINTBOX]\r\njvm=C:\\Program Files\\Java\\bin\\client\\jvm.dll\r\n"
                   "javahome=C:\\Program Files\\Java\r\n\r\n[LOG]\r\nniveau=2\r\n");
        opener.voegToe(QStringLiteral("ITM.dll"), {{TARVO_ITM_EXECUTE, reinterpret_cast<void *>(&nepExecute)}});
        nepItm() = NepItmT();
    }

    QString javaHome() const { return QDir::cleanPath(fJava.path()); }
    QString ini() const { return map.map() + QStringLiteral("DeltaLloyd/win32/ITM.ini"); }
    void schrijfIni(const char *aTekst) const
    {
        QFile f(ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aTekst);
    }
    QString leesIni() const
    {
        QFile f(ini());
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    ProgrammaMapT map;
    NepOpenerT opener;

private:
    QTemporaryDir fJava;
    OmgevingT fJavaHome;
    ScopedBibliotheekOpenerT fOpener{opener};
};

std::unique_ptr<DeltaLloydBaseBBT> itmModule(const char *aCode)
{
    std::unique_ptr<VerzekeringBlackboxT> m = maakModule(aCode);
    auto *dl = dynamic_cast<DeltaLloydBaseBBT *>(m.get());
    EXPECT_TRUE(dl) << aCode;
    m.release();
    std::unique_ptr<DeltaLloydBaseBBT> module(dl);
    zetClient(*module, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 100000);
    zetLooptijd(*module, 240);
    module->set(&InvoerT::invoerKapitaal, 100000.0);
    module->set(&InvoerT::invoerRendement, 4.0);
    module->set(&InvoerT::invoerHypotheekRente, 5.0);
    return module;
}

// The parameter lines of the last request, by name.
QMap<QString, QString> parameters(const QString &aVerzoek)
{
    QMap<QString, QString> p;
    static const QRegularExpression theRegel(QStringLiteral("<parameter name=\"([^\"]*)\"[^>]*>([^<]*)</parameter>"));
    for (auto it = theRegel.globalMatch(aVerzoek); it.hasNext();) {
        const auto m = it.next();
        p.insert(m.captured(1), m.captured(2));
    }
    return p;
}

const QString kPremie = QStringLiteral("<parameter name=\"res.alg.premie\">123.45</parameter>");

class KantoorItmT : public KantoorBronT
{
public:
    std::optional<KantoorGegevensT> kantoor() override
    {
        KantoorGegevensT k;
        k.bedrijfsnaam = QStringLiteral("A & B <C>");
        k.gebruikers = {{QStringLiteral("eerste"), QStringLiteral("Eerste Adviseur")},
                        {QStringLiteral("jansen"), QStringLiteral("J. Jansen")}};
        return k;
    }
    std::optional<ProvisieGegevensT> provisie(const QString &) override { return std::nullopt; }
    ProvisieGegevensT provisieAanmaken(const QString &aCode) override
    {
        ProvisieGegevensT p;
        p.productCode = aCode;
        return p;
    }
};

} // namespace

TEST(DeltaLloydItm, ClassValuesAndCapabilities)
{
    struct Geval
    {
        const char *code, *naam;
        int vorm;
        int dekkingen;
    };
    for (const Geval &g : {Geval{"DLCP", "Delta Lloyd CombiPlus", 1, 1},
                           Geval{"DLFVP", "Delta Lloyd FinancieelVrijheidsPlan", 1, 1},
                           Geval{"DLORV", "Delta Lloyd Overlijdensrisicoverzekering (Bruto)", 4, 3}}) {
        auto m = maakModule(g.code);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->VerzekeringsNaam(), QString::fromLatin1(g.naam));
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Delta Lloyd Verzekeringen"));
        EXPECT_EQ(m->MaatschappijID(), 259);
        EXPECT_EQ(m->VerzekeringsVorm(), g.vorm);
        EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
        EXPECT_EQ(m->getAantalRisicoDekkingen(), g.dekkingen);
        EXPECT_EQ(m->VerzekerdeBedragenGelijk(QStringLiteral("Gelijkblijvend")), g.vorm == 4);
        for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
            EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 21) << p;
    }
    auto risico = maakModule("DLORV");
    const auto annuitair = risico->GetRisicoDekking(QStringLiteral("Annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_EQ(annuitair->dekkinginvoertype, 4);
    EXPECT_TRUE(annuitair->percentage);
    EXPECT_FALSE(maakModule("DLFVP")->GetRisicoDekking(QStringLiteral("Lineair dalend")));
}

TEST(DeltaLloydItm, TheInstallationAndJavaChecks)
{
    {
        // Everything there but "xml-apis.jar": every calculation fails.
        ItmMachineT machine;
        QFile::remove(machine.map.map() + QStringLiteral("DeltaLloyd/WEB-INF/lib/endorsed/xml-apis.jar"));
        auto m = itmModule("DLFVP");
        for (int keer = 0; keer < 2; ++keer) {
            EXPECT_EQ(m->bereken(7), 1);
            EXPECT_EQ(m->foutmelding, QStringLiteral("BB is niet compleet, of niet goed geinstalleerd."));
        }
        EXPECT_TRUE(nepItm().verzoeken.isEmpty());
    }
    {
        // No "ITM.ini": incomplete as well.
        ItmMachineT machine;
        QFile::remove(machine.ini());
        auto m = itmModule("DLFVP");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, DeltaLloydBaseBBT::nietCompleetTekst());
    }
    {
        // No Java.
        ItmMachineT machine(false);
        auto m = itmModule("DLFVP");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, DeltaLloydBaseBBT::javaTekst());
        EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("JAVA is niet, of niet goed geinstalleerd.\rHierdoor "
                                                             "kunnen berekeningen voor Delta Lloyd niet worden gemaakt.\rGa naar ")));
    }
    {
        // The library lacks Execute.
        ItmMachineT machine;
        machine.opener.voegToe(QStringLiteral("ITM.dll"), {});
        auto m = itmModule("DLFVP");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding,
                  NietBenaderdTekst(machine.map.map() + QStringLiteral("DeltaLloyd/win32/ITM.dll"), QStringLiteral("Delta Lloyd")));
    }
    // The names of the description in another letter case are found.
    ItmMachineT machine;
    QFile::rename(machine.map.map() + QStringLiteral("DeltaLloyd/win32/ITM.dll"),
                  machine.map.map() + QStringLiteral("DeltaLloyd/win32/itm.DLL"));
    machine.opener.voegToe(QStringLiteral("itm.DLL"), {{TARVO_ITM_EXECUTE, reinterpret_cast<void *>(&nepExecute)}});
    EXPECT_TRUE(DeltaLloydInstallatieT::compleet(machine.map.map()));
}

TEST(DeltaLloydItm, ItmIniIsPointedAtThisMachinesJavaBeforeTheFirstCalculation)
{
    ItmMachineT machine;
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLFVP");
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(machine.leesIni(), QStringLiteral("[ITM]\r\nversie=1\r\n\r\n[PRINTBOX]\r\njvm=%1/lib/server/libjvm.so\r\n"
                                                "javahome=%1\r\n\r\n[LOG]\r\nniveau=2\r\n")
                                     .arg(machine.javaHome()));
    // Missing keys are added to the section, a missing section at the end.
    machine.schrijfIni("[ITM]\nversie=1\n");
    JavaRuntimeT java;
    java.home = QStringLiteral("/opt/java");
    java.runtimeLib = QStringLiteral("/opt/java/lib/server/libjvm.so");
    ASSERT_TRUE(DeltaLloydInstallatieT::schrijfJavaPaden(machine.ini(), java));
    EXPECT_EQ(machine.leesIni(),
              QStringLiteral("[ITM]\nversie=1\n[PRINTBOX]\njvm=/opt/java/lib/server/libjvm.so\njavahome=/opt/java\n"));
}

// A program folder that can take the paths is used as it is; the copy for a
// read-only one brings every file along, is refreshed from the program
// folder and keeps its own settings file.
TEST(DeltaLloydItm, TheBoxRunsFromTheProgramFolderOrFromItsCopyInTheUsersFolder)
{
    ItmMachineT machine;
    const JavaRuntimeT java = ZoekJavaRuntime();
    ASSERT_TRUE(java.gevonden);
    QTemporaryDir gebruiker;
    const QString werk = gebruiker.path() + QStringLiteral("/componenten/");
    EXPECT_EQ(DeltaLloydInstallatieT::werkMap(machine.map.map(), werk, java), machine.map.map());
    EXPECT_TRUE(machine.leesIni().contains(QStringLiteral("javahome=") + machine.javaHome()));
    EXPECT_FALSE(QFileInfo::exists(werk)) << "no copy while the program folder takes the paths";

    ASSERT_TRUE(DeltaLloydInstallatieT::kopieer(machine.map.map(), werk));
    EXPECT_TRUE(DeltaLloydInstallatieT::compleet(werk));
    const QString kopieIni = werk + QStringLiteral("DeltaLloyd/win32/ITM.ini");
    JavaRuntimeT ander;
    ander.home = QStringLiteral("/opt/java");
    ander.runtimeLib = QStringLiteral("/opt/java/lib/server/libjvm.so");
    ASSERT_TRUE(DeltaLloydInstallatieT::schrijfJavaPaden(kopieIni, ander));
    // A newer library in the program folder reaches the copy; the copy's
    // settings keep the paths written into them.
    const QString bibliotheek = machine.map.map() + QStringLiteral("DeltaLloyd/win32/ITM.dll");
    {
        QFile f(bibliotheek);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nieuwe versie");
    }
    ASSERT_TRUE(DeltaLloydInstallatieT::kopieer(machine.map.map(), werk));
    QFile kopie(werk + QStringLiteral("DeltaLloyd/win32/ITM.dll"));
    ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
    EXPECT_EQ(kopie.readAll(), QByteArray("nieuwe versie"));
    QFile ini(kopieIni);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(ini.readAll()).contains(QStringLiteral("javahome=/opt/java")));

    // Without a complete installation there is nothing to run from.
    QFile::remove(bibliotheek);
    EXPECT_TRUE(DeltaLloydInstallatieT::werkMap(machine.map.map(), werk, java).isEmpty());
}

TEST(DeltaLloydItm, TheRequestOfACalculation)
{
    ItmMachineT machine;
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLFVP");
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    m->set(&InvoerT::invoerKapitaal, 100000.6);
    m->set(&InvoerT::invoerKEW, false);
    m->OfferteId = QStringLiteral("OFF-1");
    for (BlackBoxFondsT &f : m->GetFondsController().fondsen())
        f.Deelname = f.GUID == QLatin1String("703") ? 40 : f.GUID == QLatin1String("705") ? 60 : 0;
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    ASSERT_EQ(nepItm().verzoeken.size(), 1);
    const QStringList regels = nepItm().verzoeken.first().split(QStringLiteral("\r\n"));
    ASSERT_GE(regels.size(), 10);
    EXPECT_EQ(regels.mid(0, 7),
              (QStringList{QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><itm-message>"),
                           QStringLiteral("<head><status>0</status><mode>1</mode><process>OFFNW</process>"),
                           QStringLiteral("<action>BRP</action>"), QStringLiteral("<group>FVP_H</group>"),
                           QStringLiteral("<id>DL</id>"), QStringLiteral("</head>"),
                           QStringLiteral("<body type=\"itm-c\"><data>")}));
    EXPECT_EQ(regels.mid(7, 4),
              (QStringList{QStringLiteral("<parameter name=\"rol.vz1\"  type=\"char\">CONTAINER_ON</parameter>"),
                           QStringLiteral("<parameter name=\"rol.vz1.naam\"  type=\"char\">Client</parameter>"),
                           QStringLiteral("<parameter name=\"rol.vz1.geslacht\"  type=\"char\">m</parameter>"),
                           QStringLiteral("<parameter name=\"rol.vz1.geboortedatum\"  type=\"char\">19860101</parameter>")}));
    EXPECT_TRUE(regels.contains(
        QStringLiteral("<parameter name=\"prd.alg.einddatum\" format=\"YYYYMMDD\" type=\"date\">20460101</parameter>")));
    EXPECT_EQ(regels.mid(regels.size() - 5),
              (QStringList{QStringLiteral("<parameter name=\"res.alg\"  type=\"char\">CONTAINER_ON</parameter>"),
                           QStringLiteral("<parameter name=\"res.val\"  type=\"char\">CONTAINER_ON</parameter>"),
                           QStringLiteral("<parameter name=\"res.ovz\"  type=\"char\">CONTAINER_ON</parameter>"),
                           QStringLiteral("</data></body>"), QStringLiteral("</itm-message>")}));
    const QMap<QString, QString> p = parameters(nepItm().verzoeken.first());
    EXPECT_EQ(p.value(QStringLiteral("bet.alg.einddatum")), QStringLiteral("20410101"));
    EXPECT_EQ(p.value(QStringLiteral("bet.rego.einddatum")), QStringLiteral("20410101"));
    EXPECT_EQ(p.value(QStringLiteral("prd.alg.kew_clausule")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("prd.alg.nhg")), QStringLiteral("1"));
    EXPECT_EQ(p.value(QStringLiteral("prd.alg.offerte_ID")), QStringLiteral("OFF-1"));
    EXPECT_EQ(p.value(QStringLiteral("prd.ug.opbrengst")), QStringLiteral("100001"));
    EXPECT_EQ(p.value(QStringLiteral("prd.com.provisie_optie")), QStringLiteral("5"));
    EXPECT_EQ(p.value(QStringLiteral("dkh.ris.ak")), QStringLiteral("100000"));
    EXPECT_FALSE(p.contains(QStringLiteral("dkh.rix")));
    EXPECT_FALSE(p.contains(QStringLiteral("rol.vz2")));
    EXPECT_FALSE(p.contains(QStringLiteral("rol.vz1.ind_niet_rokerskorting")));
    // The funds chosen: 703 is number 130, 705 number 150.
    EXPECT_EQ(p.value(QStringLiteral("fnd.F130.spread_pct")), QStringLiteral("0100.00"));
    EXPECT_TRUE(p.contains(QStringLiteral("fnd.F150.extra_pct")));
    EXPECT_FALSE(p.contains(QStringLiteral("fnd.F120")));
    EXPECT_FALSE(p.contains(QStringLiteral("fng.alg")));
}

TEST(DeltaLloydItm, PaymentsPerYear)
{
    ItmMachineT machine;
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLFVP");
    for (const auto &[termijn, perJaar] : {std::pair{1, "12"}, {3, "4"}, {4, "2"}, {5, "1"}}) {
        m->set(&InvoerT::invoerPremieTermijn, termijn);
        ASSERT_EQ(m->bereken(7), 0);
        EXPECT_EQ(parameters(nepItm().verzoeken.last()).value(QStringLiteral("bet.alg.termijn")), QLatin1String(perJaar))
            << termijn;
    }
}

TEST(DeltaLloydItm, CombiPlusSendsEqualAmountsAsDifferentAndItsGuaranteeFund)
{
    ItmMachineT machine;
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLCP");
    zetPartner(*m, 1, geborenOpLeeftijd(38), QStringLiteral("Gelijkblijvend"), 100000);
    for (BlackBoxFondsT &f : m->GetFondsController().fondsen())
        if (f.GUID == QLatin1String("76"))
            f.Deelname = 100;
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QMap<QString, QString> p = parameters(nepItm().verzoeken.last());
    EXPECT_EQ(p.value(QStringLiteral("dkh.ris.ak")), QStringLiteral("100000"));
    EXPECT_EQ(p.value(QStringLiteral("dkh.rix.ak")), QStringLiteral("99999"));
    EXPECT_EQ(p.value(QStringLiteral("rol.vz2.naam")), QStringLiteral("Partner"));
    EXPECT_EQ(p.value(QStringLiteral("rol.vz2.type")), QStringLiteral("2"));
    EXPECT_EQ(p.value(QStringLiteral("fng.F001")), QStringLiteral("CONTAINER_ON"));
    EXPECT_EQ(p.value(QStringLiteral("fng.alg.pct")), QStringLiteral("100"));
    EXPECT_TRUE(nepItm().verzoeken.last().contains(QStringLiteral("<group>FVP_X</group>")));
}

TEST(DeltaLloydItm, TheTermLifeRequestAndItsGrossOnlyRule)
{
    ItmMachineT machine;
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLORV");
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 5.0);
    m->set(&InvoerT::invoerRookgedragClient, 1);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QMap<QString, QString> p = parameters(nepItm().verzoeken.last());
    EXPECT_EQ(p.value(QStringLiteral("dkh.alg.verzekeringsvorm")), QStringLiteral("3"));
    EXPECT_EQ(p.value(QStringLiteral("dkh.alg.dalend_kapitaal")), QStringLiteral("100000"));
    EXPECT_EQ(p.value(QStringLiteral("dkh.alg.daling_pct")), QStringLiteral("5"));
    EXPECT_EQ(p.value(QStringLiteral("dkh.risa")), QStringLiteral("CONTAINER_ON"));
    EXPECT_EQ(p.value(QStringLiteral("dkh.risg")), QStringLiteral("CONTAINER_OFF"));
    EXPECT_EQ(p.value(QStringLiteral("rol.vz1.ind_niet_rokerskorting")), QStringLiteral("1"));
    EXPECT_EQ(p.value(QStringLiteral("prd.com.basis_pp_pct")), QStringLiteral("0"));
    EXPECT_EQ(p.value(QStringLiteral("itm.blackbox.alldocs")), QStringLiteral("true"));
    EXPECT_FALSE(p.contains(QStringLiteral("dkh.ris")));
    EXPECT_TRUE(nepItm().verzoeken.last().contains(QStringLiteral("<group>ORV_S</group>")));

    // Asked net, or marked by the term-life page: refused before the box.
    const qsizetype voor = nepItm().verzoeken.size();
    m->set(&InvoerT::invoerPremieSoort, 1);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Deze ORV van Delta Lloyd kan alleen worden gebruikt voor bruto berekeningen"));
    m->set(&InvoerT::invoerPremieSoort, 2);
    m->VanuitRisicoPagina = true;
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, DeltaLloydBaseBBT::brutoTekst());
    EXPECT_EQ(nepItm().verzoeken.size(), voor);
}

TEST(DeltaLloydItm, TheOfficeIsSentEscaped)
{
    ItmMachineT machine;
    SetKantoorBron(std::make_shared<KantoorItmT>());
    EnvironmentInstellingenObjectT &instellingen = EnvironmentInstellingenObjectT::getInstance();
    const QString vorige = instellingen.getGebruikersnaam();
    instellingen.setGebruikersnaam(QStringLiteral("Jansen"));
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLFVP");
    const int antwoord = m->bereken(7);
    instellingen.setGebruikersnaam(vorige);
    SetKantoorBron(nullptr);
    ASSERT_EQ(antwoord, 0) << m->foutmelding.toStdString();
    EXPECT_TRUE(nepItm().verzoeken.last().contains(
        QStringLiteral("<parameter name=\"rol.int.kantoornaam\"  type=\"char\">A &amp; B &lt;C&gt;</parameter>")));
    // The user whose login is the current user's, letters compared in capitals.
    EXPECT_EQ(parameters(nepItm().verzoeken.last()).value(QStringLiteral("rol.int.naam")), QStringLiteral("J. Jansen"));
    EXPECT_EQ(ItmParameter(QStringLiteral("x"), QStringLiteral("char"), QStringLiteral("\"<&>\"")),
              QStringLiteral("<parameter name=\"x\"  type=\"char\">&quot;&lt;&amp;&gt;&quot;</parameter>"));
}

TEST(DeltaLloydItm, ReadingTheAnswer)
{
    ItmMachineT machine;
    auto m = itmModule("DLFVP");
    // The later of the two premium lines counts; the value overview is
    // numbered as policy years.
    nepItm().antwoord = itmAntwoord(
        kPremie
        + QStringLiteral("<parameter name=\"res.ovz.waarde_datum[1]\" type=\"date\">20270101</parameter>"
                         "<parameter name=\"res.ovz.waarde[1]\" type=\"num\">1020.50</parameter>"
                         "<parameter name=\"res.ovz.waarde_datum[2]\" type=\"date\">20280101</parameter>"
                         "<parameter name=\"res.ovz.waarde[2]\" type=\"num\">2080.25</parameter>"
                         "<parameter name=\"bet.rego.bedrag\">130.10</parameter>"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 130.10);
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u);
    EXPECT_EQ(m->uitvoerJaarResultaten()[0].Jaar, 1);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[0].KapitaalKeuze, 1020.50);
    EXPECT_EQ(m->uitvoerJaarResultaten()[1].Jaar, 2);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].KapitaalKeuze, 2080.25);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);

    // A refusal with its text; without a text the general one.
    nepItm().antwoord = itmAntwoord(QStringLiteral("<brp-errors><error number=\"12\">Leeftijd te hoog</error></brp-errors>"), 1);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Leeftijd te hoog"));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    nepItm().antwoord = itmAntwoord(QString(), 2);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("BB geeft onbekende foutmelding."));
    // Status 0 without a premium is no result.
    nepItm().antwoord = itmAntwoord(QString());
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("Delta Lloyd"), QStringLiteral("res.alg.premie")));
    // The box could not answer.
    nepItm().resultaat = TARVO_COMPONENT_FOUT;
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, GeenAntwoordTekst(QStringLiteral("Delta Lloyd")));
    // The library was loaded once for all these calculations.
    EXPECT_EQ(machine.opener.geopend.size(), 1);
}

TEST(DeltaLloydItm, TheDocumentsRun)
{
    ItmMachineT machine;
    QTemporaryDir documenten;
    DeltaLloydBaseBBT::documentenMap() = documenten.path();
    nepItm().antwoord = itmAntwoord(kPremie);
    auto m = itmModule("DLFVP");
    m->DocumentenGewenst = true;
    m->OfferteId = QStringLiteral("OFF-7");
    const int antwoord = m->bereken(7);
    ASSERT_EQ(antwoord, 0) << m->foutmelding.toStdString();
    ASSERT_EQ(nepItm().verzoeken.size(), 2);
    const QString docs = nepItm().verzoeken.last();
    EXPECT_TRUE(docs.contains(QStringLiteral("<action>PRINTBOX</action>")));
    const QString map = QDir(documenten.path()).filePath(QStringLiteral("OFF-7")) + QLatin1Char('/');
    EXPECT_TRUE(docs.contains(QStringLiteral("<parameter name=\"itm.blackbox.printdir\">") + map + QStringLiteral("</parameter>")));
    EXPECT_TRUE(QDir(map).exists());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("<id>\\d{4}-\\d\\d-\\d\\d   \\d\\d-\\d\\d    DL</id>")).match(docs).hasMatch());

    // An offer id that would leave the documents folder is not used.
    m->OfferteId = QStringLiteral("../elders");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Fout in aanmaken documenten."));
    DeltaLloydBaseBBT::documentenMap().clear();
    EXPECT_EQ(ItmMoment(MakeDate(5, 3, 2026) + 0.5), QStringLiteral("2026-03-05   12-00    "));
}

TEST(DeltaLloydItm, TheDemonstrationBoxPricesAndRefuses)
{
    // The box the build makes, with the tree it writes beside it, copied into
    // a program folder of the test's own.
    ProgrammaMapT map;
    const QDir bron(standin(QStringLiteral("DeltaLloyd")));
    for (const QStringList &groep : DeltaLloydInstallatieT::vereisteBestanden())
        for (qsizetype i = 1; i < groep.size(); ++i) {
            const QString naam = QString(groep.first() + groep.at(i)).replace(QLatin1Char('\\'), QLatin1Char('/'));
            map.leegBestand(naam);
        }
    QFile::remove(map.map() + QStringLiteral("DeltaLloyd/win32/itm.dll"));
    QFile::remove(map.map() + QStringLiteral("DeltaLloyd/win32/itm.ini"));
    map.kopie(bron.filePath(QStringLiteral("win32/ITM.dll")), QStringLiteral("DeltaLloyd/win32/ITM.dll"));
    map.kopie(bron.filePath(QStringLiteral("win32/ITM.ini")), QStringLiteral("DeltaLloyd/win32/ITM.ini"));
    QTemporaryDir java;
    QDir().mkpath(java.filePath(QStringLiteral("bin")));
    QDir().mkpath(java.filePath(QStringLiteral("lib/server")));
    QFile(java.filePath(QStringLiteral("bin/java"))).open(QIODevice::WriteOnly);
    QFile(java.filePath(QStringLiteral("lib/server/libjvm.so"))).open(QIODevice::WriteOnly);
    OmgevingT javaHome("JAVA_HOME", java.path().toLocal8Bit());

    auto fvp = itmModule("DLFVP");
    for (BlackBoxFondsT &f : fvp->GetFondsController().fondsen())
        f.Deelname = f.GUID == QLatin1String("702") ? 100 : 0;
    ASSERT_EQ(fvp->bereken(7), 0) << fvp->foutmelding.toStdString();
    EXPECT_GT(fvp->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(fvp->uitvoer().uitvoerPremie, 400);
    ASSERT_EQ(fvp->uitvoerJaarResultaten().size(), 20u);
    EXPECT_NEAR(fvp->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 5);

    auto orv = itmModule("DLORV");
    ASSERT_EQ(orv->bereken(7), 0) << orv->foutmelding.toStdString();
    EXPECT_GT(orv->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(orv->uitvoer().uitvoerPremie, 60);

    {
        OmgevingT weigering("SI_SCENARIO", "weigering");
        EXPECT_EQ(orv->bereken(7), 1);
        EXPECT_FALSE(orv->foutmelding.isEmpty());
    }
    {
        OmgevingT teLang("SI_SCENARIO", "te-lang");
        EXPECT_EQ(orv->bereken(7), 1);
        EXPECT_EQ(orv->foutmelding, AntwoordTeLangTekst(QStringLiteral("Delta Lloyd"), TARVO_ITM_BUFFER));
    }
}
