#include "pages/mortgage/NiaNotarisService.h"

#include "calculation/engine/HypInstellingen.h"
#include "ui/controls/FormRunner.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTextBrowser>

namespace {

// The built-in settings with recognisable registry costs: 200 up to a
// mortgage of 100000 and 300 above it; transfer 250, split plot 400.
HypInstellingenT instellingen(double aBTW)
{
    HypInstellingenT result{QString(), QString()};
    result.NotariskostenHypotheekKadastraalRecht =
        *TSteps::uitTekst(QStringLiteral("200;100000;300"));
    result.NotariskostenTransportKadastraalRecht = 250;
    result.NotariskostenTransportKadastraalRechtGedeeldPerceel = 400;
    result.BTW = aBTW;
    return result;
}

struct GevalT
{
    const char *naam;
    bool metLevering;
    double inschrijving;
    double koopsom;
    bool gedeeldPerceel;
    double btw;
    double honorarium;
    double kadaster;
    int hypotheekakte;
    int leveringsakte;
};

const GevalT kGevallen[] = {
    // Trunc(375 x 1.19 + 300 + 29.75) and Trunc(375 x 1.19 + 250 + 5.95).
    {"MetLevering300000", true, 280000, 300000, false, 0.19, 375, 300, 776, 702},
    {"KoopsomPrecies350000", true, 280000, 350000, false, 0.19, 375, 300, 776, 702},
    {"KoopsomNet Boven350000", true, 280000, 350000.01, false, 0.19, 450, 300, 865, 791},
    {"GedeeldPerceel", true, 280000, 300000, true, 0.19, 375, 300, 776, 852},
    {"ZonderLeveringInschrijving50000", false, 50000, 0, false, 0.19, 375, 200, 676, 0},
    {"ZonderLeveringBoven50000", false, 50000.01, 0, false, 0.19, 425, 300, 835, 0},
    // The settings' VAT counts: Trunc(375 x 1.21 + 300 + 25 x 1.21).
    {"BtwVanDeInstellingen", true, 280000, 300000, false, 0.21, 375, 300, 784, 709},
};

class NiaNotarisServiceGeval : public ::testing::TestWithParam<GevalT>
{
};

TEST_P(NiaNotarisServiceGeval, CostsFollowTheTable)
{
    const GevalT &g = GetParam();
    const HypInstellingenT settings = instellingen(g.btw);
    const NiaNotarisServiceControllerT service(g.metLevering, g.inschrijving, g.koopsom,
                                               g.gedeeldPerceel, &settings);
    EXPECT_EQ(service.getHonorariumHypotheek(), g.honorarium);
    EXPECT_EQ(service.getKadasterHypotheek(), g.kadaster);
    EXPECT_EQ(service.getKostenHypotheekakte(), g.hypotheekakte);
    EXPECT_EQ(service.getKostenLeveringsakte(), g.leveringsakte);
    if (!g.metLevering) {
        EXPECT_EQ(service.getHonorariumLevering(), 0);
        EXPECT_EQ(service.getKadasterLevering(), 0);
        EXPECT_EQ(service.getBijkomendLevering(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(NiaNotarisService, NiaNotarisServiceGeval, ::testing::ValuesIn(kGevallen),
                         [](const ::testing::TestParamInfo<GevalT> &anInfo) {
                             std::string naam = anInfo.param.naam;
                             std::erase(naam, ' ');
                             return naam;
                         });

TEST(NiaNotarisService, TheConditionsShowInAWindowOfTheirOwn)
{
    QString titel;
    QString tekst;
    ScopedFormRunnerT runner([&](QDialog &aVenster) {
        titel = aVenster.windowTitle();
        if (auto *browser = aVenster.findChild<QTextBrowser *>(QStringLiteral("Browser")))
            tekst = browser->toPlainText();
        return int(QDialog::Rejected);
    });
    NiaNotarisServiceControllerT::ToonVoorwaarden();
    ASSERT_EQ(runner.shown().size(), 1);
    EXPECT_EQ(titel, QStringLiteral("Voorwaarden van de Notarisservice."));
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Notarisservice."))) << qPrintable(tekst);
    EXPECT_TRUE(tekst.contains(
        QStringLiteral("kan uw cliënt voorlopig alleen bij Het Notarieel in Zwolle terecht.")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("€ 41,65")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("telefoongesprekken en dergelijke.")));
}

} // namespace
