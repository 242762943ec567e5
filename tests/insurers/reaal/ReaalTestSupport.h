#pragma once

// The Reaal library as an in-process fake: its one entry is a plain function
// with the library's signature, so a module runs its whole bridge (finding
// the file, loading, the 8-bit buffer of 50,000 bytes, the answer reading)
// against it.

#include "insurers/reaal/ReaalBase.h"
#include "insurers/reaal/ReaalBibliotheek.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QByteArray>
#include <cstring>

namespace reaaltest {

struct NepReaalT
{
    QByteArray antwoord;
    QStringList verzoeken;
    QList<int> groottes;

    static NepReaalT &huidig()
    {
        static NepReaalT theNep;
        return theNep;
    }
};

inline int nepBBInterface(const char *anInvoer, char *aUitvoer, int aGrootte, int)
{
    NepReaalT &nep = NepReaalT::huidig();
    nep.verzoeken << QString::fromLatin1(anInvoer);
    nep.groottes << aGrootte;
    if (nep.antwoord.size() + 1 > aGrootte)
        return TARVO_ANTWOORD_TE_LANG;
    std::memcpy(aUitvoer, nep.antwoord.constData(), std::size_t(nep.antwoord.size()));
    aUitvoer[nep.antwoord.size()] = 0;
    return TARVO_ANTWOORD_GEREED;
}

// The fake library in a module folder of the test's own, with an answer.
class NepBibliotheekT
{
public:
    explicit NepBibliotheekT(const QByteArray &anAntwoord = "[PREMIE FREQUENTIE]=M\r\n[PREMIE]=100.00\r\n")
        : fScope(fOpener)
    {
        NepReaalT::huidig() = NepReaalT{};
        NepReaalT::huidig().antwoord = anAntwoord;
        fMap.leegBestand(QStringLiteral("HHBlackBox.dll"));
        fOpener.voegToe(QStringLiteral("HHBlackBox.dll"),
                        {{REAAL_INGANG_BB_INTERFACE, reinterpret_cast<void *>(&nepBBInterface)}});
    }
    NepReaalT &nep() const { return NepReaalT::huidig(); }
    QString laatste() const { return nep().verzoeken.isEmpty() ? QString() : nep().verzoeken.last(); }
    const bridgetest::ProgrammaMapT &map() const { return fMap; }
    bridgetest::NepOpenerT &opener() { return fOpener; }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

inline std::unique_ptr<ReaalBaseBBT> reaalModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *r = dynamic_cast<ReaalBaseBBT *>(m.get());
    EXPECT_TRUE(r) << aCode;
    if (!r)
        return nullptr;
    m.release();
    return std::unique_ptr<ReaalBaseBBT>(r);
}

// A client of 40 on the module's first cover of 100,000, 20 years from
// 1 January 2026, monthly, a capital of 100,000 at 4 %.
inline void standaardGeval(VerzekeringBlackboxT &aModule)
{
    const QStringList dekkingen = aModule.info().infoRisicoDekkingen;
    zetClient(aModule, 0, MakeDate(1, 1, 1986), dekkingen.isEmpty() ? QString() : dekkingen.first(), 100000);
    zetLooptijd(aModule, 240);
    aModule.set(&InvoerT::invoerKapitaal, 100000.0);
    aModule.set(&InvoerT::invoerRendement, 4.0);
    aModule.set(&InvoerT::invoerHypotheekRente, 4.0);
    aModule.set(&InvoerT::invoerLeningBedrag, 100000.0);
}

// The value of a key line in a key text; empty when it is not there, "<twice>"
// when it is there more than once.
inline QString sleutel(const QString &aTekst, const QString &aSleutel)
{
    QString gevonden;
    int aantal = 0;
    for (const QString &r : aTekst.split(QStringLiteral("\r\n")))
        if (r.startsWith(QLatin1Char('[') + aSleutel + QStringLiteral("]="))) {
            gevonden = r.mid(aSleutel.size() + 3);
            ++aantal;
        }
    return aantal > 1 ? QStringLiteral("<twice>") : gevonden;
}

using MeldingenT = ::MeldingRecorderT;

} // namespace reaaltest
