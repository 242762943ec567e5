// The program's start-up installs the product families before it builds the
// product-module controller.

#include "products/contract/VerzekeringBlackbox.h"
#include "core/base/Dates.h"
#include "core/base/Clock.h"
#include "exchange/uws/KPRRequest.h"
#include "exchange/uws/UniversalWebservice.h"
#include "products/controller/MijDB.h"
#include "shell/startup/ProductModuleStart.h"
#include "ui/framework/controls/TarvoShowMessage.h"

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
                           QStringLiteral("AABSP"), QStringLiteral("AAKGS")}));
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
        module->set(&InvoerT::invoerClientVerzekerd, true);
        module->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 1, 1986));
        module->set(&InvoerT::invoerRookgedragClient, 5);
        module->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
        module->set(&InvoerT::invoerClientBedrag, 150000.0);
        module->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 1, 2026));
        module->set(&InvoerT::invoerMaandenLooptijd, 240);
        module->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
        module->set(&InvoerT::invoerPremieTermijn, 1);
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
    VerzekeringBlackboxT::setMeldingVenster(
        [&meldingen](const QString &aTekst, const QString &, VerzekeringBlackboxT::MeldingSoortT) { meldingen << aTekst; });
    const auto plan = controller->CreateVerzekeringBlackbox(QStringLiteral("FAFP"), false);
    ASSERT_TRUE(plan);
    plan->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 2, 2027));
    plan->set(&InvoerT::invoerMaandenLooptijd, 240);
    plan->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    plan->set(&InvoerT::invoerPremieTermijn, 1);
    plan->set(&InvoerT::invoerKapitaal, 100000.0);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerClientVerzekerd, true);
    plan->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 6, 1988));
    plan->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend, 110% u.w."));
    const int antwoord = plan->bereken(7);
    VerzekeringBlackboxT::setMeldingVenster({});
    ASSERT_EQ(antwoord, 0) << plan->foutmelding.toStdString();
    EXPECT_GT(plan->uitvoer().uitvoerPremie, 200);
    EXPECT_LT(plan->uitvoer().uitvoerPremie, 400);
    EXPECT_DOUBLE_EQ(plan->uitvoer().uitvoerKapitaal, 100000);
    EXPECT_EQ(plan->GetVersie(), QStringLiteral("Demonstratie LvnCalc 1.0"));
    EXPECT_EQ(plan->uitvoerJaarResultaten().size(), 20u);
    EXPECT_EQ(meldingen.size(), 1);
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
    mgh->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 2, 2027));
    mgh->set(&InvoerT::invoerMaandenLooptijd, 240);
    mgh->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    mgh->set(&InvoerT::invoerPremieTermijn, 1);
    mgh->set(&InvoerT::invoerKEW, true);
    mgh->set(&InvoerT::invoerKapitaal, 100000.0);
    mgh->set(&InvoerT::invoerRendement, 4.0);
    mgh->set(&InvoerT::invoerClientVerzekerd, true);
    mgh->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 6, 1988));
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
    plan->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 2, 2027));
    plan->set(&InvoerT::invoerMaandenLooptijd, 180);
    plan->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 180);
    plan->set(&InvoerT::invoerPremieTermijn, 1);
    plan->set(&InvoerT::invoerKapitaal, 80000.0);
    plan->set(&InvoerT::invoerRendement, 4.0);
    plan->set(&InvoerT::invoerClientVerzekerd, true);
    plan->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 6, 1988));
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
    goud->set(&InvoerT::invoerAanvangstDatum, MakeDate(1, 2, 2027));
    goud->set(&InvoerT::invoerMaandenLooptijd, 240);
    goud->set(&InvoerT::invoerMaandenLooptijdPremieBetalen, 240);
    goud->set(&InvoerT::invoerPremieTermijn, 1);
    goud->set(&InvoerT::invoerClientVerzekerd, true);
    goud->set(&InvoerT::invoerGeboorteDatumClient, MakeDate(1, 6, 1988));
    goud->set(&InvoerT::invoerClientDekkingMethode, QStringLiteral("Gelijkblijvend"));
    goud->set(&InvoerT::invoerClientBedrag, 150000.0);
    ASSERT_EQ(goud->bereken(7), 0) << goud->foutmelding.toStdString();
    EXPECT_GT(goud->uitvoer().uitvoerPremie, 5);
    EXPECT_LT(goud->uitvoer().uitvoerPremie, 80);
}
