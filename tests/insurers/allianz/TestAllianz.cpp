// The Allianz bridge: the input checks, the premium limits, the written
// request, the run of the wrapper program (against a small program of the
// test's own and the demonstration program the build makes) and the engine
// version from the service.

#include "core/base/ProgramFormat.h"
#include "insurers/allianz/AllianzBase.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/UwsTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

using namespace bridgetest;

namespace {

const QString kEuro = QStringLiteral("\u20AC ");

// A product on the base, as the concrete Allianz products are: its own
// attribute, and the premium read from the program's answer.
class ProefAllianzBBT : public AllianzBaseBBT
{
public:
    using AllianzBaseBBT::AllianzBaseBBT;

protected:
    QString RisicoAttributen() const override { return QStringLiteral(" product=\"proef\">\r\n"); }
    int VerwerkUitvoer() override
    {
        QDomDocument doc;
        if (!doc.setContent(UitvoerXML))
            return weiger(QStringLiteral("Geen antwoord"));
        const QDomElement risico = doc.documentElement().firstChildElement(QStringLiteral("risico_nieuw_leven"));
        if (risico.isNull())
            return weiger(QStringLiteral("Geen premie"));
        uitvoerDirect().uitvoerPremie = risico.attribute(QStringLiteral("premie")).toDouble();
        return ControleerPremie() ? 0 : 1;
    }
};

class MeldingenT
{
public:
    MeldingenT()
    {
        VerzekeringBlackboxT::setMeldingVenster(
            [this](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { teksten << aTekst; });
    }
    ~MeldingenT() { VerzekeringBlackboxT::setMeldingVenster({}); }
    MeldingenT(const MeldingenT &) = delete;
    MeldingenT &operator=(const MeldingenT &) = delete;
    QStringList teksten;
};

// A program folder, with the program's own file (its version goes with every
// service request).
class AllianzMapT : public ProgrammaMapT
{
public:
    AllianzMapT() { leegBestand(QStringLiteral("tarvo")); }
};

// A client of 40 with a level cover of 100,000, 20 years, monthly.
std::unique_ptr<ProefAllianzBBT> allianz(const QString &aDekking = QStringLiteral("Gelijkblijvend"))
{
    auto m = std::make_unique<ProefAllianzBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, geborenOpLeeftijd(40), aDekking, 100000);
    zetLooptijd(*m, 240);
    return m;
}

QString versieAntwoord()
{
    return uwstest::envelop(QStringLiteral("<versie><rekenkernversie versienummer=\"7.1\"/></versie>"));
}

} // namespace

TEST(AllianzBasis, ClassValuesAndCapabilities)
{
    auto m = allianz();
    EXPECT_EQ(m->VerzekeringsNaam(), QStringLiteral("Allianz base class"));
    EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("Allianz Nederland"));
    EXPECT_EQ(m->MaatschappijID(), 108);
    EXPECT_TRUE(m->VerzekeringsCode().isEmpty());
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 5}));
    EXPECT_EQ(m->info().infoRookGedrag, (std::vector<int>{4, 5}));
    EXPECT_EQ(m->info().infoBeroepsKlassen, QStringList{QStringLiteral("11")});
    EXPECT_EQ(m->info().infoRisicoDekkingen, AllianzBaseBBT::dekkingNamen());
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 22) << p;
    const auto annuitair = m->GetRisicoDekking(QStringLiteral("Annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_EQ(annuitair->dekkinginvoertype, 5);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Lineair dalend tot nul")));
}

TEST(AllianzControle, ThePremiumDurationRule)
{
    struct Geval
    {
        const char *dekking;
        int looptijd, premieduur;
        QString fout;
    };
    const QString vijf = QStringLiteral("De duur van de premie moet 5 jaar korter zijn dan de looptijd van de verzekering.");
    const Geval gevallen[] = {
        {"Lineair dalend", 240, 180, QString()},
        {"Lineair dalend", 240, 192, vijf},
        {"Annuitair dalend", 240, 240, vijf},
        {"Lineair dalend", 60, 13, QString()}, // five whole years: no band
        {"Lineair dalend", 144, 96, QString()},
        {"Lineair dalend", 120, 96, QStringLiteral("De duur van de premie moet 3 jaar korter zijn dan de looptijd van de verzekering.")},
        {"Lineair dalend", 24, 24, QString()},
        {"Lineair dalend", 24, 12, QStringLiteral("De duur van de premie moet gelijk zijn dan de looptijd van de verzekering.")},
        {"Gelijkblijvend", 240, 240, QString()},
        {"Gelijkblijvend", 240, 239, QStringLiteral("De duur van de premie mag niet verschillen van de duur van de verzekering.")},
    };
    for (const Geval &g : gevallen) {
        auto m = allianz(QString::fromLatin1(g.dekking));
        m->set(&InvoerT::invoerClientPercentage, 5.0);
        zetLooptijd(*m, g.looptijd);
        m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, g.premieduur);
        EXPECT_EQ(m->ValideerInvoer(), g.fout.isEmpty()) << g.dekking << g.looptijd << "/" << g.premieduur;
        EXPECT_EQ(m->foutmelding, g.fout) << g.dekking << g.looptijd << "/" << g.premieduur;
    }
    // Switched off by the module, the rule is not applied.
    auto m = allianz(QStringLiteral("Lineair dalend"));
    m->info().GeenPremieDuurRegel = true;
    EXPECT_TRUE(m->ValideerInvoer()) << m->foutmelding;
}

TEST(AllianzControle, AgesAmountsAndEachPersonsOwnAgeBand)
{
    struct Geval
    {
        const char *naam;
        int client; // age; 0: not insured
        double clientBedrag;
        int partner;
        double partnerBedrag;
        QString fout;
        int maanden = 240;
    };
    const Geval gevallen[] = {
        {"55 with 200,000", 55, 200000, 0, 0,
         QStringLiteral("Het maximale verzekerde bedrag voor de verzekerde is 150.000 euro")},
        {"50 with 300,000", 50, 300000, 0, 0, QString()},
        {"45 with 300,001", 45, 300001, 0, 0,
         QStringLiteral("Het maximale verzekerde bedrag voor de verzekerde is 300.000 euro")},
        {"62 with 80,000", 62, 80000, 0, 0,
         QStringLiteral("Het maximale verzekerde bedrag voor de verzekerde is 75.000 euro")},
        // The partner of 40 is measured by the partner's own age: 200,000 is
        // allowed, and the client's text stays.
        {"client 55, partner 40", 55, 200000, 40, 200000,
         QStringLiteral("Het maximale verzekerde bedrag voor de verzekerde is 150.000 euro")},
        {"client 40, partner 55", 40, 200000, 55, 200000,
         QStringLiteral("Het maximale verzekerde bedrag voor de partner is 150.000 euro")},
        {"partner alone, 55", 0, 0, 55, 200000,
         QStringLiteral("Het maximale verzekerde bedrag voor de verzekerde is 150.000 euro")},
        {"17", 17, 100000, 0, 0, QStringLiteral("De verzekerde is jonger dan 18 jaar.")},
        {"66", 66, 50000, 0, 0, QStringLiteral("De verzekerde is ouder dan 65 jaar op aanvangsdatum."), 120},
        {"65 for 20 years", 65, 50000, 0, 0, QStringLiteral("De verzekerde is ouder dan 80 jaar op einddatum.")},
        {"partner 17", 40, 100000, 17, 100000, QStringLiteral("De partner is jonger dan 18 jaar.")},
        {"9,999", 40, 9999, 0, 0, QStringLiteral("Minimaal verzekerd bedrag is 10.000 euro.")},
    };
    for (const Geval &g : gevallen) {
        auto m = allianz();
        zetLooptijd(*m, g.maanden);
        m->set(&InvoerT::invoerClientVerzekerd, g.client > 0);
        if (g.client > 0) {
            m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(g.client));
            m->set(&InvoerT::invoerClientBedrag, g.clientBedrag);
        }
        if (g.partner > 0)
            zetPartner(*m, 1, geborenOpLeeftijd(g.partner), QStringLiteral("Gelijkblijvend"), g.partnerBedrag);
        EXPECT_EQ(m->ValideerInvoer(), g.fout.isEmpty()) << g.naam;
        EXPECT_EQ(m->foutmelding, g.fout) << g.naam;
    }
}

TEST(AllianzControle, AnnuityPercentagesOfEachPerson)
{
    auto m = allianz(QStringLiteral("Annuitair dalend"));
    zetLooptijd(*m, 240);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    m->set(&InvoerT::invoerClientPercentage, 2.5);
    EXPECT_FALSE(m->ValideerInvoer());
    EXPECT_EQ(m->foutmelding, QStringLiteral("Annuitaire daling minimaal 3%"));
    m->set(&InvoerT::invoerClientPercentage, 5.0);
    zetPartner(*m, 1, geborenOpLeeftijd(40), QStringLiteral("Annuitair dalend"), 100000);
    m->set(&InvoerT::invoerPartnerPercentage, 8.5);
    EXPECT_FALSE(m->ValideerInvoer());
    EXPECT_EQ(m->foutmelding, QStringLiteral("Annuitaire daling maximaal 8%"));
}

TEST(AllianzControle, NobodyInsuredIsRefusedBeforeAnyRun)
{
    AllianzMapT map;
    auto m = allianz();
    m->set(&InvoerT::invoerClientVerzekerd, false);
    m->set(&InvoerT::invoerPartnerVerzekerd, false);
    uwstest::NepUwsT uws;
    uws.antwoord = versieAntwoord();
    EXPECT_FALSE(m->ValideerInvoer());
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, AllianzBaseBBT::geenVerzekerdeTekst());
    // The request that is built anyway is a whole document.
    m->BouwInvoerXML();
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(m->InvoerXML));
}

TEST(AllianzPremie, TheLimitsOfEachTerm)
{
    struct Geval
    {
        int termijn;
        double premie;
        QString fout;
    };
    const Geval gevallen[] = {
        {1, 9.99, QStringLiteral("De berekende maandpremie van ") + kEuro
                      + QStringLiteral("9,99 is te laag.  Minimun = 10 euro. Probeer jaarpremie.")},
        {1, 10.0, QString()},
        {5, 25.0, QString()},
        {5, 24.99, QStringLiteral("De berekende jaarpremie van ") + kEuro + QStringLiteral("24,99 is te laag. Minimun = 25 euro")},
        {1, 2500.01, QStringLiteral("De berekende maandpremie van ") + kEuro
                         + QStringLiteral("2.500,01 is te hoog. Maximun = 2500 euro. Probeer jaarpremie.")},
        {5, 30000.0, QString()},
        {5, 30000.5, QStringLiteral("De berekende jaarpremie van ") + kEuro + QStringLiteral("30.000,50 is te hoog. Maximum = 30.000")},
    };
    for (const Geval &g : gevallen) {
        auto m = allianz();
        m->set(&InvoerT::invoerPremieTermijn, g.termijn);
        m->uitvoerDirect().uitvoerPremie = g.premie;
        EXPECT_EQ(m->ControleerPremie(), g.fout.isEmpty()) << g.premie;
        EXPECT_EQ(m->foutmelding, g.fout) << g.premie;
    }
}

TEST(AllianzVerzoek, TheGoldenRequestOfTwoInsured)
{
    const ScopedProgramFormatSettingsT komma(ProgramFormatSettingsT::nederlands());
    auto m = allianz(QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(15, 6, 1980));
    m->set(&InvoerT::invoerClientBedrag, 100000.99);
    m->set(&InvoerT::invoerClientPercentage, 5.5);
    m->set(&InvoerT::invoerOpleidingsNiveauClient, 5);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    zetPartner(*m, 1, MakeDate(2, 2, 1982), QStringLiteral("Lineair dalend"), 80000);
    m->set(&InvoerT::invoerPartnerBedragDaaltNaar, 20000.7);
    m->BouwInvoerXML();
    const QString verwacht = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<actie xmlns=\"rkAPI\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" commando=\"berekenRisico\" rekenkern=\"1\">\r\n"
        "<offerte id=\"1\" aanmaakdatum=\"2026-03-01\">\r\n"
        "<persoon id=\"1\" geboortedatum=\"1980-06-15\" geslacht=\"M\" opleidingsnivo=\"1\" roker=\"true\"/>\r\n"
        "<partner id=\"2\" geboortedatum=\"1982-02-02\" geslacht=\"V\" opleidingsnivo=\"0\" roker=\"false\"/>\r\n"
        "<risico_nieuw_leven id=\"1\" ingangsdatum=\"2026-03-01\" einddatum=\"2046-03-01\" betalingsfrequentie=\"M\" product=\"proef\">\r\n"
        "<risico_dekking_nieuw_leven id=\"1\" persoon_id=\"1\" verzekerdbedrag=\"100000\" annuiteitenpercentage=\"0.055\" daaltermijn=\"M\" eindbedrag=\"0\" schema=\"2\"/>\r\n"
        "<risico_dekking_nieuw_leven id=\"2\" persoon_id=\"2\" verzekerdbedrag=\"80000\" daaltermijn=\"M\" eindbedrag=\"20000\" schema=\"3\"/>\r\n"
        "</risico_nieuw_leven>\r\n"
        "</offerte></actie>");
    EXPECT_EQ(m->InvoerXML, verwacht);

    // The same with a point as the decimal separator, and yearly.
    const ScopedProgramFormatSettingsT punt(ProgramFormatSettingsT::metPunt());
    m->set(&InvoerT::invoerPremieTermijn, 5);
    m->BouwInvoerXML();
    EXPECT_TRUE(m->InvoerXML.contains(QLatin1String("annuiteitenpercentage=\"0.055\"")));
    EXPECT_TRUE(m->InvoerXML.contains(QLatin1String("betalingsfrequentie=\"J\"")));
}

TEST(AllianzVerzoek, OnlyThePartnerInsuredIsTheFirstPerson)
{
    auto m = allianz();
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(2, 2, 1982), QStringLiteral("Gelijkblijvend"), 90000);
    m->BouwInvoerXML();
    EXPECT_TRUE(m->InvoerXML.contains(QLatin1String("<persoon id=\"1\" geboortedatum=\"1982-02-02\" geslacht=\"V\"")));
    EXPECT_FALSE(m->InvoerXML.contains(QLatin1String("<partner")));
    EXPECT_TRUE(m->InvoerXML.contains(
        QLatin1String("<risico_dekking_nieuw_leven id=\"1\" persoon_id=\"1\" verzekerdbedrag=\"90000\" daaltermijn=\"M\" "
                      "eindbedrag=\"0\" schema=\"1\"/>")));
}

TEST(AllianzVersie, TheVersionIsAskedOnceAndKept)
{
    AllianzMapT map;
    MeldingenT meldingen;
    uwstest::NepUwsT uws;
    auto m = allianz();
    uws.antwoord = versieAntwoord();
    m->BepaalVersion();
    EXPECT_EQ(m->RekenkernVersie, QStringLiteral("7.1"));
    EXPECT_EQ(uws.functies, QStringList{QStringLiteral("VERSIE_ALLIANZ")});

    // Failure and errors leave it; an answer without the element says so.
    uws.antwoord = uwstest::envelop(QStringLiteral("<versie/>"), {QStringLiteral("Storing")});
    m->BepaalVersion();
    EXPECT_EQ(m->RekenkernVersie, QStringLiteral("7.1"));
    uws.succes = false;
    m->BepaalVersion();
    EXPECT_EQ(m->RekenkernVersie, QStringLiteral("7.1"));
    EXPECT_TRUE(meldingen.teksten.isEmpty());
    uws.succes = true;
    uws.antwoord = uwstest::envelop(QStringLiteral("<versie/>"));
    m->BepaalVersion();
    EXPECT_EQ(m->RekenkernVersie, QStringLiteral("7.1"));
    ASSERT_EQ(meldingen.teksten.size(), 1);
    EXPECT_TRUE(meldingen.teksten[0].startsWith(
        QLatin1String("BepaalVersion: het uitlezen van de versie levert een exception:\n")));
}

TEST(AllianzWrapper, AMissingProgramGivesTheDutchText)
{
    AllianzMapT map;
    uwstest::NepUwsT uws;
    uws.antwoord = versieAntwoord();
    auto m = allianz();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, NietBenaderdTekst(map.map() + QStringLiteral("Allianz/AllianzWrapperQDW.exe"),
                                                QStringLiteral("Allianz")));
}

TEST(AllianzWrapper, ARoundTripThroughTheDemonstrationProgram)
{
    AllianzMapT map;
    const QString programma = QStringLiteral("Allianz/AllianzWrapperQDW.exe");
    map.kopie(standin(programma), programma);
    QFile::setPermissions(map.map() + programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QTemporaryDir vang;
    qputenv("SI_CAPTURE_DIR", vang.path().toLocal8Bit());
    uwstest::NepUwsT uws;
    uws.antwoord = versieAntwoord();
    auto m = allianz();
    const int uitkomst = m->bereken(7);
    qunsetenv("SI_CAPTURE_DIR");
    ASSERT_EQ(uitkomst, 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 10.0);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 100.0);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("7.1"));
    EXPECT_TRUE(m->UitvoerXML.contains(QLatin1String("versienummer=\"Demonstratie allianz 1.0\"")));
    EXPECT_FALSE(m->UitvoerXML.contains(QLatin1Char('\n')));
    // The program got exactly the request, as one line; no exchange file is
    // left in the program folder or the current folder.
    const QStringList gevangen = QDir(vang.path()).entryList(QDir::Files);
    ASSERT_EQ(gevangen.size(), 1);
    QFile f(vang.filePath(gevangen[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), m->InvoerXML + QStringLiteral("\r\n"));
    EXPECT_TRUE(QDir(map.map() + QStringLiteral("Allianz")).entryList({QStringLiteral("*.xml")}, QDir::Files).isEmpty());
    EXPECT_TRUE(QDir::current().entryList({QStringLiteral("*.out.xml")}, QDir::Files).isEmpty());

    // A premium below the monthly minimum is the product's refusal.
    auto klein = allianz();
    klein->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(20));
    klein->set(&InvoerT::invoerClientBedrag, 10000.0);
    EXPECT_EQ(klein->bereken(7), 1);
    EXPECT_TRUE(klein->foutmelding.contains(QLatin1String("is te laag.  Minimun = 10 euro"))) << klein->foutmelding;
}

TEST(AllianzWrapper, AProgramThatLeavesNoAnswerLeavesTheAnswerEmpty)
{
    AllianzMapT map;
    const QString programma = QStringLiteral("Allianz/AllianzWrapperQDW.exe");
    map.kopie(standin(programma), programma);
    QFile::setPermissions(map.map() + programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    uwstest::NepUwsT uws;
    uws.antwoord = versieAntwoord();
    qputenv("SI_SCENARIO", "leeg");
    auto m = allianz();
    m->BouwInvoerXML();
    const bool gedraaid = m->RoepWrapperAan();
    qunsetenv("SI_SCENARIO");
    EXPECT_TRUE(gedraaid) << m->foutmelding;
    EXPECT_TRUE(m->UitvoerXML.isEmpty());
}

TEST(AllianzWrapper, AProgramThatHangsIsStoppedWithADutchMessage)
{
    AllianzMapT map;
    const QString programma = QStringLiteral("Allianz/AllianzWrapperQDW.exe");
    map.kopie(standin(programma), programma);
    QFile::setPermissions(map.map() + programma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    uwstest::NepUwsT uws;
    uws.antwoord = versieAntwoord();
    qputenv("SI_SCENARIO", "hangt");
    qputenv("SI_HANG_SECONDEN", "20");
    auto m = allianz();
    m->TijdslimietMs = 300;
    const int uitkomst = m->bereken(7);
    qunsetenv("SI_SCENARIO");
    qunsetenv("SI_HANG_SECONDEN");
    EXPECT_EQ(uitkomst, 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QLatin1String("Het rekenprogramma AllianzWrapperQDW.exe heeft binnen")))
        << m->foutmelding.toStdString();
}
