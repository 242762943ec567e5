// The Dazure survivor's insurances: the checks, the input document, the
// output document, and runs of the demonstration program the build makes.

#include "insurers/dazure/Dazure.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using namespace bridgetest;

namespace {

GoedIdeeBBT &dazure(std::unique_ptr<VerzekeringBlackboxT> &aModule)
{
    return alsModule<GoedIdeeBBT>(aModule);
}

// A client of 40 on 1 January 2026 with a level cover of 150,000 for 20
// years, premiums monthly for the whole term.
std::unique_ptr<VerzekeringBlackboxT> dazureModule(const char *aCode = "DGI", int aMaanden = 240)
{
    auto m = maakModule(aCode);
    zetClient(*m, 0, geborenOpLeeftijd(40), QStringLiteral("Gelijkblijvend"), 150000);
    zetLooptijd(*m, aMaanden);
    return m;
}

QByteArray uitvoer(const QString &aFout, const QString &aDuur, const QString &aPremie)
{
    return (QStringLiteral("<?xml version=\"1.0\"?><OutputParams><ErrorInfo>") + aFout
            + QStringLiteral("</ErrorInfo><DurationPremiumPayment>") + aDuur
            + QStringLiteral("</DurationPremiumPayment><InsurancePremium>") + aPremie
            + QStringLiteral("</InsurancePremium></OutputParams>"))
        .toUtf8();
}

} // namespace

TEST(Dazure, TheInputDocument)
{
    auto m = dazureModule();
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 5.0);
    m->set(&InvoerT::invoerClientBedrag, 150000.75);
    m->set(&InvoerT::invoerRookgedragClient, 4);
    zetPartner(*m, 1, MakeDate(3, 2, 1988), QStringLiteral("Gelijkblijvend"), 100000);
    const QString verwacht = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<InputParams>\n"
        "    <IngangsdatumContract>2026-01-01</IngangsdatumContract>\n"
        "    <Betaalvorm>maandpremie</Betaalvorm>\n"
        "    <verzekeringsvorm>annuitairdalendrisico</verzekeringsvorm>\n"
        "    <AnnuiteitsPercentage>0.05</AnnuiteitsPercentage>\n"
        "    <Verz1OverlijdensrisicoBedrag>150000</Verz1OverlijdensrisicoBedrag>\n"
        "    <Verz1Geboortedatum>1986-01-01</Verz1Geboortedatum>\n"
        "    <Verz1Geslacht>Man</Verz1Geslacht>\n"
        "    <Verz1Roker>True</Verz1Roker>\n"
        "    <Verz2OverlijdensrisicoBedrag>100000</Verz2OverlijdensrisicoBedrag>\n"
        "    <Verz2Geboortedatum>1988-02-03</Verz2Geboortedatum>\n"
        "    <Verz2Geslacht>Vrouw</Verz2Geslacht>\n"
        "    <Verz2Roker>False</Verz2Roker>\n"
        "    <looptijd>20</looptijd>\n"
        "    <PartnerVerzekeren>True</PartnerVerzekeren>\n"
        "    <InbouwProvisie>100</InbouwProvisie>\n"
        "</InputParams>\n");
    EXPECT_EQ(QString::fromUtf8(dazure(m).InvoerXML()), verwacht);
}

TEST(Dazure, TermCoverAndPartnerOnlyInTheInputDocument)
{
    auto m = dazureModule();
    // A single premium has no payment form; an unknown cover no form.
    m->set(&InvoerT::invoerPremieTermijn, 0);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Onbekend"));
    QString xml = QString::fromUtf8(dazure(m).InvoerXML());
    EXPECT_FALSE(xml.contains(QStringLiteral("Betaalvorm")));
    EXPECT_FALSE(xml.contains(QStringLiteral("verzekeringsvorm")));
    m->set(&InvoerT::invoerPremieTermijn, 5);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    xml = QString::fromUtf8(dazure(m).InvoerXML());
    EXPECT_TRUE(xml.contains(QStringLiteral("<Betaalvorm>jaarpremie</Betaalvorm>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<verzekeringsvorm>Lineardalendrisico</verzekeringsvorm>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("AnnuiteitsPercentage")));

    // Only the partner insured: the partner is the first insured.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(3, 2, 1988), QStringLiteral("Gelijkblijvend"), 100000);
    xml = QString::fromUtf8(dazure(m).InvoerXML());
    EXPECT_TRUE(xml.contains(QStringLiteral("<Verz1Geboortedatum>1988-02-03</Verz1Geboortedatum>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Verz1OverlijdensrisicoBedrag>100000</Verz1OverlijdensrisicoBedrag>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<verzekeringsvorm>Gelijkblijvenrisico</verzekeringsvorm>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("Verz2")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<PartnerVerzekeren>False</PartnerVerzekeren>")));
}

TEST(Dazure, TheInputChecksInTheirOrder)
{
    struct GevalT
    {
        int maanden;
        int leeftijd;
        double bedrag;
        bool partner;
        const char *tekst; // nullptr: passes
    };
    const GevalT gevallen[] = {
        {600, 30, 150000, false, nullptr},
        {601, 30, 150000, false, "Maximale looptijd 50 jaar"},
        {240, 65, 150000, false, nullptr},
        {252, 65, 150000, false, "Maximale eindleeftijd is 85 jaar"},
        {240, 66, 150000, false, "Maximale leeftijd is 65 jaar"},
        {240, 17, 150000, false, "Minimale leeftijd is 18 jaar"},
        {240, 40, 9999.99, false, "Minimale verzekerd bedrag is 10.000 euro"},
        {240, 66, 150000, true, "Maximale leeftijd is 65 jaar"},
    };
    for (const GevalT &g : gevallen) {
        auto m = dazureModule("DGI", g.maanden);
        if (g.partner) {
            m->set(&InvoerT::invoerClientVerzekerd, false);
            zetPartner(*m, 1, geborenOpLeeftijd(g.leeftijd), QStringLiteral("Gelijkblijvend"), g.bedrag);
        } else {
            m->set(&InvoerT::invoerGeboorteDatumClient, geborenOpLeeftijd(g.leeftijd));
            m->set(&InvoerT::invoerClientBedrag, g.bedrag);
        }
        EXPECT_EQ(dazure(m).ControleerInvoer(), g.tekst ? 1 : 0) << g.maanden << " " << g.leeftijd;
        EXPECT_EQ(m->foutmelding, g.tekst ? QString::fromUtf8(g.tekst) : QString()) << g.maanden << " " << g.leeftijd;
    }
}

TEST(Dazure, TheOutputDocument)
{
    auto m = dazureModule();
    auto &d = dazure(m);
    EXPECT_EQ(d.LeesUitvoer(uitvoer(QString(), QStringLiteral("20"), QStringLiteral("23.45"))), 0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 23.45);
    EXPECT_TRUE(m->foutmelding.isEmpty());
    // The program's duration of premium payment must be the one asked.
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 228);
    EXPECT_EQ(d.LeesUitvoer(uitvoer(QString(), QStringLiteral("20"), QStringLiteral("23.45"))), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De duur van premiebetaling moet gelijk zijn aan 20 jaar."));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    // The insurer's refusal, and documents that are not the program's answer.
    EXPECT_EQ(d.LeesUitvoer(uitvoer(QStringLiteral("Niet acceptabel"), QStringLiteral("0"), QString())), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Niet acceptabel"));
    EXPECT_EQ(d.LeesUitvoer("<Anders/>"), 1);
    EXPECT_EQ(m->foutmelding, GoedIdeeBBT::nietVolgensSpecificatieTekst());
    EXPECT_EQ(d.LeesUitvoer("<OutputParams><ErrorInfo/><DurationPremiumPayment>19</DurationPremiumPayment>"
                            "</OutputParams>"),
              1);
    EXPECT_EQ(m->foutmelding, GoedIdeeBBT::nietVolgensSpecificatieTekst());
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    EXPECT_EQ(d.LeesUitvoer(uitvoer(QString(), QStringLiteral("20"), QStringLiteral("veel"))), 1);
    EXPECT_EQ(m->foutmelding,
              OnleesbaarAntwoordTekst(QStringLiteral("Verne.ORVblackbox.exe"), QStringLiteral("InsurancePremium")));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
}

TEST(Dazure, TheDemonstrationProgramPricesBothProducts)
{
    StandinProgrammaMapT programma;
    QTemporaryDir vangst;
    const OmgevingT capture("SI_CAPTURE_DIR", vangst.path().toUtf8());
    for (const char *code : {"DGI", "DGIN"}) {
        auto m = dazureModule(code);
        ASSERT_EQ(m->bereken(7), 0) << code << " " << m->foutmelding.toStdString();
        EXPECT_GT(m->uitvoer().uitvoerPremie, 5) << code;
        EXPECT_LT(m->uitvoer().uitvoerPremie, 80) << code;
        EXPECT_EQ(m->invoer().invoerPremieSoort, QLatin1String(code) == QLatin1String("DGIN") ? 1 : 0);
    }
    const QStringList verzoeken = gevangen(vangst.path(), QStringLiteral("dazure"), QStringLiteral("InputParams"));
    ASSERT_EQ(verzoeken.size(), 2);
    auto m = dazureModule();
    EXPECT_EQ(verzoeken[0].toUtf8(), dazure(m).InvoerXML());
    // A premium-paying term the program does not give.
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 228);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.endsWith(QStringLiteral("20 jaar."))) << m->foutmelding.toStdString();
    // Nothing of the exchange stays beside the program.
    EXPECT_EQ(QDir(standin(QStringLiteral("Dazure"))).entryList(QDir::Files),
              QStringList{QStringLiteral("Verne.ORVblackbox.exe")});
}

TEST(Dazure, NoOutputARefusalAndAHangingProgram)
{
    StandinProgrammaMapT programma;
    {
        const OmgevingT scenario("SI_SCENARIO", "leeg");
        auto m = dazureModule();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, GoedIdeeBBT::geenUitvoerTekst());
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "weigering");
        auto m = dazureModule();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("Demonstratie: dazure weigert deze berekening."));
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "hangt");
        const OmgevingT duur("SI_HANG_SECONDEN", "5");
        auto m = dazureModule();
        dazure(m).TijdslimietMs = 300;
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("geen antwoord"))) << m->foutmelding.toStdString();
    }
    ProgrammaMapT leeg;
    auto m = dazureModule();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, GoedIdeeBBT::geenUitvoerTekst());
}
