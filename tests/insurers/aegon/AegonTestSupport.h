#pragma once

// The Aegon library as an in-process fake, and the cases of the Aegon tests.
// The fake's entries are plain functions with the library's signatures: the
// module runs its whole bridge (finding the file, loading, the UTF-16
// buffers, the answer reading) against them.

#include "insurers/aegon/AegonBase.h"
#include "insurers/aegon/AegonBibliotheek.h"
#include "insurers/aegon/AegonRecords.h"
#include "tests/core/base/QtPrinters.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <cstring>

namespace aegontest {

// The message when the library cannot be loaded.
inline const QString kLaadFout =
    QStringLiteral("Aegon.dll kan niet worden ingeladen. Waarschijnlijk kon deze niet worden gevonden in: \r");

// What the fake answers and what it received.
struct NepAegonT
{
    QString meta;
    QString antwoord;
    int metaResultaat = TARVO_ANTWOORD_GEREED;
    int antwoordResultaat = TARVO_ANTWOORD_GEREED;
    QStringList metaVerzoeken;
    QStringList verzoeken;

    static NepAegonT &huidig()
    {
        static NepAegonT theNep;
        return theNep;
    }
};

inline int schrijfNaar(const QString &aTekst, int aResultaat, TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte)
{
    *aLengte = int(aTekst.size());
    if (aResultaat != TARVO_ANTWOORD_GEREED)
        return aResultaat;
    if (aTekst.size() + 1 > aCapaciteit)
        return TARVO_ANTWOORD_TE_LANG;
    std::memcpy(aBuffer, aTekst.utf16(), sizeof(TarvoUtf16) * std::size_t(aTekst.size()));
    aBuffer[aTekst.size()] = 0;
    return TARVO_ANTWOORD_GEREED;
}

inline int nepMetaInfo(const TarvoUtf16 *aCode, TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte)
{
    NepAegonT &nep = NepAegonT::huidig();
    nep.metaVerzoeken << QString::fromUtf16(reinterpret_cast<const char16_t *>(aCode));
    return schrijfNaar(nep.meta, nep.metaResultaat, aBuffer, aCapaciteit, aLengte);
}

inline int nepStartBerekening(const TarvoUtf16 *anInvoer, TarvoUtf16 *aBuffer, int aCapaciteit, int *aLengte)
{
    NepAegonT &nep = NepAegonT::huidig();
    nep.verzoeken << QString::fromUtf16(reinterpret_cast<const char16_t *>(anInvoer));
    return schrijfNaar(nep.antwoord, nep.antwoordResultaat, aBuffer, aCapaciteit, aLengte);
}

// A meta-info that allows everything the ten products send.
inline TmetaInfo ruimeMeta(const QString &aCode)
{
    TmetaInfo meta;
    meta.Versie = QStringLiteral("Nep 1");
    meta.MaatschappijID = 128;
    meta.VerzekeringsCode = aCode;
    meta.Premietermijnen = {1, 3, 4, 5};
    meta.Beroepsklasses = {QStringLiteral("3-Klassen A"), QStringLiteral("3-Klassen B"), QStringLiteral("7-Klassen A"),
                           QStringLiteral("7-Klassen B")};
    meta.ProvisieCodes = {QStringLiteral("0.0;0"), QStringLiteral("0;0")};
    meta.UitgangsPosities = {1, 2, 3, 8, 9, 12, 13};
    for (const QString &naam : AegonBaseBBT::AegonDekkingMethoden()) {
        TmetaInfo::RisicodekkingT d;
        d.naam = naam;
        d.bedrag = naam != QLatin1String("Fondswaarde bij overlijden");
        meta.Risicodekkingen.push_back(d);
    }
    meta.Fondsen = {QStringLiteral("Aegon Mixfonds"), QStringLiteral("Aegon Obligatiefonds")};
    return meta;
}

// A plain answer: a premium, a capital and a year result per year.
inline TUitvoerData eenvoudigAntwoord(int aJaren, double aPremie = 123.45)
{
    TUitvoerData uit;
    uit.heeftPremie = true;
    uit.premie = aPremie;
    uit.Kapitaal = 100000;
    uit.HoogLaagVerhouding = 1;
    uit.RekenmoduleVersie = QStringLiteral("Nep 1");
    for (int jaar = 1; jaar <= aJaren; ++jaar) {
        TUitvoerData::JaarresultaatT j;
        j.jaar = jaar;
        j.kapitaalbijkeuzerendement = 1000.0 * jaar;
        uit.jaarresultaten.push_back(j);
    }
    return uit;
}

// The fake in place for a test: a temporary module folder with a file
// "aegon.dll" in it, whose entries are the fake's.
class NepBibliotheekT
{
public:
    NepBibliotheekT()
    {
        NepAegonT &nep = NepAegonT::huidig();
        nep = NepAegonT{};
        nep.antwoord = eenvoudigAntwoord(20).XML();
        fMap.leegBestand(QStringLiteral("aegon.dll"));
        fOpener.voegToe(QStringLiteral("aegon.dll"),
                        {{AEGON_INGANG_METAINFO, reinterpret_cast<void *>(&nepMetaInfo)},
                         {AEGON_INGANG_STARTBEREKENING, reinterpret_cast<void *>(&nepStartBerekening)}});
    }

    NepAegonT &nep() { return NepAegonT::huidig(); }
    const bridgetest::ProgrammaMapT &map() const { return fMap; }
    bridgetest::NepOpenerT &opener() { return fOpener; }
    // The module folder's meta-info answer for the code (everything allowed).
    void staToe(const QString &aCode) { nep().meta = ruimeMeta(aCode).XML(); }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScoped{fOpener};
};

// A module of the code as the controller makes it.
inline std::unique_ptr<AegonBaseBBT> aegonModule(const char *aCode)
{
    std::unique_ptr<VerzekeringBlackboxT> module = maakModule(aCode);
    auto *aegon = dynamic_cast<AegonBaseBBT *>(module.get());
    EXPECT_TRUE(aegon) << aCode;
    if (!aegon)
        return nullptr;
    module.release();
    return std::unique_ptr<AegonBaseBBT>(aegon);
}

// A man of 40 insured with the product's first cover for 150,000, a 20-year
// monthly policy from 1 January 2026 towards 100,000 at 4 %.
inline void standaardGeval(AegonBaseBBT &aModule, int aMaanden = 240)
{
    const QStringList dekkingen = aModule.info().infoRisicoDekkingen;
    zetClient(aModule, 0, MakeDate(1, 1, 1986), dekkingen.isEmpty() ? QString() : dekkingen.first(), 150000);
    zetLooptijd(aModule, aMaanden);
    aModule.set(&InvoerT::invoerKapitaal, 100000.0);
    aModule.set(&InvoerT::invoerRendement, 4.0);
}

} // namespace aegontest
