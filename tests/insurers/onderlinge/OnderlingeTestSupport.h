#pragma once

// The Onderlinge library as an in-process fake: its eight entries are plain
// functions with the library's signatures, so a module runs its whole bridge
// (loading, the exchange areas with their sizes, the session, the texts and
// the reading of the answer) against a library that lives in the test.

#include "core/base/Clock.h"
#include "core/base/Windows1252.h"
#include "insurers/onderlinge/OnderlingeBase.h"
#include "insurers/onderlinge/OnderlingeBibliotheek.h"
#include "insurers/onderlinge/OnderlingeLeden.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QByteArray>
#include <QHash>
#include <cstring>
#include <functional>

namespace ogtest {

inline const QString kEsc = QString(QChar(0x1B));
inline const QString kNakEsc = QString(QChar(0x15)) + QChar(0x1B);

// A text with "|" standing for ESC and "~" for NAK ESC, so that golden texts
// read as one line.
inline QString tekst(const char *aMetStrepen)
{
    QString t = QString::fromUtf8(aMetStrepen);
    t.replace(QLatin1Char('~'), kNakEsc);
    t.replace(QLatin1Char('|'), kEsc);
    return t;
}

// The other way round, for failure messages.
inline QString leesbaar(QString aTekst)
{
    aTekst.replace(kNakEsc, QStringLiteral("~"));
    aTekst.replace(kEsc, QStringLiteral("|"));
    return aTekst;
}

// What the fake answers to a calculation.
struct AntwoordT
{
    int resultaat = 0;
    QString codes;
    QString waarden;
    QString melding;
};

// The default catalogue: every key as the product with code "P" + key.
inline QString standaardProductLijst()
{
    QStringList records;
    for (const char *sleutel : {"20", "20/03", "1-20/03", "2-20", "2-20/03", "4-20/03", "30", "31", "2-30", "2-31",
                                "76", "10", "40"})
        records << QStringLiteral("CODE_PRODUCT=P%1|NAAM=%1").arg(QLatin1String(sleutel));
    return tekst(records.join(QLatin1Char('~')).toUtf8().constData()) + kEsc;
}

// Every one of the 29 names: a template that takes all fields.
inline QString volledigSjabloon()
{
    return tekst("CODE_CLAUSULERING|VLAG_RENDEMENTNHG|DATUM_INGANG|DATUM_EIND|CODE_UITGANGSPUNT|BEDRAG_UITGANGSPUNT|"
                 "CODE_TERMIJN|PREMIE_EERSTE|VLAG_WINSTDELEND|CODE_TARIEF_WINST|VLAG_WINSTGARANTIE|PERC_KAP_LEVEN|"
                 "VLAG_IS_VZ1|VLAG_IS_VZ2|LFT_VERHOGING_VZ1|LFT_VERHOGING_VZ2|CODE_INDEXATIE|PERC_INBOUW_PROV|"
                 "VLAG_NETPRICING|PERC_AFSL_PROV_KETEN|ROOKGEDRAG_VZ1|ROOKGEDRAG_VZ2|PERC_ANNUITEIT|PERC_KAP_DALEND|"
                 "DATUM_EIND_PREMIEBET|DOELVERMOGEN|VOORBEELDRENDEMENT|BEDRAG_DOELKAPITAAL|CODE_DOELKAPITAAL|");
}

// The field of a text (name "=" value ESC), properly split; empty when it is
// not there.
inline QString veld(const QString &aTekst, const QString &aNaam)
{
    for (const QString &deel : aTekst.split(kEsc))
        if (deel.startsWith(aNaam + QLatin1Char('=')))
            return deel.mid(aNaam.size() + 1);
    return QString();
}

struct NepOnderlingeT
{
    // Entry names in the order called.
    QStringList aanroepen;
    QStringList groepen;
    // "code|n|basis|group|company savings" of every template request.
    QStringList sjabloonVragen;
    QStringList productInvoeren;
    QStringList personenInvoeren;
    QStringList berekenCodes;
    QStringList rekenrenteTeksten;
    QHash<QString, int> groottes;
    int openSessies = 0;

    QString productLijst = standaardProductLijst();
    QString sjabloon = volledigSjabloon();
    int rekenrenteResultaat = 0;
    // An entry that fails (with a level-3 message).
    QString foutIngang;
    std::function<AntwoordT(const QString &aCode, const QString &aProduct, const QString &aPersonen)> bereken =
        [](const QString &, const QString &, const QString &) {
            return AntwoordT{0, tekst("1LEV|"), tekst("BEDRAG_PREMIE_PERIODIEK=12.34|"), QString()};
        };

    static NepOnderlingeT &huidig()
    {
        static NepOnderlingeT theNep;
        return theNep;
    }
};

inline int schrijf(const QString &aTekst, char *aGebied, int32_t aGrootte)
{
    const QByteArray b = Windows1252T::encode(aTekst);
    if (b.size() + 1 > aGrootte)
        return PD_TE_LANG;
    std::memcpy(aGebied, b.constData(), std::size_t(b.size()));
    aGebied[b.size()] = 0;
    return 0;
}

inline bool nepFaalt(const char *anIngang, char *aMelding, int32_t aGrootte)
{
    NepOnderlingeT &n = NepOnderlingeT::huidig();
    n.aanroepen << QLatin1String(anIngang);
    if (n.foutIngang != QLatin1String(anIngang))
        return false;
    schrijf(tekst("STRING_MELDING=nep mislukt|CODE_MELDINGNIVEAU=3|"), aMelding, aGrootte);
    return true;
}

inline int32_t nepInit(const char *, const char *, const char *, int32_t, int32_t, int32_t, int32_t *s1, int32_t *s2,
                       char *m, int32_t mg)
{
    NepOnderlingeT::huidig().groottes[QStringLiteral("melding")] = mg;
    if (nepFaalt(PD_INGANG_INITIALISEER, m, mg))
        return 1;
    *s1 = 7;
    *s2 = 8;
    ++NepOnderlingeT::huidig().openSessies;
    return 0;
}

inline int32_t nepAanwendingen(int32_t, int32_t, char *a, int32_t g, char *m, int32_t mg)
{
    NepOnderlingeT::huidig().groottes[QStringLiteral("aanwendingen")] = g;
    if (nepFaalt(PD_INGANG_AANWENDINGEN, m, mg))
        return 1;
    return schrijf(QString(), a, g);
}

inline int32_t nepProducten(int32_t, int32_t, const char *aGroep, int32_t, char *p, int32_t g, char *m, int32_t mg)
{
    NepOnderlingeT &n = NepOnderlingeT::huidig();
    n.groottes[QStringLiteral("producten")] = g;
    n.groepen << QString::fromLatin1(aGroep);
    if (nepFaalt(PD_INGANG_PRODUCTEN, m, mg))
        return 1;
    return schrijf(n.productLijst, p, g);
}

inline int32_t nepProductInvoer(int32_t, int32_t, const char *aCode, int32_t n, int32_t, const char *aBasis,
                                const char *aGroep, int32_t aBs, char *s, int32_t g, char *m, int32_t mg)
{
    NepOnderlingeT &nep = NepOnderlingeT::huidig();
    nep.groottes[QStringLiteral("sjabloon")] = g;
    nep.sjabloonVragen << QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(QString::fromLatin1(aCode))
                              .arg(n)
                              .arg(QString::fromLatin1(aBasis), QString::fromLatin1(aGroep))
                              .arg(aBs);
    if (nepFaalt(PD_INGANG_PRODUCTINVOER, m, mg))
        return 1;
    return schrijf(nep.sjabloon, s, g);
}

inline int32_t nepBereken(int32_t, int32_t, const char *aCode, const char *aProduct, const char *aPersonen, char *c,
                          int32_t cg, char *w, int32_t wg, char *m, int32_t mg)
{
    NepOnderlingeT &nep = NepOnderlingeT::huidig();
    nep.groottes[QStringLiteral("codes")] = cg;
    nep.groottes[QStringLiteral("waarden")] = wg;
    const QString code = QString::fromLatin1(aCode);
    const QString product = Windows1252T::decode(QByteArray(aProduct));
    const QString personen = Windows1252T::decode(QByteArray(aPersonen));
    nep.berekenCodes << code;
    nep.productInvoeren << product;
    nep.personenInvoeren << personen;
    if (nepFaalt(PD_INGANG_BEREKEN, m, mg))
        return 1;
    const AntwoordT a = nep.bereken(code, product, personen);
    if (schrijf(a.codes, c, cg) != 0 || schrijf(a.waarden, w, wg) != 0)
        return PD_TE_LANG;
    schrijf(a.melding, m, mg);
    return a.resultaat;
}

inline int32_t nepBeeindig(int32_t *s1, int32_t, char *m, int32_t mg)
{
    NepOnderlingeT &nep = NepOnderlingeT::huidig();
    EXPECT_EQ(*s1, 7);
    --nep.openSessies;
    return nepFaalt(PD_INGANG_BEEINDIG, m, mg) ? 1 : 0;
}

inline int32_t nepRekenrente(const char *aTekst)
{
    NepOnderlingeT &nep = NepOnderlingeT::huidig();
    nep.aanroepen << QStringLiteral(PD_INGANG_REKENRENTE);
    nep.rekenrenteTeksten << QString::fromLatin1(aTekst);
    return nep.rekenrenteResultaat;
}

inline int32_t nepKetengegevens(const char *)
{
    ADD_FAILURE() << "PD_ControleerKetengegevens is never called";
    return 0;
}

// The moment of the examples: 15 December 2026 at noon, two weeks after the
// demonstration rate row's date (1 December 2026).
inline TDateTime testMoment()
{
    return MakeDate(15, 12, 2026) + 0.5;
}

// The fake library in a module folder of the test's own, the clock at the
// test moment.
class NepBibliotheekT
{
public:
    NepBibliotheekT() : fScope(fOpener), fKlok(testMoment())
    {
        NepOnderlingeT::huidig() = NepOnderlingeT{};
        fMap.leegBestand(QStringLiteral("prdf_og.dll"));
        fOpener.voegToe(QStringLiteral("prdf_og.dll"),
                        {{PD_INGANG_INITIALISEER, reinterpret_cast<void *>(&nepInit)},
                         {PD_INGANG_AANWENDINGEN, reinterpret_cast<void *>(&nepAanwendingen)},
                         {PD_INGANG_PRODUCTEN, reinterpret_cast<void *>(&nepProducten)},
                         {PD_INGANG_PRODUCTINVOER, reinterpret_cast<void *>(&nepProductInvoer)},
                         {PD_INGANG_BEREKEN, reinterpret_cast<void *>(&nepBereken)},
                         {PD_INGANG_BEEINDIG, reinterpret_cast<void *>(&nepBeeindig)},
                         {PD_INGANG_REKENRENTE, reinterpret_cast<void *>(&nepRekenrente)},
                         {PD_INGANG_KETENGEGEVENS, reinterpret_cast<void *>(&nepKetengegevens)}});
    }
    NepOnderlingeT &nep() const { return NepOnderlingeT::huidig(); }
    bridgetest::NepOpenerT &opener() { return fOpener; }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
    ScopedClockOverrideT fKlok;
};

// Rows of the base for the kinds no registered member has yet: capital
// insurance and term life.
inline const OnderlingeRijT &kapitaalRij()
{
    static const OnderlingeRijT theRij{};
    return theRij;
}

inline const OnderlingeRijT &risicoRij()
{
    static const OnderlingeRijT theRij{.module = {"", "OnderlingeBase", "Onderlinge 's Gravenhage U.A.", 121, 4}};
    return theRij;
}

// A created module of the base (or a member class) on a row.
template <class M = OnderlingeBaseBBT>
std::unique_ptr<M> maakOnderlinge(const OnderlingeRijT &aRij, ProductDb &aDb = sharedTestProductDb())
{
    auto m = std::make_unique<M>(aDb, aRij);
    m->Create();
    return m;
}

// A registered member by its code.
template <class M>
std::unique_ptr<M> lid(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *l = dynamic_cast<M *>(m.get());
    EXPECT_TRUE(l) << aCode;
    if (!l)
        return nullptr;
    m.release();
    return std::unique_ptr<M>(l);
}

// A client born 1 March 1986 (40 at the start), 20 years from 1 January 2026,
// monthly.
inline void standaardGeval(VerzekeringBlackboxT &aModule, const QString &aDekking, double aBedrag)
{
    zetClient(aModule, 0, MakeDate(1, 3, 1985), aDekking, aBedrag);
    aModule.set(&InvoerT::invoerRookgedragClient, 1);
    zetLooptijd(aModule, 240);
}

using MeldingenT = ::MeldingRecorderT;

} // namespace ogtest
