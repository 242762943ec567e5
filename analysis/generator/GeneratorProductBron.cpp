#include "analysis/generator/GeneratorProductBron.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/costs/Notariskosten.h"
#include "calculation/costs/Taxatiekosten.h"
#include "calculation/engine/Instellingen.h"
#include "calculation/maximum/KostenHulp.h"
#include "core/base/Clock.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "products/controller/BlackboxController.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/productdb/ValWaarden.h"
#include "products/records/BlackboxRecords.h"

#include <algorithm>
#include <memory>

namespace {

// The NHG cost limit among the numbered values.
constexpr int kProductBronNHGKostengrens = 383;
// The search's form index of linear loans.
constexpr int kProductBronVormIndexLineair = 2;
// Mortgage form of annuity loans, and its index in the search's form filter.
constexpr int kProductBronAnnuitair = 2;
constexpr int kProductBronVormIndexAnnuitair = 1;
// The deduction rate of 2026 when the yearly figures lack it.
constexpr double kProductBronAftrek2026 = 37.56;

} // namespace

std::optional<GekozenLeningT> ZoekGoedkoopsteLening(BlackboxControllerT &aController, const GeneratorLeningVraagT &aVraag,
                                                    const GeneratorToetsT &aToets)
{
    productdb::TControllerDB db(QStringLiteral("generator"), false, aController.db());
    LeningZoekContextT context;
    context.lijsten = LeesMaatschappijLijsten(db);
    context.arrangementPerMaatschappij = GeefArrangementenPerMaatschappij(aController);
    context.toets = aToets;
    const std::vector<Tdata> rijen =
        LeesLeningRijen(db, BouwLeningQuery(aVraag.nhg, kProductBronVormIndexLineair, aVraag.ltv, aVraag.jaren), aVraag.jaren);
    return KiesGoedkoopsteLening(rijen, context, aVraag.nodig);
}

GeneratorAnnuiteitProductT GeefAnnuiteitProduct(BlackboxControllerT &aController, const QString &anArrangementId,
                                                const GeneratorLeningVraagT &aVraag)
{
    GeneratorAnnuiteitProductT product;
    const ArrangementBlackboxP arrangement = aController.GetArrangement(anArrangementId);
    if (!arrangement)
        return product;
    QStringList sleutels = arrangement->leningen;
    std::sort(sleutels.begin(), sleutels.end());
    for (const QString &sleutel : sleutels) {
        const std::unique_ptr<HypotheekVerkortT> lening = aController.GetHypotheekVerkort(sleutel);
        if (lening && lening->hypotheekvorm == kProductBronAnnuitair)
            product.lenGUID = lening->key.isEmpty() ? sleutel : lening->key;
    }
    if (product.lenGUID.isEmpty())
        return product;
    productdb::TControllerDB db(QStringLiteral("generator"), false, aController.db());
    const std::vector<Tdata> rijen = LeesLeningRijen(
        db, BouwLeningQuery(aVraag.nhg, kProductBronVormIndexAnnuitair, aVraag.ltv, aVraag.jaren), aVraag.jaren);
    // The rows come per product by rate, lowest first.
    const auto rij = std::find_if(rijen.begin(), rijen.end(), [&](const Tdata &r) {
        return r.lenGUID.compare(product.lenGUID, Qt::CaseInsensitive) == 0;
    });
    if (rij != rijen.end())
        product.rente = rij->Rente;
    return product;
}

GeneratorDienstenT ProductDbGeneratorDiensten(BlackboxControllerT &aController)
{
    GeneratorDienstenT d;
    d.vandaag = [] { return Now(); };
    d.nhgKostengrens = [&aController] {
        return ValWaardenT(aController.db()).GetWaarde(kProductBronNHGKostengrens, 0.0);
    };
    d.borgtochtprovisieNHG = [](double aBedrag) { return BerekenBorgtochtprovisieNHG(1, aBedrag); };
    d.notariskosten = [](int anAkte, double aBedrag) { return BerekenNotariskosten(anAkte, false, false, aBedrag); };
    d.taxatiekosten = [](double aWaarde) { return berekenTaxatiekosten(aWaarde); };
    d.overdrachtsbelasting = [](double aKoopsom) { return BerekenOverdrachtsbelasting(aKoopsom); };
    d.aftrekPercentage = [] {
        return InstellingenObjectT::getInstance().getWaarde(QString::fromLatin1(Cijfer::MaxAftrekPercentageEigenWoning),
                                                            kProductBronAftrek2026);
    };
    d.zoekLening = [&aController](NewDossierDataT &aDossier, HypotheekBerekeningItemDataT &aBerekening,
                                  const GeneratorLeningVraagT &aVraag) {
        // The lenders' test reads the dossier once, at the first row tested.
        std::unique_ptr<MaximaleHypotheekCalculationT> maximaal;
        const GeneratorToetsT toets = [&](int aMaatschappijId,
                                          const QString &anArrangementId) -> std::optional<MaximaleToetsT> {
            if (!maximaal)
                maximaal = MaximaleHypotheekCalculationT::Create(aDossier.HuidigeSituatie, aBerekening, false, false,
                                                                 false);
            const std::unique_ptr<MaximaalCalculationResultT> r =
                maximaal->BerekenVoorMaatschappij(aMaatschappijId, anArrangementId, true, false, false);
            if (!r)
                return std::nullopt;
            return MaximaleToetsT{r->MaxLening(), r->GHFNormOnderpand(), r->VerplichteRisicodekking};
        };
        return ZoekGoedkoopsteLening(aController, aVraag, toets);
    };
    d.zoekRisicoverzekering = [&aController](const RisicoZoekInvoerT &anInvoer) {
        return ZoekGoedkoopsteRisicoverzekering(aController, anInvoer);
    };
    d.annuiteitProduct = [&aController](const QString &anArrangementId, const GeneratorLeningVraagT &aVraag) {
        return GeefAnnuiteitProduct(aController, anArrangementId, aVraag);
    };
    return d;
}
