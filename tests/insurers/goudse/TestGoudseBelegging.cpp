// The risk-profile document and De Goudse's investment account: profile
// through an in-process "GoudseBelKarakter.dll", projection through the
// in-process dispatcher.

#include "core/base/Exceptions.h"
#include "insurers/goudse/GoudseBelKarakterAbi.h"
#include "insurers/goudse/GoudseBelegging.h"
#include "insurers/goudse/GoudseTypen.h"
#include "insurers/goudse/Risicoprofiel.h"
#include "products/calculationservice/SoapBericht.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/goudse/GoudseTestSupport.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

namespace p = goudse::profiel;
using goudse::codec::RecordT;

TEST(Risicoprofiel, ANewDocumentWithTwentyQuestionsHasTwentyIdsOfZero)
{
    const p::RisicoprofielT doc = p::RisicoprofielT::nieuw();
    for (int i = 0; i < 20; ++i)
        doc.Vragen().Add().Antwoord().setId(0);
    const QString markup = doc.markup();
    EXPECT_FALSE(markup.contains(QLatin1String("<?xml")));
    EXPECT_TRUE(markup.startsWith(QLatin1String("<Risicoprofiel><Vragen><Vraag><Antwoord><Id>0</Id></Antwoord></Vraag>")))
        << markup.toStdString();
    QDomDocument gelezen;
    ASSERT_TRUE(gelezen.setContent(markup));
    EXPECT_EQ(gelezen.elementsByTagName(QStringLiteral("Id")).size(), 20);
    EXPECT_EQ(gelezen.elementsByTagName(QStringLiteral("Tekst")).size(), 0);
    EXPECT_EQ(gelezen.documentElement().childNodes().size(), 1);
}

TEST(Risicoprofiel, AReturnedDocumentGivesItsFundsInOrder)
{
    const auto doc = p::RisicoprofielT::lees(QStringLiteral(
        "<?xml version=\"1.0\"?><Risicoprofiel><Resultaat>OK</Resultaat><Maatschappij><Naam>De Goudse</Naam></Maatschappij>"
        "<Klant><Naam>Jansen</Naam><Postcode><Alpha>AB</Alpha><Numeriek>1234</Numeriek></Postcode></Klant>"
        "<Vragen><Vraag><Tekst>Hoe lang?</Tekst><Antwoord><Id>3</Id><Omschrijving>Lang</Omschrijving></Antwoord></Vraag></Vragen>"
        "<FondsVerdeling><Fondsen><Fonds><Naam>A</Naam><Participatie>50</Participatie></Fonds>"
        "<Fonds><Naam>B</Naam><Participatie>30</Participatie></Fonds><Fonds><Naam>C</Naam><Participatie>20</Participatie>"
        "</Fonds></Fondsen></FondsVerdeling></Risicoprofiel>"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Resultaat(), QStringLiteral("OK"));
    EXPECT_EQ(doc->Maatschappij().Naam(), QStringLiteral("De Goudse"));
    EXPECT_EQ(doc->Klant().Postcode().Numeriek(), QStringLiteral("1234"));
    EXPECT_EQ(doc->Vragen().Item(0).Antwoord().Id(), 3);
    EXPECT_EQ(doc->Vragen().Item(0).Tekst(), QStringLiteral("Hoe lang?"));
    const p::FondsenT fondsen = doc->FondsVerdeling().Fondsen();
    ASSERT_EQ(fondsen.Count(), 3);
    QStringList namen;
    QList<int> delen;
    for (int i = 0; i < fondsen.Count(); ++i) {
        namen << fondsen.Item(i).Naam();
        delen << fondsen.Item(i).Participatie();
    }
    EXPECT_EQ(namen, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(delen, (QList<int>{50, 30, 20}));
}

TEST(Risicoprofiel, AbsentElementsReadEmptyAndListsInsert)
{
    const auto doc = p::RisicoprofielT::lees(QStringLiteral("<Risicoprofiel><Resultaat>FOUT</Resultaat></Risicoprofiel>"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->FondsVerdeling().Fondsen().Count(), 0);
    EXPECT_EQ(doc->TP().Telefoon(), QString());
    EXPECT_EQ(doc->Klant().Postcode().Alpha(), QString());
    EXPECT_FALSE(p::RisicoprofielT::lees(QStringLiteral("<Ander/>")));
    EXPECT_FALSE(p::RisicoprofielT::lees(QStringLiteral("geen xml")));
    const p::FondsenT f = doc->FondsVerdeling().Fondsen();
    f.Add().setNaam(QStringLiteral("B"));
    f.Insert(0).setNaam(QStringLiteral("A"));
    f.Insert(5).setNaam(QStringLiteral("C"));
    EXPECT_EQ(f.Item(0).Naam(), QStringLiteral("A"));
    EXPECT_EQ(f.Item(1).Naam(), QStringLiteral("B"));
    EXPECT_EQ(f.Item(2).Naam(), QStringLiteral("C"));
}

// ---- The investment account ------------------------------------------------------------

// The profile library as an in-process fake: it keeps the request and
// answers what the test sets.
struct NepKarakterT
{
    static QString &verzoek()
    {
        static QString theVerzoek;
        return theVerzoek;
    }
    static QString &antwoord()
    {
        static QString theAntwoord;
        return theAntwoord;
    }
    static int32_t ingang(const TarvoUtf16 *aVerzoek, TarvoUtf16 *anAntwoord, int32_t aCapaciteit, int32_t *aLengte)
    {
        verzoek() = QString::fromUtf16(reinterpret_cast<const char16_t *>(aVerzoek));
        const QString &a = antwoord();
        *aLengte = int32_t(a.size());
        if (a.size() >= aCapaciteit)
            return TARVO_ANTWOORD_TE_LANG;
        std::copy(a.utf16(), a.utf16() + a.size(), anAntwoord);
        anAntwoord[a.size()] = 0;
        return TARVO_ANTWOORD_GEREED;
    }
};

BlackBoxFondsT gbFonds(const char *aNaam, double aDeelname)
{
    BlackBoxFondsT f;
    f.Naam = QLatin1String(aNaam);
    f.Deelname = aDeelname;
    f.HistorischRendement = 6.5;
    return f;
}

class GoudseBeleggingTest : public ::testing::Test
{
protected:
    GoudseBeleggingTest()
    {
        TGoudseBelegging::ontlaadBibliotheek();
        fNep.opener.voegToe(QStringLiteral("GoudseBelKarakter.dll"),
                            {{"BeleggingsKarakter", reinterpret_cast<void *>(&NepKarakterT::ingang)}});
        fNep.map.leegBestand(QStringLiteral("GoudseBelKarakter.dll"));
        fRekening = std::make_unique<TGoudseBelegging>(sharedTestProductDb());
        fRekening->FondsController.voegToe(gbFonds("Mixfonds", 0));
        fRekening->FondsController.voegToe(gbFonds("Aandelenfonds", 0));
    }
    ~GoudseBeleggingTest() override { TGoudseBelegging::ontlaadBibliotheek(); }

    goudsetest::NepDispatcherT fNep;
    std::unique_ptr<TGoudseBelegging> fRekening;
};

TEST_F(GoudseBeleggingTest, TheAnswersTextSetsOneDigitPerQuestion)
{
    NepKarakterT::antwoord() = QStringLiteral("<Risicoprofiel><Resultaat>ONVOLLEDIG</Resultaat></Risicoprofiel>");
    QString uit = QStringLiteral("ongewijzigd");
    fRekening->ProfielFonds = QStringLiteral("oud");
    EXPECT_EQ(fRekening->bepaalBeleggingsKarakter(QStringLiteral("2;3;1;"), uit), 0);
    EXPECT_EQ(uit, QStringLiteral("ongewijzigd"));
    EXPECT_TRUE(fRekening->ProfielFonds.isEmpty());
    auto doc = p::RisicoprofielT::lees(NepKarakterT::verzoek());
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->Vragen().Count(), 20);
    QList<int> ids;
    for (int i = 0; i < 20; ++i)
        ids << doc->Vragen().Item(i).Antwoord().Id();
    EXPECT_EQ(ids, (QList<int>{2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // An empty text answers 1 everywhere.
    fRekening->bepaalBeleggingsKarakter(QString(), uit);
    doc = p::RisicoprofielT::lees(NepKarakterT::verzoek());
    ASSERT_TRUE(doc);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(doc->Vragen().Item(i).Antwoord().Id(), 1) << i;
}

TEST_F(GoudseBeleggingTest, AnOkProfileRewritesTheAnswersAndSetsTheFunds)
{
    NepKarakterT::antwoord() = QStringLiteral(
        "<Risicoprofiel><Resultaat>OK</Resultaat><Vragen><Vraag><Antwoord><Id>4</Id></Antwoord></Vraag><Vraag><Antwoord>"
        "<Id>5</Id></Antwoord></Vraag></Vragen><FondsVerdeling><Fondsen><Fonds><Naam>AANDELENFONDS</Naam>"
        "<Participatie>70</Participatie></Fonds><Fonds><Naam>Onbekend</Naam><Participatie>10</Participatie></Fonds>"
        "<Fonds><Naam>mixfonds</Naam><Participatie>30</Participatie></Fonds></Fondsen></FondsVerdeling></Risicoprofiel>");
    QString uit;
    EXPECT_EQ(fRekening->bepaalBeleggingsKarakter(QStringLiteral("4;5;"), uit), 1);
    EXPECT_EQ(uit, QStringLiteral("4;5;"));
    EXPECT_DOUBLE_EQ(fRekening->FondsController.item(1).Deelname, 70);
    EXPECT_DOUBLE_EQ(fRekening->FondsController.item(0).Deelname, 30);
    EXPECT_EQ(fRekening->ProfielFonds, QStringLiteral("mixfonds"));
    // Over lists.
    QStringList lijst;
    EXPECT_EQ(fRekening->BepaalBeleggingsKarakter(QStringList{"4", "5"}, lijst), 1);
    EXPECT_EQ(lijst, (QStringList{"4", "5"}));
}

TEST_F(GoudseBeleggingTest, TheProjectionRequestAndItsResults)
{
    fRekening->FondsController.item(0).Deelname = 40;
    fRekening->FondsController.item(1).Deelname = 60;
    fRekening->DatumAanvang = MakeDate(1, 1, 2026);
    fRekening->LooptijdMaanden = 120;
    fRekening->EersteInleg = 5000;
    fRekening->InlegPerTermijn = 300;
    fRekening->InlegTermijn = 3;
    fRekening->ZelfgekozenRendement = 5;
    TStortEnOnttrek storting;
    storting.Bedrag = 1000;
    storting.GeenOnttrekking = true;
    storting.Begindatum = MakeDate(1, 1, 2028);
    TStortEnOnttrek opname;
    opname.Bedrag = -500;
    opname.Begindatum = MakeDate(1, 1, 2030);
    fRekening->Stortingen = {storting, opname};
    RecordT a(goudse::beleggingsrekening::kProjectieUitvoer);
    for (double w : {60000.0, 40000.0, 50000.0, 55000.0})
        a.voegToe("prognoses").zet("waarde", w).zet("nettoRendement", w / 10000);
    for (int i = 1; i <= 10; ++i)
        a.voegToe("verloopOverzicht").zet("waarde", 1000.0 * i);
    soap::WaardeT r;
    r.naam = QStringLiteral("maakProjectieResponse");
    r.ns = QLatin1String(goudse::kBeleggingsRekeningDienst.ns);
    r.voegToe(a.schrijf(QStringLiteral("return")));
    fNep.antwoord = QString::fromUtf8(soap::envelop({r}, true));

    ASSERT_EQ(fRekening->Bereken(), 0) << fRekening->foutmelding.toStdString();
    EXPECT_EQ(fNep.laatsteAdres, QStringLiteral("HTTP://rekGoudse.dll/rekGoudse/soap/BeleggingsRekening"));
    QDomDocument doc;
    doc.setContent(fNep.laatsteVerzoek.toUtf8(), true);
    const QDomElement op = doc.documentElement().firstChildElement().firstChildElement();
    EXPECT_EQ(op.localName(), QStringLiteral("maakProjectie"));
    const RecordT in = RecordT::lees(op.firstChildElement(), goudse::beleggingsrekening::kProjectieInvoer);
    EXPECT_DOUBLE_EQ(in.getal("periodiekeInleg"), 100); // a quarter's 300 as a month's
    EXPECT_EQ(in.datum("einddatum"), QDate(2036, 1, 1));
    EXPECT_EQ(in.datum("einddatumPeriodiekeInleg"), QDate(2036, 1, 1));
    ASSERT_EQ(in.lijst("fondsen").size(), 1u);
    EXPECT_EQ(in.lijst("fondsen")[0].tekst("fondsnaam"), QStringLiteral("Mixfonds"));
    EXPECT_DOUBLE_EQ(in.lijst("fondsen")[0].getal("percentageDeelname"), 40);
    ASSERT_EQ(in.lijst("aanvullendeStortingen").size(), 1u);
    EXPECT_EQ(in.lijst("aanvullendeStortingen")[0].datum("stortingDatum"), QDate(2028, 1, 1));
    ASSERT_EQ(in.lijst("tussentijdseOpnames").size(), 1u);
    EXPECT_DOUBLE_EQ(in.lijst("tussentijdseOpnames")[0].getal("opname"), 500);

    ASSERT_EQ(fRekening->JaarResultaten.size(), 11u);
    EXPECT_DOUBLE_EQ(fRekening->JaarResultaten[0].Waarde, 0);
    EXPECT_DOUBLE_EQ(fRekening->JaarResultaten[10].Waarde, 10000);
    EXPECT_DOUBLE_EQ(fRekening->EindkapitaalKeuze, 55000);
    const BlackBoxFondsT &mix = fRekening->FondsController.item(0);
    EXPECT_DOUBLE_EQ(mix.KapitaalGemiddeld2, 60000);
    EXPECT_DOUBLE_EQ(mix.FondsRendement[BlackBoxFondsT::Historisch].bruto, 6.5);
    EXPECT_DOUBLE_EQ(mix.KapitaalPessimistisch, 40000);
    EXPECT_DOUBLE_EQ(mix.FondsRendement[BlackBoxFondsT::Standaard4].bruto, 4);
    EXPECT_DOUBLE_EQ(mix.KapitaalKeuze, 55000);

    // A yearly 1200 is sent as 100; a failing call answers 1.
    fRekening->InlegPerTermijn = 1200;
    fRekening->InlegTermijn = 5;
    ASSERT_EQ(fRekening->Bereken(), 0);
    doc.setContent(fNep.laatsteVerzoek.toUtf8(), true);
    EXPECT_DOUBLE_EQ(RecordT::lees(doc.documentElement().firstChildElement().firstChildElement().firstChildElement(),
                                   goudse::beleggingsrekening::kProjectieInvoer)
                         .getal("periodiekeInleg"),
                     100);
    fNep.antwoord = QString::fromUtf8(soap::foutEnvelop(QStringLiteral("Interne fout")));
    EXPECT_EQ(fRekening->Bereken(), 1);
    EXPECT_TRUE(fRekening->foutmelding.contains(QStringLiteral("Interne fout")));
}

TEST_F(GoudseBeleggingTest, TheLibraryStaysForEveryInstanceAndItsAbsenceIsSaid)
{
    // A second instance while the first lives, and after it went.
    auto tweede = std::make_unique<TGoudseBelegging>(sharedTestProductDb());
    fRekening.reset();
    NepKarakterT::antwoord() = QStringLiteral("<Risicoprofiel><Resultaat>OK</Resultaat></Risicoprofiel>");
    QString uit;
    EXPECT_EQ(tweede->bepaalBeleggingsKarakter(QString(), uit), 1);

    TGoudseBelegging::ontlaadBibliotheek();
    QFile::remove(fNep.map.map() + QStringLiteral("GoudseBelKarakter.dll"));
    try {
        TGoudseBelegging geen(sharedTestProductDb());
        FAIL() << "no library, no instance";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Het bestand \"GoudseBelKarakter.dll\" kan niet worden gevonden.\r"
                                              "Gezocht wordt in: ")
                                   + fNep.map.map());
    }
    fNep.map.leegBestand(QStringLiteral("GoudseBelKarakter.dll"));
    fNep.opener.voegToe(QStringLiteral("GoudseBelKarakter.dll"), {});
    try {
        TGoudseBelegging geen(sharedTestProductDb());
        FAIL() << "no entry, no instance";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("De procedure BeleggingsKarakter kan niet worden geladen.")))
            << e.message().toStdString();
    }
}

} // namespace
