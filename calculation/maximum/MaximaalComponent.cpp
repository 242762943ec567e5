#include "calculation/maximum/MaximaalComponent.h"

#include "calculation/maximum/MaximaalComponentAbi.h"
#include "core/platform/Log.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/PlatformPaths.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentTekst.h"
#include "products/bridge/RekenBibliotheek.h"

#include <QDir>
#include <atomic>

namespace {

// What sets the two components apart.
struct MaximaalComponentRijT
{
    const char *bestand;
    const char *ingang;
    const char *titel;        // of the messages
    const char *nietCorrect;  // the file loads but lacks the entry
    const char *nietLaadbaar; // the file does not load (or is not there)
    // "Bereken" without a loaded component answers the whole load text
    // (Nationale-Nederlanden) or its first sentence (Westland Utrecht).
    bool volledigeTekstBijBereken;
};

const MaximaalComponentRijT kMaximaalComponenten[] = {
    {WUH_COMPONENT_BESTAND, WUH_INGANG_BEREKEN, "Westland Utrecht rekenmodule", "WUH blackbox is niet correct.\rLokatie: ",
     "WUH blackbox kan niet worden ingeladen.\rBenodigde bestanden: WUCS.DLL, WUALG.DLL, WUBEL.DLL, lblConst.dll, "
     "NHG130b.dll, NHG150M, woonQ.dll, wu.wb en Const.wqf .\rLokatie: ",
     false},
    {NNMAX_COMPONENT_BESTAND, NNMAX_INGANG_BEREKEN, "Nationale Nederlanden rekenmodule",
     "Nationale Nederlanden blackbox is niet correct.\rLokatie: ",
     "Nationale Nederlanden blackbox kan niet worden ingeladen.\rBenodigde bestanden: NHGxxx.dll, NNMaxV.dll, "
     "woonQ.dll en Const.wqf .\rLokatie: ",
     true},
};

const MaximaalComponentRijT &componentRij(MaximaalComponentSoortT aSoort)
{
    return kMaximaalComponenten[aSoort == MaximaalComponentSoortT::WestlandUtrecht ? 0 : 1];
}

// Whether the load message of a component was shown in this process.
std::atomic<bool> gComponentGemeld[2];

void toonComponentMeldingEenmaal(MaximaalComponentSoortT aSoort, const QString &aTekst)
{
    std::atomic<bool> &gemeld = gComponentGemeld[aSoort == MaximaalComponentSoortT::WestlandUtrecht ? 0 : 1];
    if (gemeld.exchange(true))
        return;
    ShowTarvoMessage(aTekst);
}

} // namespace

MaximaalComponentT::MaximaalComponentT(MaximaalComponentSoortT aSoort)
    : fSoort(aSoort), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
    const MaximaalComponentRijT &rij = componentRij(aSoort);
    const QString map = PlatformPathsT::programFolder() + QStringLiteral(MAXIMAAL_COMPONENT_MAP "/");
    const QString bestand = QLatin1String(rij.bestand);
    const QString gevonden = ZoekInMap(map, bestand);
    fPad = gevonden.isEmpty() ? map + bestand : gevonden;
    const QString locatie = QDir::toNativeSeparators(map);
    const QString titel = QLatin1String(rij.titel);
    if (gevonden.isEmpty()) {
        fLaadMelding = QLatin1String(rij.nietLaadbaar) + locatie;
        TDebug::Log(titel + QStringLiteral(" niet gevonden: ") + fPad, QStringLiteral("MaximaalComponent"));
        toonComponentMeldingEenmaal(aSoort, titel + QStringLiteral(" niet gevonden\r") + fPad);
        return;
    }
    if (fBibliotheek->laad(fPad, {rij.ingang}))
        return;
    fLaadMelding = QLatin1String(fBibliotheek->ontbrekendeIngang().isEmpty() ? rij.nietLaadbaar : rij.nietCorrect) +
                   locatie;
    TDebug::Log(fLaadMelding + QStringLiteral(" (") + fBibliotheek->reden() + QStringLiteral(")"),
                QStringLiteral("MaximaalComponent"));
    toonComponentMeldingEenmaal(aSoort, titel + QStringLiteral("\r") + fLaadMelding);
}

MaximaalComponentT::~MaximaalComponentT() = default;

bool MaximaalComponentT::geladen() const
{
    return fBibliotheek->geladen();
}

QString MaximaalComponentT::nietGeladenMelding() const
{
    const MaximaalComponentRijT &rij = componentRij(fSoort);
    if (rij.volledigeTekstBijBereken)
        return fLaadMelding.isEmpty() ? QLatin1String(rij.nietLaadbaar) : fLaadMelding;
    const QString tekst = QLatin1String(rij.nietLaadbaar);
    return tekst.left(tekst.indexOf(QLatin1Char('\r')));
}

std::optional<QString> MaximaalComponentT::roep(const QString &anInvoer)
{
    if (!geladen())
        return std::nullopt;
    const MaximaalComponentRijT &rij = componentRij(fSoort);
    const auto ingang = fBibliotheek->functie<MaximaalComponentF>(rij.ingang);
    const QByteArray invoer = NaarAnsi(anInvoer);
    const ComponentAntwoordT antwoord =
        LeesAnsiAntwoord(MAXIMAAL_ANTWOORD_GROOTTE, [&](char *aBuffer, int aGrootte, int *aLengte) {
            return ingang(invoer.constData(), aBuffer, aGrootte, aLengte);
        });
    if (antwoord.gereed())
        return antwoord.tekst;
    TDebug::Log(QLatin1String(rij.bestand) + (antwoord.status == ComponentAntwoordT::StatusT::TeLang
                                                  ? QStringLiteral(": het antwoord past niet in %1 bytes.")
                                                        .arg(MAXIMAAL_ANTWOORD_GROOTTE)
                                                  : QStringLiteral(": geen antwoord.")),
                QStringLiteral("MaximaalComponent"));
    return std::nullopt;
}

void MaximaalComponentT::VergeetMeldingen()
{
    for (std::atomic<bool> &gemeld : gComponentGemeld)
        gemeld = false;
}
