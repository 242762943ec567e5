// The message object: one preparation at a time from empty lists, failures
// told and leaving nothing of an earlier message, checked indexes, walk
// values that live for one preparation, the required marks of the NHG choice
// and the advice wizard's object.

#include "hdn/definitions/HDNAdviesObject.h"
#include "hdn/definitions/HDNDefinitieInstallatie.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "core/base/Dates.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "ui/advice/AdviceHDNObject.h"

#include "tests/hdn/HDNTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using L = HDNBerichtLijstT;

class HDNObjectTest : public ::testing::Test
{
protected:
    HDNObjectTest()
    {
        object = std::make_unique<HDNObjectT>(
            QString(), [this](const QString &t) { meldingen << t; }, GedeeldeHDNProductDb().gegevens(), map.path());
        object->setWandelOmgeving(opnemer.omgeving(klok.diensten()));
    }

    HDNBerichtOptiesT opties(NewDossierDataT &aDossier) const
    {
        HDNBerichtOptiesT o;
        o.aDossier = &aDossier;
        return o;
    }

    // The 20 dossier fields the NHG choice marks, in the object's order.
    static std::vector<DataFieldT *> velden(NewDossierDataT &aDossier)
    {
        HuidigeSituatieDataT &hs = aDossier.HuidigeSituatie.getHuidigeSituatie();
        HSKoopFieldT &koop = hs.getHuidigeWoonsituatie().Koop;
        OnderpandItemDataT &onderpand = hs.OnderpandGegevens.getAnalyseOnderpand().Onderpand.getOnderpandItem();
        AnalyseInkomenDataT &inkomen = hs.InkomenGegevens.getAnalyseInkomen();
        std::vector<DataFieldT *> lijst;
        for (const char *naam : {"HOGemeenteNaam", "HOErfpachtOvkOud", "HOEigenaarBewonersaantal", "HOCodeSoortMutatie",
                                 "HOAppartementsRecht", "HOKoopSubsidieBedrag", "HOAchterstalligOnderhoudbedr"})
            lijst.push_back(koop.getFieldForPath(QString::fromLatin1(naam)));
        for (const char *naam : {"HOGemeenteNaam", "HOErfpachtOvkOud", "HOEigenaarBewonersaantal", "HOCodeSoortMutatie",
                                 "HOAppartementsRecht", "HOKoopSubsidieBedrag", "HOAchterstalligOnderhoudbedr"})
            lijst.push_back(onderpand.getFieldForPath(QString::fromLatin1(naam)));
        lijst.push_back(&inkomen.BijAfVersClient.getBijAfVerItem().AlimentatieOntvangsten.Bedrag);
        lijst.push_back(&inkomen.BijAfVersPartner.getBijAfVerItem().AlimentatieOntvangsten.Bedrag);
        lijst.push_back(&inkomen.LoonInkomensClient.getItems(0).Overwerk);
        lijst.push_back(&inkomen.LoonInkomensPartner.getItems(0).Overwerk);
        lijst.push_back(&inkomen.LoonInkomensClient.getItems(0).HOInkomenDuurInMnd);
        lijst.push_back(&inkomen.LoonInkomensPartner.getItems(0).HOInkomenDuurInMnd);
        return lijst;
    }

    static std::vector<int> staten(NewDossierDataT &aDossier)
    {
        std::vector<int> lijst;
        for (DataFieldT *veld : velden(aDossier))
            lijst.push_back(veld ? veld->getState() : -1);
        return lijst;
    }

    QTemporaryDir map;
    HDNVasteKlokT klok{MakeDate(15, 6, 2026) + 0.5};
    HDNOpnemerT opnemer;
    QStringList meldingen;
    std::unique_ptr<HDNObjectT> object;
};

TEST_F(HDNObjectTest, AFailingDefinitionAfterAPreparedMessageLeavesNothingOfTheEarlierDossier)
{
    std::unique_ptr<NewDossierDataT> a = MaakHDNReferentieDossier(QStringLiteral("XX"));
    ASSERT_TRUE(object->PrepareMessage(opties(*a)));
    ASSERT_GT(object->getBRCount(L::BRAanvrager), 0);
    ASSERT_EQ(object->Dossier(), a.get());

    // Lender AU's own definition turns out to be a life-application file.
    QFile eigen(QDir(map.path()).filePath(QStringLiteral("HDN150AU-AX-BR.xml")));
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    eigen.write(MaakHDNDefinitie(HDNDefinitieBron(HDNBerichtSoortT::LX), HDNBerichtSoortT::LX, 150));
    eigen.close();
    std::unique_ptr<NewDossierDataT> b = MaakHDNReferentieDossier(QStringLiteral("AU"));
    meldingen.clear();
    EXPECT_FALSE(object->PrepareMessage(opties(*b)));
    EXPECT_EQ(meldingen, QStringList{QStringLiteral("Het bestand is geen businessrule offerteaanvraag bestand")});
    for (int l = 0; l < kHDNAantalLijsten; ++l)
        EXPECT_EQ(object->getBRCount(L(l)), 0) << l;
    EXPECT_EQ(object->Header(), nullptr);
    EXPECT_EQ(object->Lening(), nullptr);
    EXPECT_EQ(object->TussenPersoon(), nullptr);
    EXPECT_EQ(object->Dossier(), nullptr);
    EXPECT_TRUE(object->Bevindingen().join(QLatin1Char('|')).contains(QStringLiteral("HDN150AU-AX-BR.xml")));
}

TEST_F(HDNObjectTest, NothingToSendIsRefusedWithAMessage)
{
    HDNBerichtOptiesT o;
    EXPECT_FALSE(object->PrepareMessage(o));
    std::unique_ptr<NewDossierDataT> zonder = std::make_unique<NewDossierDataT>();
    EXPECT_FALSE(object->PrepareMessage(opties(*zonder)));
    std::unique_ptr<NewDossierDataT> leven = MaakHDNReferentieDossier();
    o = opties(*leven);
    o.aLevenAanvraag = true;
    EXPECT_FALSE(object->PrepareMessage(o)) << "a life application without its policy";
    EXPECT_EQ(meldingen.size(), 3);
    EXPECT_EQ(meldingen.last(), QStringLiteral("Voor de levensverzekeringsaanvraag is geen verzekering gekozen."));
}

TEST_F(HDNObjectTest, TheListsCheckTheirIndex)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    ASSERT_TRUE(object->PrepareMessage(opties(*dossier)));
    const int aantal = object->getBRCount(L::BRAanvrager);
    EXPECT_NO_THROW(object->getBR(L::BRAanvrager, aantal - 1));
    EXPECT_THROW(object->getBR(L::BRAanvrager, aantal), EHDNIndexFout);
    EXPECT_THROW(object->getBR(L::BRAanvrager, -1), EHDNIndexFout);
    EXPECT_THROW(object->getBR(L::BRVerzorger, 0), EHDNIndexFout);
    EXPECT_THROW(object->setBR(L::BRAanvrager, aantal + 1, std::make_unique<HDNEntiteitT>()), EHDNIndexFout);
    object->setBR(L::BRAanvrager, aantal, std::make_unique<HDNEntiteitT>());
    EXPECT_EQ(object->getBRCount(L::BRAanvrager), aantal + 1);
}

TEST_F(HDNObjectTest, APreparationStartedWhileOneRunsIsRefused)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNWandelOmgevingT omgeving = opnemer.omgeving(klok.diensten());
    int binnen = 0;
    bool tweede = true;
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkLening, [&](HDNEntiteitT &, HDNWandelingT &, const HDNWandelInvoerT &) {
        ++binnen;
        EXPECT_TRUE(object->IsBezig());
        tweede = object->PrepareMessage(opties(*dossier));
    });
    object->setWandelOmgeving(omgeving);
    EXPECT_TRUE(object->PrepareMessage(opties(*dossier)));
    EXPECT_EQ(binnen, 1);
    EXPECT_FALSE(tweede);
    EXPECT_EQ(meldingen, QStringList{QStringLiteral("Er wordt al een HDN-bericht voorbereid; wacht tot dat klaar is.")});
    EXPECT_NE(object->Lening(), nullptr) << "the running preparation is not disturbed";
    EXPECT_FALSE(object->IsBezig());
    EXPECT_TRUE(object->PrepareMessage(opties(*dossier))) << "free again afterwards";
}

TEST_F(HDNObjectTest, TheWalkValuesLiveForOnePreparation)
{
    std::unique_ptr<NewDossierDataT> a = MaakHDNReferentieDossier(QStringLiteral("XX"));
    std::unique_ptr<NewDossierDataT> b = MaakHDNReferentieDossier(QStringLiteral("SN"));
    HDNWandelOmgevingT omgeving = opnemer.omgeving(klok.diensten());
    std::vector<bool> leegBijBegin;
    // The applicant walker finds the walk values as the preparation left
    // them, and sets the person as a walker does.
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkAanvrager,
                         [&](HDNEntiteitT &, HDNWandelingT &w, const HDNWandelInvoerT &in) {
                             if (in.anIndex == 0)
                                 leegBijBegin.push_back(!w.HuidigPersoon && !w.HuidigeMaatschappij &&
                                                        w.SpaarFondsPercentage == 0 && !w.HuidigeRVP);
                             w.HuidigPersoon = &w.HuidigeSituatie().getHuidigeSituatie().AlgemeneGegevens
                                                    .getAnalyseAlgemeen()
                                                    .ClientGegevens;
                             w.HuidigeMaatschappij = std::make_shared<BlackboxMaatschappijT>();
                             w.SpaarFondsPercentage = 40;
                         });
    object->setWandelOmgeving(omgeving);
    ASSERT_TRUE(object->PrepareMessage(opties(*a)));
    ASSERT_TRUE(object->PrepareMessage(opties(*b)));
    EXPECT_EQ(leegBijBegin, (std::vector<bool>{true, true}));
}

TEST_F(HDNObjectTest, AKindWithoutItsWalkerIsKeptAsLoadedAndTold)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    HDNWandelOmgevingT omgeving = HDNWandelOmgevingT::programma();
    omgeving.diensten = klok.diensten();
    // The program walks every kind; a table without the income-protection
    // walker stands for a kind whose walker is missing.
    omgeving.walkers.Zet(HDNWalkerSoortT::WalkWoonAOV, {});
    object->setWandelOmgeving(omgeving);
    ASSERT_TRUE(object->PrepareMessage(opties(*dossier)));
    ASSERT_EQ(object->getBRCount(L::BRAanvrager), 2);
    EXPECT_EQ(object->getBR(L::BRAanvrager, 1).Ouder, nullptr);
    EXPECT_EQ(object->getBR(L::BRAanvrager, 1).Volgnummer, 2);
    // The income protection has no walker yet: its two policies, one finding.
    ASSERT_EQ(object->getBRCount(L::BRWoonAOV), 2);
    EXPECT_TRUE(object->Bevindingen().contains(
        QStringLiteral("De gegevens van \"%1\" kunnen nog niet in het bericht worden gevuld.")
            .arg(object->getBR(L::BRWoonAOV, 0).Naam)));
    EXPECT_EQ(object->Bevindingen().count(QStringLiteral("De gegevens van \"%1\" kunnen nog niet in het "
                                                         "bericht worden gevuld.")
                                              .arg(object->getBR(L::BRWoonAOV, 0).Naam)),
              1)
        << "once per kind";
    // The Header is walked by its walker: its copy of the header data.
    HDNHeaderGegevensT header;
    header.Tekstregel1 = QStringLiteral("Regel");
    HDNBerichtOptiesT o = opties(*dossier);
    o.aHDNHeader = &header;
    ASSERT_TRUE(object->PrepareMessage(o));
    ASSERT_NE(object->Header()->HDNHeader, nullptr);
    EXPECT_NE(object->Header()->HDNHeader, &header) << "the message keeps its own copy";
    EXPECT_EQ(object->Header()->HDNHeader->Tekstregel1, QStringLiteral("Regel"));
    // With the program's own table the income protection is walked and
    // nothing is told of it.
    HDNWandelOmgevingT volledig = HDNWandelOmgevingT::programma();
    volledig.diensten = klok.diensten();
    object->setWandelOmgeving(volledig);
    ASSERT_TRUE(object->PrepareMessage(opties(*dossier)));
    ASSERT_EQ(object->getBRCount(L::BRWoonAOV), 2);
    for (const QString &b : object->Bevindingen())
        EXPECT_FALSE(b.startsWith(QStringLiteral("De gegevens van"))) << b.toStdString();
}

TEST_F(HDNObjectTest, SetVeldStatusFalseOnANewObjectChangesNothing)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    object->setDossierBron([&dossier] { return dossier.get(); });
    velden(*dossier)[16]->setState(1);
    const std::vector<int> voor = staten(*dossier);
    object->SetVeldStatus(false);
    EXPECT_EQ(staten(*dossier), voor);
    EXPECT_TRUE(object->VeldStatusOngewijzigd());
}

TEST_F(HDNObjectTest, SetVeldStatusTrueThenFalseRestoresTheStatesOfTheLastFilling)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    object->setDossierBron([&dossier] { return dossier.get(); });

    // Before any message: every field goes back to 3.
    object->SetVeldStatus(true);
    EXPECT_EQ(staten(*dossier), std::vector<int>(20, 0));
    EXPECT_FALSE(object->VeldStatusOngewijzigd());
    object->SetVeldStatus(false);
    EXPECT_EQ(staten(*dossier), std::vector<int>(20, 3));

    // A message whose resolvers marked the overtime optional and the
    // municipality conditional: those states come back.
    velden(*dossier)[16]->setState(1);
    velden(*dossier)[0]->setState(2);
    ASSERT_TRUE(object->PrepareMessage(opties(*dossier)));
    std::vector<int> verwacht(20, 3);
    verwacht[16] = 1;
    verwacht[0] = 2;
    EXPECT_EQ(std::vector<int>(object->OpgeslagenVeldStatus().begin(), object->OpgeslagenVeldStatus().end()), verwacht);
    object->SetVeldStatus(true);
    EXPECT_EQ(staten(*dossier), std::vector<int>(20, 0));
    object->SetVeldStatus(false);
    EXPECT_EQ(staten(*dossier), verwacht);
}

TEST_F(HDNObjectTest, WithoutADossierSourceTheLastPreparedDossierIsMarked)
{
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    object->SetVeldStatus(true);
    EXPECT_EQ(staten(*dossier), std::vector<int>(20, 3)) << "nothing prepared, no dossier to mark";
    ASSERT_TRUE(object->PrepareMessage(opties(*dossier)));
    object->SetVeldStatus(true);
    EXPECT_EQ(staten(*dossier), std::vector<int>(20, 0));
}

TEST(HDNObjectWizard, TheInstalledFactoryMakesTheObjectWithTheWizardsCallbackAndDossier)
{
    SetAdviceHDNObjectFabriek({});
    EXPECT_EQ(MaakAdviceHDNObject({}), nullptr);
    InstalleerAdviceHDNObject();
    std::unique_ptr<NewDossierDataT> dossier = MaakHDNReferentieDossier();
    QStringList meldingen;
    std::unique_ptr<AdviceHDNObjectT> object =
        MaakAdviceHDNObject({[&meldingen](const QString &t) { meldingen << t; }, [&dossier] { return dossier.get(); }});
    ASSERT_NE(object, nullptr);
    auto *hdn = dynamic_cast<HDNObjectT *>(object.get());
    ASSERT_NE(hdn, nullptr);
    object->SetVeldStatus(true);
    EXPECT_EQ(dossier->HuidigeSituatie.getHuidigeSituatie()
                  .InkomenGegevens.getAnalyseInkomen()
                  .LoonInkomensClient.getItems(0)
                  .Overwerk.getState(),
              0);
    hdn->Fout(QStringLiteral("proef"));
    EXPECT_EQ(meldingen, QStringList{QStringLiteral("proef")});
    SetAdviceHDNObjectFabriek({});
}

} // namespace
