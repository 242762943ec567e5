#include "reports/generator/advice/PolisKeuze.h"

#include "model/ModelAOV.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "reports/generator/advice/DocumentOnderwerp.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <QStringList>

namespace {

// The candidates of a list: the text of each position up to aHoogste.
template <class PolisT, class TekstT>
QStringList polisKeuzeKandidaten(std::span<PolisT *const> someLijst, int aHoogste, TekstT aTekst)
{
    QStringList kandidaten;
    for (int i = 0; i <= aHoogste; ++i) {
        const PolisT *polis = i < int(someLijst.size()) ? someLijst[std::size_t(i)] : nullptr;
        kandidaten << (polis ? aTekst(*polis) : QString());
    }
    return kandidaten;
}

template <class PolisT> int polisKeuzeHoogsteAanwezig(std::span<PolisT *const> someLijst)
{
    for (int i = int(someLijst.size()) - 1; i >= 0; --i)
        if (someLijst[std::size_t(i)])
            return i;
    return 0;
}

} // namespace

int ChooseGemengdeVerzekering(ReportGeneratorT &aGenerator, std::span<GemengdeVerzekeringDataT *const> someLijst,
                              int aHoogste)
{
    const QStringList kandidaten = polisKeuzeKandidaten(
        someLijst, aHoogste, [](const GemengdeVerzekeringDataT &p) { return p.Product.getValue(); });
    return ChooseDocumentSubject(aGenerator, kandidaten, aHoogste, OnderwerpSoortT::Verzekering);
}

int ChooseRisicoVerzekering(ReportGeneratorT &aGenerator, std::span<RisicoVerzekeringDataT *const> someLijst,
                            int aHoogste)
{
    const QStringList kandidaten = polisKeuzeKandidaten(
        someLijst, aHoogste, [](const RisicoVerzekeringDataT &p) { return p.Product.getValue(); });
    return ChooseDocumentSubject(aGenerator, kandidaten, aHoogste, OnderwerpSoortT::Verzekering);
}

int ChooseAOVPolis(ReportGeneratorT &aGenerator, std::span<AOVDataT *const> someLijst, int aHoogste)
{
    const QStringList kandidaten = polisKeuzeKandidaten(
        someLijst, aHoogste, [](const AOVDataT &p) { return p.Product.getDisplayName(); });
    return ChooseDocumentSubject(aGenerator, kandidaten, aHoogste, OnderwerpSoortT::Woonlastenbeschermer);
}

int KiesGerapporteerdePolis(ReportGeneratorT &aGenerator, std::span<GemengdeVerzekeringDataT *const> someLijst)
{
    if (aGenerator.PFAMode)
        return polisKeuzeHoogsteAanwezig(someLijst);
    return ChooseGemengdeVerzekering(aGenerator, someLijst, int(someLijst.size()) - 1);
}

int KiesGerapporteerdePolis(ReportGeneratorT &aGenerator, std::span<RisicoVerzekeringDataT *const> someLijst)
{
    if (aGenerator.PFAMode)
        return polisKeuzeHoogsteAanwezig(someLijst);
    return ChooseRisicoVerzekering(aGenerator, someLijst, int(someLijst.size()) - 1);
}

int KiesGerapporteerdePolis(ReportGeneratorT &aGenerator, std::span<AOVDataT *const> someLijst)
{
    if (aGenerator.PFAMode)
        return polisKeuzeHoogsteAanwezig(someLijst);
    return ChooseAOVPolis(aGenerator, someLijst, int(someLijst.size()) - 1);
}

void ReportRisicoVerzekering(ReportGeneratorT &aGenerator, const PolisStappenT &someStappen,
                             RisicoVerzekeringDataT &aPolis, LeningdeelDataT *aLeningdeel)
{
    aGenerator.HuidigeRisicoPolis = &aPolis;
    if (someStappen.RisicoVerzekering)
        someStappen.RisicoVerzekering(aGenerator, aPolis, aLeningdeel);
}
