// The Legal and General term life: the "lg" request document, the two
// service operations and the reading of the answer document.

#include "insurers/legalgeneral/LegalGeneral.h"
#include "products/calculationservice/SoapBericht.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/SoapTestSupport.h"
#include "tests/products/calculationservice/UwsDienstSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

using soaptest::NepVervoerT;

QByteArray lgVersieAntwoord(const QString &aVersie)
{
    return soap::envelop({soap::WaardeT::record(QStringLiteral("getLCDActualVersionResponse"), QString(), QString(),
                                                {soap::WaardeT::letterlijk(QStringLiteral("return"), aVersie)})},
                         true);
}

QByteArray lgBerekenAntwoord(int aResultaat, const QString &aDocument)
{
    return soap::envelop({soap::WaardeT::record(QStringLiteral("Calculate_Print_LegalCD_With_XLGOResponse"), QString(), QString(),
                                                {soap::WaardeT::letterlijk(QStringLiteral("return"), QString::number(aResultaat)),
                                                 soap::WaardeT::letterlijk(QStringLiteral("anXLGOOutput"), aDocument)})},
                         true);
}

std::unique_ptr<LandGrisicoBBT> lgModule()
{
    auto m = std::make_unique<LandGrisicoBBT>(sharedTestProductDb());
    m->Create();
    zetClient(*m, 0, MakeDate(15, 6, 1984), QStringLiteral("Gelijkblijvend"), 250000.75);
    m->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 2, 2026));
    m->set(&InvoerT::invoerMaandenLooptijd, 300);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 300);
    m->set(&InvoerT::invoerPremieTermijn, 1);
    return m;
}

// The element at a path below the document's Invoer.
QDomElement invoerPad(const QDomDocument &aDoc, const QString &aPad)
{
    QDomElement e = aDoc.documentElement()
                        .firstChildElement(QStringLiteral("offerte"))
                        .firstChildElement(QStringLiteral("IndividueleOfferte"))
                        .firstChildElement(QStringLiteral("Invoer"));
    for (const QString &deel : aPad.split(QLatin1Char('/')))
        e = e.firstChildElement(deel);
    return e;
}

QDomDocument document(const LandGrisicoBBT &aModule)
{
    QDomDocument doc;
    EXPECT_TRUE(doc.setContent(aModule.verzoekDocument()));
    return doc;
}

TEST(LegalGeneral, TheRequestDocumentLineByLine)
{
    auto m = lgModule();
    m->set(&InvoerT::invoerClausule, true);
    const QString tekst = m->verzoekDocument();
    const QStringList regels = tekst.split(QStringLiteral("\r\n"));
    ASSERT_GE(regels.size(), 40);
    EXPECT_EQ(regels.mid(0, 21),
              (QStringList{
                  "<?xml version=\"1.0\"?>", "<lg>", "<version></version>", "<Opslaan>0</Opslaan>", "<offerte>",
                  "<StatusGegevens>", "<UserLevel>2</UserLevel>", "</StatusGegevens>", "<IndividueleOfferte>", "<Invoer>",
                  "<VerzekeringsMotief>4</VerzekeringsMotief>", "<PremieGegevens>",
                  "<PremieFrequentie>3</PremieFrequentie>", "<PremieEinddatum Null=\"0\">25</PremieEinddatum>",
                  "</PremieGegevens>", "<VerzekeringsIngangsDatum Null=\"0\">2026-02-01</VerzekeringsIngangsDatum>",
                  "<VerzekeringsEinddatum Null=\"0\">25</VerzekeringsEinddatum>", "<BerekeningsMethode>2</BerekeningsMethode>",
                  "<Bedrag Null=\"0\">250000</Bedrag>", "<Uitgangspunt Null=\"0\">40041</Uitgangspunt>", "<Verzekerde1>"}));
    EXPECT_EQ(regels.mid(21, 11),
              (QStringList{"<GeboorteDatum Null=\"0\">1984-06-15</GeboorteDatum>", "<Geslacht>0</Geslacht>",
                           "<Roken Null=\"0\">0</Roken>", "<BeroepsSoort>0</BeroepsSoort>", "</Verzekerde1>",
                           "<Verzekerde2Aan Null=\"0\">0</Verzekerde2Aan>", "<Bijverzekeringen>", "<PVI>",
                           "<Aan Null=\"0\">0</Aan>", "</PVI>", "</Bijverzekeringen>"}));
    EXPECT_EQ(regels.mid(32),
              (QStringList{"<ProvisieGegevens>", "<LevelProvisieNiveau>1</LevelProvisieNiveau>",
                           "<LevelAfsluitProvisie>1</LevelAfsluitProvisie>", "<LevelIncassoProvisie>0</LevelIncassoProvisie>",
                           "</ProvisieGegevens>", "</Invoer>", "</IndividueleOfferte>", "</offerte>", "</lg>"}));
}

TEST(LegalGeneral, TermsPremiumEndAndCovers)
{
    struct GevalT
    {
        int termijn;
        const char *frequentie; // nullptr: absent
    };
    for (const GevalT g : {GevalT{1, "3"}, GevalT{3, "2"}, GevalT{4, "1"}, GevalT{5, "0"}, GevalT{2, nullptr}}) {
        auto m = lgModule();
        m->set(&InvoerT::invoerPremieTermijn, g.termijn);
        const QDomElement f = invoerPad(document(*m), QStringLiteral("PremieGegevens/PremieFrequentie"));
        EXPECT_EQ(f.isNull(), g.frequentie == nullptr) << g.termijn;
        if (g.frequentie) {
            EXPECT_EQ(f.text(), QLatin1String(g.frequentie));
        }
    }
    auto m = lgModule();
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 239);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    m->set(&InvoerT::invoerRookgedragClient, 3);
    m->set(&InvoerT::invoerGeslachtClient, 1);
    const QDomDocument doc = document(*m);
    EXPECT_EQ(invoerPad(doc, QStringLiteral("PremieGegevens/PremieEinddatum")).text(), QStringLiteral("19"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Uitgangspunt")).text(), QStringLiteral("40641"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("TariefPercentage")).text(), QStringLiteral("4,5"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("TariefPercentage")).attribute(QStringLiteral("Null")), QStringLiteral("0"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("VerzekeringsMotief")).text(), QStringLiteral("21"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Verzekerde1/Roken")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Verzekerde1/Geslacht")).text(), QStringLiteral("1"));
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Lineair dalend"));
    EXPECT_EQ(invoerPad(document(*m), QStringLiteral("Uitgangspunt")).text(), QStringLiteral("40541"));
    EXPECT_TRUE(invoerPad(document(*m), QStringLiteral("TariefPercentage")).isNull());
}

TEST(LegalGeneral, ThePartnerAndThePremiumWaiverSupplement)
{
    auto m = lgModule();
    EXPECT_EQ(invoerPad(document(*m), QStringLiteral("Verzekerde2Aan")).text(), QStringLiteral("0"));
    EXPECT_TRUE(invoerPad(document(*m), QStringLiteral("Verzekerde2")).isNull());

    m->set(&InvoerT::invoerBeroepssoortClient, 4);
    m->set(&InvoerT::invoerPVIClient, 2);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("Categorie B"));
    QDomDocument doc = document(*m);
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Verzekerde1/BeroepsSoort")).text(), QStringLiteral("2"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Aan")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Dekking")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Verzekerde1")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/BeroepssoortVerzekerde1")).text(), QStringLiteral("Zelfstandige"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Verzekerde2Aan")).text(), QStringLiteral("0"));

    zetPartner(*m, 1, MakeDate(1, 3, 1986), QStringLiteral("Gelijkblijvend"), 250000);
    m->set(&InvoerT::invoerBeroepssoortPartner, 12);
    m->set(&InvoerT::invoerPVIPartner, 1);
    m->set(&InvoerT::invoerBeroepsklassePartner, QStringLiteral("Categorie A"));
    m->set(&InvoerT::invoerPVIClient, 1);
    m->set(&InvoerT::invoerBeroepsklasseClient, QStringLiteral("anders"));
    doc = document(*m);
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Verzekerde2Aan")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Verzekerde2/BeroepsSoort")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Verzekerde2/Geslacht")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Dekking")).text(), QStringLiteral("0"));
    EXPECT_TRUE(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Verzekerde1")).isNull());
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Verzekerde2Aan")).text(), QStringLiteral("1"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/Verzekerde2")).text(), QStringLiteral("0"));
    EXPECT_EQ(invoerPad(doc, QStringLiteral("Bijverzekeringen/PVI/BeroepssoortVerzekerde2")).text(), QStringLiteral("Directeur GA"));
}

TEST(LegalGeneral, AsksTheVersionOnceAndReadsThePremiumOrTheError)
{
    soaptest::InstellingenT instellingen;
    NepVervoerT nep;
    nep.antwoorden = {lgVersieAntwoord(QStringLiteral("LCD 7")),
                      lgBerekenAntwoord(0, QStringLiteral("<lg><version>LCD 8</version><offerte><IndividueleOfferte><Resultaat>"
                                                          "<Premie>31.27</Premie></Resultaat></IndividueleOfferte></offerte></lg>"))};
    auto m = lgModule();
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 31.27);
    ASSERT_EQ(nep.verzoeken.size(), 2u);
    EXPECT_EQ(nep.verzoeken[0].soapActie, QByteArray("urn:LCDSoapserverIntf-ILCDSoapserver#getLCDActualVersion"));
    EXPECT_EQ(nep.verzoeken[1].soapActie, QByteArray("urn:LCDSoapserverIntf-ILCDSoapserver#Calculate_Print_LegalCD_With_XLGO"));
    EXPECT_FALSE(nep.verzoeken[1].utf8Kop);
    EXPECT_EQ(nep.verzoeken[1].adres.toString(), QStringLiteral("http://127.0.0.1:48150/soap/ILCDSoapserver"));
    // The document sent carries the version asked.
    QDomDocument verzoek;
    verzoek.setContent(nep.verzoeken[1].inhoud, true);
    const QDomElement operatie = verzoek.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(operatie.namespaceURI(), QStringLiteral("urn:LCDSoapserverIntf-ILCDSoapserver"));
    QDomDocument lg;
    lg.setContent(soap::kindNaam(operatie, QStringLiteral("anXLGOInput")).text());
    EXPECT_EQ(lg.documentElement().firstChildElement(QStringLiteral("version")).text(), QStringLiteral("LCD 7"));
    EXPECT_EQ(m->serviceVersie(), QStringLiteral("LCD 8"));

    // The second calculation asks no version; an Error is the message.
    nep.antwoord = lgBerekenAntwoord(0, QStringLiteral("<lg><version>LCD 8</version><Error>Leeftijd te hoog</Error></lg>"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(nep.verzoeken.size(), 3u);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Leeftijd te hoog"));
    nep.antwoord = lgBerekenAntwoord(0, QStringLiteral("<lg><version>LCD 8</version></lg>"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Onbekende fout in de rekenbox van L&G."));
    nep.antwoord = lgBerekenAntwoord(3, QString());
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Onbekende fout in de rekenbox van L&G."));
    nep.werp = QStringLiteral("weg");
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("De premie van Legal and General kon niet worden berekend.\rweg"));
}

TEST(LegalGeneral, PricesThroughTheDemonstrationService)
{
    soaptest::InstellingenT instellingen;
    uwstest::UwsDienstT dienst;
    instellingen.zetAdres("LegalGeneral", dienst.adres().replace(QStringLiteral("/UWS.svc"), QStringLiteral("/soap/ILCDSoapserver")));
    auto m = lgModule();
    zetPartner(*m, 1, MakeDate(1, 3, 1986), QStringLiteral("Gelijkblijvend"), 250000);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_GT(m->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(m->serviceVersie(), QStringLiteral("Demonstratie LCD 1.0"));
    const double maand = m->uitvoer().uitvoerPremie;
    m->set(&InvoerT::invoerPremieTermijn, 5);
    ASSERT_EQ(m->bereken(7), 0);
    EXPECT_NEAR(m->uitvoer().uitvoerPremie, maand * 12, 0.1);
    // Plain HTTP to another host is refused.
    instellingen.zetAdres("LegalGeneral", QStringLiteral("http://192.0.2.20:2024/soap/ILCDSoapserver"));
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.contains(QStringLiteral("alleen versleuteld"))) << m->foutmelding.toStdString();
}

TEST(LegalGeneral, CapabilitiesAndCovers)
{
    auto m = lgModule();
    EXPECT_EQ(m->VerzekeringsCode(), QStringLiteral("LGORV"));
    EXPECT_EQ(m->MaatschappijID(), 49);
    EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
    EXPECT_EQ(m->info().infoBeroepsKlassen, (QStringList{"Categorie A", "Categorie B"}));
    for (int p = 0; p < BlackboxUitgangsPositieT::kAantal; ++p)
        EXPECT_EQ(m->UitgangsPositie().mogelijk(p), p == 7 || p == 21) << p;
    const auto lineair = m->GetRisicoDekking(QStringLiteral("Lineair dalend"));
    ASSERT_TRUE(lineair);
    EXPECT_EQ(lineair->volgorde, 2);
    EXPECT_EQ(lineair->dekkingtype, 1);
    EXPECT_EQ(lineair->dekkinginvoertype, 2);
    EXPECT_FALSE(m->GetRisicoDekking(QStringLiteral("Onbekend")));
    EXPECT_TRUE(m->DekkingsMethodenGelijk(QString()));
    EXPECT_TRUE(m->VerzekerdeBedragenGelijk(QString()));
    EXPECT_TRUE(m->PercentagesGelijk(QString()));
}

} // namespace
