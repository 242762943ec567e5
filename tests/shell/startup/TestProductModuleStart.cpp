// The program's start-up installs the product families before it builds the
// product-module controller.

#include "products/contract/VerzekeringBlackbox.h"
#include "core/base/Dates.h"
#include "core/base/Clock.h"
#include "products/calculationservice/KPRRequest.h"
#include "products/calculationservice/UniversalWebservice.h"
#include "products/controller/MijDB.h"
#include "shell/startup/ProductModuleStart.h"
#include "ui/controls/TarvoShowMessage.h"
#include "pages/orientation/OrientatieRekenen.h"
#include "core/platform/Registry.h"
#include "tests/insurers/SoapTestSupport.h"
#include "insurers/goudse/GoudseBelegging.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The start of the product layer, once per test program: the product
// database of this start stays for the rest of the run.
void startEenmaal()
{
    static QTemporaryDir data;
    static const bool gestart = [] {
        StartProductModuleBuild(data.path());
        WaitForProductModuleBuild();
        return true;
    }();
    ASSERT_TRUE(data.isValid() && gestart);
}

// A man born 1 January 1986, non-smoker, level cover of 150,000 for 20
// years from 1 January 2026, monthly premium: the term-life case the
// program-level tests price.
void zetRisicoGeval(VerzekeringBlackboxT &aModule)
{
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    aModule.set(&InvoerT::invoerClientVerzekerd, true);
    aModule.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    aModule.set(&InvoerT::invoerRookgedragClient, 5);
    aModule.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    aModule.set(&InvoerT::invoerClientBedrag, 150000.0);
    aModule.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    aModule.set(&InvoerT::invoerMaandenLooptijd, 240);
    aModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    aModule.set(&InvoerT::invoerPremieTermijn, 1);
}

// A client born 1 June 1988, insured, on a policy from 1 February 2027 with
// a monthly premium over the whole term: the policy case the program-level
// tests of the capital and term-life libraries price.
void zetPolisGeval(VerzekeringBlackboxT &aModule, int aMaanden = 240)
{
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    aModule.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 2, 2027));
    aModule.set(&InvoerT::invoerMaandenLooptijd, aMaanden);
    aModule.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, aMaanden);
    aModule.set(&InvoerT::invoerPremieTermijn, 1);
    aModule.set(&InvoerT::invoerClientVerzekerd, true);
    aModule.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 6, 1988));
}

} // namespace

TEST(ProductModuleStart, TheProgramsControllerKnowsTheFamilies)
{
    startEenmaal();

    // The controller as the start-up builds it.
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    for (const char *code : {"ARIS", "VIBS", "ALGDSP", "AEGBS", "DLZP"}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        EXPECT_EQ(module->GetCode(), QString::fromLatin1(code));
    }
    EXPECT_EQ(controller->GetVerzekeringCodes(8),
              (QStringList{QStringLiteral("ZBBSR"), QStringLiteral("VIBS"), QStringLiteral("BLGSEW"),
                           QStringLiteral("FLRBSP"), QStringLiteral("AEGBS"), QStringLiteral("AEGBSX2"),
                           QStringLiteral("DLZP"), QStringLiteral("WFBSP"), QStringLiteral("NNSEWP"),
                           QStringLiteral("ASRBSP"), QStringLiteral("OBVSEW"), QStringLiteral("INGSEWV1"),
                           QStringLiteral("INGSEWV2"), QStringLiteral("INGSEWV2X2"), QStringLiteral("SNSBSP"),
                           QStringLiteral("SRBBSP"), QStringLiteral("MYESEW"), QStringLiteral("DBBS"),
                           QStringLiteral("WLRBSP"), QStringLiteral("WUHSEW"), QStringLiteral("AZPHBS"),
                           QStringLiteral("AABSP"), QStringLiteral("AAKGS"), QStringLiteral("ZLBSR")}));
}

TEST(ProductModuleStart, TheBuiltInTariffModulesAreOfferedAndPrice)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    // The savings insurances and the term life are offered by their kind.
    const QStringList spaar = controller->GetVerzekeringCodes(2);
    for (const char *code : {"DBSPR", "SNSSPP", "SNSSPD", "ARGSP", "HTARGSP", "WLZSP", "DAKSDSP"})
        EXPECT_TRUE(spaar.contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("WFORV")));

    // The Woonfonds term life, created as the product pages create it,
    // prices the tariff's example: a non-smoker of 40 years and one month in
    // January 2014, level cover of 100,000.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto woonfonds = controller->CreateVerzekeringBlackbox(QStringLiteral("WFORV"));
    ASSERT_TRUE(woonfonds);
    woonfonds->set(&InvoerT::invoerClientVerzekerd, true);
    woonfonds->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 12, 1973));
    woonfonds->set(&InvoerT::invoerRookgedragClient, 5);
    woonfonds->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    woonfonds->set(&InvoerT::invoerClientBedrag, 100000.0);
    woonfonds->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2014));
    woonfonds->set(&InvoerT::invoerMaandenLooptijd, 240);
    ASSERT_EQ(woonfonds->bereken(22), 0) << woonfonds->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(woonfonds->uitvoer().uitvoerPremie, 6.91);
}

TEST(ProductModuleStart, TheModulesTextsGoToTheMessageDialog)
{
    startEenmaal();
    ScriptedDialogServiceT dialogen;
    using SoortT = VerzekeringBlackboxT::MeldingSoortT;
    VerzekeringBlackboxT::toonMelding(QStringLiteral("WUB blackbox kan niet worden ingeladen."),
                                      QStringLiteral("Westland Utrecht rekenmodule"), SoortT::Fout);
    VerzekeringBlackboxT::toonMelding(QStringLiteral("Voor de Falcon-producten is de Falcon-BlackBox nodig."));
    VerzekeringBlackboxT::toonMelding(QStringLiteral("Let op"), QString(), SoortT::Waarschuwing);
    ASSERT_EQ(dialogen.count(), 3);
    const QList<DialogRequestT> &r = dialogen.requests();
    EXPECT_EQ(r[0].kind, DialogKindT::MessageBox);
    EXPECT_EQ(r[0].caption, QStringLiteral("Westland Utrecht rekenmodule"));
    EXPECT_EQ(r[0].text, QStringLiteral("WUB blackbox kan niet worden ingeladen."));
    EXPECT_EQ(r[0].flags, MB_OK | MB_ICONERROR);
    EXPECT_EQ(r[1].caption, ApplicationTitle());
    EXPECT_EQ(r[1].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(r[2].flags, MB_OK | MB_ICONWARNING);
}

TEST(ProductModuleStart, TheReaalAndNNProductsAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"REALAVRIJ", "REALRIS", "REALHYPRIS", "SNSRISPV", "SNSRISHPV", "BLGRIS", "WLRISBR", "WLRISNET",
                             "NNRIS"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    const QStringList kapitaal = controller->GetVerzekeringCodes(1);
    for (const char *code : {"NIABP", "REALCMFT", "REALDRGR", "REALOPST", "FLHV", "REALKVB", "REALOHV", "NNLH"})
        EXPECT_TRUE(kapitaal.contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QStringLiteral("DIBASP")));
    EXPECT_EQ(controller->GetMaatschappijNaam(242), QStringLiteral("Nationale Nederlanden"));

    // The REAAL term life, created as the term-life page creates it, prices
    // through the universal calculation service (a fake here).
    QStringList functies;
    ScopedKPRUitvoerderT dienst([&](const IKPRRequest &aRequest) {
        functies << aRequest.ServiceFunctie();
        return TKPRResultaat(true, QStringLiteral("Succes!"),
                             QStringLiteral("<UWSAntwoord><UWSResult><OVL_UIT><RESULTAAT><PREMIES><ALGEMEEN>"
                                            "<PREMIE_LAAG>18.40</PREMIE_LAAG><EINDDATUM_PREMIE>20460101</EINDDATUM_PREMIE>"
                                            "</ALGEMEEN></PREMIES></RESULTAAT></OVL_UIT></UWSResult><Errors>"
                                            "<ErrorCount>0</ErrorCount></Errors></UWSAntwoord>"));
    });
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto reaal = controller->CreateVerzekeringBlackbox(QStringLiteral("REALHYPRIS"));
    ASSERT_TRUE(reaal);
    EXPECT_EQ(reaal->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Annuitair dalend"),
                           QStringLiteral("Lineair dalend tot nul")}));
    reaal->set(&InvoerT::invoerClientVerzekerd, true);
    reaal->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    reaal->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    reaal->set(&InvoerT::invoerClientBedrag, 150000.0);
    reaal->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    reaal->set(&InvoerT::invoerMaandenLooptijd, 240);
    ASSERT_EQ(reaal->bereken(7), 0) << reaal->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(reaal->uitvoer().uitvoerPremie, 18.40);
    EXPECT_EQ(functies, QStringList{QStringLiteral("AANVRAAG_REAAL_COMBI")});

    // The NN term life refuses before its program runs when the inputs do
    // not pass its checks.
    const auto nn = controller->CreateVerzekeringBlackbox(QStringLiteral("NNRIS"));
    ASSERT_TRUE(nn);
    nn->set(&InvoerT::invoerClientVerzekerd, true);
    nn->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1976));
    nn->set(&InvoerT::invoerPartnerVerzekerd, true);
    nn->set(&InvoerT::invoerGeboorteDatumPartner, MakeDate(1, 1, 1975));
    for (auto veld : {&InvoerT::invoerLengteClient, &InvoerT::invoerLengtePartner})
        nn->set(veld, 175);
    for (auto veld : {&InvoerT::invoerGewichtClient, &InvoerT::invoerGewichtPartner})
        nn->set(veld, 70);
    for (auto veld : {&InvoerT::invoerClientBedrag, &InvoerT::invoerPartnerBedrag})
        nn->set(veld, 100000.0);
    nn->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    nn->set(&InvoerT::invoerMaandenLooptijd, 300);
    EXPECT_EQ(nn->bereken(22), 1);
    EXPECT_EQ(nn->foutmelding, QStringLiteral("De maximale eindleeftijd is 75 jaar."));
}

TEST(ProductModuleStart, TheProgramFindsTheFuneralModulesByTheirInsurerCodes)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    for (const char *code : {"YUV", "NWUV", "CUV", "OGUV"})
        EXPECT_TRUE(controller->CreateUitvaartBlackbox(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(720), QStringLiteral("Yarden Uitvaartverzekeringen N.V."));
    EXPECT_EQ(controller->GetMaatschappijNaam(721), QStringLiteral("NorthWest Verzekeringen N.V."));
    // Yarden's single premium for 5000 at 64 from its shipped tariff.
    std::unique_ptr<UitvaartBlackboxT> yarden = controller->CreateUitvaartBlackbox(QStringLiteral("YUV"));
    yarden->Leeftijd = 64;
    yarden->setKapitaal(5000);
    EXPECT_GT(yarden->koopsom(), 0);
}

TEST(ProductModuleStart, TheOnderlingeProductsAreOfferedAndComputeThroughTheirLibrary)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(9).contains(QStringLiteral("OLLYF")));
    const QStringList doelsparen = controller->GetVerzekeringCodes(12);
    for (const char *code : {"OLDS", "OLSV"})
        EXPECT_TRUE(doelsparen.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(121), QStringLiteral("Onderlinge 's Gravenhage U.A."));

    // The target saving, set up as the goal-savings plan sets it up, prices
    // through the demonstration library the build puts in the program folder
    // (the rate row of the product database holds for 40 days from 1
    // December 2026).
    const ScopedClockOverrideT klok(MakeDate(15, 12, 2026) + 0.5);
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto doel = controller->CreateVerzekeringBlackbox(QStringLiteral("OLSV"), false);
    ASSERT_TRUE(doel);
    doel->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2027));
    doel->set(&InvoerT::invoerMaandenLooptijd, 216);
    doel->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 216);
    doel->set(&InvoerT::invoerPremieTermijn, 1);
    doel->set(&InvoerT::invoerKEW, false);
    doel->set(&InvoerT::invoerKapitaal, 30000.0);
    doel->set(&InvoerT::invoerRendement, 1.5);
    doel->set(&InvoerT::invoerClientVerzekerd, true);
    doel->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 6, 1990));
    doel->set(&InvoerT::invoerRookgedragClient, 1);
    ASSERT_EQ(doel->bereken(7), 0) << doel->foutmelding.toStdString();
    EXPECT_GT(doel->uitvoer().uitvoerPremie, 80);
    EXPECT_LT(doel->uitvoer().uitvoerPremie, 160);
    EXPECT_EQ(doel->GetVersie(), QStringLiteral("Demonstratie prdf_og 1.0"));
    EXPECT_EQ(doel->uitvoerJaarResultaten().size(), 19u);
}

TEST(ProductModuleStart, TheXmlLibraryProductsAreOfferedAndComputeThroughTheirLibraries)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"WUHORV", "LDVRIS", "LDVRISSL"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QStringLiteral("WUHSPX")));
    EXPECT_EQ(controller->GetMaatschappijNaam(80), QStringLiteral("Westland Utrecht"));

    // The term lives and the savings insurance, created as the product pages
    // create them, price through the demonstration libraries the build puts
    // in the program folder ("WU/WURekInt.dll", "LRM.DLL").
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    for (const char *code : {"WUHORV", "LDVRIS"}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        zetRisicoGeval(*module);
        ASSERT_EQ(module->bereken(7), 0) << code << ": " << module->foutmelding.toStdString();
        EXPECT_GT(module->uitvoer().uitvoerPremie, 5) << code;
        EXPECT_LT(module->uitvoer().uitvoerPremie, 100) << code;
    }
    const auto spaar = controller->CreateVerzekeringBlackbox(QStringLiteral("WUHSPX"));
    ASSERT_TRUE(spaar);
    spaar->set(&InvoerT::invoerClientVerzekerd, true);
    spaar->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    spaar->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    spaar->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    spaar->set(&InvoerT::invoerMaandenLooptijd, 240);
    spaar->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    spaar->set(&InvoerT::invoerPremieTermijn, 1);
    spaar->set(&InvoerT::invoerKapitaal, 100000.0);
    spaar->set(&InvoerT::invoerRendement, 4.0);
    spaar->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 400);
    EXPECT_EQ(spaar->uitvoerJaarResultaten().size(), 21u);

    // The Cardif and Avero Achmea savings insurances, likewise through
    // "CarXMLIF.dll" and "Raadll.dll".
    for (const char *code : {"BNPSP", "HTZWSP", "AVESP", "WFSP"}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QString::fromLatin1(code))) << code;
        module->set(&InvoerT::invoerClientVerzekerd, true);
        module->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
        module->set(&InvoerT::invoerClientDekkingMethode, module->info().infoRisicoDekkingen.value(0));
        module->set(&InvoerT::invoerClientBedrag, 50000.0);
        module->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
        module->set(&InvoerT::invoerMaandenLooptijd, 240);
        module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        module->set(&InvoerT::invoerPremieTermijn, 1);
        module->set(&InvoerT::invoerKapitaal, 100000.0);
        module->set(&InvoerT::invoerRendement, 4.0);
        module->set(&InvoerT::invoerHypotheekRente, 4.0);
        ASSERT_EQ(module->bereken(7), 0) << code << ": " << module->foutmelding.toStdString();
        EXPECT_GT(module->uitvoer().uitvoerPremie, 200) << code;
        EXPECT_LT(module->uitvoer().uitvoerPremie, 450) << code;
        EXPECT_EQ(module->uitvoerJaarResultaten().size(), 20u) << code;
    }
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("AVEVH")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("BNPHYB")));
}

TEST(ProductModuleStart, TheServiceAndSavingsServerProductsAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList spaar = controller->GetVerzekeringCodes(2);
    for (const char *code : {"GDSSS", "BOSSP", "GMACSP", "DBVSP"})
        EXPECT_TRUE(spaar.contains(QString::fromLatin1(code))) << code;
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"BNDORV", "LGORV"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(132), QStringLiteral("De Goudse SpaarSlim Hypotheek"));
    EXPECT_EQ(controller->GetMaatschappijNaam(380), QStringLiteral("BrandNewDay Verzekeringen"));

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto persoon = [](VerzekeringBlackboxT &m) {
        m.set(&InvoerT::invoerClientVerzekerd, true);
        m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1986));
        m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("gelijkblijvend"));
        m.set(&InvoerT::invoerClientBedrag, 150000.0);
        m.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
        m.set(&InvoerT::invoerMaandenLooptijd, 240);
        m.set(&InvoerT::invoerKapitaal, 150000.0);
        m.set(&InvoerT::invoerRendement, 4.0);
        m.set(&InvoerT::invoerHypotheekRente, 4.0);
    };
    // The SpaarSlim insurance through De Goudse's dispatcher, and the DBV
    // savings insurance through the savings server: both the demonstration
    // libraries the build puts in the program folder.
    const auto goudse = controller->CreateVerzekeringBlackbox(QStringLiteral("GDSSS"));
    ASSERT_TRUE(goudse);
    persoon(*goudse);
    ASSERT_EQ(goudse->bereken(7), 0) << goudse->foutmelding.toStdString();
    EXPECT_GT(goudse->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(goudse->uitvoerJaarResultaten().size(), 20u);

    const auto dbv = controller->CreateVerzekeringBlackbox(QStringLiteral("DBVSP"));
    ASSERT_TRUE(dbv);
    persoon(*dbv);
    dbv->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    ASSERT_EQ(dbv->bereken(7), 0) << dbv->foutmelding.toStdString();
    EXPECT_GT(dbv->uitvoer().uitvoerPremie, 0);
    EXPECT_EQ(dbv->uitvoerJaarResultaten().size(), 20u);
}

TEST(ProductModuleStart, TheNNSavingsAndServiceProductsAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList spaar = controller->GetVerzekeringCodes(2);
    for (const char *code : {"NNOSH", "NNVSH"})
        EXPECT_TRUE(spaar.contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(8).contains(QStringLiteral("NNSEWP")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(9).contains(QStringLiteral("NNBSO")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(10).contains(QStringLiteral("NNBSU")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("NNRISWS")));
    EXPECT_EQ(controller->GetMaatschappijNaam(7), QStringLiteral("Nationale Nederlanden"));

    // The optimal savings mortgage prices through the demonstration program
    // "L76HB680.exe" beside "NB.FIL" in the program folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto osh = controller->CreateVerzekeringBlackbox(QStringLiteral("NNOSH"));
    ASSERT_TRUE(osh);
    osh->set(&InvoerT::invoerClientVerzekerd, true);
    osh->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    osh->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    osh->set(&InvoerT::invoerClientBedrag, 150000.0);
    osh->set(&InvoerT::invoerLeningBedrag, 150000.0);
    osh->set(&InvoerT::invoerRendement, 4.0);
    osh->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    osh->set(&InvoerT::invoerMaandenLooptijd, 360);
    osh->set(&InvoerT::invoerPremieTermijn, 1);
    ASSERT_EQ(osh->bereken(7), 0) << osh->foutmelding.toStdString();
    EXPECT_GT(osh->uitvoer().uitvoerPremie, 150);
    EXPECT_LT(osh->uitvoer().uitvoerPremie, 350);
    EXPECT_EQ(osh->uitvoerJaarResultaten().size(), 30u);

    // The BankSpaar Plus account computes in the program, with its bonus.
    const auto plus = controller->CreateVerzekeringBlackbox(QStringLiteral("NNSEWP"));
    ASSERT_TRUE(plus);
    plus->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    plus->set(&InvoerT::invoerMaandenLooptijd, 360);
    plus->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 360);
    plus->set(&InvoerT::invoerPremieTermijn, 1);
    plus->set(&InvoerT::invoerLeningBedrag, 100000.0);
    plus->set(&InvoerT::invoerKapitaal, 100000.0);
    plus->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(plus->bereken(7), 0) << plus->foutmelding.toStdString();
    EXPECT_NEAR(plus->uitvoer().uitvoerKapitaal, 100000, 5);

    // The term life on the universal calculation service (a fake here).
    QStringList functies;
    ScopedKPRUitvoerderT dienst([&](const IKPRRequest &aRequest) {
        functies << aRequest.ServiceFunctie();
        return TKPRResultaat(true, QStringLiteral("Succes!"),
                             QStringLiteral("<UWSAntwoord><UWSResult><L76HB740outType><PP><PP_BTP>21.35</PP_BTP></PP>"
                                            "</L76HB740outType></UWSResult><Errors><ErrorCount>0</ErrorCount></Errors>"
                                            "</UWSAntwoord>"));
    });
    const auto ws = controller->CreateVerzekeringBlackbox(QStringLiteral("NNRISWS"));
    ASSERT_TRUE(ws);
    ws->set(&InvoerT::invoerClientVerzekerd, true);
    ws->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    ws->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    ws->set(&InvoerT::invoerClientBedrag, 150000.0);
    ws->set(&InvoerT::invoerLengteClient, 180);
    ws->set(&InvoerT::invoerGewichtClient, 80);
    ws->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    ws->set(&InvoerT::invoerMaandenLooptijd, 240);
    ws->set(&InvoerT::invoerPremieTermijn, 1);
    ASSERT_EQ(ws->bereken(22), 0) << ws->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(ws->uitvoer().uitvoerPremie, 21.35);
    EXPECT_EQ(functies, QStringList{QStringLiteral("AANVRAAG_NN_BEREKEN_ORV")});
}

TEST(ProductModuleStart, TheFalconProductsAreOfferedAndComputeThroughTheirProgram)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList kapitaal = controller->GetVerzekeringCodes(1);
    for (const char *code : {"FALP", "FALP+", "FAHH", "ILHH", "FABP", "FADF+", "FAFP", "FAHP", "FALZP+N"})
        EXPECT_TRUE(kapitaal.contains(QString::fromLatin1(code))) << code;
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"FANP", "NHPNP", "NHPNPN", "NHPNPB"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(209), QStringLiteral("Falcon Leven verzekeringen N.V."));
    EXPECT_EQ(controller->GetMaatschappijNaam(247), QStringLiteral("Interlloyd Leven verzekeringen N.V."));

    // A FinancePlan of 100,000 over 20 years prices through the demonstration
    // "LvnCalc.exe" the build puts in the program folder; without the
    // insurer's document components the offer document is not made, once
    // said, and the premium stands.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    QStringList meldingen;
    // The program's own message window goes back after: later tests of this
    // process see the start-up's state.
    auto programmaVenster = VerzekeringBlackboxT::setMeldingVenster(
        [&meldingen](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { meldingen << aTekst; });
    const auto plan = controller->CreateVerzekeringBlackbox(QStringLiteral("FAFP"), false);
    ASSERT_TRUE(plan);
    zetPolisGeval(*plan);
    plan->set(&InvoerT::invoerKapitaal, 100000.0);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend, 110% u.w."));
    const int antwoord = plan->bereken(7);
    VerzekeringBlackboxT::setMeldingVenster(std::move(programmaVenster));
    ASSERT_EQ(antwoord, 0) << plan->foutmelding.toStdString();
    EXPECT_GT(plan->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(plan->uitvoer().uitvoerPremie, 400);
    EXPECT_DOUBLE_EQ(plan->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_EQ(plan->GetVersie(), QStringLiteral("Demonstratie LvnCalc 1.0"));
    EXPECT_EQ(plan->uitvoerJaarResultaten().size(), 20u);
    EXPECT_EQ(meldingen.size(), 1);
}

TEST(ProductModuleStart, TheTAFAndWinterthurProductsAreOfferedAndComputeThroughTheirLibraries)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"HTLEVEN", "TAFOVR", "TAFACEORV", "TAFOVRCL", "TAFSOVRCL"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    const QStringList kapitaal = controller->GetVerzekeringCodes(1);
    for (const char *code : {"WTOPT", "WTACT", "WTOPTG", "WTACTG"})
        EXPECT_TRUE(kapitaal.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(79), QStringLiteral("Winterthur Verzekeringen"));

    // The term lives price through the demonstration libraries in "t@f",
    // the Windex products through "WT_K_reken.dll" in the program folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    for (const char *code : {"HTLEVEN", "TAFOVR", "TAFACEORV", "TAFOVRCL", "TAFSOVRCL"}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        zetRisicoGeval(*module);
        ASSERT_EQ(module->bereken(7), 0) << code << ": " << module->foutmelding.toStdString();
        EXPECT_GT(module->uitvoer().uitvoerPremie, 5) << code;
        EXPECT_LT(module->uitvoer().uitvoerPremie, 100) << code;
    }
    const auto windex = controller->CreateVerzekeringBlackbox(QStringLiteral("WTOPTG"));
    ASSERT_TRUE(windex);
    windex->set(&InvoerT::invoerClientVerzekerd, true);
    windex->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    windex->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("90% van de fondswaarde"));
    windex->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    windex->set(&InvoerT::invoerMaandenLooptijd, 240);
    windex->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    windex->set(&InvoerT::invoerPremieTermijn, 1);
    windex->set(&InvoerT::invoerKapitaal, 60000.0);
    windex->set(&InvoerT::invoerRendement, 5.0);
    ASSERT_EQ(windex->bereken(7), 0) << windex->foutmelding.toStdString();
    EXPECT_GT(windex->uitvoer().uitvoerPremie, 100);
    EXPECT_LT(windex->uitvoer().uitvoerPremie, 250);
    EXPECT_GT(windex->uitvoer().uitvoerGarantieKapitaal, 0);
    EXPECT_EQ(windex->uitvoerJaarResultaten().size(), 20u);
}

TEST(ProductModuleStart, TheAnnuityAndSavingsInsurancesPricedInTheProgramAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(6).contains(QStringLiteral("ALIJF")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(6).contains(QStringLiteral("VILR")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QStringLiteral("ASP")));

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto spaar = controller->CreateVerzekeringBlackbox(QStringLiteral("ASP"));
    ASSERT_TRUE(spaar);
    zetRisicoGeval(*spaar);
    spaar->set(&InvoerT::invoerKapitaal, 50000.0);
    spaar->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 130);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 200);

    EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QStringLiteral("ZLSP")));
    EXPECT_EQ(controller->GetMaatschappijNaam(83), QStringLiteral("Zwitserleven"));
    const auto zl = controller->CreateVerzekeringBlackbox(QStringLiteral("ZLSP"));
    ASSERT_TRUE(zl);
    zetRisicoGeval(*zl);
    zl->set(&InvoerT::invoerClientBedrag, 50000.0);
    zl->set(&InvoerT::invoerKapitaal, 50000.0);
    zl->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(zl->bereken(7), 0) << zl->foutmelding.toStdString();
    EXPECT_GT(zl->uitvoer().uitvoerPremie, 130);
    EXPECT_LT(zl->uitvoer().uitvoerPremie, 200);

    const auto lijfrente = controller->CreateVerzekeringBlackbox(QStringLiteral("ALIJF"));
    ASSERT_TRUE(lijfrente);
    zetRisicoGeval(*lijfrente);
    lijfrente->set(&InvoerT::invoerPremie, 100.0);
    lijfrente->set(&InvoerT::invoerRendement, 4.0);
    lijfrente->invoerDirect().invoerLijfrenteRekenrente = 3;
    lijfrente->invoerDirect().invoerLijfrenteLevenslang = true;
    ASSERT_EQ(lijfrente->bereken(0), 0) << lijfrente->foutmelding.toStdString();
    EXPECT_GT(lijfrente->uitvoer().uitvoerKapitaal, 30000);
    EXPECT_GT(lijfrente->uitvoer().uitvoerLijfrenteUitkering, 1000);
}

namespace {

// A term life of the term-life libraries, created as the term-life page
// creates it, priced through the demonstration library the build puts in the
// program folder: a client of 40, 150,000 over 20 years, paid monthly.
void prijsOrvBibliotheek(const char *aCode, const QString &aDekking, int aMaatschappij, const QString &aMaatschappijNaam)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QString::fromLatin1(aCode))) << aCode;
    EXPECT_EQ(controller->GetMaatschappijNaam(aMaatschappij), aMaatschappijNaam) << aCode;
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(aCode));
    ASSERT_TRUE(module) << aCode;
    EXPECT_TRUE(module->info().infoRisicoDekkingen.contains(aDekking)) << aCode;
    module->set(&InvoerT::invoerClientVerzekerd, true);
    module->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    module->set(&InvoerT::invoerRookgedragClient, 5);
    module->set(&InvoerT::invoerClientDekkingMethode, aDekking);
    module->set(&InvoerT::invoerClientBedrag, 150000.0);
    module->set(&InvoerT::invoerClientPercentage, 5.0);
    module->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    module->set(&InvoerT::invoerMaandenLooptijd, 240);
    module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    module->set(&InvoerT::invoerPremieTermijn, 1);
    ASSERT_EQ(module->bereken(7), 0) << aCode << ": " << module->foutmelding.toStdString();
    EXPECT_GT(module->uitvoer().uitvoerPremie, 2) << aCode;
    EXPECT_LT(module->uitvoer().uitvoerPremie, 100) << aCode;
}

} // namespace

TEST(ProductModuleStart, TheDBVTermLifeIsOfferedAndComputesThroughItsLibrary)
{
    prijsOrvBibliotheek("DBVRV", QStringLiteral("Gelijkblijvend"), 246, QStringLiteral("DBV"));
}

TEST(ProductModuleStart, TheErasmusTermLifeIsOfferedAndComputesThroughItsLibrary)
{
    prijsOrvBibliotheek("ERMORV", QStringLiteral("Lineair dalend"), 371, QStringLiteral("Erasmus Leven"));
    // The service member is offered beside it.
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("ERMORVWS")));
}

TEST(ProductModuleStart, TheCallasTermLivesAreOfferedAndComputeThroughTheirLibrary)
{
    prijsOrvBibliotheek("CLSORV", QStringLiteral("Gelijkblijvend"), 366, QStringLiteral("Callas"));
    prijsOrvBibliotheek("CLSORVVP", QStringLiteral("Annuitair dalend"), 366, QStringLiteral("Callas"));
}

TEST(ProductModuleStart, TheCardifTermLivesAreOfferedAndComputeThroughTheirLibraries)
{
    prijsOrvBibliotheek("CARDIFR", QStringLiteral("Gelijkblijvend"), 98, QStringLiteral("Cardif"));
    prijsOrvBibliotheek("CRDLC", QStringLiteral("Lineair dalend"), 98, QStringLiteral("Cardif"));
}

TEST(ProductModuleStart, TheArgentaLifeTermLifeIsOfferedAndComputesThroughItsLibrary)
{
    prijsOrvBibliotheek("ARLORV", QStringLiteral("Annuitair dalend"), 382, QStringLiteral("Argenta Life"));
}

TEST(ProductModuleStart, TheAsrProductsAreOfferedAndPriceThroughTheirLibraries)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    for (const char *code : {"FOSH", "FOWSH", "OBVSP"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QString::fromLatin1(code))) << code;
    for (const char *code : {"FOHH", "FOHB", "FOHG"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QString::fromLatin1(code))) << code;
    for (const char *code : {"FORV", "FORVN", "ASRVBO"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(205), QStringLiteral("ASR"));
    EXPECT_EQ(controller->GetMaatschappijNaam(10), QStringLiteral("Obvion"));

    // The savings mortgage and the term life through the demonstration
    // "FortisASR/BPLeven.DLL" and "FortisASR/ASRVbO.dll" the build puts in
    // the program folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto persoon = [](VerzekeringBlackboxT &m) {
        m.set(&InvoerT::invoerClientVerzekerd, true);
        m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1986));
        m.set(&InvoerT::invoerRookgedragClient, 5);
        m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
        m.set(&InvoerT::invoerClientBedrag, 150000.0);
        m.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
        m.set(&InvoerT::invoerMaandenLooptijd, 240);
        m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        m.set(&InvoerT::invoerKapitaal, 150000.0);
        m.set(&InvoerT::invoerRendement, 4.0);
    };
    for (const auto &[code, positie] : {std::pair{"FOSH", 7}, std::pair{"FORV", 22}, std::pair{"ASRVBO", 22}}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        persoon(*module);
        ASSERT_EQ(module->bereken(positie), 0) << code << ": " << module->foutmelding.toStdString();
        EXPECT_GT(module->uitvoer().uitvoerPremie, 0) << code;
    }

    // The orientation's term-life premium asks "ASRVBO" when its table has
    // no answer.
    orientatie::OrvInvoerT orv;
    orv.client = {0, MakeDate(1, 3, 1960), 66};
    orv.bedrag = 200000;
    orv.vandaag = MakeDate(14, 6, 2026);
    const double premie = orientatie::BerekenORVPremie(orv, orientatie::OrvPremieTabelT(), [&](const QString &aCode) {
        return controller->CreateVerzekeringBlackbox(aCode);
    });
    EXPECT_GT(premie, 0);

    // The bank-savings accounts of ASR Woongerust and Obvion, in code.
    for (const char *code : {"ASRBSP", "OBVSEW"}) {
        const auto module = controller->CreateVerzekeringBlackbox(QString::fromLatin1(code));
        ASSERT_TRUE(module) << code;
        module->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
        module->set(&InvoerT::invoerMaandenLooptijd, 240);
        module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        module->set(&InvoerT::invoerHypotheekRente, 4.0);
        module->set(&InvoerT::invoerKapitaal, 100000.0);
        module->set(&InvoerT::invoerLeningBedrag, 100000.0);
        ASSERT_EQ(module->bereken(7), 0) << code << ": " << module->foutmelding.toStdString();
        EXPECT_GT(module->uitvoer().uitvoerPremie, 0) << code;
    }
}

TEST(ProductModuleStart, TheFamilyMembersAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList spaar = controller->GetVerzekeringCodes(2);
    for (const char *code : {"REALSPH", "REALSPR", "RALKSPR", "SNSSPR", "SRBSPR", "WLHSP", "WLSSP", "BOSRLSP", "SYNSPR",
                             "SNSSPPV", "WUHSP"})
        EXPECT_TRUE(spaar.contains(QString::fromLatin1(code))) << code;
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"SNSRIS", "SNSHYPRIS", "OLORV"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    for (const char *code : {"OLGEM", "OL76"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(9).contains(QStringLiteral("RLOR")));
    for (const char *code : {"RLUR", "RULR", "RDIL"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(10).contains(QString::fromLatin1(code))) << code;

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    // The REAAL savings mortgage prices its capital through the demonstration
    // "HHBlackBox.dll" in the program folder.
    const auto reaal = controller->CreateVerzekeringBlackbox(QStringLiteral("REALSPH"));
    ASSERT_TRUE(reaal);
    reaal->set(&InvoerT::invoerClientVerzekerd, true);
    reaal->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    reaal->set(&InvoerT::invoerRookgedragClient, 5);
    reaal->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("gelijkblijvend"));
    reaal->set(&InvoerT::invoerClientBedrag, 100000.0);
    reaal->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    reaal->set(&InvoerT::invoerMaandenLooptijd, 240);
    reaal->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    reaal->set(&InvoerT::invoerKapitaal, 100000.0);
    reaal->set(&InvoerT::invoerHypotheekRente, 4.0);
    reaal->set(&InvoerT::invoerRendement, 4.0);
    ASSERT_EQ(reaal->bereken(7), 0) << reaal->foutmelding.toStdString();
    EXPECT_GT(reaal->uitvoer().uitvoerPremie, 50);
    EXPECT_LT(reaal->uitvoer().uitvoerPremie, 600);

    // The Westland Utrecht loyalty account computes in the program's own code,
    // the bonus of 10 % completing a 30-year target.
    const auto loyaal = controller->CreateBankSpaarBlackbox(QStringLiteral("WUHBSH"));
    ASSERT_TRUE(loyaal);
    EXPECT_EQ(loyaal->GetCode(), QStringLiteral("WUHSEW"));
    loyaal->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    loyaal->set(&InvoerT::invoerMaandenLooptijd, 360);
    loyaal->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 360);
    loyaal->set(&InvoerT::invoerKapitaal, 200000.0);
    loyaal->set(&InvoerT::invoerLeningBedrag, 200000.0);
    loyaal->set(&InvoerT::invoerHypotheekRente, 3.0);
    ASSERT_EQ(loyaal->bereken(7), 0) << loyaal->foutmelding.toStdString();
    EXPECT_NEAR(loyaal->uitvoer().uitvoerKapitaal, 200000, 1);
    EXPECT_GT(loyaal->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(loyaal->uitvoer().uitvoerPremie, 350);

    // The Lage Lasten insurance through the demonstration "WU/WURekInt.dll".
    const auto lageLasten = controller->CreateVerzekeringBlackbox(QStringLiteral("WUHSP"));
    ASSERT_TRUE(lageLasten);
    lageLasten->set(&InvoerT::invoerClientVerzekerd, true);
    lageLasten->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    lageLasten->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend, 45% AO-dekking"));
    lageLasten->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    lageLasten->set(&InvoerT::invoerMaandenLooptijd, 240);
    lageLasten->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    lageLasten->set(&InvoerT::invoerKapitaal, 100000.0);
    lageLasten->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(lageLasten->bereken(7), 0) << lageLasten->foutmelding.toStdString();
    EXPECT_GT(lageLasten->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(lageLasten->uitvoer().uitvoerPremie, 450);

    // The Reaal payout account on the universal calculation service (a fake
    // here).
    ScopedKPRUitvoerderT dienst([](const IKPRRequest &aRequest) {
        EXPECT_EQ(aRequest.ServiceFunctie(), QStringLiteral("AANVRAAG_REAAL_BEREKEN_LUR"));
        return TKPRResultaat(true, QStringLiteral("Succes!"),
                             QStringLiteral("<UWSAntwoord><UWSResult><Antwoord><LijfrenteUitkeringsRekeningResultaat>"
                                            "<MaandbedragMetActueleRente>512.75</MaandbedragMetActueleRente>"
                                            "</LijfrenteUitkeringsRekeningResultaat></Antwoord></UWSResult><Errors>"
                                            "<ErrorCount>0</ErrorCount></Errors></UWSAntwoord>"));
    });
    const auto lur = controller->CreateVerzekeringBlackbox(QStringLiteral("RLUR"));
    ASSERT_TRUE(lur);
    lur->set(&InvoerT::invoerLijfrenteBeginDatumUitkering, MakeDate(1, 1, 2027));
    lur->set(&InvoerT::invoerLijfrenteEindDatumUitkering, MakeDate(1, 1, 2047));
    lur->set(&InvoerT::invoerLijfrenteGeboorteDatum1, MakeDate(1, 1, 1960));
    lur->set(&InvoerT::invoerLijfrenteEenmaligeInleg, 100000.0);
    ASSERT_EQ(lur->bereken(33), 0) << lur->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(lur->uitvoer().uitvoerLijfrenteUitkering, 512.75);
}

TEST(ProductModuleStart, TheINGProductsAreOfferedAndComputeThroughTheirLibrary)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("INGRIS")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("INGMWH")));

    // The term life, created as the term-life page creates it, prices through
    // the demonstration "ING/IOASYS_ING.dll" the build puts in the program
    // folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto ing = controller->CreateVerzekeringBlackbox(QStringLiteral("INGRIS"));
    ASSERT_TRUE(ing);
    ing->set(&InvoerT::invoerClientVerzekerd, true);
    ing->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    ing->set(&InvoerT::invoerRookgedragClient, 5);
    ing->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    ing->set(&InvoerT::invoerClientBedrag, 150000.0);
    ing->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    ing->set(&InvoerT::invoerMaandenLooptijd, 240);
    ing->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    ing->set(&InvoerT::invoerPremieTermijn, 1);
    ASSERT_EQ(ing->bereken(7), 0) << ing->foutmelding.toStdString();
    EXPECT_GT(ing->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(ing->uitvoer().uitvoerPremie, 100);
}

TEST(ProductModuleStart, TheGoudseCapitalAndKlaverbladProductsAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList kapitaal = controller->GetVerzekeringCodes(1);
    for (const char *code : {"TUUL", "GDSGK"})
        EXPECT_TRUE(kapitaal.contains(QString::fromLatin1(code))) << code;
    const QStringList risico = controller->GetVerzekeringCodes(4);
    for (const char *code : {"KBORV", "KBORVXPV"})
        EXPECT_TRUE(risico.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(4), QStringLiteral("De Goudse FlexxVermogensplan"));
    EXPECT_EQ(controller->GetMaatschappijNaam(360), QStringLiteral("Klaverblad Verzekeringen"));

    // The FlexxVermogensplan and the guaranteed-capital insurance through De
    // Goudse's demonstration dispatcher in the program folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto persoon = [](VerzekeringBlackboxT &m) {
        m.set(&InvoerT::invoerClientVerzekerd, true);
        m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 3, 1986));
        m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Verzekerd kapitaal"));
        m.set(&InvoerT::invoerClientBedrag, 50000.0);
        m.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 3, 2026));
        m.set(&InvoerT::invoerMaandenLooptijd, 240);
        m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        m.set(&InvoerT::invoerPremieTermijn, 1);
        m.set(&InvoerT::invoerKapitaal, 100000.0);
        m.set(&InvoerT::invoerRendement, 5.0);
    };
    const auto flexx = controller->CreateVerzekeringBlackbox(QStringLiteral("TUUL"));
    ASSERT_TRUE(flexx);
    persoon(*flexx);
    ASSERT_EQ(flexx->GetFondsController().Count(), 3);
    flexx->GetFondsController().item(0).Deelname = 60;
    flexx->GetFondsController().item(1).Deelname = 40;
    ASSERT_EQ(flexx->bereken(7), 0) << flexx->foutmelding.toStdString();
    EXPECT_GT(flexx->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(flexx->uitvoer().uitvoerPremie, 400);
    EXPECT_EQ(flexx->uitvoerJaarResultaten().size(), 20u);
    EXPECT_GT(flexx->GetFondsController().item(0).KapitaalKeuze, flexx->GetFondsController().item(1).KapitaalKeuze);

    const auto garantie = controller->CreateVerzekeringBlackbox(QStringLiteral("GDSGK"));
    ASSERT_TRUE(garantie);
    persoon(*garantie);
    ASSERT_EQ(garantie->bereken(7), -1) << garantie->foutmelding.toStdString();
    // 50,000 saved at a guaranteed 3 % over 20 years, plus the risk premium.
    EXPECT_GT(garantie->uitvoer().uitvoerPremie, 150);
    EXPECT_LT(garantie->uitvoer().uitvoerPremie, 250);

    // De Goudse's investment account: the profile through the demonstration
    // "GoudseBelKarakter.dll" (answers of 3 give the neutral profile), the
    // projection through the dispatcher.
    registreerGoudseBelegging(*controller);
    const auto rekening = controller->GetBeleggingBlackbox(QStringLiteral("BRGDS"));
    ASSERT_TRUE(rekening);
    ASSERT_TRUE(dynamic_cast<TGoudseBelegging *>(rekening.get()));
    QStringList antwoorden;
    ASSERT_EQ(rekening->BepaalBeleggingsKarakter(QStringList{QStringLiteral("3;").repeated(20)}, antwoorden), 1);
    EXPECT_EQ(antwoorden.size(), 20);
    EXPECT_EQ(rekening->ProfielFonds, QStringLiteral("De Goudse Obligatiefonds"));
    const BlackBoxFondsT *mix = rekening->FondsController.ZoekOpNaam(QStringLiteral("De Goudse Mixfonds"));
    ASSERT_TRUE(mix);
    EXPECT_DOUBLE_EQ(mix->Deelname, 60);
    rekening->DatumAanvang = MakeDate(1, 3, 2026);
    rekening->LooptijdMaanden = 120;
    rekening->EersteInleg = 10000;
    rekening->InlegPerTermijn = 100;
    rekening->InlegTermijn = 1;
    rekening->ZelfgekozenRendement = 5;
    ASSERT_EQ(rekening->Bereken(), 0) << rekening->foutmelding.toStdString();
    EXPECT_GT(rekening->EindkapitaalKeuze, 22000);
    ASSERT_EQ(rekening->JaarResultaten.size(), 11u);
    EXPECT_GT(rekening->JaarResultaten[10].Waarde, rekening->JaarResultaten[1].Waarde);

    // Klaverblad's term life against the demonstration premium service over
    // TLS, with a certificate authority of the test's own that the program
    // trusts, and the caller identification from the settings.
    soaptest::TestCaT ca;
    ASSERT_TRUE(ca.goed());
    soaptest::TlsDienstT dienst(ca);
    soaptest::InstellingenT instellingen;
    RegistryT reg(ProductRegistryRoot(), QString::fromLatin1(TarvoProductKey) + QStringLiteral("Klaverblad"), true);
    ASSERT_TRUE(reg.writeString(QStringLiteral("Adres"), dienst.https("")));
    ASSERT_TRUE(reg.writeString(QStringLiteral("CallerId"), QStringLiteral("4711000042")));
    soaptest::TestCaT::VertrouwT vertrouw(ca);
    double premies[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        const auto orv = controller->CreateVerzekeringBlackbox(QLatin1String(i == 0 ? "KBORV" : "KBORVXPV"));
        ASSERT_TRUE(orv);
        persoon(*orv);
        orv->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
        orv->set(&InvoerT::invoerClientBedrag, 200000.0);
        orv->set(&InvoerT::invoerLeeftijdClient, 40);
        orv->set(&InvoerT::invoerRookgedragClient, 5);
        orv->set(&InvoerT::invoerProvisieModus, 1);
        ASSERT_EQ(orv->bereken(7), 0) << orv->foutmelding.toStdString();
        premies[i] = orv->uitvoer().uitvoerPremie;
    }
    EXPECT_GT(premies[0], 0);
    // 20 years of premium payment, a non-smoker: 30 % off.
    EXPECT_NEAR(premies[1], premies[0] * 0.7, 0.01);
}

TEST(ProductModuleStart, TheUniversalLevenProductsAreOfferedAndPriceInTheProgram)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList kapitaal = controller->GetVerzekeringCodes(1);
    for (const char *code : {"ALC", "IFNWC", "HHLV"})
        EXPECT_TRUE(kapitaal.contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(333), QStringLiteral("Universal Leven (Allianz)"));

    // WoonComfort for 100,000 over 20 years, its fund taking the whole
    // premium: the monthly projection prices it.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto wc = controller->CreateVerzekeringBlackbox(QStringLiteral("IFNWC"));
    ASSERT_TRUE(wc);
    ASSERT_EQ(wc->GetFondsController().Count(), 1);
    wc->GetFondsController().item(0).Deelname = 100;
    wc->set(&InvoerT::invoerClientVerzekerd, true);
    wc->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    wc->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    wc->set(&InvoerT::invoerClientBedrag, 100000.0);
    wc->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    wc->set(&InvoerT::invoerMaandenLooptijd, 240);
    wc->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    wc->set(&InvoerT::invoerPremieTermijn, 1);
    wc->set(&InvoerT::invoerKapitaal, 100000.0);
    wc->set(&InvoerT::invoerRendement, 4.0);
    ASSERT_EQ(wc->bereken(7), 0) << wc->foutmelding.toStdString();
    EXPECT_GT(wc->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(wc->uitvoer().uitvoerPremie, 500);
    EXPECT_DOUBLE_EQ(wc->uitvoer().uitvoerKapitaal, 100000);
}

TEST(ProductModuleStart, TheAllianzEngineProductsAreOfferedAndCompute)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QStringLiteral("AZDSP")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(8).contains(QStringLiteral("AZPHBS")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("ALIRNL")));
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto zet = [](VerzekeringBlackboxT &m) {
        m.set(&InvoerT::invoerClientVerzekerd, true);
        m.set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
        m.set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
        m.set(&InvoerT::invoerClientBedrag, 100000.0);
        m.set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
        m.set(&InvoerT::invoerMaandenLooptijd, 240);
        m.set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        m.set(&InvoerT::invoerPremieTermijn, 1);
        m.set(&InvoerT::invoerKapitaal, 100000.0);
        m.set(&InvoerT::invoerHypotheekRente, 4.5);
    };

    // The term life prices through the demonstration wrapper program in the
    // program folder's "Allianz" folder; the engine version comes from the
    // service (a fake here, as for the savings products below).
    QStringList functies;
    ScopedKPRUitvoerderT dienst([&](const IKPRRequest &aRequest) {
        functies << aRequest.ServiceFunctie();
        const QString resultaat = aRequest.ServiceFunctie() == QLatin1String("VERSIE_ALLIANZ")
            ? QStringLiteral("<versie><rekenkernversie versienummer=\"Demonstratie 1.0\"/></versie>")
            : QStringLiteral("<berekenScenariosResultaat><verzekering termijnpremie=\"251.37\" "
                             "waardeverloop=\"0;5000\"/></berekenScenariosResultaat>");
        return TKPRResultaat(true, QStringLiteral("Succes!"),
                             QStringLiteral("<UWSAntwoord><UWSResult>") + resultaat
                                 + QStringLiteral("</UWSResult><Errors><ErrorCount>0</ErrorCount></Errors></UWSAntwoord>"));
    });
    const auto risico = controller->CreateVerzekeringBlackbox(QStringLiteral("ALIRNL"));
    ASSERT_TRUE(risico);
    zet(*risico);
    ASSERT_EQ(risico->bereken(7), 0) << risico->foutmelding.toStdString();
    EXPECT_GT(risico->uitvoer().uitvoerPremie, 10);
    EXPECT_LT(risico->uitvoer().uitvoerPremie, 60);
    EXPECT_EQ(risico->GetVersie(), QStringLiteral("Demonstratie 1.0"));

    const auto design = controller->CreateVerzekeringBlackbox(QStringLiteral("AZDSP"));
    ASSERT_TRUE(design);
    zet(*design);
    ASSERT_EQ(design->bereken(7), 0) << design->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(design->uitvoer().uitvoerPremie, 251.37);
    const auto plus = controller->CreateVerzekeringBlackbox(QStringLiteral("AZPHBS"));
    ASSERT_TRUE(plus);
    zet(*plus);
    ASSERT_EQ(plus->bereken(7), 0) << plus->foutmelding.toStdString();
    EXPECT_DOUBLE_EQ(plus->uitvoer().uitvoerPremie, 259.37);
    EXPECT_EQ(functies.count(QStringLiteral("AANVRAAG_ALLIANZ")), 2);
}

TEST(ProductModuleStart, TheDeltaLloydBoxProductsAreOfferedAndComputeThroughTheirLibrary)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    const QStringList kapitaal = controller->GetVerzekeringCodes(1);
    for (const char *code : {"DLCP", "DLFVP"})
        EXPECT_TRUE(kapitaal.contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("DLORV")));

    // A Java home of the test's own, so the check does not depend on the
    // machine; the demonstration "DeltaLloyd/win32/ITM.dll" and the tree the
    // build writes beside it are in the program folder.
    QTemporaryDir java;
    QDir().mkpath(java.filePath(QStringLiteral("bin")));
    QDir().mkpath(java.filePath(QStringLiteral("lib/server")));
    QFile(java.filePath(QStringLiteral("bin/java"))).open(QIODevice::WriteOnly);
    QFile(java.filePath(QStringLiteral("lib/server/libjvm.so"))).open(QIODevice::WriteOnly);
    const QByteArray vorige = qgetenv("JAVA_HOME");
    qputenv("JAVA_HOME", java.path().toLocal8Bit());

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto combi = controller->CreateVerzekeringBlackbox(QStringLiteral("DLCP"));
    ASSERT_TRUE(combi);
    combi->set(&InvoerT::invoerClientVerzekerd, true);
    combi->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
    combi->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    combi->set(&InvoerT::invoerClientBedrag, 50000.0);
    combi->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    combi->set(&InvoerT::invoerMaandenLooptijd, 240);
    combi->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    combi->set(&InvoerT::invoerPremieTermijn, 1);
    combi->set(&InvoerT::invoerKapitaal, 100000.0);
    combi->set(&InvoerT::invoerRendement, 4.0);
    for (BlackBoxFondsT &f : combi->GetFondsController().fondsen())
        f.Deelname = 100;
    const int antwoord = combi->bereken(7);
    if (vorige.isEmpty())
        qunsetenv("JAVA_HOME");
    else
        qputenv("JAVA_HOME", vorige);
    ASSERT_EQ(antwoord, 0) << combi->foutmelding.toStdString();
    EXPECT_GT(combi->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(combi->uitvoer().uitvoerPremie, 450);
    EXPECT_EQ(combi->uitvoerJaarResultaten().size(), 20u);
}

TEST(ProductModuleStart, TheAbnAmroProductsAreOfferedAndComputeThroughTheirProgram)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("AAMG")));
    for (const char *code : {"AASG", "AASZ"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(169), QStringLiteral("ABN AMRO hypotheken"));

    // A Meegroeiverzekering of 100,000 over 20 years prices through the
    // demonstration "ABN AMRO/AOB23w32.exe" the build puts in the program
    // folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto mgh = controller->CreateVerzekeringBlackbox(QStringLiteral("AAMG"), false);
    ASSERT_TRUE(mgh);
    zetPolisGeval(*mgh);
    mgh->set(&InvoerT::invoerKEW, true);
    mgh->set(&InvoerT::invoerKapitaal, 100000.0);
    mgh->set(&InvoerT::invoerRendement, 4.0);
    mgh->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Percentage opgebouwd waarde"));
    mgh->set(&InvoerT::invoerClientPercentage, 90.0);
    ASSERT_EQ(mgh->bereken(7), 0) << mgh->foutmelding.toStdString();
    EXPECT_GT(mgh->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(mgh->uitvoer().uitvoerPremie, 450);
    EXPECT_EQ(mgh->GetVersie(), QStringLiteral("Demonstratie AOB23w32 1.0"));
    EXPECT_EQ(mgh->uitvoerJaarResultaten().size(), 20u);
}

TEST(ProductModuleStart, TheAxaPlanIsOfferedAndComputesThroughItsProgram)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("AXAVHP")));
    EXPECT_EQ(controller->GetMaatschappijNaam(231), QStringLiteral("AXA Verzekeringen B.V."));

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto plan = controller->CreateVerzekeringBlackbox(QStringLiteral("AXAVHP"), false);
    ASSERT_TRUE(plan);
    zetPolisGeval(*plan, 180);
    plan->set(&InvoerT::invoerKapitaal, 80000.0);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    plan->set(&InvoerT::invoerClientBedrag, 50000.0);
    ASSERT_EQ(plan->bereken(7), 0) << plan->foutmelding.toStdString();
    EXPECT_GT(plan->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(plan->uitvoer().uitvoerPremie, 500);
    EXPECT_NEAR(plan->uitvoer().uitvoerKapitaal, 80000, 0.05);
    EXPECT_EQ(plan->GetVersie(), QStringLiteral("Demonstratie axacc 1.0"));
    EXPECT_EQ(plan->uitvoerJaarResultaten().size(), 15u);
}

TEST(ProductModuleStart, TheDazureProductsAreOfferedAndComputeThroughTheirProgram)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    for (const char *code : {"DGI", "DGIN"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QString::fromLatin1(code))) << code;
    EXPECT_EQ(controller->GetMaatschappijNaam(318), QStringLiteral("Dazure B.V."));

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto goud = controller->CreateVerzekeringBlackbox(QStringLiteral("DGIN"), false);
    ASSERT_TRUE(goud);
    EXPECT_EQ(goud->info().infoRisicoDekkingen,
              (QStringList{QStringLiteral("Gelijkblijvend"), QStringLiteral("Lineair dalend"),
                           QStringLiteral("Annuitair dalend")}));
    zetPolisGeval(*goud);
    goud->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    goud->set(&InvoerT::invoerClientBedrag, 150000.0);
    ASSERT_EQ(goud->bereken(7), 0) << goud->foutmelding.toStdString();
    EXPECT_GT(goud->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(goud->uitvoer().uitvoerPremie, 80);
}

TEST(ProductModuleStart, TheMoneYouInsurancesAreOfferedAndComputeFromTheirTariffs)
{
    prijsOrvBibliotheek("MYR", QStringLiteral("Gelijkblijvend"), 244, QStringLiteral("MoneYou"));

    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    // The annuity-decreasing cover pays premiums five years shorter.
    const auto dalend = controller->CreateVerzekeringBlackbox(QStringLiteral("MYR"));
    ASSERT_TRUE(dalend);
    zetRisicoGeval(*dalend);
    dalend->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("7% annuitair dalend"));
    dalend->set(&InvoerT::invoerMaandenLooptijd, 300);
    ASSERT_EQ(dalend->bereken(7), 0) << dalend->foutmelding.toStdString();
    EXPECT_GT(dalend->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(dalend->uitvoer().uitvoerPremie, 100);

    EXPECT_TRUE(controller->GetVerzekeringCodes(2).contains(QStringLiteral("MYSP")));
    const auto spaar = controller->CreateVerzekeringBlackbox(QStringLiteral("MYSP"));
    ASSERT_TRUE(spaar);
    zetRisicoGeval(*spaar);
    spaar->set(&InvoerT::invoerClientBedrag, 50000.0);
    spaar->set(&InvoerT::invoerKapitaal, 50000.0);
    spaar->set(&InvoerT::invoerHypotheekRente, 4.0);
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 130);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 200);
    EXPECT_EQ(spaar->uitvoerJaarResultaten().size(), 20u);
}

TEST(ProductModuleStart, TheUniversalLevenTermLifeIsOfferedAndComputesItsAccount)
{
    prijsOrvBibliotheek("ULRV", QStringLiteral("Gelijkblijvend"), 333, QStringLiteral("Universal Leven (Allianz)"));
    prijsOrvBibliotheek("ULRV", QStringLiteral("Annuitair dalend"), 333, QStringLiteral("Universal Leven (Allianz)"));
}

TEST(ProductModuleStart, TheMGMPlanIsOfferedAndProjectsThroughItsCalculator)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("MGMWPP")));
    EXPECT_EQ(controller->GetMaatschappijNaam(243), QStringLiteral("MGM International Assurance"));

    // A single deposit of 100,000 against a mortgage of 300,000, ten years at
    // 4 %, projected by the demonstration "MGMIPlan.dll" in the program
    // folder.
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto plan = controller->CreateVerzekeringBlackbox(QStringLiteral("MGMWPP"));
    ASSERT_TRUE(plan);
    plan->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
    plan->set(&InvoerT::invoerMaandenLooptijd, 120);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerAanvangsStortingZonderInbreng, 100000.0);
    plan->set(&InvoerT::invoerLeningBedrag, 300000.0);
    ASSERT_EQ(plan->bereken(14), 0) << plan->foutmelding.toStdString();
    ASSERT_EQ(plan->uitvoerJaarResultaten().size(), 10u);
    EXPECT_GT(plan->uitvoer().uitvoerKapitaal, 140000);
    EXPECT_LT(plan->uitvoer().uitvoerKapitaal, 148000);
    EXPECT_DOUBLE_EQ(plan->uitvoer().uitvoerAanvangsStorting, 100000);
    EXPECT_EQ(plan->GetVersie(), QStringLiteral("9.0"));
}

TEST(ProductModuleStart, TheGeneraliTermLivesAreOfferedAndComputeThroughTheirLibrary)
{
    prijsOrvBibliotheek("GVRIS", QStringLiteral("Gelijkblijvend"), 282, QStringLiteral("Generali"));
    prijsOrvBibliotheek("XMRIS", QStringLiteral("Annuitair dalend"), 282, QStringLiteral("Generali"));
}

TEST(ProductModuleStart, TheGeneraliSavingsInsurancesAreOfferedAndComputeThroughTheirCalculator)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    for (const char *code : {"GVST", "HTST"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QString::fromLatin1(code))) << code;

    // A capital of 100,000 over 20 years, a tenth of it saved with a death
    // cover of 10,000, the rest in two funds, priced by the demonstration
    // "Generali/APGEN01.DLL".
    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto spaar = controller->CreateVerzekeringBlackbox(QStringLiteral("GVST"));
    ASSERT_TRUE(spaar);
    zetRisicoGeval(*spaar);
    spaar->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("gelijkblijvend risicokapitaal"));
    spaar->set(&InvoerT::invoerClientBedrag, 50000.0);
    spaar->set(&InvoerT::invoerKapitaal, 100000.0);
    spaar->set(&InvoerT::invoerRendement, 4.0);
    spaar->set(&InvoerT::invoerHypotheekRente, 4.0);
    spaar->set(&InvoerT::invoerOverlijdensdekkingSpaardeel, 10000.0);
    BlackBoxFondsControllerT &fondsen = spaar->GetFondsController();
    ASSERT_TRUE(fondsen.GetFondsByCode(QStringLiteral("11")) && fondsen.GetFondsByCode(QStringLiteral("22"))
                && fondsen.GetFondsByCode(QStringLiteral("23")));
    fondsen.GetFondsByCode(QStringLiteral("11"))->Deelname = 10;
    fondsen.GetFondsByCode(QStringLiteral("22"))->Deelname = 45;
    fondsen.GetFondsByCode(QStringLiteral("23"))->Deelname = 45;
    ASSERT_EQ(spaar->bereken(7), 0) << spaar->foutmelding.toStdString();
    EXPECT_GT(spaar->uitvoer().uitvoerPremie, 250);
    EXPECT_LT(spaar->uitvoer().uitvoerPremie, 450);
    EXPECT_DOUBLE_EQ(spaar->uitvoer().uitvoerKapitaal, 100000);
}

TEST(ProductModuleStart, TheGoudseModuleProductsAreOfferedAndComputeThroughBbmain)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QStringLiteral("TUULX")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(6).contains(QStringLiteral("TUULL")));
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("GDSRIS")));

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto plan = controller->CreateVerzekeringBlackbox(QStringLiteral("TUULX"), false);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->MaatschappijNaam(), QStringLiteral("De Goudse Verzekeringen B.V."));
    zetPolisGeval(*plan);
    plan->set(&InvoerT::invoerKapitaal, 80000.0);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Verzekerd kapitaal"));
    plan->set(&InvoerT::invoerClientBedrag, 50000.0);
    ASSERT_EQ(plan->bereken(7), 0) << plan->foutmelding.toStdString();
    EXPECT_GT(plan->uitvoer().uitvoerPremie, 150);
    EXPECT_LT(plan->uitvoer().uitvoerPremie, 400);
    EXPECT_NEAR(plan->uitvoer().uitvoerKapitaal, 80000, 1);
    EXPECT_EQ(plan->GetVersie(), QStringLiteral("Demonstratie Bbmain32 1.0"));
    EXPECT_EQ(plan->uitvoerJaarResultaten().size(), 20u);

    const auto risico = controller->CreateVerzekeringBlackbox(QStringLiteral("GDSRIS"), false);
    ASSERT_TRUE(risico);
    zetPolisGeval(*risico);
    risico->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    risico->set(&InvoerT::invoerClientBedrag, 150000.0);
    ASSERT_EQ(risico->bereken(22), 0) << risico->foutmelding.toStdString();
    EXPECT_GT(risico->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(risico->uitvoer().uitvoerPremie, 80);
}

TEST(ProductModuleStart, TheZwitserlevenLibraryProductsAreOfferedAndComputeThroughZleven)
{
    startEenmaal();
    const std::unique_ptr<BlackboxControllerT> controller = bouwBlackboxController();
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->GetVerzekeringCodes(4).contains(QStringLiteral("ZLRISP")));
    for (const char *code : {"ZLBSP", "ZLZWP"})
        EXPECT_TRUE(controller->GetVerzekeringCodes(1).contains(QString::fromLatin1(code))) << code;
    EXPECT_TRUE(controller->GetVerzekeringCodes(8).contains(QStringLiteral("ZLBSR")));

    using InvoerT = VerzekeringBlackboxT::InvoerT;
    const auto risico = controller->CreateVerzekeringBlackbox(QStringLiteral("ZLRISP"), false);
    ASSERT_TRUE(risico);
    zetPolisGeval(*risico);
    risico->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    risico->set(&InvoerT::invoerClientBedrag, 150000.0);
    ASSERT_EQ(risico->bereken(22), 0) << risico->foutmelding.toStdString();
    EXPECT_GT(risico->uitvoer().uitvoerPremie, 7);
    EXPECT_LT(risico->uitvoer().uitvoerPremie, 100);

    const auto plan = controller->CreateVerzekeringBlackbox(QStringLiteral("ZLBSP"), false);
    ASSERT_TRUE(plan);
    zetPolisGeval(*plan);
    plan->set(&InvoerT::invoerKEW, false);
    plan->set(&InvoerT::invoerPremie, 200.0);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    plan->set(&InvoerT::invoerClientBedrag, 50000.0);
    ASSERT_EQ(plan->bereken(0), 0) << plan->foutmelding.toStdString();
    EXPECT_GT(plan->uitvoer().uitvoerKapitaal, 40000);
    EXPECT_LT(plan->uitvoer().uitvoerKapitaal, 80000);
    EXPECT_FALSE(plan->uitvoerJaarResultaten().empty());
}
