// Filling a message: how many occurrences of each entity kind a calculation
// gives, with walkers that only record what they were handed.

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/walkers/HDNLeningWalker.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelAOV.h"
#include "model/ModelAdressen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelTaxatie.h"
#include "model/ModelVermogen.h"
#include "core/base/Dates.h"

#include "tests/hdn/HDNTestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using L = HDNBerichtLijstT;

// One definitions folder for the whole program: the object writes the
// program's files into it once.
const QString &definitieMap()
{
    static QTemporaryDir theMap;
    static const QString pad = theMap.path();
    return pad;
}

// A dossier of a single client with one calculation at the lender's
// arrangement.
std::unique_ptr<NewDossierDataT> basisDossier(const QString &aCode)
{
    auto dossier = std::make_unique<NewDossierDataT>();
    AnalyseAlgemeenDataT &algemeen = dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.ClientGegevens.Achternaam.setValue(QStringLiteral("Jansen"));
    algemeen.BurgerlijkeStaat.setValue(2);
    auto &berekening = static_cast<HypotheekBerekeningItemDataT &>(dossier->Scenarios.addNew());
    dossier->setHuidigeBerekening(&berekening);
    berekening.SoortScenario.setValue(1);
    berekening.ArrangementId.setValue(HDNProductDbT::arrangement(aCode));
    return dossier;
}

HuidigeSituatieDataT &situatie(NewDossierDataT &aDossier)
{
    return aDossier.HuidigeSituatie.getHuidigeSituatie();
}

AnalyseBestaandeVoorzieningenDataT &bestaand(NewDossierDataT &aDossier)
{
    return situatie(aDossier).BestaandeVoorzieningenGegevens.getAnalyseBestaandeVoorzieningen();
}

void metPartner(NewDossierDataT &aDossier)
{
    situatie(aDossier).AlgemeneGegevens.getAnalyseAlgemeen().BurgerlijkeStaat.setValue(0);
}

void woonsituatie(NewDossierDataT &aDossier, int aClient, int aPartner)
{
    SpecificatieOnderpandFieldT &spec = situatie(aDossier).OnderpandGegevens.getAnalyseOnderpand().Specificatiegegevens;
    spec.HuidigeWoonSituatieClient.setValue(aClient);
    spec.HuidigeWoonSituatiePartner.setValue(aPartner);
}

// Existing life, savings and term-life policies, each linked to a loan part.
void gekoppeldePolissen(NewDossierDataT &aDossier)
{
    AnalyseBestaandeVoorzieningenDataT &b = bestaand(aDossier);
    GemengdeVerzekeringDataT &leven = b.BestaandeLevenPolissen.getItems(0);
    leven.BestaandePolisVerwerking.setValue(2);
    b.AantalBestaandeLevenPolissen.setValue(1);
    GemengdeVerzekeringDataT &spaar = b.BestaandeSpaarPolissen.getItems(0);
    spaar.BestaandePolisVerwerking.setValue(3);
    spaar.FiscaleBehandeling.setValue(0);
    b.AantalBestaandeSpaarPolissen.setValue(1);
    RisicoVerzekeringDataT &risico = b.BestaandeRisicoPolissen.getItems(0);
    risico.BestaandePolisVerwerking.setValue(22);
    b.AantalBestaandeRisicoPolissen.setValue(1);
}

void aov(AOVDataT &aPolis, int aVerzekerden, int aVerwerking = 0)
{
    aPolis.Product.setValue(1);
    aPolis.Dekking.setValue(0);
    aPolis.Verzekerden.setValue(aVerzekerden);
    aPolis.BestaandePolisVerwerking.setValue(aVerwerking);
}

// Two policies of the calculation (both persons, the partner) and two
// existing ones for both, continued unchanged: 2 + 1 + 2 + 2.
void zevenWoonAOV(NewDossierDataT &aDossier)
{
    metPartner(aDossier);
    HypotheekBerekeningItemDataT &berekening = *aDossier.getHypotheekBerekening();
    berekening.AOVKoopsomMeeFinancieren.setValue(true);
    aov(berekening.WoonAOVKoopsomPolis1.getAOV(), 2);
    aov(berekening.WoonAOVKoopsomPolis2.getAOV(), 1);
    AnalyseBestaandeVoorzieningenDataT &b = bestaand(aDossier);
    aov(b.BestaandeAOVPolissen.getItems(0), 2, 1);
    aov(b.BestaandeAOVPolissen.getItems(1), 2, 1);
    b.AantalBestaandeAOVPolissen.setValue(2);
}

struct GevalT
{
    const char *naam;
    HDNBerichtSoortT soort;
    const char *code;
    std::function<void(NewDossierDataT &, HDNBerichtOptiesT &)> vul;
    std::map<L, int> verwacht;
    // Further checks on what the walkers were handed.
    std::function<void(const HDNObjectT &, const HDNOpnemerT &)> controle;
};

// Keeps the policies the options of a life application point at.
struct LevenPolissenT
{
    GemengdeVerzekeringDataT gemengd;
    RisicoVerzekeringDataT risico;
};

LevenPolissenT &levenPolissen()
{
    static LevenPolissenT thePolissen;
    return thePolissen;
}

const GevalT kGevallen[] = {
    {"AX zonder partner, huurder, partnerveld koopwoning",
     HDNBerichtSoortT::AX, "XX",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) { woonsituatie(d, 2, 1); },
     {{L::BRHuidigObject, 0}, {L::BRAanvrager, 1}, {L::BRPartijNAWData, 2}}, {}},
    {"AX beide koopwoning met partner",
     HDNBerichtSoortT::AX, "XX",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) {
         metPartner(d);
         woonsituatie(d, 1, 1);
     },
     {{L::BRHuidigObject, 2}, {L::BRAanvrager, 2}, {L::BRPartijNAWData, 3}},
     [](const HDNObjectT &, const HDNOpnemerT &r) {
         const auto walks = r.van(HDNWalkerSoortT::WalkHuidigObject);
         ASSERT_EQ(walks.size(), 2u);
         EXPECT_TRUE(walks[0].vanClient);
         EXPECT_TRUE(walks[1].vanPartner);
     }},
    {"AX beide koopwoning met partner bij AA",
     HDNBerichtSoortT::AX, "AA",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) {
         metPartner(d);
         woonsituatie(d, 1, 1);
     },
     {{L::BRHuidigObject, 1}, {L::BRMakelaar, 1}, {L::BRBorgsteller, 0}}, {}},
    {"AX zonder arrangement sinds aanmaak",
     HDNBerichtSoortT::AX, "XX",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) {
         woonsituatie(d, 1, 0);
         d.getHypotheekBerekening()->ArrangementId.clear();
     },
     {{L::BRHuidigObject, 0}}, {}},
    {"AX bestaande polissen gekoppeld",
     HDNBerichtSoortT::AX, "XX",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) { gekoppeldePolissen(d); },
     {{L::BRFinancieleDekking, 3}},
     [](const HDNObjectT &, const HDNOpnemerT &r) {
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkLosseFinancieleDekking), 2);
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkLosseRisicoDekking), 1);
     }},
    {"AX bij SN geen dekking van bestaande leven- en spaarpolissen",
     HDNBerichtSoortT::AX, "SN",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) { gekoppeldePolissen(d); },
     {{L::BRFinancieleDekking, 1}, {L::BRBorgsteller, 1}, {L::BRMakelaar, 1}},
     [](const HDNObjectT &o, const HDNOpnemerT &r) {
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkLosseFinancieleDekking), 0);
         ASSERT_EQ(r.aantal(HDNWalkerSoortT::WalkLosseRisicoDekking), 1);
         EXPECT_TRUE(r.van(HDNWalkerSoortT::WalkLosseRisicoDekking)[0].bestaand);
         EXPECT_TRUE(o.getBR(L::BRFinancieleDekking, 0).Opnemen);
         EXPECT_FALSE(o.getBR(L::BRBorgsteller, 0).Opnemen);
         EXPECT_FALSE(o.getBR(L::BRBorgsteller, 0).Genummerd);
     }},
    {"AX zonder dekkingen: een weggelaten dekking",
     HDNBerichtSoortT::AX, "XX", [](NewDossierDataT &, HDNBerichtOptiesT &) {},
     {{L::BRFinancieleDekking, 1}, {L::BRWoonAOV, 1}, {L::BRWLV, 1}},
     [](const HDNObjectT &o, const HDNOpnemerT &r) {
         for (L lijst : {L::BRFinancieleDekking, L::BRWoonAOV, L::BRWLV}) {
             EXPECT_FALSE(o.getBR(lijst, 0).Opnemen);
             EXPECT_EQ(o.getBR(lijst, 0).Volgnummer, 1);
         }
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkWoonAOV), 0);
     }},
    {"AX geldverstrekker versie 88: geen woonlastenverzekering",
     HDNBerichtSoortT::AX, "V8", [](NewDossierDataT &d, HDNBerichtOptiesT &) { zevenWoonAOV(d); },
     {{L::BRWLV, 0}, {L::BRWoonAOV, 6}}, {}},
    {"AX woonlastenverzekering bij DL weggelaten",
     HDNBerichtSoortT::AX, "DL", [](NewDossierDataT &, HDNBerichtOptiesT &) {}, {{L::BRWLV, 1}},
     [](const HDNObjectT &o, const HDNOpnemerT &) { EXPECT_FALSE(o.getBR(L::BRWLV, 0).Opnemen); }},
    {"AX arbeidsongeschiktheid 2 + 1 + 2 + 2 begrensd op 6",
     HDNBerichtSoortT::AX, "XX", [](NewDossierDataT &d, HDNBerichtOptiesT &) { zevenWoonAOV(d); },
     {{L::BRWoonAOV, 6}, {L::BRWLV, 1}},
     [](const HDNObjectT &, const HDNOpnemerT &r) {
         const auto walks = r.van(HDNWalkerSoortT::WalkWoonAOV);
         ASSERT_EQ(walks.size(), 6u);
         const int personen[] = {0, 1, 1, 0, 1, 0};
         const bool bestaand[] = {false, false, false, true, true, true};
         for (std::size_t i = 0; i < walks.size(); ++i) {
             EXPECT_EQ(walks[i].persoon, personen[i]) << i;
             EXPECT_EQ(walks[i].bestaand, bestaand[i]) << i;
             EXPECT_EQ(walks[i].volgnummer, int(i) + 1);
         }
         EXPECT_EQ(walks[5].polisIndex, 1) << "the second existing policy gets one occurrence";
         EXPECT_EQ(walks[4].polisIndex, 0);
     }},
    {"AX arbeidsongeschiktheid met dekking 2 telt bij AR wel, elders niet",
     HDNBerichtSoortT::AX, "AR",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) {
         HypotheekBerekeningItemDataT &b = *d.getHypotheekBerekening();
         b.AOVKoopsomMeeFinancieren.setValue(true);
         aov(b.WoonAOVKoopsomPolis1.getAOV(), 0);
         b.WoonAOVKoopsomPolis1.getAOV().Dekking.setValue(2);
     },
     {{L::BRWoonAOV, 1}, {L::BRWLV, 1}},
     [](const HDNObjectT &o, const HDNOpnemerT &) { EXPECT_TRUE(o.getBR(L::BRWoonAOV, 0).Opnemen); }},
    {"AX notaris rol 4: twee notarissen",
     HDNBerichtSoortT::AX, "XX",
     [](NewDossierDataT &d, HDNBerichtOptiesT &) {
         NotarisDataT &n = d.getHypotheekBerekening()->NotarisID.getNotaris();
         n.NotarisGUID.setValue(HDNKantoorT::notarisGUID());
         n.NotarisRol.setValue(4);
     },
     {{L::BRNotaris, 2}, {L::BRPartijNAWData, 3}},
     [](const HDNObjectT &o, const HDNOpnemerT &) { EXPECT_EQ(o.getBR(L::BRNotaris, 1).Volgnummer, 2); }},
    {"LX AEGVBW beiden verzekerd",
     HDNBerichtSoortT::LX, "XX",
     [](NewDossierDataT &, HDNBerichtOptiesT &o) {
         GemengdeVerzekeringDataT &p = levenPolissen().gemengd;
         p.Product.setValue(QStringLiteral("AEGVBW"));
         p.Verzekerden.setValue(2);
         o.aLevenAanvraag = true;
         o.aGemengdeVerzekering = &p;
     },
     {{L::BRVerzekeringNemer, 1}, {L::BRVerzekerde, 1}, {L::BRPremieBetaler, 2}, {L::BRPartijNAWData, 3},
      {L::BRFinancieleDekking, 1}, {L::BRAanvrager, 0}, {L::BRObject, 0}},
     [](const HDNObjectT &o, const HDNOpnemerT &r) {
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkVerzekeringNemerContractant).at(0).verzekerden, 0);
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkVerzekerdeDebiteur).at(0).verzekerden, 0);
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkPremieBetaler).at(1).verzekerden, 2);
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkLosseFinancieleDekking), 1);
         EXPECT_EQ(o.Lening(), nullptr);
     }},
    {"LX overlijdensrisico FLRR beiden",
     HDNBerichtSoortT::LX, "XX",
     [](NewDossierDataT &, HDNBerichtOptiesT &o) {
         RisicoVerzekeringDataT &p = levenPolissen().risico;
         p.Product.setValue(QStringLiteral("FLRR"));
         p.Verzekerden.setValue(2);
         o.aLevenAanvraag = true;
         o.aRisicoAanvraag = true;
         o.aRisicoVerzekering = &p;
     },
     {{L::BRVerzekeringNemer, 1}, {L::BRVerzekerde, 1}, {L::BRPremieBetaler, 1}, {L::BRPartijNAWData, 2}},
     [](const HDNObjectT &, const HDNOpnemerT &r) {
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkVerzekeringNemer), 1);
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkVerzekerde).at(0).verzekerden, 0);
         EXPECT_EQ(r.aantal(HDNWalkerSoortT::WalkLosseRisicoDekking), 1);
     }},
    {"TX opdrachtgever beiden met makelaar en notaris",
     HDNBerichtSoortT::TX, "AR",
     [](NewDossierDataT &d, HDNBerichtOptiesT &o) {
         TaxatieDataT &t = d.getHypotheekBerekening()->Taxatieaanvraag.getTaxatie();
         t.TaxBetOpdrachtgever.setValue(2);
         t.TaxMakelaarOpnemen.setValue(true);
         t.TaxNotarisOpnemen.setValue(true);
         o.aTaxatieAanvraag = true;
         o.aTaxateurNummer = QStringLiteral("7");
         o.aTaxateurVersie = 80;
     },
     {{L::BROpdrachtgever, 2}, {L::BRPartijNAWData, 5}, {L::BRMakelaar, 1}, {L::BRNotaris, 1}, {L::BRObject, 1},
      {L::BRAanvrager, 0}, {L::BRFinancieleDekking, 0}},
     [](const HDNObjectT &o, const HDNOpnemerT &r) {
         EXPECT_NE(o.Taxatie(), nullptr);
         EXPECT_EQ(o.Lening(), nullptr);
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkOpdrachtgever).at(1).taxBetOpdrachtgever, 2);
         ASSERT_EQ(r.aantal(HDNWalkerSoortT::WalkMakelaar), 1);
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkMakelaar)[0].index, 1);
         EXPECT_EQ(o.HuidigeHDNVersie(), 80) << "the valuer's version for the object";
     }},
    {"LX en TX beide gezet: LX",
     HDNBerichtSoortT::LX, "XX",
     [](NewDossierDataT &, HDNBerichtOptiesT &o) {
         GemengdeVerzekeringDataT &p = levenPolissen().gemengd;
         p.Product.setValue(QStringLiteral("XXXXSP"));
         p.Verzekerden.setValue(0);
         o.aLevenAanvraag = true;
         o.aTaxatieAanvraag = true;
         o.aGemengdeVerzekering = &p;
     },
     {{L::BRVerzekeringNemer, 1}, {L::BRVerzekerde, 1}, {L::BRPremieBetaler, 1}, {L::BROpdrachtgever, 0}},
     [](const HDNObjectT &o, const HDNOpnemerT &r) {
         EXPECT_EQ(o.Taxatie(), nullptr);
         EXPECT_EQ(r.van(HDNWalkerSoortT::WalkHeader).at(0).berichtSoort, QStringLiteral("LX"));
     }},
};

class Telling : public ::testing::TestWithParam<GevalT> {};

TEST_P(Telling, GeeftDeOccurrencesVanDeBerekening)
{
    const GevalT &geval = GetParam();
    HDNVasteKlokT klok(MakeDate(15, 6, 2026) + 0.5);
    HDNOpnemerT opnemer;
    QStringList meldingen;
    HDNObjectT object(QString(), [&meldingen](const QString &t) { meldingen << t; }, GedeeldeHDNProductDb().gegevens(),
                      definitieMap());
    object.setWandelOmgeving(opnemer.omgeving(klok.diensten()));

    std::unique_ptr<NewDossierDataT> dossier = basisDossier(QString::fromLatin1(geval.code));
    HDNBerichtOptiesT opties;
    opties.aDossier = dossier.get();
    geval.vul(*dossier, opties);

    ASSERT_TRUE(object.PrepareMessage(opties)) << meldingen.join(QLatin1Char('|')).toStdString();
    for (const auto &[lijst, aantal] : geval.verwacht)
        EXPECT_EQ(object.getBRCount(lijst), aantal) << "list " << int(lijst);
    // Every list that is filled is numbered from 1 in its order, except the
    // guarantor.
    for (int l = 0; l < kHDNAantalLijsten; ++l)
        for (int i = 0; l != int(L::BRBorgsteller) && i < object.getBRCount(L(l)); ++i)
            EXPECT_TRUE(object.getBR(L(l), i).Volgnummer == i + 1 || !object.getBR(L(l), i).Opnemen)
                << "list " << l << " occurrence " << i;
    if (geval.controle)
        geval.controle(object, opnemer);
}

INSTANTIATE_TEST_SUITE_P(HDNBerichtVullen, Telling, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<GevalT> &anInfo) {
                             QString naam = QString::fromUtf8(anInfo.param.naam);
                             naam.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return naam.toStdString();
                         });

TEST(HDNBerichtVullen, TheReferenceDossierFillsEveryKindOfItsApplication)
{
    HDNVasteKlokT klok(MakeDate(15, 6, 2026) + 0.5);
    HDNOpnemerT opnemer;
    HDNObjectT object(QString(), {}, GedeeldeHDNProductDb().gegevens(), definitieMap());
    object.setWandelOmgeving(opnemer.omgeving(klok.diensten()));
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNBerichtOptiesT opties;
    opties.aDossier = dossier.get();
    ASSERT_TRUE(object.PrepareMessage(opties));

    // Client's owner-occupied home, a couple, the notary of role 4, the
    // construction's term life, the income protection for both.
    EXPECT_EQ(object.getBRCount(L::BRHuidigObject), 1);
    EXPECT_EQ(object.getBRCount(L::BRAanvrager), 2);
    EXPECT_EQ(object.getBRCount(L::BRPartijNAWData), 4);
    EXPECT_EQ(object.getBRCount(L::BRNotaris), 2);
    EXPECT_EQ(object.getBRCount(L::BRFinancieleDekking), 1);
    EXPECT_EQ(object.getBRCount(L::BRWoonAOV), 2);
    ASSERT_NE(object.Lening(), nullptr);
    ASSERT_NE(object.TussenPersoon(), nullptr);
    ASSERT_NE(object.Header(), nullptr);
    EXPECT_EQ(object.Dossier(), dossier.get());
    EXPECT_EQ(object.Berekening(), dossier->getHypotheekBerekening());
    ASSERT_NE(object.Geldverstrekker(), nullptr);
    EXPECT_EQ(object.Geldverstrekker()->MaatspCode, QStringLiteral("XX"));
    EXPECT_EQ(opnemer.van(HDNWalkerSoortT::WalkLosseRisicoDekking).at(0).constructieRisico, true);
    // The walkers are handed their occurrence's path, number and kind text.
    const auto aanvragers = opnemer.van(HDNWalkerSoortT::WalkAanvrager);
    ASSERT_EQ(aanvragers.size(), 2u);
    EXPECT_EQ(aanvragers[1].index, 1);
    EXPECT_EQ(aanvragers[1].volgnummer, 2);
    EXPECT_EQ(aanvragers[1].berichtSoort, QStringLiteral("AX"));
    EXPECT_EQ(aanvragers[0].pad, object.getBR(L::BRAanvrager, 0).Naam);
    const auto tp = opnemer.van(HDNWalkerSoortT::WalkHeader);
    ASSERT_EQ(tp.size(), 2u) << "the Header and the intermediary";
    EXPECT_EQ(tp[1].pad, QStringLiteral("TussenPersoon"));
    EXPECT_TRUE(tp[1].berichtSoort.isEmpty());
}

// The program's walkers fill the one cover of a life application: its
// running policy, pledge and commission choice are kept and numbered, the
// parts a life application does not send are left out.
TEST(HDNBerichtVullen, TheProgramWalksTheCoverOfALifeApplication)
{
    HDNVasteKlokT klok(MakeDate(15, 6, 2026) + 0.5);
    QStringList meldingen;
    HDNProductGegevensT producten = GedeeldeHDNProductDb().gegevens();
    producten.productModule = [](const QString &aProduct) -> std::optional<HDNProductModuleT> {
        if (aProduct != QLatin1String("AEGVBW"))
            return std::nullopt;
        return HDNProductModuleT{};
    };
    HDNObjectT object(QString(), [&meldingen](const QString &t) { meldingen << t; }, producten, definitieMap());
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    omgeving.diensten = klok.diensten();
    object.setWandelOmgeving(omgeving);
    std::unique_ptr<NewDossierDataT> dossier = basisDossier(QStringLiteral("XX"));
    GemengdeVerzekeringDataT polis;
    polis.Product.setValue(QStringLiteral("AEGVBW"));
    polis.HDNLXLopendePolisJN.setValue(true);
    polis.HDNLXPolisnummer1.setValue(QStringLiteral("P-1"));
    HDNBerichtOptiesT opties;
    opties.aDossier = dossier.get();
    opties.aLevenAanvraag = true;
    opties.aGemengdeVerzekering = &polis;
    ASSERT_TRUE(object.PrepareMessage(opties)) << meldingen.join(QLatin1Char('|')).toStdString();

    ASSERT_EQ(object.getBRCount(L::BRFinancieleDekking), 1);
    const HDNEntiteitT &dekking = object.getBR(L::BRFinancieleDekking, 0);
    EXPECT_TRUE(dekking.Opnemen) << object.Bevindingen().join(QLatin1Char('|')).toStdString();
    const std::pair<const char *, int> verwacht[] = {
        {"PolisLopend", 1}, {"Verpanding", 1}, {"ProvisieKeuze", 1}, {"Lijfrente", 0}, {"AanvangsDtBox1", 0},
        {"Begunstigde", 0}, {"StortingDtNieuweDekking", 0}};
    for (const auto &[naam, nummer] : verwacht) {
        const HDNEntiteitT *sub = dekking.Entiteiten.Zoek(QLatin1String(naam));
        ASSERT_NE(sub, nullptr) << naam;
        EXPECT_EQ(sub->Opnemen, nummer > 0) << naam;
        if (nummer > 0) {
            EXPECT_TRUE(sub->Genummerd) << naam;
            EXPECT_EQ(sub->Volgnummer, nummer) << naam;
        }
    }
    for (const QString &b : object.Bevindingen())
        EXPECT_FALSE(b.contains(QStringLiteral("FinancieleDekking\" kunnen nog niet"))) << b.toStdString();
}

} // namespace

namespace {

// The program's walkers fill the loan of a mortgage application: one loan
// part occurrence per loan part with a product, numbered in order, the
// first the definition itself and the next a copy at its position.
TEST(HDNBerichtVullen, TheProgramWalksTheLoanPartsOfAMortgageApplication)
{
    HDNVasteKlokT klok(MakeDate(15, 6, 2026) + 0.5);
    QStringList meldingen;
    HDNObjectT object(QString(), [&meldingen](const QString &t) { meldingen << t; },
                      GedeeldeHDNProductDb().gegevens(), definitieMap());
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    omgeving.diensten = klok.diensten();
    object.setWandelOmgeving(omgeving);
    std::unique_ptr<NewDossierDataT> dossier = basisDossier(QStringLiteral("XX"));
    LeningdeelArrayFieldT &delen =
        dossier->getHypotheekBerekening()->HypotheekConstructie.getHypConstructie().LeningDelen;
    for (const char *product : {"XXSPAAR", "", "XXBELEG"}) {
        LeningdeelDataT &deel = delen.addNew();
        deel.Arrangement.setValue(QLatin1String(product));
        deel.BedragBox1.setValue(100000.0);
    }
    HDNBerichtOptiesT opties;
    opties.aDossier = dossier.get();
    ASSERT_TRUE(object.PrepareMessage(opties)) << meldingen.join(QLatin1Char('|')).toStdString();

    const HDNEntiteitT *lening = object.Lening();
    ASSERT_NE(lening, nullptr);
    std::vector<const HDNEntiteitT *> occurrences;
    for (const auto &item : lening->Entiteiten)
        if (item.first == QLatin1String("LeningDeel") || item.first == QLatin1String("Leningdeel"))
            occurrences.push_back(item.second.get());
    ASSERT_EQ(occurrences.size(), 2u);
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        EXPECT_TRUE(occurrences[i]->Opnemen) << i;
        EXPECT_TRUE(occurrences[i]->Genummerd) << i;
        EXPECT_EQ(occurrences[i]->Volgnummer, int(i) + 1);
        EXPECT_EQ(occurrences[i]->Positie, occurrences[0]->Positie);
    }
    EXPECT_TRUE(occurrences[1]->IsKloon);
    for (const QString &b : object.Bevindingen()) {
        EXPECT_FALSE(b.contains(QStringLiteral("\"Lening\" kunnen nog niet"))) << b.toStdString();
        EXPECT_NE(b, HDNGeenLeningdelenBevinding());
    }
}

} // namespace
