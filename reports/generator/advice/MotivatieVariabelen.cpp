#include "reports/generator/advice/MotivatieVariabelen.h"

#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "core/base/Dates.h"
#include "core/enum/Enumerations.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOrientatie.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/tables/OverlijdenTabellen.h"
#include "reports/variables/DocVar.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace {

constexpr int kSoortAnnuiteit = 1;
constexpr int kAantalLoonInkomens = 3;
// MaximaalRenteVastPeriode: 0 none chosen, 1 variable, from 2 a period.
constexpr int kRVPVariabel = 1;

// The figures of an orientation calculation, as the adviser entered them.
void vulUitOrientatie(MotivatieVariabelenT &v, const OrientatieFaseDataT &o)
{
    v.b_VerantwoordeMaandLastClient = o.VerantwoordeMaandLastClient.getValue();
    v.b_VerantwoordeMaandLastPartner = o.VerantwoordeMaandLastPartner.getValue();
    v.b_GezamelijkeMaand = v.b_VerantwoordeMaandLastClient + v.b_VerantwoordeMaandLastPartner;
    v.b_VerantwoordeHypotheekLastClient = o.VerantwoordeHypotheekLastClient.getValue();
    v.b_VerantwoordeHypotheekLastPartner = o.VerantwoordeHypotheekLastPartner.getValue();
    v.b_GezamelijkeHypotheek = v.b_VerantwoordeHypotheekLastClient + v.b_VerantwoordeHypotheekLastPartner;
    v.b_NettoInkomenClient = o.NettoInkomenClient.getValue();
    v.b_NettoInkomenPartner = o.NettoInkomenPartner.getValue();
}

// The computed figures: the responsible burden of the client alone and of
// the household (the partner's own is not computed), and the net incomes
// per month like the gross ones beside them.
void vulBerekend(MotivatieVariabelenT &v, const HuidigeSituatieFieldT &aSituatie,
                 HypotheekBerekeningItemDataT &anItem, const MotivatieBronT &aBron, bool aPartner)
{
    const AnalyseInkomenFieldT &inkomen = aSituatie.getHuidigeSituatie().InkomenGegevens;
    v.b_BrutoInkomenClient = inkomen.getLoonClient() / 12.0;
    if (aPartner)
        v.b_BrutoInkomenPartner = inkomen.getLoonPartner() / 12.0;

    const VerantwoordT client = aBron.Verantwoord ? aBron.Verantwoord(aSituatie, anItem, false) : VerantwoordT{};
    v.b_VerantwoordeHypotheekLastClient = client.hypotheek;
    v.b_VerantwoordeMaandLastClient = client.maandlast;
    const VerantwoordT huishouden = aBron.Verantwoord ? aBron.Verantwoord(aSituatie, anItem, true) : VerantwoordT{};
    v.b_GezamelijkeMaand = huishouden.maandlast;
    v.b_GezamelijkeHypotheek = huishouden.hypotheek;
    v.b_VerantwoordeMaandLastPartner = 0;
    v.b_VerantwoordeHypotheekLastPartner = 0;

    v.b_NettoInkomenClient = NettoMaandinkomen(aSituatie, true);
    v.b_NettoInkomenPartner = NettoMaandinkomen(aSituatie, false);
}

} // namespace

MotivatieBronT ProgrammaMotivatieBron()
{
    MotivatieBronT b;
    b.Verantwoord = [](const HuidigeSituatieFieldT &aSituatie, HypotheekBerekeningItemDataT &anItem,
                       bool aHuishouden) {
        try {
            // The lender of the calculation's own arrangement, as the lender
            // tests of the document take it; the pages' selection only for
            // an arrangement the product layer does not know.
            std::optional<std::int32_t> lener;
            if (const ArrangementBlackboxP a =
                    TMijDB::Instance().Controller().GetArrangement(anItem.ArrangementId.getValue()))
                lener = a->LeningMaatschappijID;
            return BerekenVerantwoordeHypotheek(aSituatie, anItem, true, aHuishouden, lener);
        } catch (const std::exception &) {
            return VerantwoordT{};
        }
    };
    return b;
}

double MotivatieOrientatieBrutoMaand(const AnalyseInkomenFieldT &anInkomen, bool aClient)
{
    const InkomenArrayFieldT &lijst = aClient ? anInkomen.getLoonInkomensClient() : anInkomen.getLoonInkomensPartner();
    double maand = 0;
    for (int i = 0; i < kAantalLoonInkomens; ++i) {
        const double jaar = anInkomen.getBrutoJaarinkomenLoon(aClient, i);
        if (jaar == 0)
            continue;
        const bool dertiende = i < lijst.getCount() && lijst.getItems(i).Maand13.getValue();
        maand += jaar / (dertiende ? 13.0 : 12.0);
    }
    return maand;
}

int MotivatieRVPJaren(int aToetsRVP)
{
    if (aToetsRVP == kRVPVariabel)
        return 0;
    if (aToetsRVP < kRVPVariabel)
        return DocVarBasisT::kEmpty;
    return ToetsRVPEnumerationT::getMaanden(aToetsRVP) / 12;
}

bool ConstructieHeeftAnnuiteit(const HypConstructieItemDataT &aConstructie)
{
    const LeningdeelArrayFieldT &delen = aConstructie.LeningDelen;
    for (int i = 0; i < delen.getCount(); ++i) {
        const LeningdeelDataT &deel = delen.getItems(i);
        if (!deel.isLeeg() && deel.Soort.getValue() == kSoortAnnuiteit)
            return true;
    }
    return false;
}

void VulMotivatieVariabelen(MotivatieVariabelenT &v, const HuidigeSituatieFieldT &aSituatie,
                            HypotheekBerekeningItemDataT &anItem, const OrientatieFaseDataT *aOrientatie,
                            const MotivatieBronT &aBron)
{
    const bool partner = aSituatie.heeftPartner();
    v.b_BrutoInkomenClient = 0;
    v.b_BrutoInkomenPartner = 0;
    v.b_NettoInkomenClient = 0;
    v.b_NettoInkomenPartner = 0;

    v.JaarVanPasseren = QString::number(YearOfDate(anItem.getIngangsdatum()));
    v.ORIsKEW = false;
    v.ConstructieBevatAnnuiteit = ConstructieHeeftAnnuiteit(anItem.HypotheekConstructie.getHypConstructie());
    v.AdviesRVPJaren = MotivatieRVPJaren(anItem.MaximaalRenteVastPeriode.getValue());

    if (anItem.SoortScenario.getValue() != ssOrientatie) {
        vulBerekend(v, aSituatie, anItem, aBron, partner);
        return;
    }
    const AnalyseInkomenFieldT &inkomen = aSituatie.getHuidigeSituatie().InkomenGegevens;
    v.b_BrutoInkomenClient = MotivatieOrientatieBrutoMaand(inkomen, true);
    if (partner)
        v.b_BrutoInkomenPartner = MotivatieOrientatieBrutoMaand(inkomen, false);
    if (aOrientatie) {
        vulUitOrientatie(v, *aOrientatie);
    } else {
        const OrientatieFaseDataT leeg;
        vulUitOrientatie(v, leeg);
    }
    // What the orientation kept of a partner no longer in the household.
    if (!partner)
        v.b_NettoInkomenPartner = 0;
}

void FillMotivatieVariables(ReportGeneratorT &aGenerator, const MotivatieBronT &aBron)
{
    HypotheekBerekeningItemDataT *item = aGenerator.Item();
    if (!item || !aGenerator.Heeft(QStringLiteral("DocVarHypotheekMotivatie")))
        return;
    DocVarMotivatieT *set = aGenerator.DocVar().PrepareMotivatie();
    const NewDossierDataT *dossier = aGenerator.DossierRoot();
    VulMotivatieVariabelen(*set, aGenerator.Situatie(), *item,
                           dossier ? &dossier->OrientatieFase.getOrientatieFase() : nullptr, aBron);
    set->Filled = true;
    set->FillAll();
}
