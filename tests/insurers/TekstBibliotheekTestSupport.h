#pragma once

// An in-process fake of a calculation library whose one entry takes an 8-bit
// request text and answers an 8-bit text into the program's buffer with its
// size: int entry(request, answer, capacity, length). The Westland Utrecht,
// Cardif and Leidsche libraries all have that form. The fake records every
// request and the capacity it was given, and answers a fixed text with a
// fixed result; an answer that does not fit is not written and reports the
// length it needs, as the calling rules ask.

#include "core/base/Windows1252.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <cstring>

namespace tekstbibliotheektest {

struct NepTekstT
{
    QByteArray antwoord;
    int resultaat = 0;
    int teLangResultaat = 0;
    QStringList verzoeken;
    QList<int> capaciteiten;

    static NepTekstT &huidig()
    {
        static NepTekstT theNep;
        return theNep;
    }
};

inline int nepIngang(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int *aLengte)
{
    NepTekstT &nep = NepTekstT::huidig();
    nep.verzoeken << Windows1252T::decode(QByteArray(aVerzoek));
    nep.capaciteiten << aCapaciteit;
    const int lengte = int(nep.antwoord.size());
    if (aLengte)
        *aLengte = lengte;
    if (lengte + 1 > aCapaciteit)
        return nep.teLangResultaat;
    std::memcpy(anAntwoord, nep.antwoord.constData(), std::size_t(lengte));
    anAntwoord[lengte] = 0;
    return nep.resultaat;
}

// The fake library under its relative path in a program folder of the
// test's own.
class NepTekstBibliotheekT
{
public:
    NepTekstBibliotheekT(const QString &aRelatiefPad, const char *anIngang, const QByteArray &anAntwoord,
                         int aResultaat)
        : fScope(fOpener)
    {
        NepTekstT::huidig() = NepTekstT{};
        nep().antwoord = anAntwoord;
        nep().resultaat = aResultaat;
        fMap.leegBestand(aRelatiefPad);
        fOpener.voegToe(QFileInfo(aRelatiefPad).fileName(), {{anIngang, reinterpret_cast<void *>(&nepIngang)}});
    }
    NepTekstT &nep() const { return NepTekstT::huidig(); }
    QString laatste() const { return nep().verzoeken.isEmpty() ? QString() : nep().verzoeken.last(); }
    const bridgetest::ProgrammaMapT &map() const { return fMap; }
    bridgetest::NepOpenerT &opener() { return fOpener; }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};


} // namespace tekstbibliotheektest
