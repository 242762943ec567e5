// The Westland Utrecht "Lage Lasten verzekering": a row of the family base
// with its own product id and answer nodes.

#include "insurers/westland/WUHbase.h"
#include "insurers/westland/WURekInt.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/insurers/TekstBibliotheekTestSupport.h"

#include <QRegularExpression>

using namespace tekstbibliotheektest;

namespace {

QStringList lageLastenElementen(const QString &aTekst, const QString &aNaam)
{
    QStringList waarden;
    const QRegularExpression re(QLatin1Char('<') + aNaam + QStringLiteral(">([^<]*)</") + aNaam + QLatin1Char('>'));
    for (auto it = re.globalMatch(aTekst); it.hasNext();)
        waarden << it.next().captured(1);
    return waarden;
}

QByteArray lageLastenAntwoord(int aJaren)
{
    QByteArray polis = "<LLHPolis>";
    for (int n = 0; n < aJaren; ++n)
        polis += "<Jr" + QByteArray::number(n) + ">250.00</Jr" + QByteArray::number(n) + ">";
    return "<?xml version=\"1.0\"?><WUResultaat><Uitvoer><Lasten>" + polis + "</LLHPolis></Lasten></Uitvoer></WUResultaat>";
}

} // namespace

TEST(WUHLageLasten, TheRowGivesIdentityProductIdAndDepositTypes)
{
    auto m = maakModule("WUHSP");
    auto *w = dynamic_cast<WUHbaseBBT *>(m.get());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->VerzekeringsNaam(), QStringLiteral("Lage Lasten verzekering"));
    EXPECT_EQ(w->MaatschappijNaam(), QStringLiteral("Westland Utrecht"));
    EXPECT_EQ(w->MaatschappijID(), 80);
    EXPECT_EQ(w->VerzekeringsVorm(), 2);
    EXPECT_EQ(w->ProductId(), QStringLiteral("11"));
    EXPECT_EQ(w->AntwoordPrefix(), QStringLiteral("LLH"));
    EXPECT_EQ(w->info().infoRisicoDekkingen, WUHbaseBBT::SpaarDekkingen());
    EXPECT_EQ(w->info().infoDepotTypen, quint16((1 << 2) | (1 << 7) | (1 << 8) | (1 << 10)));
}

TEST(WUHLageLasten, TheOwnValueCoverSendsLoanPart50AndSavingsPart11)
{
    NepTekstBibliotheekT lib(QStringLiteral("WU/WURekInt.dll"), WU_INGANG_BEREKENTOTAALXML, lageLastenAntwoord(25), 1);
    auto m = maakModule("WUHSP");
    zetClient(*m, 0, MakeDate(15, 3, 1986), WUHbaseBBT::DekkingOpgebouwdeWaarde(), 0);
    zetLooptijd(*m, 300);
    m->set(&InvoerT::invoerKapitaal, 150000.0);
    m->set(&InvoerT::invoerHypotheekRente, 4.5);
    m->set(&InvoerT::invoerRendement, 5.0);
    ASSERT_EQ(m->bereken(7), 0) << m->foutmelding.toStdString();
    EXPECT_EQ(lageLastenElementen(lib.laatste(), QStringLiteral("AID")), QStringList{QStringLiteral("50")});
    // The answer holds yearly amounts: a twelfth a month, read from its "LLH" nodes.
    EXPECT_DOUBLE_EQ(m->uitvoer().uitvoerPremie, 250.0 / 12);
}
