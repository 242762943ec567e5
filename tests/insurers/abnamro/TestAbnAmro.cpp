// The ABN AMRO bridge and its members: the request "abnamro.ini", the answer
// "abnamro.out", the policy split, the members' checks, and runs of the
// demonstration program the build makes.

#include "calculation/engine/IniBestand.h"
#include "core/base/ProgramFormat.h"
#include "core/base/Windows1252.h"
#include "insurers/abnamro/AbnAmroLeden.h"
#include "insurers/generic/BankSpaarBase.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace bridgetest;

namespace {

ABNAMROBaseBBT &abn(std::unique_ptr<VerzekeringBlackboxT> &aModule)
{
    return alsModule<ABNAMROBaseBBT>(aModule);
}

// A client born on 1 January 1986, own-home capital insurance of 100,000 over
// 20 years from 1 January 2026, monthly, 4.5 % mortgage rate, 4 % return.
std::unique_ptr<VerzekeringBlackboxT> abnModule(const char *aCode, int aMaanden = 240)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, MakeDate(1, 1, 1986), ABNAMROBaseBBT::dekkingPercentage(), 0);
    m->set(&InvoerT::invoerClientPercentage, 90.0);
    zetLooptijd(*m, aMaanden);
    m->set(&InvoerT::invoerKEW, true);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.5);
    m->set(&InvoerT::invoerRendement, 4.0);
    return m;
}

IniBestandT leesIni(const QByteArray &aTekst)
{
    IniBestandT ini;
    ini.laadTekst(Windows1252T::decode(aTekst));
    return ini;
}

QString waarde(const IniBestandT &anIni, const char *aSectie, const char *aSleutel)
{
    return anIni.lees(QLatin1String(aSectie), QLatin1String(aSleutel)).value_or(QStringLiteral("<geen>"));
}

// The requests the demonstration program received while the guard lives.
class AbnVangstT
{
public:
    AbnVangstT() : fOmgeving("SI_CAPTURE_DIR", fMap.path().toUtf8()) {}
    QStringList verzoeken() const { return gevangen(fMap.path(), QStringLiteral("abnamro"), QStringLiteral("abnamro.ini")); }

private:
    QTemporaryDir fMap;
    OmgevingT fOmgeving;
};

QByteArray abnAntwoord(const QString &aPremieLaag, const QStringList &aJaren, bool aMetAO = true)
{
    QString t = QStringLiteral("Versie_Nr: 3.1\r\nReturn_Code: 0\r\nFoutboodschap:\r\nDoelkapitaal: 100000.00\r\n"
                               "Premie Hoog: 12.50\r\nPremie Laag: ")
        + aPremieLaag + QStringLiteral("\r\n");
    for (const QString &j : aJaren)
        t += j + QStringLiteral("\r\n");
    if (aMetAO)
        t += QStringLiteral("AO Premie: 0\r\n");
    return t.toLatin1();
}

} // namespace

TEST(AbnAmro, TheRequestOfASavingsInsuranceWithoutFundsIsWrittenInTheProgramsSectionOrder)
{
    StandinProgrammaMapT programma;
    AbnVangstT vangst;
    auto m = abnModule("AASG");
    // A start in the middle of March moves to the first of April.
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 3, 2026));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QString verwacht = QStringLiteral(
        "[Contract]\r\nValuta=EUR\r\nRapportage=Polisjaar\r\nIndexdatum=01042026\r\nRekenrichting=Premie\r\n"
        "Bandbreedte=Ja\r\nBegindatum=01042026\r\nEinddatum=01042046\r\nTransactie=Tarvo\r\nProdukt=SGV\r\n"
        "[Verzekerde1]\r\nGeboortedatum=01011986\r\nGeslacht=Man\r\nDoorloop=Nee\r\n"
        "[Overlijden1.1]\r\nBegindatum=01042026\r\nEinddatum=01042046\r\nFactor=1\r\nOpslag=0\r\nPercentage=90\r\n"
        "[Actuarieel]\r\nTeksten=Ja\r\nDebug=Ja\r\nTrace=Ja\r\n"
        "[Rendement1]\r\nSparen=4.50\r\nBeleggen=0\r\nEinddatum=01042046\r\n"
        "[Premie1]\r\nBedrag=0\r\nFactor=1\r\nSpaardeel=1\r\nTermijn=Maand\r\nIndex=0\r\nBegindatum=01042026\r\n"
        "Einddatum=01042046\r\n"
        "[Doelkapitaal]\r\nKapitaal=100000\r\nSpaarkapitaal=100000\r\nEinddatum=01042046\r\n"
        "[Afromen]\r\nAfromen=Nee\r\nMaand=Januari\r\n"
        "[Berekenagio]\r\nBerekenagio=Nee\r\nEinddatum=01042046\r\nKwaliteit=NHG\r\nOrigineel=\r\n");
    EXPECT_EQ(QString::fromLatin1(abn(m).LaatsteVerzoek()), verwacht);
    EXPECT_EQ(vangst.verzoeken(), QStringList{verwacht});
    EXPECT_EQ(m->invoer().invoerAanvangstDatum, MakeDate(1, 4, 2026));
}

TEST(AbnAmro, FundsSetTheSavingsShareTheReturnAndTheFundSections)
{
    auto m = abnModule("AAMG");
    BlackBoxFondsControllerT &fondsen = m->GetFondsController();
    ASSERT_EQ(fondsen.Count(), 6);
    fondsen.GetFondsByCode(QStringLiteral("AA0075"))->Deelname = 50;
    fondsen.GetFondsByCode(QStringLiteral("AA0080"))->Deelname = 50;
    m->HuidigeUitgangssituatie = 7;
    std::optional<IniBestandT> ini = abn(m).MaakVerzoek(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel);
    ASSERT_TRUE(ini);
    // Everything invested: the return less the last chosen fund's costs.
    EXPECT_EQ(waarde(*ini, "Premie1", "Spaardeel"), QStringLiteral("0"));
    EXPECT_EQ(waarde(*ini, "Rendement1", "Sparen"), QStringLiteral("0"));
    EXPECT_EQ(waarde(*ini, "Rendement1", "Beleggen"), QStringLiteral("3.30"));
    EXPECT_EQ(waarde(*ini, "Doelkapitaal", "Spaarkapitaal"), QStringLiteral("0.0"));
    EXPECT_EQ(waarde(*ini, "Fonds1", "Categorie"), QStringLiteral("O"));
    EXPECT_EQ(waarde(*ini, "Fonds1", "Valutarisico "), QStringLiteral("0"));
    EXPECT_EQ(waarde(*ini, "Fonds1", "Percentage"), QStringLiteral("50.00"));
    EXPECT_EQ(waarde(*ini, "Fonds1", "Historisch"), QStringLiteral("3.40"));
    EXPECT_EQ(waarde(*ini, "Fonds1", "Voorbeeld"), QStringLiteral("4.0"));
    EXPECT_EQ(waarde(*ini, "Fonds2", "Categorie"), QStringLiteral("A"));
    EXPECT_EQ(waarde(*ini, "Fonds2", "Valutarisico "), QStringLiteral("1"));
    EXPECT_EQ(waarde(*ini, "Fonds2", "Beheerskosten"), QStringLiteral("0.70"));
    EXPECT_FALSE(ini->secties().contains(QStringLiteral("Fonds3")));

    // A savings fund of 30 %: a fraction, in the program's number settings,
    // and the other funds' shares as parts of the invested 70 %.
    BlackBoxFondsT spaar;
    spaar.Code = QStringLiteral("AA0070");
    spaar.IsSpaarFonds = true;
    spaar.Deelname = 30;
    fondsen.GetFondsByCode(QStringLiteral("AA0075"))->Deelname = 35;
    fondsen.GetFondsByCode(QStringLiteral("AA0080"))->Deelname = 35;
    fondsen.voegToe(spaar);
    ini = abn(m).MaakVerzoek(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel);
    ASSERT_TRUE(ini);
    EXPECT_EQ(waarde(*ini, "Premie1", "Spaardeel"), QStringLiteral("0,3"));
    EXPECT_EQ(waarde(*ini, "Rendement1", "Sparen"), QStringLiteral("4.50"));
    EXPECT_EQ(waarde(*ini, "Doelkapitaal", "Spaarkapitaal"), QStringLiteral("30000"));
    EXPECT_EQ(waarde(*ini, "Fonds1", "Percentage"), QStringLiteral("50"));
    EXPECT_EQ(waarde(*ini, "Fonds3", "Percentage"), QStringLiteral("42"));
    EXPECT_EQ(waarde(*ini, "Fonds3", "Categorie"), QString());
}

TEST(AbnAmro, TheTermLimitIsThirtyYears)
{
    StandinProgrammaMapT programma;
    auto m = abnModule("AAMG", 360);
    EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    m = abnModule("AAMG", 361);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De verzekering mag niet langer dan 30 jaar lopen."));
    m = abnModule("AAMG", 240);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 241);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, ABNAMROBaseBBT::premieDuurTekst());
}

TEST(AbnAmro, TheEndAgeCountsFromTheStartDate)
{
    StandinProgrammaMapT programma;
    // Turning 100 in the end year (start plus term) passes, 101 does not;
    // the base's own check, without the members' age limit.
    auto m = abnModule("AAMG", 240);
    m->set(&InvoerT::invoerPartnerVerzekerd, true);
    m->set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(31, 12, 1945));
    m->set(&InvoerT::invoerPartnerDekkingMethode, ABNAMROBaseBBT::dekking110());
    auto &base = abn(m);
    EXPECT_EQ(base.ABNAMROBaseBBT::BerekenMetProgramma(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel),
              1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De partner is op einddatum ouder dan 100 jaar. Dit is niet toegestaan."));
    m->set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(1, 1, 1946));
    EXPECT_EQ(base.ABNAMROBaseBBT::BerekenMetProgramma(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel),
              0)
        << m->foutmelding.toStdString();
}

TEST(AbnAmro, OnlyThePartnerInsuredIsTheFirstInsured)
{
    auto m = abnModule("AAMG");
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(5, 6, 1988), ABNAMROBaseBBT::dekkingVastBedrag(), 150000);
    m->set(&InvoerT::invoerPremievrijstellingAOPartner, true);
    m->set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("2"));
    m->HuidigeUitgangssituatie = 7;
    const std::optional<IniBestandT> ini =
        abn(m).MaakVerzoek(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel);
    ASSERT_TRUE(ini);
    EXPECT_EQ(waarde(*ini, "Verzekerde1", "Geboortedatum"), QStringLiteral("05061988"));
    EXPECT_EQ(waarde(*ini, "Verzekerde1", "Geslacht"), QStringLiteral("Vrouw"));
    EXPECT_EQ(waarde(*ini, "Overlijden1.1", "Percentage"), QStringLiteral("0"));
    EXPECT_EQ(waarde(*ini, "Overlijden1.1", "Kapitaal"), QStringLiteral("150000"));
    EXPECT_EQ(waarde(*ini, "Premievrijstelling1.1", "Klasse"), QStringLiteral("1"));
    EXPECT_FALSE(ini->secties().contains(QStringLiteral("Verzekerde2")));
    EXPECT_FALSE(ini->secties().contains(QStringLiteral("Overlijden2.1")));
}

TEST(AbnAmro, APolicySplitRunsTwiceWithHalfTheTargetAndTheInsuredSwapped)
{
    StandinProgrammaMapT programma;
    AbnVangstT vangst;
    auto m = abnModule("AAMG");
    m->set(&InvoerT::invoerClientDekkingMethode, ABNAMROBaseBBT::dekkingSplitsing());
    m->set(&InvoerT::invoerClientBedrag, 80000.0);
    zetPartner(*m, 1, MakeDate(1, 7, 1987), ABNAMROBaseBBT::dekkingGelijkblijvend(), 0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const QStringList verzoeken = vangst.verzoeken();
    ASSERT_EQ(verzoeken.size(), 2);
    const IniBestandT eerste = leesIni(verzoeken[0].toLatin1());
    const IniBestandT tweede = leesIni(verzoeken[1].toLatin1());
    EXPECT_EQ(waarde(eerste, "Doelkapitaal", "Kapitaal"), QStringLiteral("50000"));
    EXPECT_EQ(waarde(tweede, "Doelkapitaal", "Kapitaal"), QStringLiteral("50000"));
    EXPECT_EQ(waarde(eerste, "Verzekerde1", "Geboortedatum"), QStringLiteral("01011986"));
    EXPECT_EQ(waarde(tweede, "Verzekerde1", "Geboortedatum"), QStringLiteral("01071987"));
    EXPECT_EQ(waarde(eerste, "Premie1", "Spaardeel"), QStringLiteral("0"));
    // The partner's method decides the death covers, with the client's amount.
    EXPECT_EQ(waarde(eerste, "Overlijden1.1", "Bonuskapitaal"), QStringLiteral("80000"));
    EXPECT_EQ(waarde(eerste, "Overlijden1.1", "Kapitaal"), QStringLiteral("0"));
    EXPECT_EQ(waarde(eerste, "Overlijden2.1", "Percentage"), QStringLiteral("110"));
    EXPECT_EQ(waarde(eerste, "Overlijden2.1", "Kapitaal"), QStringLiteral("80000"));
    EXPECT_EQ(waarde(tweede, "Overlijden1.1", "Bonuskapitaal"), QStringLiteral("80000"));
    EXPECT_EQ(waarde(tweede, "Overlijden2.1", "Kapitaal"), QStringLiteral("80000"));
    // The premium is both runs' low premium: the two halves are equal here
    // but for the persons, so the sum lies near twice the first.
    const double eersteRun = ProgramFormatT::leesGetalOf0(
        abn(m).EersteRunAntwoord().filter(QStringLiteral("Premie Laag=")).value(0).section(QLatin1Char('='), 1));
    EXPECT_GT(eersteRun, 0);
    EXPECT_GT(m->uitvoer().uitvoerPremie, eersteRun);
}

TEST(AbnAmro, TheSecondRunOfASplitAddsTheFirstRunsAnswer)
{
    auto m = abnModule("AAMG");
    m->HuidigeUitgangssituatie = 2;
    m->set(&InvoerT::invoerPremieTermijn, 1);
    m->set(&InvoerT::invoerTermijnWissel, 5);
    auto &b = abn(m);
    ASSERT_TRUE(b.LeesResultaat(abnAntwoord(QStringLiteral("100.25"), {QStringLiteral("01012027: 1000"),
                                                                       QStringLiteral("Left empty: 5"),
                                                                       QStringLiteral("01012028: 2000")}),
                                ABNAMROBaseBBT::RunT::SplitsingEerste));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    ASSERT_TRUE(b.LeesResultaat(abnAntwoord(QStringLiteral("50.50"), {QStringLiteral("01012027: 500"),
                                                                      QStringLiteral("Left empty: 5"),
                                                                      QStringLiteral("01012028: 700.5")}),
                                ABNAMROBaseBBT::RunT::SplitsingTweede))
        << m->foutmelding.toStdString();
    const UitvoerT &u = m->uitvoer();
    EXPECT_DOUBLE_EQ(u.uitvoerPremie, 150.75);
    EXPECT_DOUBLE_EQ(u.uitvoerPremieWissel, 25);
    // The high premium a year against the low premium a year.
    EXPECT_DOUBLE_EQ(u.uitvoerHoogLaagVerhouding, 25.0 / (150.75 * 12));
    EXPECT_EQ(m->GetVersie(), QStringLiteral("3.1"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u);
    EXPECT_EQ(m->uitvoerJaarResultaten()[0].Jaar, 2027);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[0].KapitaalKeuze, 1500);
    EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten()[1].KapitaalKeuze, 2700.5);
}

TEST(AbnAmro, TheAnswerIsReadByStartingPosition)
{
    struct GevalT
    {
        int positie;
        double kapitaal, storting, wissel;
    };
    // Position 7: the target is the input; 8: the deposit is the input; 0:
    // the capital and the deposit come from the answer.
    for (const GevalT &g : {GevalT{7, 90000, 12.5, 0}, GevalT{8, 90000, 3000, 0}, GevalT{0, 100000, 12.5, 0}}) {
        auto m = abnModule("AAMG");
        m->set(&InvoerT::invoerKapitaal, 90000.0);
        m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 3000.0);
        m->HuidigeUitgangssituatie = g.positie;
        ASSERT_TRUE(abn(m).LeesResultaat(abnAntwoord(QStringLiteral("99"), {}), ABNAMROBaseBBT::RunT::Enkel));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, g.kapitaal) << g.positie;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, g.storting) << g.positie;
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremieWissel, g.wissel) << g.positie;
    }
}

TEST(AbnAmro, AnswersWithoutYearMarkersOrPremiumAndRefusals)
{
    auto m = abnModule("AAMG");
    m->HuidigeUitgangssituatie = 7;
    auto &b = abn(m);
    // No "AO Premie": no year results, no failure.
    ASSERT_TRUE(b.LeesResultaat(abnAntwoord(QStringLiteral("80"), {QStringLiteral("01012027: 1000")}, false),
                                ABNAMROBaseBBT::RunT::Enkel));
    EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 80);
    // An empty "Premie Laag" leaves the premium at 0.
    m->set(&InvoerT::invoerPremie, 0.0);
    ASSERT_TRUE(b.LeesResultaat(abnAntwoord(QString(), {}), ABNAMROBaseBBT::RunT::Enkel));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    // The program's refusal is the message, as it wrote it.
    EXPECT_FALSE(b.LeesResultaat("Versie_Nr: 3.1\r\nReturn_Code: 4\r\nFoutboodschap: Leeftijd te hoog\r\n",
                                 ABNAMROBaseBBT::RunT::Enkel));
    EXPECT_EQ(m->foutmelding, QStringLiteral(" Leeftijd te hoog"));
    // The first run of a split never looks at the return code.
    EXPECT_TRUE(b.LeesResultaat("Return_Code: 4\r\n", ABNAMROBaseBBT::RunT::SplitsingEerste));
    // No return code, a code without a text, a year line that names no date.
    EXPECT_FALSE(b.LeesResultaat("Premie Laag: 10\r\n", ABNAMROBaseBBT::RunT::Enkel));
    EXPECT_EQ(m->foutmelding, OntbrekendAntwoordTekst(QStringLiteral("AOB23w32.exe"), QStringLiteral("Return_Code")));
    EXPECT_FALSE(b.LeesResultaat("Return_Code: 7\r\nFoutboodschap:\r\n", ABNAMROBaseBBT::RunT::Enkel));
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("foutcode 7"))) << m->foutmelding.toStdString();
    EXPECT_FALSE(b.LeesResultaat(abnAntwoord(QStringLiteral("80"), {QStringLiteral("eind: 1000")}),
                                 ABNAMROBaseBBT::RunT::Enkel));
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("eind= 1000"))) << m->foutmelding.toStdString();
}

TEST(AbnAmro, PremiumFactorsOfAZeroSumAreRefused)
{
    for (int positie : {2, 0}) {
        auto m = abnModule("AAMG");
        m->set(&InvoerT::invoerHoogLaagConstructie, true);
        m->HuidigeUitgangssituatie = positie;
        EXPECT_FALSE(abn(m).MaakVerzoek(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel));
        EXPECT_EQ(m->foutmelding, ABNAMROBaseBBT::factorTekst(positie == 2 ? QStringLiteral("de hoge premie")
                                                                          : QStringLiteral("de aanvangsstorting")));
    }
    // With amounts the factors are the shares.
    auto m = abnModule("AAMG");
    m->set(&InvoerT::invoerHoogLaagConstructie, true);
    m->set(&InvoerT::invoerPremie, 100.0);
    m->set(&InvoerT::invoerPremieWissel, 300.0);
    m->set(&InvoerT::invoerAantalWisselStortingen, 5);
    m->HuidigeUitgangssituatie = 9;
    const std::optional<IniBestandT> ini =
        abn(m).MaakVerzoek(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel);
    ASSERT_TRUE(ini);
    EXPECT_EQ(waarde(*ini, "Premie1", "Factor"), QStringLiteral("0,25"));
    EXPECT_EQ(waarde(*ini, "Premie1", "Begindatum"), QStringLiteral("01012031"));
    EXPECT_EQ(waarde(*ini, "Premie2", "Factor"), QStringLiteral("0"));
    EXPECT_EQ(waarde(*ini, "Premie2", "Termijn"), QStringLiteral("Jaar"));
    EXPECT_EQ(waarde(*ini, "Premie2", "Einddatum"), QStringLiteral("01012031"));
}

TEST(AbnAmro, DepositsAndWithdrawalsBecomeTheirSections)
{
    auto m = abnModule("AASG");
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1000.0);
    TStortEnOnttrek storting;
    storting.GeenOnttrekking = true;
    storting.Bedrag = 2500;
    storting.Begindatum = MakeDate(1, 1, 2030);
    TStortEnOnttrek trekking;
    trekking.Bedrag = -400;
    trekking.Begindatum = MakeDate(1, 1, 2035);
    TStortEnOnttrek reeks;
    reeks.Bedrag = -100;
    reeks.Termijn = 1;
    reeks.Begindatum = MakeDate(1, 1, 2040);
    reeks.Einddatum = MakeDate(1, 1, 2045);
    m->Mutaties() = {storting, trekking, reeks};
    m->HuidigeUitgangssituatie = 7;
    const std::optional<IniBestandT> ini =
        abn(m).MaakVerzoek(ABNAMROBaseBBT::RichtingT::Premie, ABNAMROBaseBBT::RunT::Enkel);
    ASSERT_TRUE(ini);
    // With an initial deposit the extra deposits count from 2.
    EXPECT_EQ(waarde(*ini, "Storting2", "Bedrag"), QStringLiteral("2500"));
    EXPECT_EQ(waarde(*ini, "Storting2", "Datum"), QStringLiteral("01012030"));
    EXPECT_EQ(waarde(*ini, "Storting2", "Spaardeel"), QStringLiteral("1"));
    EXPECT_EQ(waarde(*ini, "Trekking1", "Bedrag"), QStringLiteral("400"));
    EXPECT_EQ(waarde(*ini, "Trekkingreeks", "Termijn"), QStringLiteral("Maand"));
    EXPECT_EQ(waarde(*ini, "Trekkingreeks", "Einddatum"), QStringLiteral("01012045"));
    const QStringList secties = ini->secties();
    EXPECT_LT(secties.indexOf(QStringLiteral("Doelkapitaal")), secties.indexOf(QStringLiteral("Storting2")));
    EXPECT_LT(secties.indexOf(QStringLiteral("Trekkingreeks")), secties.indexOf(QStringLiteral("Afromen")));
}

TEST(AbnAmro, AMissingProgramIsSaidAndAHangingProgramIsStopped)
{
    {
        ProgrammaMapT leeg;
        MeldingRecorderT meldingen;
        auto m = abnModule("AAMG");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, ABNAMROBaseBBT::nietGevondenTekst());
        EXPECT_EQ(meldingen.teksten, QStringList{ABNAMROBaseBBT::nietGevondenTekst()});
    }
    StandinProgrammaMapT programma;
    {
        const OmgevingT scenario("SI_SCENARIO", "hangt");
        const OmgevingT duur("SI_HANG_SECONDEN", "5");
        auto m = abnModule("AAMG");
        abn(m).TijdslimietMs = 300;
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("geen antwoord"))) << m->foutmelding.toStdString();
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "leeg");
        MeldingRecorderT meldingen;
        auto m = abnModule("AAMG");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("Fout bij lezen van "))) << m->foutmelding.toStdString();
        EXPECT_EQ(meldingen.teksten, QStringList{m->foutmelding});
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "weigering");
        auto m = abnModule("AAMG");
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral(" Demonstratie: abnamro weigert deze berekening."));
    }
}

TEST(AbnAmro, TheDemonstrationProgramPricesInAPrivateFolder)
{
    StandinProgrammaMapT programma;
    auto m = abnModule("AAMG");
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 450);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Demonstratie AOB23w32 1.0"));
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 20u);
    EXPECT_EQ(m->uitvoerJaarResultaten().front().Jaar, 2027);
    EXPECT_NEAR(m->uitvoerJaarResultaten().back().KapitaalKeuze, 100000, 0.05);
    // Nothing of the exchange stays beside the program.
    const QDir map(standin(QStringLiteral("ABN AMRO")));
    EXPECT_EQ(map.entryList(QDir::Files), QStringList{QStringLiteral("AOB23w32.exe")});
}

TEST(AbnAmroLeden, TheTermAndAgeChecksOfTheInsuranceMembers)
{
    StandinProgrammaMapT programma;
    struct GevalT
    {
        const char *code;
        bool kew;
        int maanden;
        TDateTime geboorte;
        QString tekst; // empty: passes
    };
    const QString box1 = ABNAMROMGHBBT::box1Tekst();
    const QString te56 = ABNAMROMGHBBT::clientLeeftijdTekst();
    const GevalT gevallen[] = {
        {"AAMG", true, 180, MakeDate(1, 1, 1986), QString()},
        {"AAMG", true, 179, MakeDate(1, 1, 1986), box1},
        {"AAMG", false, 119, MakeDate(1, 1, 1986), ABNAMROMGHBBT::box3Tekst()},
        {"AAMG", false, 120, MakeDate(1, 1, 1986), QString()},
        // Turning 57 in the start year, whatever the birthday.
        {"AAMG", true, 240, MakeDate(31, 12, 1969), te56},
        {"AASG", true, 240, MakeDate(1, 1, 1969), te56},
        {"AASZ", true, 240, MakeDate(31, 12, 1969), te56},
        {"AASG", true, 240, MakeDate(1, 1, 1970), QString()},
        {"AASZ", true, 119, MakeDate(1, 1, 1986), ABNAMROStartzekerBBT::altijd30JaarTekst()},
        {"AASZ", true, 150, MakeDate(1, 1, 1986), box1},
        {"AASZ", true, 360, MakeDate(1, 1, 1986), QString()},
    };
    for (const GevalT &g : gevallen) {
        auto m = abnModule(g.code, g.maanden);
        m->set(&InvoerT::invoerKEW, g.kew);
        m->set(&InvoerT::invoerGeboorteDatumClient, g.geboorte);
        const int antwoord = m->bereken(7);
        EXPECT_EQ(antwoord, g.tekst.isEmpty() ? 0 : 1) << g.code << " " << g.maanden;
        EXPECT_EQ(g.tekst.isEmpty() ? QString() : m->foutmelding, g.tekst) << g.code << " " << g.maanden;
    }
}

TEST(AbnAmroLeden, TheMembersClassLevelValuesAndCapabilities)
{
    auto mgh = maakModule("AAMG");
    EXPECT_EQ(mgh->MaatschappijNaam(), QStringLiteral("ABN AMRO hypotheken"));
    EXPECT_EQ(mgh->MaatschappijID(), 169);
    EXPECT_EQ(mgh->info().infoRisicoDekkingen.size(), 5);
    EXPECT_EQ(mgh->info().StandaardDekking, QStringLiteral("Percentage opgebouwd waarde"));
    EXPECT_TRUE(mgh->UitgangsPositie().mogelijk(2));
    EXPECT_FALSE(mgh->UitgangsPositie().mogelijk(9));
    const auto dekking = mgh->GetRisicoDekking(ABNAMROBaseBBT::dekkingSplitsing());
    ASSERT_TRUE(dekking);
    EXPECT_EQ(dekking->dekkingtype, 5);
    EXPECT_TRUE(dekking->naam.isEmpty());
    EXPECT_EQ(abn(mgh).GevraagdeDekking(), ABNAMROBaseBBT::dekkingSplitsing());
    EXPECT_FALSE(mgh->GetRisicoDekking(QStringLiteral("Gelijkblijvend")));

    auto spaar = maakModule("AASG");
    EXPECT_EQ(abn(spaar).ProductCodeRekenprogramma(), QStringLiteral("SGV"));
    EXPECT_FALSE(spaar->UitgangsPositie().mogelijk(0));
    EXPECT_TRUE(spaar->UitgangsPositie().mogelijk(12));
    auto start = maakModule("AASZ");
    EXPECT_FALSE(start->info().box3Mogelijk);
    EXPECT_TRUE(start->VerzekerdeBedragenGelijk(ABNAMROBaseBBT::dekkingGelijkblijvend()));
    EXPECT_FALSE(mgh->VerzekerdeBedragenGelijk(ABNAMROBaseBBT::dekkingGelijkblijvend()));

    auto bank = maakModule("AABSP");
    EXPECT_TRUE(dynamic_cast<BankSpaarBaseBBT *>(bank.get()));
    EXPECT_TRUE(bank->info().infoPremieDepotMogelijk);
    EXPECT_TRUE(bank->UitgangsPositie().mogelijk(9));
    auto groei = maakModule("AAKGS");
    EXPECT_FALSE(groei->info().infoPremieDepotMogelijk);
    EXPECT_EQ(groei->MaatschappijID(), 169);
}

TEST(AbnAmroLeden, TheBankSavingsMembersNeverRunTheProgram)
{
    StandinProgrammaMapT programma;
    AbnVangstT vangst;
    for (const char *code : {"AABSP", "AAKGS"}) {
        auto m = abnModule(code);
        m->set(&InvoerT::invoerRente, 3.0);
        EXPECT_EQ(m->bereken(7), 0) << code << m->foutmelding.toStdString();
        EXPECT_GT(m->uitvoer().uitvoerPremie, 0) << code;
    }
    EXPECT_TRUE(vangst.verzoeken().isEmpty());
}
