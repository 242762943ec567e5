#include "reports/generator/advice/GeldverstrekkerBron.h"

#include "analysis/lenderrules/HypotheekValidatie.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "analysis/maximum/NormtoetsUitkomst.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "calculation/maximum/MaximaalInvoer.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"
#include "products/constants/BlackboxValidatie.h"
#include "products/constants/Constanten.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/ValWaarden.h"
#include "reports/generator/advice/MaximumBlok.h"
#include "reports/generator/advice/ReportGenerator.h"

#include <exception>

namespace {

// The product layer raises on a database it cannot read; to a document that
// is a lookup without an answer.
template <class T, class F> T gvbZonderFout(T aStandaard, F &&aVraag)
{
    try {
        return aVraag();
    } catch (const std::exception &) {
        return aStandaard;
    }
}

} // namespace

int ArrangementGeldverstrekker(const ArrangementBlackboxT &anArrangement)
{
    return anArrangement.leningMaatschappij ? anArrangement.leningMaatschappij->GUID
                                            : anArrangement.LeningMaatschappijID;
}

GeldverstrekkerBronT ProgrammaGeldverstrekkerBron()
{
    GeldverstrekkerBronT b;
    b.Arrangement = [](const QString &anId) {
        return gvbZonderFout<ArrangementBlackboxP>(nullptr, [&] {
            return TMijDB::Instance().Controller().GetArrangement(anId);
        });
    };
    b.LeningProduct = [](const QString &aSleutel) {
        return gvbZonderFout<std::optional<LeningProductT>>(std::nullopt, [&]() -> std::optional<LeningProductT> {
            const std::unique_ptr<HypotheekVerkortT> r = TMijDB::Instance().Controller().GetHypotheekVerkort(aSleutel);
            if (!r)
                return std::nullopt;
            return LeningProductT{r->naam, r->hypotheekvorm, r->maatschappijGUID};
        });
    };
    b.MaatschappijNaam = [](int anId) {
        return gvbZonderFout<std::optional<QString>>(std::nullopt, [&]() -> std::optional<QString> {
            const BlackboxMaatschappijP m = TMijDB::Instance().Controller().GetMaatschappij(anId);
            if (!m)
                return std::nullopt;
            return m->Naam;
        });
    };
    b.RentevastPeriode = [](const QString &aSleutel, const QString &aNaam) {
        return gvbZonderFout<std::optional<RentevastPeriodeT>>(std::nullopt,
                                                               [&]() -> std::optional<RentevastPeriodeT> {
            const std::optional<BlackboxRVPT> rvp = TMijDB::Instance().GetRVP(aSleutel, aNaam);
            if (!rvp)
                return std::nullopt;
            return RentevastPeriodeT{rvp->Vorm, rvp->bandbreedteOnder};
        });
    };
    b.InINGGroep = [](int anId) {
        return gvbZonderFout(false, [&] {
            return anId >= 0 && anId < 256 &&
                   TMijDB::Instance().Controller().Constanten().GetINGMaatschappijen().test(std::size_t(anId));
        });
    };
    b.IsINGMaatschappij = [](int anId) { return ConstantenT::IsINGMij(anId); };
    b.Waarde = [](int anId, int aStandaard) {
        return gvbZonderFout(aStandaard, [&] { return ValWaardenT::Instance().GetWaardeInt(anId, aStandaard); });
    };
    b.ValidatieRegel = [](int aMaatschappij, int aRegel) {
        return gvbZonderFout<std::optional<ValidatieRegelT>>(std::nullopt, [&]() -> std::optional<ValidatieRegelT> {
            const BlackboxMaatschappijP m = TMijDB::Instance().Controller().GetMaatschappij(aMaatschappij);
            BlackboxHypotheekValidatieT *regels = m ? BlackboxHypotheekValidatieT::getValidatieVan(*m) : nullptr;
            if (!regels)
                return std::nullopt;
            const BlackboxValidatieT *regel = regels->getValidatie(aRegel);
            if (!regel || regel->isLeeg())
                return ValidatieRegelT{0, true};
            return ValidatieRegelT{regel->waardeInteger, false};
        });
    };
    b.MaximaalGHF = [](ReportGeneratorT &g, int aMaatschappij, const QString &anArrangement) {
        return gvbZonderFout<std::optional<MaximaalGHFT>>(std::nullopt, [&]() -> std::optional<MaximaalGHFT> {
            if (!g.Item())
                return std::nullopt;
            const std::unique_ptr<MaximaleHypotheekCalculationT> berekening =
                DocumentMaximaal(g.Situatie(), *g.Item(), aMaatschappij);
            if (!berekening)
                return std::nullopt;
            const std::unique_ptr<MaximaalCalculationResultT> r =
                berekening->BerekenVoorMaatschappij(aMaatschappij, anArrangement, false, false, false);
            if (!r)
                return std::nullopt;
            // The income shortfall as the norm-test page showed it: its own
            // run, not this one's code-of-conduct income rise, which is
            // another figure for the same fact.
            const std::unique_ptr<MaximaalCalculationResultT> normtoets =
                NormtoetsUitkomst(g.Situatie(), *g.Item(), anArrangement);
            const double tekort = normtoets ? normtoets->TekortToetsinkomen().perJaar : 0.0;
            return MaximaalGHFT{r->MaxLeningGHF(), r->ToetsRente(), tekort};
        });
    };
    b.Selectiecriteria = [](const QString &anArrangement, const HypotheekBerekeningItemDataT &anItem) {
        return gvbZonderFout(SelectiecriteriaTellingT{}, [&] {
            BlackboxMaximaalT toets;
            const MaximaalBerekeningT berekening = MaximaalBerekeningVan(anItem);
            toets.getSelectiecriteriaHTML(anArrangement, &berekening);
            return SelectiecriteriaTellingT{toets.AantalCriteria, toets.AantalCriteriaOvereen};
        });
    };
    return b;
}
