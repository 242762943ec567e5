#pragma once

// ASR's libraries as in-process fakes: "BPLeven.DLL" records the request it
// is given and answers a text the test chose; "ASRVbO.dll" records its
// arguments and fills the premium table the test chose.

#include "core/base/Windows1252.h"
#include "insurers/asr/ASRVbO.h"
#include "insurers/asr/AsrVermogenBijOverlijden.h"
#include "insurers/asr/BPLeven.h"
#include "insurers/asr/FortisASRBase.h"
#include "tests/insurers/ModuleTestSupport.h"
#include "tests/products/bridge/BridgeTestSupport.h"

#include <cstring>
#include <vector>

namespace asrtest {

struct NepBPLevenT
{
    QString antwoord;
    int resultaat = TARVO_ANTWOORD_GEREED;
    QStringList verzoeken;
    int modus = 0;
    int capaciteit = 0;

    static NepBPLevenT &huidig()
    {
        static NepBPLevenT theNep;
        return theNep;
    }
};

inline int nepBPLeven(const char *aVerzoek, char *anAntwoord, int aCapaciteit, int aModus, int *aLengte)
{
    NepBPLevenT &nep = NepBPLevenT::huidig();
    nep.verzoeken << Windows1252T::decode(QByteArray(aVerzoek));
    nep.modus = aModus;
    nep.capaciteit = aCapaciteit;
    const QByteArray antwoord = Windows1252T::encode(nep.antwoord);
    if (nep.resultaat != TARVO_ANTWOORD_GEREED || antwoord.size() >= aCapaciteit) {
        *aLengte = int(antwoord.size());
        return nep.resultaat != TARVO_ANTWOORD_GEREED ? nep.resultaat : TARVO_ANTWOORD_TE_LANG;
    }
    std::memcpy(anAntwoord, antwoord.constData(), std::size_t(antwoord.size()));
    anAntwoord[antwoord.size()] = 0;
    *aLengte = int(antwoord.size());
    return TARVO_ANTWOORD_GEREED;
}

// What the fake "ASRVbO.dll" received, and what it answers.
struct NepVbOT
{
    struct AanroepT
    {
        QString geboorte1;
        int rookt1 = 0;
        int twee = 0;
        QString geboorte2;
        int rookt2 = 0;
        char soort = 0;
        QString start;
        QString einde;
        char termijn = 0;
        double bedrag1 = 0, eind1 = 0, bedrag2 = 0, eind2 = 0;
        int dalend = 0;
        double annuiteit = 0;
        int meldingCapaciteit = 0;
    };
    std::vector<AanroepT> aanroepen;
    std::vector<double> premies = std::vector<double>(ASR_VBO_MAANDEN, 0.0);
    int resultaat = 0;
    QByteArray melding;

    static NepVbOT &huidig()
    {
        static NepVbOT theNep;
        return theNep;
    }
};

inline int32_t nepVbO(const char *g1, int32_t r1, int32_t twee, const char *g2, int32_t r2, int32_t soort,
                      const char *start, const char *einde, int32_t *, int32_t *, int32_t termijn, double b1, double e1,
                      double b2, double e2, int32_t dalend, double ann, double *t1, double *premies, double *t3,
                      char *melding, int32_t capaciteit)
{
    NepVbOT &nep = NepVbOT::huidig();
    nep.aanroepen.push_back({QString::fromLatin1(g1), r1, twee, QString::fromLatin1(g2), r2, char(soort),
                             QString::fromLatin1(start), QString::fromLatin1(einde), char(termijn), b1, e1, b2, e2,
                             dalend, ann, capaciteit});
    // The tables come zeroed.
    for (int m = 0; m < ASR_VBO_MAANDEN; ++m)
        if (t1[m] != 0 || premies[m] != 0 || t3[m] != 0)
            ADD_FAILURE() << "month table not zeroed at " << m;
    std::copy(nep.premies.begin(), nep.premies.end(), premies);
    if (nep.resultaat != 0)
        std::memcpy(melding, nep.melding.constData(), std::min<std::size_t>(std::size_t(nep.melding.size()), std::size_t(capaciteit - 1)));
    return nep.resultaat;
}

// Both fakes under "FortisASR" in a program folder of the test's own.
class NepAsrT
{
public:
    NepAsrT()
        : fScope(fOpener)
    {
        NepBPLevenT::huidig() = NepBPLevenT{};
        NepVbOT::huidig() = NepVbOT{};
        fMap.leegBestand(QStringLiteral("FortisASR/BPLeven.DLL"));
        fMap.leegBestand(QStringLiteral("FortisASR/ASRVbO.dll"));
        fOpener.voegToe(QStringLiteral("BPLeven.DLL"), {{ASR_INGANG_BPLEVEN, reinterpret_cast<void *>(&nepBPLeven)}});
        fOpener.voegToe(QStringLiteral("ASRVbO.dll"), {{ASR_INGANG_VBO, reinterpret_cast<void *>(&nepVbO)}});
    }
    NepBPLevenT &bp() const { return NepBPLevenT::huidig(); }
    NepVbOT &vbo() const { return NepVbOT::huidig(); }
    const bridgetest::ProgrammaMapT &map() const { return fMap; }
    // The component folder the request names.
    QString asrMap() const { return fMap.map() + QStringLiteral("FortisASR/"); }

private:
    bridgetest::ProgrammaMapT fMap;
    bridgetest::NepOpenerT fOpener;
    ScopedBibliotheekOpenerT fScope;
};

inline std::unique_ptr<FortisASRbaseBBT> asrModule(const char *aCode)
{
    auto m = maakModule(aCode);
    auto *a = dynamic_cast<FortisASRbaseBBT *>(m.get());
    EXPECT_TRUE(a) << aCode;
    if (!a)
        return nullptr;
    m.release();
    return std::unique_ptr<FortisASRbaseBBT>(a);
}

// An answer with a premium and, for the months 12, 24, ... up to aMaanden,
// year values that name their scenario and month: scenario s of month m is
// s * 100000 + m (dGarMndBedrag: 500000 + m).
inline QString asrAntwoord(const QString &aPremie, int aMaanden, const QString &aFout = QStringLiteral("0"))
{
    QString t = QStringLiteral("Premie.dBedrag[1]=") + aPremie + QStringLiteral("\r\ndGarantieEerstePremielaag=81234,5\r\n");
    for (int m = 12; m <= aMaanden; m += 12) {
        for (int s = 1; s <= 4; ++s)
            t += QStringLiteral("dVbldKapMndBedrag[%1][%2]=%3\r\n").arg(s).arg(m).arg(s * 100000 + m);
        t += QStringLiteral("dGarMndBedrag[1][%1]=%2\r\n").arg(m).arg(500000 + m);
    }
    return t + QStringLiteral("error.serror[1]=") + aFout + QStringLiteral("\r\n");
}

// The value of a key in a request text, or nothing.
inline QString sleutelWaarde(const QStringList &aRegels, const QString &aSleutel)
{
    for (const QString &r : aRegels)
        if (r.startsWith(aSleutel + QLatin1Char('=')))
            return r.mid(aSleutel.size() + 1);
    return QStringLiteral("<ontbreekt>");
}

} // namespace asrtest
