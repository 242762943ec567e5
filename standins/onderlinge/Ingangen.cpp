// The entries of the demonstration "prdf_og.dll" (insurers/onderlinge/
// OnderlingeBibliotheek.h). Besides SI_CAPTURE_DIR and SI_SCENARIO it
// follows:
//   SI_MELDINGNIVEAU   1, 2 or 3: every calculation answers a message of that
//                      level (1 still calculates)
//   SI_FOUT_INGANG     the name of an entry that fails
// It keeps the sessions it opened; SI_OpenSessies tells how many are open,
// and a session still open when the library is unloaded is reported on the
// error output.

#include "core/base/Windows1252.h"
#include "insurers/onderlinge/OnderlingeBibliotheek.h"
#include "standins/core/SiTekst.h"
#include "standins/onderlinge/OnderlingeStandin.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <set>

namespace {

namespace og = si::onderlinge;

struct SessiesT
{
    QMutex slot;
    std::set<int32_t> open;
    int32_t volgende = 1;

    ~SessiesT()
    {
        if (!open.empty())
            std::fprintf(stderr, "Demonstratie prdf_og: %d sessie(s) niet afgesloten\n", int(open.size()));
    }
};

SessiesT &sessies()
{
    static SessiesT theSessies;
    return theSessies;
}

// Writes a text into an area of the caller; PD_TE_LANG when it does not fit.
int schrijf(const QString &aTekst, char *anGebied, int32_t aGrootte)
{
    const QByteArray bytes = Windows1252T::encode(aTekst);
    if (!anGebied || aGrootte <= 0 || bytes.size() + 1 > aGrootte)
        return PD_TE_LANG;
    std::memcpy(anGebied, bytes.constData(), std::size_t(bytes.size()));
    anGebied[bytes.size()] = 0;
    return 0;
}

// A failing entry: SI_FOUT_INGANG names it.
bool faalt(const char *anIngang, char *aMelding, int32_t aGrootte)
{
    if (qEnvironmentVariable("SI_FOUT_INGANG") != QLatin1String(anIngang))
        return false;
    schrijf(og::melding(QStringLiteral("Demonstratie: %1 mislukt.").arg(QLatin1String(anIngang)), 3), aMelding, aGrootte);
    return true;
}

void vang(const char *anIngang, const QString &aVerzoek)
{
    si::vang(QLatin1String(og::kComponent), QLatin1String(anIngang), aVerzoek.toUtf8());
}

bool sessieOpen(int32_t aSessie)
{
    SessiesT &s = sessies();
    QMutexLocker lock(&s.slot);
    return s.open.count(aSessie) != 0;
}

// The folder this library was loaded from.
QString eigenMap()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void *>(&eigenMap), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

int geenSessie(char *aMelding, int32_t aGrootte)
{
    schrijf(og::melding(QStringLiteral("Demonstratie: geen open sessie."), 3), aMelding, aGrootte);
    return 1;
}

} // namespace

TARVO_COMPONENT_INGANG int32_t PD_InitialiseerSessie(const char *aAanroeper, const char *aApplicatie,
                                                     const char *aGegevensbron, int32_t aA, int32_t aB, int32_t aC,
                                                     int32_t *aSessie1, int32_t *aSessie2, char *aMelding,
                                                     int32_t aMeldingGrootte)
{
    vang(PD_INGANG_INITIALISEER, QStringLiteral("%1|%2|%3|%4|%5|%6")
                                     .arg(si::leesAnsi(aAanroeper), si::leesAnsi(aApplicatie), si::leesAnsi(aGegevensbron))
                                     .arg(aA)
                                     .arg(aB)
                                     .arg(aC));
    si::voerStoringUit(si::scenario());
    if (faalt(PD_INGANG_INITIALISEER, aMelding, aMeldingGrootte))
        return 1;
    // The data source lies beside the library.
    const QString bron = si::leesAnsi(aGegevensbron);
    if (bron.isEmpty() || bron.contains(QLatin1Char('/')) || !QFileInfo::exists(QDir(eigenMap()).filePath(bron))) {
        schrijf(og::melding(QStringLiteral("Demonstratie: gegevensbron \"%1\" niet gevonden.").arg(bron), 3), aMelding,
                aMeldingGrootte);
        return 1;
    }
    SessiesT &s = sessies();
    QMutexLocker lock(&s.slot);
    const int32_t id = s.volgende++;
    s.open.insert(id);
    *aSessie1 = id;
    *aSessie2 = 0;
    schrijf(QString(), aMelding, aMeldingGrootte);
    return 0;
}

TARVO_COMPONENT_INGANG int32_t PD_BepaalAanwendingenExtern(int32_t aSessie1, int32_t, char *anAanwendingen,
                                                           int32_t aGrootte, char *aMelding, int32_t aMeldingGrootte)
{
    if (!sessieOpen(aSessie1))
        return geenSessie(aMelding, aMeldingGrootte);
    if (faalt(PD_INGANG_AANWENDINGEN, aMelding, aMeldingGrootte))
        return 1;
    return schrijf(QStringLiteral("CODE_AANWENDING=HYP") + QChar(0x1B), anAanwendingen, aGrootte);
}

TARVO_COMPONENT_INGANG int32_t PD_BepaalProductenExtern(int32_t aSessie1, int32_t, const char *aProductGroep, int32_t,
                                                        char *aProducten, int32_t aGrootte, char *aMelding,
                                                        int32_t aMeldingGrootte)
{
    vang(PD_INGANG_PRODUCTEN, si::leesAnsi(aProductGroep));
    if (!sessieOpen(aSessie1))
        return geenSessie(aMelding, aMeldingGrootte);
    if (faalt(PD_INGANG_PRODUCTEN, aMelding, aMeldingGrootte))
        return 1;
    return schrijf(og::productLijst(si::leesAnsi(aProductGroep)), aProducten, aGrootte);
}

TARVO_COMPONENT_INGANG int32_t PD_BepaalProductInvoer(int32_t aSessie1, int32_t, const char *aProductCode,
                                                      int32_t anAantalVerzekerden, int32_t, const char *aPremieBasis,
                                                      const char *aProductGroep, int32_t aBedrijfsSparen,
                                                      char *aSjabloon, int32_t aGrootte, char *aMelding,
                                                      int32_t aMeldingGrootte)
{
    const QString code = si::leesAnsi(aProductCode);
    const QString basis = si::leesAnsi(aPremieBasis);
    vang(PD_INGANG_PRODUCTINVOER, QStringLiteral("%1|%2|%3|%4|%5")
                                      .arg(code)
                                      .arg(anAantalVerzekerden)
                                      .arg(basis, si::leesAnsi(aProductGroep))
                                      .arg(aBedrijfsSparen));
    if (!sessieOpen(aSessie1))
        return geenSessie(aMelding, aMeldingGrootte);
    if (faalt(PD_INGANG_PRODUCTINVOER, aMelding, aMeldingGrootte))
        return 1;
    const QString sjabloon = og::sjabloon(code, basis == QLatin1String("KPS"));
    if (sjabloon.isEmpty()) {
        schrijf(og::melding(QStringLiteral("Demonstratie: onbekend product \"%1\".").arg(code), 3), aMelding,
                aMeldingGrootte);
        return 1;
    }
    return schrijf(sjabloon, aSjabloon, aGrootte);
}

TARVO_COMPONENT_INGANG int32_t PD_BerekenProductExtern(int32_t aSessie1, int32_t, const char *aProductCode,
                                                       const char *aProductInvoer, const char *aPersonenInvoer,
                                                       char *aCodes, int32_t aCodesGrootte, char *aWaarden,
                                                       int32_t aWaardenGrootte, char *aMelding, int32_t aMeldingGrootte)
{
    const QString product = si::leesAnsi(aProductInvoer);
    const QString personen = si::leesAnsi(aPersonenInvoer);
    vang(PD_INGANG_BEREKEN, product);
    vang("PD_BerekenProductExtern_personen", personen);
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    if (!sessieOpen(aSessie1))
        return geenSessie(aMelding, aMeldingGrootte);
    if (faalt(PD_INGANG_BEREKEN, aMelding, aMeldingGrootte))
        return 1;
    const og::ResultaatT r = og::bereken(si::leesAnsi(aProductCode), product, personen, scenario,
                                         qEnvironmentVariableIntValue("SI_MELDINGNIVEAU"));
    if (schrijf(r.codes, aCodes, aCodesGrootte) != 0 || schrijf(r.waarden, aWaarden, aWaardenGrootte) != 0)
        return PD_TE_LANG;
    schrijf(r.melding, aMelding, aMeldingGrootte);
    return r.status;
}

TARVO_COMPONENT_INGANG int32_t PD_BeeindigSessie(int32_t *aSessie1, int32_t, char *aMelding, int32_t aMeldingGrootte)
{
    SessiesT &s = sessies();
    {
        QMutexLocker lock(&s.slot);
        if (!aSessie1 || s.open.erase(*aSessie1) == 0)
            return geenSessie(aMelding, aMeldingGrootte);
        *aSessie1 = 0;
    }
    if (faalt(PD_INGANG_BEEINDIG, aMelding, aMeldingGrootte))
        return 1;
    return 0;
}

TARVO_COMPONENT_INGANG int32_t PD_ControleerRekenrente(const char *aControleTekst)
{
    const QString tekst = si::leesAnsi(aControleTekst);
    vang(PD_INGANG_REKENRENTE, tekst);
    return og::rekenrenteGoed(tekst) ? 0 : 1;
}

TARVO_COMPONENT_INGANG int32_t PD_ControleerKetengegevens(const char *)
{
    return 0;
}

// Not an entry of the library's description: how many sessions are open.
TARVO_COMPONENT_INGANG int32_t SI_OpenSessies()
{
    SessiesT &s = sessies();
    QMutexLocker lock(&s.slot);
    return int32_t(s.open.size());
}
