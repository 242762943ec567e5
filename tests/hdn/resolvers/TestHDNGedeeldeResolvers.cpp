// The small resolvers the others share: the company texts each lender
// refuses, the code index, the AEGON commission percentages, the commission
// choice with the office's percentages, a lender's mortgage option and the
// premium payer's reference.

#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNXml.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "hdn/resolvers/HDNMaatschappijCode.h"
#include "hdn/resolvers/HDNProvisieResolver.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "hdn/walkers/HDNLeningWalker.h"
#include "hdn/walkers/HDNLosseDekkingWalkers.h"
#include "hdn/walkers/HDNObjectWalkers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "tests/hdn/HDNTestSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// ---- company texts per lender ---------------------------------------------------------

TEST(HDNMaatschappijCode, RefusesTheLendersListedTextsOnlyWholeAndExact)
{
    struct GevalT
    {
        const char *geldverstrekker;
        const char *tekst;
        bool geaccepteerd;
    };
    const GevalT gevallen[] = {
        {"DB", "AU ASR Verzekeringen", false},
        {"AU", "AU ASR Verzekeringen", false},
        {"WF", "AU ASR Verzekeringen", false},
        {"OV", "AU ASR Verzekeringen", true},
        {"OV", "AK ASN Bank", false},
        {"OV", "ak asn bank", true},
        {"OV", "AK ASN Bank ", true},
        {"OV", "AK ASN", true},
        {"OV", "TD Today's Beheer", false},
        {"OV", "WH Wilgenhaege Vermogensbeheer", false},
        {"DB", "VO VORSORGE Luxemburg Lebensversicherung", false},
        {"AU", "PP Philips Pensioenfonds", false},
        {"AU", "AK ASN Bank", true},
        {"WF", "AP ACE Europe Life", false},
        {"XX", "AU ASR Verzekeringen", true},
        {"ov", "AK ASN Bank", true},
        {"", "AK ASN Bank", true},
        {"", "", true},
    };
    const HDNDekkingRegelsT regels = HDNDekkingRegelsT::vanProgramma();
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(std::string(g.geldverstrekker) + " | " + g.tekst);
        const QString code = QString::fromLatin1(g.geldverstrekker);
        const QString tekst = QString::fromUtf8(g.tekst);
        EXPECT_EQ(HDNMaatschappijCode(code, tekst), g.geaccepteerd);
        // The cover resolvers ask the same through the program's rules.
        EXPECT_EQ(regels.Accepteert(code, tekst), g.geaccepteerd);
    }
}

// ---- the code index and the commission percentages ---------------------------------------

TEST(HDNIndexVanCode, FirstMatchIgnoringTheCaseOfLettersAndNoPrefix)
{
    static const char *const kCodes[] = {"SN001", "SN012", "SN012"};
    struct GevalT
    {
        const char *tekst;
        int index;
    };
    const GevalT gevallen[] = {{"sn012", 1}, {"SN012", 1}, {"SN001", 0}, {"SN01", -1}, {"SN0120", -1}, {"", -1}};
    for (const GevalT &g : gevallen)
        EXPECT_EQ(HDNIndexVanCode(QString::fromLatin1(g.tekst), kCodes), g.index) << g.tekst;
    EXPECT_EQ(HDNIndexVanCode(QStringLiteral("SN012"), std::span<const char *const>{}), -1);
}

TEST(HDNProvisiePercentages, TheInsurersFiveCodesCaseIncluded)
{
    struct GevalT
    {
        const char *code;
        std::optional<double> afsluit;
        std::optional<double> doorloop;
    };
    const GevalT gevallen[] = {
        {"AE009", 0.45, 0.045}, {"AE010", 0.0, 0.098},         {"AE011", 0.0, 0.0},
        {"AE015", 0.66, 0.044}, {"AE017", 0.51, 0.044},        {"ae009", std::nullopt, std::nullopt},
        {"AE001", std::nullopt, std::nullopt}, {"", std::nullopt, std::nullopt},
        {"AE009 AP 0,45", std::nullopt, std::nullopt},
    };
    const HDNDekkingRegelsT regels = HDNDekkingRegelsT::vanProgramma();
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.code);
        const QString code = QString::fromLatin1(g.code);
        EXPECT_EQ(AfsluitProvisiePercentage(code), g.afsluit);
        EXPECT_EQ(DoorloopProvisiePercentage(code), g.doorloop);
        EXPECT_EQ(regels.afsluitPercentage(code), g.afsluit);
        EXPECT_EQ(regels.doorloopPercentage(code), g.doorloop);
    }
}

// ---- the resolvers on the reference dossier -----------------------------------------------

class HDNGedeeldeResolversTest : public ::testing::Test
{
protected:
    HDNGedeeldeResolversTest()
    {
        omgeving.diensten = klok.diensten();
        omgeving.diensten.kantoor = [this](const QString &) { return &kantoor.kantoor(); };
    }

    HypotheekBerekeningItemDataT &berekening() { return *dossier->getHypotheekBerekening(); }
    GemengdeVerzekeringDataT &spaarPolis()
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(0).GemengdeVerzekeringen.getItems(0);
    }

    // A sub-entity of a fresh copy of a loaded top-level entity, walked by
    // aWalk with the program's walkers and resolvers; the fields' texts
    // ("<weg>" when left out, "" when untouched).
    template <class W>
    QStringList walkSub(HDNBerichtSoortT aSoort, HDNSlotT aSlot, const QString &aSub, const QStringList &someVelden,
                        W aWalk)
    {
        const std::unique_ptr<BusinessruleObjectT> definitie = LaadHDNTestDefinitie(aSoort, 150);
        EXPECT_TRUE(definitie && definitie->Slot(aSlot));
        if (!definitie || !definitie->Slot(aSlot))
            return {};
        const std::unique_ptr<HDNEntiteitT> top = definitie->Slot(aSlot)->Clone();
        HDNEntiteitT *sub = top->Entiteiten.Zoek(aSub);
        EXPECT_TRUE(sub) << aSub.toStdString();
        if (!sub)
            return {};
        HDNWandelingT wandeling(*dossier, berekening(), dossier->HuidigeSituatie, omgeving, producten);
        HDNWandelInvoerT in;
        in.aPad = aSub;
        aWalk(*sub, wandeling, in);
        bevindingen = wandeling.Bevindingen();
        QStringList teksten;
        for (const QString &naam : someVelden) {
            const HDNVeldT *veld = sub->Velden.Zoek(naam);
            EXPECT_TRUE(veld) << naam.toStdString();
            teksten << (!veld ? QStringLiteral("<geen>")
                              : veld->Weglaten ? QStringLiteral("<weg>")
                                               : veld->Waarde.isGezet() ? veld->Waarde.tekst() : QString());
        }
        return teksten;
    }

    HDNKantoorT kantoor;
    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    HDNProductGegevensT producten = GedeeldeHDNProductDb().gegevens();
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    QStringList bevindingen;
};

TEST_F(HDNGedeeldeResolversTest, CommissionChoiceSendsTheOfficesPercentagesOrZero)
{
    struct GevalT
    {
        const char *product;
        QStringList teksten;
    };
    // The office of the fixture has a row for AEGVBW (1,00 and 0,10), none
    // for the other product.
    const GevalT gevallen[] = {
        {"AEGVBW", {"1.000", "0.100", ""}},
        {"AEGLLH", {"0.000", "0.000", ""}},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.product);
        spaarPolis().Product.setValue(QString::fromLatin1(g.product));
        const QStringList teksten = walkSub(
            HDNBerichtSoortT::LX, HDNSlotT::FinancieleDekking, QStringLiteral("ProvisieKeuze"),
            {QStringLiteral("PercentageAfsluit"), QStringLiteral("PercentageDoorloop"),
             QStringLiteral("ProvisieKeuzeAfwijkend")},
            [this](HDNEntiteitT &s, HDNWandelingT &w, const HDNWandelInvoerT &in) {
                WalkProvisieKeuze(s, w, in, spaarPolis());
            });
        EXPECT_EQ(teksten, g.teksten);
        EXPECT_EQ(bevindingen, QStringList());
    }
}

TEST_F(HDNGedeeldeResolversTest, MortgageOptionIsSentCutToItsLength)
{
    const QString lang = QStringLiteral("SN012 ") + QString(94, QLatin1Char('x'));
    ASSERT_EQ(lang.size(), 100);
    struct GevalT
    {
        QString optie;
        QString verwacht;
    };
    const GevalT gevallen[] = {
        {lang, lang.left(89)},
        {QStringLiteral("SN012 Passeren op korte termijn"), QStringLiteral("SN012 Passeren op korte termijn")},
    };
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.optie.toStdString());
        const QStringList teksten =
            walkSub(HDNBerichtSoortT::AX, HDNSlotT::Lening, QStringLiteral("HypotheekOpties"),
                    {QStringLiteral("CodeHypotheekOptiesMij")},
                    [&g](HDNEntiteitT &s, HDNWandelingT &w, const HDNWandelInvoerT &in) {
                        FillHypotheekOptie(s, w, in, g.optie);
                    });
        EXPECT_EQ(teksten, QStringList{g.verwacht});
        EXPECT_EQ(bevindingen, QStringList());
    }
}

TEST_F(HDNGedeeldeResolversTest, PremiumPayerNamesTheOwnersPartyOfTheMessage)
{
    const std::unique_ptr<BusinessruleObjectT> lx = LaadHDNTestDefinitie(HDNBerichtSoortT::LX, 150);
    ASSERT_TRUE(lx);
    const auto betaler = [&](int anEigenaar, int anIndex) {
        spaarPolis().Verzekerden.setValue(anEigenaar);
        HDNWandelInvoerT in;
        in.opties.aLevenAanvraag = true;
        in.opties.aGemengdeVerzekering = &spaarPolis();
        in.aVerzekerden = anEigenaar;
        in.anIndex = anIndex;
        return LosVeldOp(*lx, QStringLiteral("PremieBetaler"), QStringLiteral("RefPartijNAWData"), *dossier,
                         omgeving, producten, kHDNPremieBetalerResolver, in);
    };
    struct GevalT
    {
        int eigenaar;
        int index;
        const char *referentie;
    };
    // Owners: 0 client, 1 partner, 2 both, 3 nobody, 4 each apart. A
    // partner-only policy's party is the message's second.
    const GevalT gevallen[] = {{0, 0, "ref2"}, {1, 0, "ref2"}, {2, 0, "ref2"}, {2, 1, "ref3"},
                               {3, 0, "ref3"}, {4, 0, "ref3"}};
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.eigenaar << "/" << g.index);
        const HDNVeldUitkomstT u = betaler(g.eigenaar, g.index);
        ASSERT_TRUE(u.gevonden);
        EXPECT_EQ(u.waarde, QString::fromLatin1(g.referentie));
        EXPECT_TRUE(u.isReferentie);
        EXPECT_FALSE(u.weglaten);
    }

    // A policy of both of a client without a partner: the message's third
    // party is the notary, never the payer; the reference is left out.
    AnalyseAlgemeenDataT &algemeen = dossier->HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    algemeen.BurgerlijkeStaat.setValue(2);
    algemeen.PartnerAanwezig.setValue(false);
    EXPECT_EQ(betaler(2, 0).waarde, QStringLiteral("ref2"));
    const HDNVeldUitkomstT zonderPartner = betaler(2, 1);
    EXPECT_TRUE(zonderPartner.weglaten);
    EXPECT_FALSE(zonderPartner.isReferentie);
    EXPECT_EQ(zonderPartner.waarde, QString());
}

TEST_F(HDNGedeeldeResolversTest, PremiumPayerWithoutALenderRecordStaysEmptyAndIsWritten)
{
    dossier = MaakHDNReferentieDossier(QStringLiteral("QQ"));
    const std::unique_ptr<BusinessruleObjectT> lx = LaadHDNTestDefinitie(HDNBerichtSoortT::LX, 150);
    ASSERT_TRUE(lx);
    HDNWandelInvoerT in;
    in.opties.aLevenAanvraag = true;
    in.opties.aGemengdeVerzekering = &spaarPolis();
    in.aVerzekerden = 2;
    const HDNVeldUitkomstT u = LosVeldOp(*lx, QStringLiteral("PremieBetaler"), QStringLiteral("RefPartijNAWData"),
                                         *dossier, omgeving, producten, kHDNPremieBetalerResolver, in);
    ASSERT_TRUE(u.gevonden);
    EXPECT_FALSE(u.gezet);
    EXPECT_FALSE(u.isReferentie);
    EXPECT_FALSE(u.weglaten);
}

} // namespace
