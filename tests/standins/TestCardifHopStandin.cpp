// Cardif's demonstration rating engine in-process: the guards, a priced case
// by the documented method, and its refusals.

#include "analysis/incomeprotection/CardifRekenkern.h"
#include "standins/cardifhop/CardifHopStandin.h"
#include "standins/core/SiKern.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QByteArray hopInvoer(double aMaandbedrag)
{
    QByteArray r(CARDIF_HOP_INVOER_GROOTTE, '\0');
    std::memcpy(r.data(), "01-03-2026", 11);
    r[11] = 'K';
    qToLittleEndian<qint32>(1, r.data() + 12);
    std::memcpy(r.data() + 34, "01-03-1986", 11);
    r[45] = 'L';
    r[50] = 1;
    r[51] = 'V';
    r[52] = 'U';
    qToLittleEndian<qint32>(90, r.data() + 53);
    qToLittleEndian<qint32>(120, r.data() + 57);
    qToLittleEndian<double>(aMaandbedrag, r.data() + 61);
    qToLittleEndian<quint32>(CARDIF_HOP_BEWAKER, r.data() + CARDIF_HOP_BEWAKER_INVOER);
    return r;
}

QByteArray hopUitvoer()
{
    QByteArray r(CARDIF_HOP_UITVOER_GROOTTE, '\0');
    qToLittleEndian<quint32>(CARDIF_HOP_BEWAKER, r.data() + CARDIF_HOP_BEWAKER_UITVOER_1);
    qToLittleEndian<quint32>(CARDIF_HOP_BEWAKER, r.data() + CARDIF_HOP_BEWAKER_UITVOER_2);
    return r;
}

QString hopFout(const QByteArray &anUitvoer)
{
    return QString::fromLatin1(anUitvoer.constData() + CARDIF_HOP_FOUT_OFFSET);
}

double hopLees(const QByteArray &anUitvoer, int anOffset)
{
    return qFromLittleEndian<double>(anUitvoer.constData() + anOffset);
}

TEST(CardifHopStandin, PricesDisabilityByTheDocumentedMethod)
{
    const QByteArray invoer = hopInvoer(1000.0);
    QByteArray uitvoer = hopUitvoer();
    si::cardifhop::bereken(reinterpret_cast<const unsigned char *>(invoer.constData()),
                           reinterpret_cast<unsigned char *>(uitvoer.data()));
    EXPECT_EQ(hopFout(uitvoer), QString());
    si::DekkingT d;
    d.bedrag = 12000.0;
    d.maanden = 120;
    const double maand = si::risicoJaarpremie({40.0, false, false}, d, 120) * 4.0 / 12.0;
    EXPECT_NEAR(hopLees(uitvoer, 1104), maand, 0.005);
    EXPECT_GT(hopLees(uitvoer, 1088), maand * 100.0);
    EXPECT_LT(hopLees(uitvoer, 1088), maand * 120.0);
    EXPECT_EQ(hopLees(uitvoer, 1160), 0.0);
}

TEST(CardifHopStandin, Refusals)
{
    struct GevalT
    {
        const char *naam;
        double bedrag;
        bool bewakerWeg;
        const char *begin;
    };
    const GevalT gevallen[] = {
        {"bedrag", 3000.0, false, "Demonstratie: het verzekerd bedrag"},
        {"bewaker", 1000.0, true, "Demonstratie: de records"},
    };
    for (const auto &g : gevallen) {
        const QByteArray invoer = hopInvoer(g.bedrag);
        QByteArray uitvoer = hopUitvoer();
        if (g.bewakerWeg)
            qToLittleEndian<quint32>(0, uitvoer.data() + CARDIF_HOP_BEWAKER_UITVOER_2);
        si::cardifhop::bereken(reinterpret_cast<const unsigned char *>(invoer.constData()),
                               reinterpret_cast<unsigned char *>(uitvoer.data()));
        EXPECT_TRUE(hopFout(uitvoer).startsWith(QLatin1String(g.begin))) << g.naam;
        EXPECT_EQ(hopLees(uitvoer, 1088), 0.0) << g.naam;
    }
}

} // namespace
