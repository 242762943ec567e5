// The ING insurances against an in-process fake of "ING/IOASYS_ING.dll": the
// request text, the reading of the answer and the failures.

#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "insurers/ing/INGbase.h"
#include "insurers/ing/IOASYS_ING.h"
#include "products/bridge/ComponentTekst.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QRegularExpression>
#include <cstring>

namespace {

struct NepINGT
{
    QString antwoord;
    QStringList verzoeken;

    static NepINGT &huidig()
    {
        static NepINGT theNep;
        return theNep;
    }
};

int nepBerekenXML(const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int aCapaciteit, int *aLengte)
{
    NepINGT &nep = NepINGT::huidig();
    nep.verzoeken << QString::fromUtf16(reinterpret_cast<const char16_t *>(aVerzoek));
    const std::vector<TarvoUtf16> tekst = NaarUtf16(nep.antwoord);
    *aLengte = int(tekst.size()) - 1;
    if (int(tekst.size()) > aCapaciteit)
        return TARVO_ANTWOORD_TE_LANG;
    std::memcpy(anAntwoord, tekst.data(), tekst.size() * sizeof(TarvoUtf16));
    return TARVO_ANTWOORD_GEREED;
}

// The fake library under "ING/" in a program folder of the test's own.
class NepINGBibliotheekT
{
public:
    explicit NepINGBibliotheekT(const QString &anAntwoord = QStringLiteral(
                                    "<Functionresult><status>3</status><TotaalPremieOut>12.34</TotaalPremieOut>"
                                    "<TermijnPremieOut>250.5</TermijnPremieOut></Functionresult>"))
        : fScope(fOpener)
    {
        NepINGT::huidig() = NepINGT{};
        NepINGT::huidig().antwoord = anAntwoord;
        fMap.leegBestand(QStringLiteral("ING/IOASYS_ING.dll"));
        fOpener.voegToe(QStringLiteral("IOASYS_ING.dll"),
                        {{ING_INGANG_BEREKENXML, reinterpret_cast<void *>(&nepBerekenXML)}});
    }
    NepINGT &nep() const { return NepINGT::huidig(); }
    QString laatste() const { return nep().verzoeken.isEmpty() ? QString() : nep().verzoeken.last(); }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

std::unique_ptr<INGbaseBBT> ingModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *i = dynamic_cast<INGbaseBBT *>(m.get());
    EXPECT_TRUE(i) << aCode;
    if (!i)
        return nullptr;
    m.release();
    return std::unique_ptr<INGbaseBBT>(i);
}

QString ingVeld(const QString &aTekst, const QString &aNaam)
{
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)</") + aNaam + QLatin1Char('>'));
    const QRegularExpressionMatch m = re.match(aTekst);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
}

// A man born 31 March 1980, non-smoker, 150,000 level over 20 years from
// 31 January 2025, monthly.
void ingRisicoGeval(VerzekeringBlackboxT &m)
{
    zetClient(m, 0, MakeDate(31, 3, 1980), QStringLiteral("Gelijkblijvend"), 150000.5);
    m.set(&InvoerT::invoerAanvangstDatum, MakeDate(31, 1, 2025));
    m.set(&InvoerT::invoerMaandenLooptijd, 240);
    m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    m.set(&InvoerT::invoerPremieTermijn, 1);
}

} // namespace

TEST(INGbase, TheRowsGiveIdentityCoversAndPositions)
{
    auto ris = ingModule("INGRIS");
    auto mwh = ingModule("INGMWH");
    ASSERT_TRUE(ris && mwh);
    EXPECT_EQ(ris->VerzekeringsNaam(), QStringLiteral("ING risicoverzekering"));
    EXPECT_EQ(mwh->VerzekeringsNaam(), QStringLiteral("ING maatwerkhypotheek"));
    for (const INGbaseBBT *m : {ris.get(), mwh.get()}) {
        EXPECT_EQ(m->MaatschappijNaam(), QStringLiteral("ING Verzekeringen"));
        EXPECT_EQ(m->MaatschappijID(), 273);
        EXPECT_EQ(m->info().infoTermijnen, (std::vector<int>{1, 3, 4, 5}));
        EXPECT_EQ(m->info().PremievrijstellingKeuze, 0);
        EXPECT_FALSE(m->info().infoLooptijdInMaanden);
        EXPECT_FALSE(m->info().infoPremieDepotMogelijk);
    }
    EXPECT_EQ(ris->VerzekeringsVorm(), 4);
    EXPECT_EQ(mwh->VerzekeringsVorm(), 1);
    EXPECT_FALSE(ris->info().infoPaginaBerekent);
    EXPECT_TRUE(mwh->info().infoPaginaBerekent);
    EXPECT_EQ(ris->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"), QStringLiteral("Annuitair dalend")}));
    EXPECT_EQ(mwh->info().infoRisicoDekkingen, (QStringList{QStringLiteral("90%"), QStringLiteral("110%"), QStringLiteral("Kapitaal")}));
    EXPECT_TRUE(ris->UitgangsPositie().mogelijk(7));
    EXPECT_FALSE(ris->UitgangsPositie().mogelijk(8));
    EXPECT_TRUE(mwh->UitgangsPositie().mogelijk(8));
    const auto annuitair = ris->GetRisicoDekking(QStringLiteral("Annuitair dalend"));
    ASSERT_TRUE(annuitair);
    EXPECT_EQ(annuitair->volgorde, 3);
    EXPECT_EQ(annuitair->dekkingtype, 2);
    EXPECT_EQ(annuitair->dekkinginvoertype, 4);
    EXPECT_TRUE(annuitair->percentage);
    EXPECT_TRUE(annuitair->naam.isEmpty());
    EXPECT_FALSE(ris->GetRisicoDekking(QStringLiteral("90%")));
}

TEST(INGbase, TheTermLifeRequestIsTheGoldenText)
{
    NepINGBibliotheekT lib;
    auto m = ingModule("INGRIS");
    ingRisicoGeval(*m);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(lib.laatste(),
              QStringLiteral("<?xml version = '1.0'?><Functionrequest naam = 'BerekenXML' product='OR'>"
                             "<AantalVerzekerden>1</AantalVerzekerden><GebDatum1>31031980</GebDatum1><LftOpslag1>0</LftOpslag1>"
                             "<Sexe1>M</Sexe1><ROKENVERZEKERDE1>N</ROKENVERZEKERDE1><Tarief>GL</Tarief>"
                             "<IngangsDatum>28012025</IngangsDatum><DuurInJaren>20</DuurInJaren><DuurInMaanden>0</DuurInMaanden>"
                             "<Termijnen1>12</Termijnen1><Kapitaal1>150000</Kapitaal1><Einddatum>28012045</Einddatum>"
                             "<SoortBerekening>P</SoortBerekening><PrintAanvraag>N</PrintAanvraag></Functionrequest>"));
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 12.34);
    EXPECT_EQ(m->VerzoekXML(), lib.laatste());
}

TEST(INGbase, TheFirstCoverMethodOfEitherPersonGivesTheTariff)
{
    NepINGBibliotheekT lib;
    auto m = ingModule("INGRIS");
    ingRisicoGeval(*m);
    zetPartner(*m, 1, MakeDate(1, 6, 1982), QStringLiteral("Lineair dalend"), 100000);
    m->set(&InvoerT::invoerRookgedragPartner, 3);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Tarief")), QStringLiteral("GL"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("AantalVerzekerden")), QStringLiteral("2"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Sexe2")), QStringLiteral("V"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("RokenVerzekerde2")), QStringLiteral("J"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Kapitaal2")), QStringLiteral("100000"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("LftOpslag2")), QStringLiteral("0"));

    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Annuitair dalend"));
    m->set(&InvoerT::invoerClientPercentage, 4.5);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Tarief")), QStringLiteral("LD"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("AnnuiteitenPerc")), QStringLiteral("<none>"));
    m->set(&InvoerT::invoerPartnerDekkingMethode, QStringLiteral("Annuitair dalend"));
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Tarief")), QStringLiteral("AD"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("AnnuiteitenPerc")), QStringLiteral("4,5"));
}

TEST(INGbase, APartnerInsuredAloneIsInsuredOne)
{
    NepINGBibliotheekT lib;
    auto m = ingModule("INGRIS");
    ingRisicoGeval(*m);
    m->set(&InvoerT::invoerClientVerzekerd, false);
    zetPartner(*m, 1, MakeDate(1, 6, 1982), QStringLiteral("Gelijkblijvend"), 90000);
    m->set(&InvoerT::invoerRookgedragPartner, 4);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("AantalVerzekerden")), QStringLiteral("1"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("GebDatum1")), QStringLiteral("01061982"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Sexe1")), QStringLiteral("V"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("ROKENVERZEKERDE1")), QStringLiteral("J"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Kapitaal1")), QStringLiteral("90000"));
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("GebDatum2")), QStringLiteral("<none>"));

    // Nobody insured: refused before the library is called.
    m->set(&InvoerT::invoerPartnerVerzekerd, false);
    const int voor = lib.nep().verzoeken.size();
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->foutmelding, QStringLiteral("Er is geen verzekerde opgegeven."));
    EXPECT_EQ(lib.nep().verzoeken.size(), voor);
}

TEST(INGbase, TheCapitalInsuranceRequestCarriesFundsAndItsOwnElements)
{
    NepINGBibliotheekT lib;
    auto m = ingModule("INGMWH");
    ingRisicoGeval(*m);
    m->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("110%"));
    zetPartner(*m, 1, MakeDate(1, 6, 1982), QStringLiteral("110%"), 120000);
    m->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 150);
    m->set(&InvoerT::invoerKapitaal, 200000.5);
    m->set(&InvoerT::invoerRendement, 5.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.25);
    m->set(&InvoerT::invoerNHG, false);
    m->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 2500.5);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    const QString t = lib.laatste();
    EXPECT_TRUE(t.startsWith(QStringLiteral("<?xml version = '1.0'?><Functionrequest naam = 'BerekenXML' product='MWH'>")));
    EXPECT_EQ(ingVeld(t, QStringLiteral("RisicoDekkingen")), QStringLiteral("2"));
    EXPECT_EQ(ingVeld(t, QStringLiteral("LftOpslag1")), QStringLiteral("<none>"));
    EXPECT_EQ(ingVeld(t, QStringLiteral("ROKENVERZEKERDE1")), QStringLiteral("<none>"));
    // The premium-paying term in whole years: 150 months are 12 years.
    EXPECT_TRUE(t.contains(QStringLiteral("<InitieleVerzekerdeSom1>150000</InitieleVerzekerdeSom1><InitieleVerzekerdeSom2>120000"
                                          "</InitieleVerzekerdeSom2><EinddatumRisicoDekking1>28012037</EinddatumRisicoDekking1>"
                                          "<EinddatumRisicoDekking2>28012037</EinddatumRisicoDekking2><Rendement4>5</Rendement4>"
                                          "<JaarlijkseAfkoopwaarden>N</JaarlijkseAfkoopwaarden><DoelKapitaal>200000</DoelKapitaal>"
                                          "<Einddatum1>28012045</Einddatum1><Interest>4,25</Interest><NHG>N</NHG><KEW>J</KEW>"
                                          "<InitielePremie>2500</InitielePremie><PrintAanvraag>N</PrintAanvraag>")))
        << t;
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 250.5);
    EXPECT_EQ(m->uitvoer().uitvoerKapitaal, 200000.5);
    EXPECT_EQ(m->uitvoer().uitvoerAanvangsStorting, 2500.5);

    // With NHG no return is sent.
    m->set(&InvoerT::invoerNHG, true);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding;
    EXPECT_EQ(ingVeld(lib.laatste(), QStringLiteral("Rendement4")), QStringLiteral("<none>"));
}

TEST(INGbase, ValuesAreFoundWithoutRegardToCase)
{
    const QString antwoord = QStringLiteral("<RESULT><MELDING soort=\"fout\">Leeftijd te hoog</MELDING><Status>9</Status>"
                                            "<meldingen>x</meldingen></RESULT>");
    EXPECT_EQ(INGbaseBBT::LeesWaarde(antwoord, QStringLiteral("melding")), QStringLiteral("Leeftijd te hoog"));
    EXPECT_EQ(INGbaseBBT::LeesWaarde(antwoord, QStringLiteral("status")), QStringLiteral("9"));
    EXPECT_TRUE(INGbaseBBT::LeesWaarde(antwoord, QStringLiteral("premie")).isEmpty());
    // A closing tag before the opening one is no value.
    EXPECT_TRUE(INGbaseBBT::LeesWaarde(QStringLiteral("</status><status>3"), QStringLiteral("status")).isEmpty());
    EXPECT_EQ(INGbaseBBT::Datum(MakeDate(31, 3, 1980), false), QStringLiteral("31031980"));
    EXPECT_EQ(INGbaseBBT::Datum(MakeDate(29, 2, 2028), true), QStringLiteral("28022028"));
    EXPECT_TRUE(INGbaseBBT::Datum(0, true).isEmpty());
}

TEST(INGbase, AnAnswerOfTheLibraryIsReadOrGivesItsReason)
{
    struct Geval
    {
        const char *antwoord;
        int resultaat;
        const char *tekst;
    };
    const Geval gevallen[] = {
        {"<x><MELDING code='12'>De verzekerde is te oud.</MELDING><status>3</status></x>", 1, "De verzekerde is te oud."},
        {"<x><status>4</status></x>", 1, "De rekenmodule van ING heeft geen premie berekend (status 4)."},
        {"<x></x>", 1, "De rekenmodule van ING heeft geen premie berekend (status onbekend)."},
        {"<x><status>3</status><TotaalPremieOut>geen</TotaalPremieOut></x>", 1,
         "Onbekende fout: berekening kan niet worden uitgevoerd."},
        {"<x><status>3</status><totaalpremieout>123.45</totaalpremieout></x>", 0, ""},
    };
    for (const ProgramFormatSettingsT &instelling : {ProgramFormatSettingsT::nederlands(), ProgramFormatSettingsT::metPunt()}) {
        const ScopedProgramFormatSettingsT s(instelling);
        for (const Geval &g : gevallen) {
            NepINGBibliotheekT lib(QString::fromUtf8(g.antwoord));
            auto m = ingModule("INGRIS");
            ingRisicoGeval(*m);
            EXPECT_EQ(m->bereken(7), g.resultaat) << g.antwoord;
            EXPECT_EQ(m->foutmelding, QString::fromUtf8(g.tekst)) << g.antwoord;
            if (g.resultaat == 0) {
                EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 123.45);
            }
        }
    }
}

TEST(INGbase, CommissionModeOneNeverGivesAPremiumButSaysWhy)
{
    NepINGBibliotheekT lib;
    auto m = ingModule("INGRIS");
    ingRisicoGeval(*m);
    m->set(&InvoerT::invoerProvisieModus, 1);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_EQ(m->uitvoer().uitvoerPremie, 0.0);
    EXPECT_FALSE(m->foutmelding.isEmpty());
}

TEST(INGbase, AMissingLibraryIsReportedAndLookedForAgain)
{
    MeldingRecorderT meldingen;
    bridgetest::ProgrammaMapT leeg;
    auto m = ingModule("INGRIS");
    ingRisicoGeval(*m);
    EXPECT_EQ(m->bereken(7), 1);
    EXPECT_TRUE(m->foutmelding.startsWith(QStringLiteral("Het bestand ")));
    EXPECT_TRUE(m->foutmelding.endsWith(QStringLiteral("IOASYS_ING.dll kan niet worden benaderd.\rHierdoor kunnen "
                                                       "berekeningen niet worden gemaakt.")))
        << m->foutmelding;
    EXPECT_FALSE(m->RekenmoduleGeladen);
}
