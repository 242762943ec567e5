#include "insurers/zwitserleven/ZLRekenmodule.h"

#include "core/platform/Utility.h"
#include "products/bridge/ComponentMap.h"
#include "products/bridge/ComponentMelding.h"
#include "products/bridge/RekenBibliotheek.h"
#include "products/contract/VerzekeringBlackbox.h"

ZLRekenmoduleT::ZLRekenmoduleT(const char *anIngang)
    : fIngang(anIngang), fBibliotheek(std::make_unique<RekenBibliotheekT>())
{
}

ZLRekenmoduleT::~ZLRekenmoduleT() = default;

QString ZLRekenmoduleT::NietGevondenTekst(const QString &aMap)
{
    return QStringLiteral("Het bestand ") + aMap + BibliotheekNaam()
           + QStringLiteral(" is niet gevonden. Berekeningen voor Zwitserleven zijn onmogelijk.");
}

bool ZLRekenmoduleT::laad(QString &aFout)
{
    if (!fGeprobeerd) {
        fGeprobeerd = true;
        const QString pad = ZoekInMap(VerzekeringBlackboxT::GetModuleMap(), BibliotheekNaam());
        fMap = pad.isEmpty() ? VerzekeringBlackboxT::GetModuleMap() : MapVan(pad);
        if (!pad.isEmpty() && fBibliotheek->laad(pad, {fIngang})) {
            try {
                fVersie = FileVersionInfoRetrieverT(pad).getFileVersionText();
            } catch (const EVersionInfoError &) {
            }
        } else {
            MeldLaadFout(NietGevondenTekst(fMap), fBibliotheek->reden());
        }
    }
    if (fBibliotheek->geladen())
        return true;
    aFout = NietGevondenTekst(fMap);
    return false;
}

bool ZLRekenmoduleT::roep(zleven::GeschrevenRecordT &aRecord, std::vector<std::vector<TarvoUtf16>> &aGebieden)
{
    std::vector<std::vector<TarvoUtf16>> teksten;
    std::vector<const TarvoUtf16 *> tekstAdressen;
    teksten.reserve(std::size_t(aRecord.teksten.size()));
    for (const QString &t : aRecord.teksten) {
        teksten.emplace_back(t.utf16(), t.utf16() + t.size() + 1);
        tekstAdressen.push_back(teksten.back().data());
    }
    std::vector<TarvoUtf16 *> gebiedAdressen;
    std::vector<int32_t> capaciteiten;
    for (std::vector<TarvoUtf16> &g : aGebieden) {
        if (!g.empty())
            g.front() = 0;
        gebiedAdressen.push_back(g.data());
        capaciteiten.push_back(int32_t(g.size()));
    }
    const int32_t resultaat = fBibliotheek->functie<ZLIngangF>(fIngang)(
        reinterpret_cast<uint8_t *>(aRecord.bytes.data()), int32_t(aRecord.bytes.size()), tekstAdressen.data(),
        int32_t(tekstAdressen.size()), gebiedAdressen.data(), capaciteiten.data(), int32_t(gebiedAdressen.size()));
    return resultaat == TARVO_ANTWOORD_GEREED;
}

QString zlGebiedTekst(const std::vector<TarvoUtf16> &aGebied)
{
    std::size_t n = 0;
    while (n < aGebied.size() && aGebied[n] != 0)
        ++n;
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(aGebied.data()), qsizetype(n));
}
