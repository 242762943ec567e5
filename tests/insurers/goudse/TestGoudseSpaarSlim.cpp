// The SpaarSlim savings insurance: its checks, the request it sends through
// the dispatcher and how it reads the answer.

#include "insurers/goudse/GoudseSpaarSlim.h"
#include "products/calculationservice/SoapBericht.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/goudse/GoudseTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace goudsetest {
namespace {

// An answer of the service: premium 250.12, deposit 1000, ratio 1.33, waiver
// 10.5, and years 1 and 2.
const char *const kAntwoord =
    "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:NS1=\"urn:SpaarhypotheekIntf-Spaarhypotheek\" xmlns:NS2=\"bbGoudseUniversalLife\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><SOAP-ENV:Body><NS1:berekenResponse>"
    "<return xsi:type=\"NS2:UitvoerDataSH\"><premie>250.12</premie><koopsom>1000</koopsom>"
    "<factorHoogLaag>1.33</factorHoogLaag><premiePremievrijstellingBijAO>10.5</premiePremievrijstellingBijAO>"
    "<verloop><item><datum>2027-04-01</datum><somPremies>4001.44</somPremies><afkoopWaarde>3500.5</afkoopWaarde></item>"
    "<item><datum>2028-04-01</datum><somPremies>7002.88</somPremies><afkoopWaarde>6900</afkoopWaarde></item></verloop>"
    "<extraVerloop><item><datum>2027-04-01</datum><cumRisicoPremies>120</cumRisicoPremies>"
    "<cumOverigeKosten>30</cumOverigeKosten><nettoRendPercCum>-12.5</nettoRendPercCum></item>"
    "<item><datum>2028-04-01</datum><cumRisicoPremies>240</cumRisicoPremies><cumOverigeKosten>60</cumOverigeKosten>"
    "<nettoRendPercCum>-1.5</nettoRendPercCum></item></extraVerloop>"
    "<foutMelding></foutMelding></return></NS1:berekenResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";

std::unique_ptr<GoudseSpaarSlimBBT> spaarSlim()
{
    auto m = std::make_unique<GoudseSpaarSlimBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, MakeDate(1, 5, 1980), QStringLiteral("gelijkblijvend"), 150000);
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(15, 3, 2024));
    m->set(&InvoerT::invoerMaandenLooptijd, 240);
    m->set(&InvoerT::invoerKapitaal, 150000.0);
    m->set(&InvoerT::invoerRendement, 4.0);
    m->set(&InvoerT::invoerRentevastperiode, 10);
    m->set(&InvoerT::invoerPremieTermijn, 1);
    return m;
}

// The request the dispatcher received, as a document.
QDomElement invoerVan(const QString &aVerzoek, QDomDocument &aDoc)
{
    aDoc.setContent(aVerzoek, true);
    return aDoc.documentElement().firstChildElement().firstChildElement().firstChildElement();
}

QString veld(const QDomElement &anInvoer, const QString &aNaam)
{
    return soap::kindNaam(anInvoer, aNaam).text();
}

TEST(GoudseSpaarSlim, StartsOnTheFirstOfTheNextMonthAndEndsTheTermLater)
{
    auto m = spaarSlim();
    goudse::InvoerDataSH in = m->maakInvoer();
    EXPECT_EQ(in.ingangsdatum, QDate(2024, 4, 1));
    EXPECT_EQ(in.einddatum, QDate(2044, 4, 1));
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2024));
    in = m->maakInvoer();
    EXPECT_EQ(in.ingangsdatum, QDate(2024, 3, 1));
    EXPECT_EQ(in.einddatum, QDate(2044, 3, 1));
}

TEST(GoudseSpaarSlim, SendsTheRequestThroughTheDispatcherWithItsTypesAndNamespaces)
{
    NepDispatcherT nep;
    nep.antwoord = QString::fromLatin1(kAntwoord);
    auto m = spaarSlim();
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 1000.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(nep.laatsteAdres, QStringLiteral("HTTP://bbgoudse.dll/bbGoudse/soap/spaarhypotheek"));
    QDomDocument doc;
    const QDomElement invoer = invoerVan(nep.laatsteVerzoek, doc);
    const QDomElement operatie = invoer.parentNode().toElement();
    EXPECT_EQ(operatie.localName(), QStringLiteral("bereken"));
    EXPECT_EQ(operatie.namespaceURI(), QStringLiteral("urn:SpaarhypotheekIntf-Spaarhypotheek"));
    EXPECT_EQ(invoer.localName(), QStringLiteral("invoer"));
    EXPECT_TRUE(invoer.attributeNS(QLatin1String(soap::kXsiNs), QStringLiteral("type")).endsWith(QLatin1String(":InvoerDataSH")));
    QStringList namen;
    for (QDomElement e = invoer.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        namen << e.localName();
    EXPECT_EQ(namen, (QStringList{"verzekerden", "ingangsdatum", "einddatum", "aanvangsWaarde", "termijnCode", "eindKapitaal",
                                  "koopsom", "factorHoogLaag", "rentevastperiodeVerzekering", "rentepercentageVerzekering"}));
    EXPECT_EQ(veld(invoer, QStringLiteral("ingangsdatum")), QStringLiteral("2024-04-01"));
    EXPECT_EQ(veld(invoer, QStringLiteral("einddatum")), QStringLiteral("2044-04-01"));
    EXPECT_EQ(veld(invoer, QStringLiteral("termijnCode")), QStringLiteral("MAAND"));
    EXPECT_EQ(veld(invoer, QStringLiteral("eindKapitaal")), QStringLiteral("150000"));
    EXPECT_EQ(veld(invoer, QStringLiteral("rentevastperiodeVerzekering")), QStringLiteral("10"));
    EXPECT_EQ(veld(invoer, QStringLiteral("rentepercentageVerzekering")), QStringLiteral("4"));
    const QDomElement persoon = soap::kindNaam(invoer, QStringLiteral("verzekerden")).firstChildElement();
    EXPECT_EQ(persoon.attributeNS(QLatin1String(soap::kXsiNs), QStringLiteral("type")), QStringLiteral("NS2:VerzekerdeSH"));
    EXPECT_TRUE(nep.laatsteVerzoek.contains(QStringLiteral("xmlns:NS2=\"bbGoudseUniversalLife\"")));
    EXPECT_TRUE(nep.laatsteVerzoek.contains(QStringLiteral("SOAP-ENC:arrayType=\"NS2:VerzekerdeSH[1]\"")));
    EXPECT_EQ(veld(persoon, QStringLiteral("geboortedatum")), QStringLiteral("1980-05-01"));
    EXPECT_EQ(veld(persoon, QStringLiteral("sexe")), QStringLiteral("M"));
    EXPECT_EQ(veld(persoon, QStringLiteral("kapitaalBijOverlijden")), QStringLiteral("150000"));
    EXPECT_EQ(veld(persoon, QStringLiteral("metPremievrijstellingBijAO")), QStringLiteral("false"));
}

TEST(GoudseSpaarSlim, ThePositionDecidesBetweenDepositAndRatio)
{
    NepDispatcherT nep;
    nep.antwoord = QString::fromLatin1(kAntwoord);
    struct GevalT
    {
        int positie;
        const char *koopsom;
        const char *factor;
    };
    for (const GevalT g : {GevalT{7, "2000", "0"}, GevalT{8, "2000", "0"}, GevalT{11, "0", "1.5"}}) {
        SCOPED_TRACE(g.positie);
        auto m = spaarSlim();
        m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 2000.0);
        m->set(&InvoerT::invoerHoogLaagVerhouding, 1.5);
        ASSERT_EQ(m->bereken(g.positie), 0) << m->foutmelding.toStdString();
        QDomDocument doc;
        const QDomElement invoer = invoerVan(nep.laatsteVerzoek, doc);
        EXPECT_EQ(veld(invoer, QStringLiteral("koopsom")), QLatin1String(g.koopsom));
        EXPECT_EQ(veld(invoer, QStringLiteral("factorHoogLaag")), QLatin1String(g.factor));
    }
}

TEST(GoudseSpaarSlim, OccupationClassesGiveTheWaiverTariffs)
{
    auto m = spaarSlim();
    zetPartner(*m, 1, MakeDate(1, 7, 1982), QStringLiteral("gelijkblijvend"), 150000);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("0"));
    m->set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("1"));
    m->set(&InvoerT::invoerPremievrijstellingAOPartner, true);
    const goudse::InvoerDataSH in = m->maakInvoer();
    ASSERT_EQ(in.verzekerden.size(), 2u);
    EXPECT_EQ(in.verzekerden[0].tariefPremievrijstellingBijAO, QStringLiteral("TARIEFA"));
    EXPECT_EQ(in.verzekerden[1].tariefPremievrijstellingBijAO, QStringLiteral("TARIEFB"));
    EXPECT_EQ(in.verzekerden[1].sexe, QStringLiteral("V"));
    EXPECT_TRUE(in.verzekerden[1].metPremievrijstellingBijAO);
    // Only the partner insured: the partner is the one person.
    m->set(&InvoerT::invoerClientVerzekerd, false);
    const goudse::InvoerDataSH alleen = m->maakInvoer();
    ASSERT_EQ(alleen.verzekerden.size(), 1u);
    EXPECT_EQ(alleen.verzekerden[0].geboortedatum, QDate(1982, 7, 1));
}

TEST(GoudseSpaarSlim, TheChecksInTheirOrder)
{
    struct GevalT
    {
        const char *naam;
        std::function<void(GoudseSpaarSlimBBT &)> zet;
        const char *tekst; // nullptr: passes
    };
    const QString verkort = QStringLiteral("\rVerkort de looptijd van de hypotheek om een SpaarSlim Hypotheek af te kunnen sluiten.");
    const GevalT gevallen[] = {
        {"voorbeeld", [](GoudseSpaarSlimBBT &) {}, nullptr},
        {"voor oktober 2005", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerAanvangstDatum, MakeDate(30, 9, 2005)); },
         "Het is niet mogelijk om een SpaarSlim Hypotheek af te sluiten voor 1 oktober 2005."},
        {"179 maanden", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerMaandenLooptijd, 179); },
         "De looptijd van een SpaarSlim Hypotheek is minimaal 15 jaar."},
        {"361 maanden", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerMaandenLooptijd, 361); },
         "De looptijd van een SpaarSlim Hypotheek is maximaal 30 jaar."},
        {"65 jaar, 15 jaar", [](GoudseSpaarSlimBBT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1959));
             m.set(&InvoerT::invoerMaandenLooptijd, 180);
         },
         nullptr},
        // Older than 65 always ends above 80 as well (15 years at least): the
        // later end-age text is the one that remains.
        {"66 jaar", [](GoudseSpaarSlimBBT &m) {
             m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1958));
             m.set(&InvoerT::invoerMaandenLooptijd, 180);
         },
         "De eindleeftijd van de cliënt ligt boven de 80 jaar.\rVerkort de looptijd van de hypotheek om een SpaarSlim "
         "Hypotheek af te kunnen sluiten."},
        {"storting 500", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 500.0); }, nullptr},
        {"storting 499,99", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 499.99); },
         "De aanvangsstorting moet groter zijn dan € 500,- ."},
        {"storting 250.000,01", [](GoudseSpaarSlimBBT &m) {
             m.set(&InvoerT::invoerKapitaal, 400000.0);
             m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 250000.01);
         },
         "De aanvangsstorting moet kleiner zijn dan € 250.000,- ."},
        {"storting gelijk aan doel", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 150000.0); },
         "De aanvangsstorting moet kleiner zijn dan het doelvermogen."},
        {"KEW verhouding 10,5", [](GoudseSpaarSlimBBT &m) { m.set(&InvoerT::invoerHoogLaagVerhouding, 10.5); },
         "De verhouding hoog/laag mag maximaal 10 zijn bij een KEW-verzekering."},
        {"geen KEW verhouding 10,5", [](GoudseSpaarSlimBBT &m) {
             m.set(&InvoerT::invoerKEW, false);
             m.set(&InvoerT::invoerHoogLaagVerhouding, 10.5);
         },
         nullptr},
        {"laatste fout wint", [](GoudseSpaarSlimBBT &m) {
             m.set(&InvoerT::invoerMaandenLooptijd, 100);
             m.set(&InvoerT::invoerAanvangsStortingZonderInbreng, 100.0);
         },
         "De aanvangsstorting moet groter zijn dan € 500,- ."},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto m = spaarSlim();
        g.zet(*m);
        const int r = m->controleer();
        EXPECT_EQ(r, g.tekst ? 1 : 0) << m->foutmelding.toStdString();
        if (g.tekst) {
            EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst));
        }
    }
    // The end ages, with the second line.
    auto m = spaarSlim();
    m->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1961));
    m->set(&InvoerT::invoerMaandenLooptijd, 360);
    EXPECT_EQ(m->controleer(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De eindleeftijd van de cliënt ligt boven de 80 jaar.") + verkort);
    zetPartner(*m, 1, MakeDate(1, 1, 1962), QStringLiteral("gelijkblijvend"), 150000);
    EXPECT_EQ(m->controleer(), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De eindleeftijd van de partner ligt boven de 80 jaar.") + verkort);
}

TEST(GoudseSpaarSlim, ReadsPremiumsRatioWaiverAndTheYearResults)
{
    NepDispatcherT nep;
    nep.antwoord = QString::fromLatin1(kAntwoord);
    auto m = spaarSlim();
    m->set(&InvoerT::invoerMaandenLooptijd, 181);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    const UitvoerT &u = m->uitvoer();
    EXPECT_DOUBLE_EQ(u.uitvoerPremie, 250.12);
    EXPECT_DOUBLE_EQ(u.uitvoerAanvangsStorting, 1000);
    EXPECT_DOUBLE_EQ(u.uitvoerHoogLaagVerhouding, 1.33);
    EXPECT_DOUBLE_EQ(u.uitvoerOpslagVerz1, 10.5);
    EXPECT_DOUBLE_EQ(u.uitvoerKapitaal, 150000);
    EXPECT_EQ(m->uitvoerTotaalResultaat().Jaar, 16);
    EXPECT_DOUBLE_EQ(m->uitvoerTotaalResultaat().KapitaalPessimistisch, 150000);
    EXPECT_DOUBLE_EQ(m->uitvoerTotaalResultaat().EindkapitaalPremievrij, 150000);
    // Only as far as both lists reach.
    ASSERT_EQ(m->uitvoerJaarResultaten().size(), 2u);
    const BlackBoxJaarResultaatT &j2 = m->uitvoerJaarResultaten()[1];
    EXPECT_EQ(j2.Jaar, 2);
    EXPECT_DOUBLE_EQ(j2.KapitaalKeuze, 6900);
    EXPECT_DOUBLE_EQ(j2.AfkoopWaarde, 6900);
    EXPECT_DOUBLE_EQ(j2.SomBetaaldePremies, 7002.88);
    EXPECT_DOUBLE_EQ(j2.CumRisicoPremieKeuze, 240);
    EXPECT_DOUBLE_EQ(j2.CumOverigeKostenKeuze, 60);
    EXPECT_DOUBLE_EQ(j2.NettoRendPercCum, -1.5);
}

TEST(GoudseSpaarSlim, TheDemonstrationServiceGivesFifteenYearsFor181Months)
{
    bridgetest::ProgrammaMapT map;
    map.kopie(bridgetest::standin(QStringLiteral("GoudseServer.dll")), QStringLiteral("GoudseServer.dll"));
    GoudseServerT::instance().ontlaad();
    auto m = spaarSlim();
    m->set(&InvoerT::invoerMaandenLooptijd, 181);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(m->uitvoerJaarResultaten().size(), 15u) << "the last part-year is not listed";
    EXPECT_EQ(m->uitvoerTotaalResultaat().Jaar, 16);
    EXPECT_LT(m->uitvoerJaarResultaten().front().KapitaalKeuze, m->uitvoerJaarResultaten().back().KapitaalKeuze);
    GoudseServerT::instance().ontlaad();
}

TEST(GoudseSpaarSlim, TheServicesMessageAndTransportFailuresEndTheCalculation)
{
    {
        NepDispatcherT nep;
        nep.antwoord = QString::fromLatin1(kAntwoord).replace(QStringLiteral("<foutMelding></foutMelding>"),
                                                             QStringLiteral("<foutMelding>Looptijd te kort</foutMelding>"));
        auto m = spaarSlim();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("Looptijd te kort"));
        EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 0);
    }
    {
        NepDispatcherT nep;
        nep.antwoord = QString::fromUtf8(soap::foutEnvelop(QStringLiteral("Interne fout")));
        auto m = spaarSlim();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_EQ(m->foutmelding, QStringLiteral("De berekening van De Goudse kon niet worden gemaakt.\rInterne fout"));
    }
    {
        NepDispatcherT geen(NepDispatcherT::ZonderBibliotheek);
        auto m = spaarSlim();
        EXPECT_EQ(m->bereken(7), 1);
        EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("De berekening van De Goudse kon niet worden gemaakt.\rDLL not found...")))
            << m->foutmelding.toStdString();
    }
}

TEST(GoudseSpaarSlim, CapabilitiesAndPositions)
{
    auto m = spaarSlim();
    EXPECT_EQ(m->VerzekeringsCode(), QStringLiteral("GDSSS"));
    EXPECT_EQ(m->MaatschappijID(), 132);
    EXPECT_EQ(m->VerzekeringsVorm(), 2);
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 8 || p == 11 || p == 21) << p;
    EXPECT_EQ(m->info().infoTermijnen, std::vector<int>{1});
    EXPECT_EQ(m->info().infoRookGedrag, (std::vector<int>{4, 5}));
    const auto d = m->GetRisicoDekking(QStringLiteral("gelijkblijvend"));
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->bedrag);
    EXPECT_EQ(d->dekkinginvoertype, 2);
    EXPECT_EQ(d->volgorde, 1);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Gelijkblijvend")));
}

} // namespace
} // namespace goudsetest
