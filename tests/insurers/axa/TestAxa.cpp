// The AXA bridge: the request document, the answer document, and runs of the
// demonstration program the build makes.

#include "insurers/axa/AxaBase.h"
#include "products/bridge/ComponentMelding.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>

using namespace bridgetest;

namespace {

AXAvhpBBT &axa(std::unique_ptr<VerzekeringBlackboxT> &aModule)
{
    return alsModule<AXAvhpBBT>(aModule);
}

// A client born on 1 January 1986 with premium waiver in class 3, a level
// death cover of 50,000, own-home capital insurance of 100,000 over 20 years
// from 1 January 2026, monthly, 4 % return, all in the mixed fund.
std::unique_ptr<VerzekeringBlackboxT> axaModule(int aMaanden = 240)
{
    auto m = maakModule("AXAVHP");
    zetClient(*m, 0, MakeDate(1, 1, 1986), QStringLiteral("Gelijkblijvend"), 50000);
    m->set(&InvoerT::invoerPremievrijstellingAOClient, true);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("3"));
    zetLooptijd(*m, aMaanden);
    m->set(&InvoerT::invoerKEW, true);
    m->set(&InvoerT::invoerKapitaal, 100000.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    m->GetFondsController().GetFondsByCode(QStringLiteral("AXA030"))->Deelname = 100;
    m->HuidigeUitgangssituatie = 7;
    return m;
}

// The document as "path=text" lines of its text elements, in document order.
void axaPlat(const QDomElement &anElement, const QString &aPad, QStringList &aRegels)
{
    const QString pad = aPad.isEmpty() ? anElement.tagName() : aPad + QLatin1Char('/') + anElement.tagName();
    if (anElement.firstChildElement().isNull()) {
        aRegels << pad + QLatin1Char('=') + anElement.text();
        return;
    }
    for (QDomElement e = anElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        axaPlat(e, pad, aRegels);
}

QStringList plat(const QByteArray &aDocument)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(aDocument)) << aDocument.toStdString();
    QStringList regels;
    axaPlat(doc.documentElement(), QString(), regels);
    return regels;
}

QString axaAntwoord(int aVerloop, bool aTweede)
{
    QString t = QStringLiteral("<?xml version=\"1.0\"?>\n<!-- AXAcc.exe v 2.4.1 Copyright AXA -->\n"
                               "<offerteparameters><dekkingen><depotrendementen><doelkapitaal>"
                               "<rekenrendement>100000.00</rekenrendement><historischrendement>123456,78"
                               "</historischrendement><brutorendement>99000</brutorendement>"
                               "<pessimistischrendement>80000.5</pessimistischrendement></doelkapitaal><premies>");
    for (const char *soort : {"vast", "extrastorting", "hoog"}) {
        const QString veld = QLatin1String(soort) == QLatin1String("extrastorting") ? QStringLiteral("es")
                                                                                     : QStringLiteral("premie");
        t += QStringLiteral("<%1><verzekerde1><%2>100.50</%2></verzekerde1>").arg(QLatin1String(soort), veld);
        if (aTweede)
            t += QStringLiteral("<verzekerde2><%1>20.25</%1></verzekerde2>").arg(veld);
        t += QStringLiteral("</%1>").arg(QLatin1String(soort));
    }
    t += QStringLiteral("</premies><waardeverlopen>");
    for (int n = 1; n <= aVerloop; ++n)
        t += QStringLiteral("<waardeverloop><waardebeginjaar>%1</waardebeginjaar></waardeverloop>").arg(1000 * n);
    return t + QStringLiteral("</waardeverlopen></depotrendementen></dekkingen></offerteparameters>\n");
}

} // namespace

TEST(Axa, TheRequestDocumentInTheProgramsOrder)
{
    auto m = axaModule();
    const QStringList verwacht = {
        QStringLiteral("accparameters/productcode=VHP"),
        QStringLiteral("accparameters/relaties/verzekerde1/geboortedatum=1986-01-01"),
        QStringLiteral("accparameters/relaties/verzekerde1/geslacht=M"),
        QStringLiteral("accparameters/relaties/verzekerde1/beroep/klasse=2"),
        QStringLiteral("accparameters/relaties/verzekerde1/beroep/eindleeftijd=60"),
        QStringLiteral("accparameters/verzekering/ingangsdatum=2026-01-01"),
        QStringLiteral("accparameters/verzekering/einddatum=2046-01-01"),
        QStringLiteral("accparameters/verzekering/datumdoelkapitaal=2046-01-01"),
        QStringLiteral("accparameters/verzekering/doelkapitaalop2levens=N"),
        QStringLiteral("accparameters/verzekering/verzekeringsvorm=KEW"),
        QStringLiteral("accparameters/verzekering/aobeoordeling=W"),
        QStringLiteral("accparameters/verzekering/uldepot/doelkapitaal=100000.00"),
        QStringLiteral("accparameters/verzekering/uldepot/extraaanvangsstorting=0.00"),
        QStringLiteral("accparameters/verzekering/uldepot/conversiewaarde=0.00"),
        QStringLiteral("accparameters/verzekering/uldepot/premieverdeling=100.00"),
        QStringLiteral("accparameters/verzekering/uldepot/depot/fondsdepot/depotnr=AXA030"),
        QStringLiteral("accparameters/verzekering/uldepot/depot/fondsdepot/verdeling=100.00"),
        QStringLiteral("accparameters/verzekering/uldepot/depot/fondsdepot/rekenrendement=4.00"),
        QStringLiteral("accparameters/verzekering/uldepot/depot/fondsdepot/vrijrendement=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/doelkapitaal=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/extraaanvangsstorting=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/conversiewaarde=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/premieverdeling=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/depot/fondsdepot/depotnr=HRR"),
        QStringLiteral("accparameters/verzekering/hrrdepot/depot/fondsdepot/verdeling=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/depot/fondsdepot/rekenrendement=0.00"),
        QStringLiteral("accparameters/verzekering/hrrdepot/depot/fondsdepot/vrijrendement=0.00"),
        QStringLiteral("accparameters/verzekering/premievrijstelling=J"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/ugv=S"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/premieverloop=1"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/premieverhouding=0"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/premiesplitsing=N"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/betalingstermijn=M"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/koopsom=0.00"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/premie=0.00"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/einddatumpremie=2046-01-01"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/premiehoog=0.00"),
        QStringLiteral("accparameters/verzekering/dekkingen/financiering/einddatumpremiehoog=2026-01-01"),
        QStringLiteral("accparameters/verzekering/dekkingen/overlijdensrisico/uitkovlvz1=50000.00"),
        QStringLiteral("accparameters/verzekering/dekkingen/overlijdensrisico/uitkovlvz2=0.00"),
        QStringLiteral("accparameters/provisie/inbouwafsluitprovisiepremie=0.00"),
        QStringLiteral("accparameters/provisie/inbouwdoorlopendeprovpremie=0.00"),
        QStringLiteral("accparameters/provisie/inbouwafsluitprovextrastortingen=0.00"),
        QStringLiteral("accparameters/provisie/einddatumdoorlopendeprovisie=2041-01-01"),
        QStringLiteral("accparameters/provisie/percentageafsluitprovisie=3.00"),
        QStringLiteral("accparameters/kosten/inbouweerstekostenprelaag=0.00"),
        QStringLiteral("accparameters/kosten/inbouweerstekostenprehoog=0.00"),
        QStringLiteral("accparameters/kosten/inbouweerstekostenextrastortingen=0.00"),
        QStringLiteral("accparameters/administratie/polopslvermindering=0.00"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/relatie=Vz1"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/oversterfte=0.00"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/einddatumoversterfte=1900-01-01"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/leeftijdopslag=0"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/einddatumleeftijdopslag=1900-01-01"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/nominaleopslag=0.00"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/einddatumnominaleopslag=1900-01-01"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/aoopslag=0.00"),
        QStringLiteral("accparameters/administratie/afwijkendeacceptatie/einddatumaoopslag=1900-01-01"),
    };
    const QByteArray verzoek = axa(m).SchrijfInvoerXML();
    EXPECT_EQ(plat(verzoek), verwacht);
    EXPECT_TRUE(verzoek.startsWith("<?xml version=\"1.0\"")) << verzoek.left(60).toStdString();
}

TEST(Axa, AmountsAreFixedWithTwoDecimalsAndThePositionSetsTheFinancing)
{
    auto m = axaModule();
    m->set(&InvoerT::invoerKapitaal, 1250000.0);
    m->set(&InvoerT::invoerPremieSplitsing, QStringLiteral("2"));
    m->set(&InvoerT::invoerPremieTermijn, 3);
    m->set(&InvoerT::invoerHoogLaagVerhouding, 4.7);
    m->HuidigeUitgangssituatie = 12;
    QStringList r = plat(axa(m).SchrijfInvoerXML());
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/uldepot/doelkapitaal=1250000.00")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/premieverloop=3")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/premieverhouding=4")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/premiesplitsing=V")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/betalingstermijn=4")));
    m->HuidigeUitgangssituatie = 1;
    r = plat(axa(m).SchrijfInvoerXML());
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/ugv=P")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/premieverloop=2")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/financiering/premieverhouding=0")));
}

TEST(Axa, OnlyThePartnerInsuredIsTheFirstInsuredAndTwoAreBoth)
{
    auto m = axaModule();
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(5, 6, 1988), QStringLiteral("Gelijkblijvend"), 75000);
    QStringList r = plat(axa(m).SchrijfInvoerXML());
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/relaties/verzekerde1/geboortedatum=1988-06-05")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/relaties/verzekerde1/geslacht=V")));
    EXPECT_TRUE(r.filter(QStringLiteral("verzekerde2")).isEmpty());
    EXPECT_TRUE(r.filter(QStringLiteral("beroep")).isEmpty()); // the partner has no premium waiver
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/overlijdensrisico/uitkovlvz1=75000.00")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/premievrijstelling=N")));
    EXPECT_TRUE(r.filter(QStringLiteral("relatie=Vz2")).isEmpty());

    m->set(&InvoerT::invoerClientVerzekerd, true);
    r = plat(axa(m).SchrijfInvoerXML());
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/relaties/verzekerde1/geboortedatum=1986-01-01")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/relaties/verzekerde2/geboortedatum=1988-06-05")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/doelkapitaalop2levens=J")));
    EXPECT_TRUE(r.contains(QStringLiteral("accparameters/verzekering/dekkingen/overlijdensrisico/uitkovlvz2=75000.00")));
    EXPECT_EQ(r.filter(QStringLiteral("relatie=Vz2")).size(), 1);
}

TEST(Axa, TheAnswerGivesVersionCapitalsPremiumsAndTheValueCourse)
{
    struct GevalT
    {
        int maanden, verloop;
        std::size_t jaren;
    };
    // 121 months are 11 policy years; the list stops with the program's.
    for (const GevalT &g : {GevalT{121, 11, 11}, GevalT{121, 12, 11}, GevalT{121, 7, 7}, GevalT{120, 11, 10}}) {
        auto m = axaModule(g.maanden);
        m->set(&InvoerT::invoerHoogLaagVerhouding, 3.5);
        ASSERT_TRUE(axa(m).LeesUitvoerXML(axaAntwoord(g.verloop, true).toUtf8()));
        ASSERT_EQ(m->uitvoerJaarResultaten().size(), g.jaren) << g.maanden << " " << g.verloop;
        EXPECT_EQ(m->uitvoerJaarResultaten().back().Jaar, int(g.jaren));
        EXPECT_DOUBLE_EQ(m->uitvoerJaarResultaten().back().KapitaalKeuze, 1000.0 * g.jaren);
        // The two insured persons' premiums, deposits and high premiums add up.
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 120.75);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerAanvangsStorting, 120.75);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremieWissel, 120.75);
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, 3.5);
    }
    auto m = axaModule();
    ASSERT_TRUE(axa(m).LeesUitvoerXML(axaAntwoord(1, false).toUtf8()));
    EXPECT_EQ(m->GetVersie(), QStringLiteral("2.4.1"));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 100.5);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerHoogLaagVerhouding, 1.0);
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerKapitaal, 100000);
    const BlackBoxJaarResultaatT &totaal = m->uitvoerTotaalResultaat();
    EXPECT_DOUBLE_EQ(totaal.KapitaalKeuze, 100000);
    EXPECT_DOUBLE_EQ(totaal.KapitaalGemiddeld, 123456.78);
    EXPECT_DOUBLE_EQ(totaal.KapitaalStandaard, 99000);
    EXPECT_DOUBLE_EQ(totaal.KapitaalPessimistisch, 80000.5);
    // Missing elements give 0; an answer that is no document fails.
    ASSERT_TRUE(axa(m).LeesUitvoerXML("<offerteparameters/>"));
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0);
    EXPECT_FALSE(axa(m).LeesUitvoerXML("AXAcc.exe v9"));
    EXPECT_TRUE(m->foutmelding.startsWith(OnleesbaarAntwoordTekst(QStringLiteral("axacc.exe"), QString()).left(20)))
        << m->foutmelding.toStdString();
}

TEST(Axa, TheDemonstrationProgramPricesFromAFolderWithABlank)
{
    // The program folder's name has a blank: the program is started with an
    // argument list, so the blank cannot split the command.
    QTemporaryDir basis;
    const QString map = basis.filePath(QStringLiteral("Tarvo programma"));
    QDir().mkpath(map);
    QFile::copy(standin(QStringLiteral("axacc.exe")), map + QStringLiteral("/axacc.exe"));
    QFile::setPermissions(map + QStringLiteral("/axacc.exe"), QFile::ReadOwner | QFile::ExeOwner);
    QFile::copy(standin(QStringLiteral("productsVHF.xml")), map + QStringLiteral("/productsVHF.xml"));
    PlatformPathsT::setProgramFile(map + QStringLiteral("/tarvo"));
    QTemporaryDir vangst;
    const OmgevingT capture("SI_CAPTURE_DIR", vangst.path().toUtf8());
    auto m = axaModule(121);
    const int antwoord = m->bereken(7);
    PlatformPathsT::setProgramFile(QString());
    ASSERT_EQ(antwoord, 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 400);
    EXPECT_LT(m->uitvoer().uitvoerPremie, 900);
    EXPECT_NEAR(m->uitvoer().uitvoerKapitaal, 100000, 0.05);
    EXPECT_EQ(m->GetVersie(), QStringLiteral("Demonstratie axacc 1.0"));
    EXPECT_EQ(m->uitvoerJaarResultaten().size(), 11u);
    EXPECT_GT(m->uitvoerTotaalResultaat().KapitaalGemiddeld, m->uitvoer().uitvoerKapitaal);
    const QStringList verzoeken = gevangen(vangst.path(), QStringLiteral("axa"), QStringLiteral("axacc"));
    ASSERT_EQ(verzoeken.size(), 1);
    EXPECT_EQ(verzoeken[0].toUtf8(), axa(m).SchrijfInvoerXML());
    // Nothing of the exchange stays beside the program.
    EXPECT_EQ(QDir(map).entryList(QDir::Files).size(), 2);
}

TEST(Axa, AnAnswerThatIsMissingOrLateFails)
{
    StandinProgrammaMapT programma;
    {
        const OmgevingT scenario("SI_SCENARIO", "weigering");
        auto m = axaModule();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, GeenAntwoordTekst(QStringLiteral("axacc.exe")));
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "leeg");
        auto m = axaModule();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_FALSE(m->foutmelding.isEmpty());
    }
    {
        // Without value lines: no year results, the premium stands.
        const OmgevingT scenario("SI_SCENARIO", "ontbrekend");
        auto m = axaModule();
        EXPECT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
        EXPECT_TRUE(m->uitvoerJaarResultaten().empty());
        EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
    }
    {
        const OmgevingT scenario("SI_SCENARIO", "hangt");
        const OmgevingT duur("SI_HANG_SECONDEN", "5");
        auto m = axaModule();
        axa(m).TijdslimietMs = 300;
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("geen antwoord"))) << m->foutmelding.toStdString();
    }
    ProgrammaMapT leeg;
    auto m = axaModule();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, NietBenaderdTekst(leeg.map() + QStringLiteral("axacc.exe"), QStringLiteral("AXA")));
}
