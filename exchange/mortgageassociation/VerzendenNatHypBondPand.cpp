// The property and its mortgages of the association's request.

#include "exchange/mortgageassociation/VerzendenNatHypBond.h"

#include "core/base/Clock.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHuidigeSituatie.h"

using hypotheekbond::BerichtObjectT;
using hypotheekbond::GeldverstrekkerLabelT;

namespace {

// "Flat/Appartement" (with or without garage) is an apartment to the
// association, anything else a house.
int typeWoning(int aSoortWoning)
{
    return aSoortWoning == 3 || aSoortWoning == 4 ? 1 : 2;
}

qint64 heleEuros(double aBedrag)
{
    return qint64(RoundHalfEven(aBedrag));
}

// A current home takes part in a moving mortgage when the person owns it
// and it carries a mortgage.
bool telt(int aWoonsituatie, const HSKoopFieldT &aKoop)
{
    return aWoonsituatie == 1 && !aKoop.HypothecairOnbelast.getValue();
}

} // namespace

BerichtObjectT &VerzendNatHypBondT::nieuweHypotheek(BerichtObjectT &aPand, const char *aSuffix, double aHoofdsom,
                                                    const GeldverstrekkerLabelT &aLabel, double aMarktwaarde)
{
    BerichtObjectT &h = aPand.voegToe("hypotheken");
    h.zetTekst("externID", fSleutel + QLatin1String(aSuffix));
    h.zetLong("status", HypotheekStatus());
    h.zetDecimaal("hoofdsom", aHoofdsom);
    h.zetDecimaal("inschrijving", fBerekening.getHypothecaireInschrijving(fHuidig));
    VoegNieuweLeningdelenToe(h, aLabel.labelId, aMarktwaarde, aLabel.hdnLeningMijType);
    return h;
}

void VerzendNatHypBondT::VulPandEnHypotheken()
{
    const int s = fBerekening.SoortScenario.getValue();
    BerichtObjectT &pand = fKlant->object("panden").object("pand");
    HSKoopFieldT &huidig = fHuidig.getHuidigeWoonsituatie().Koop;

    if (s == ssAankoopNieuwbouw || s == ssAankoopBestaandeBouw) {
        const OnderpandItemDataT &o = fHuidig.OnderpandGegevens.getOnderpand().getOnderpandItem();
        pand.zetLong("taxatiewaarde", heleEuros(o.VVW.getValue()));
        pand.zetDatum("taxatiedatum", o.Taxatiedatum.getValue() > 0 ? o.Taxatiedatum.getValue() : Today());
        pand.zetLong("executiewaarde", heleEuros(o.Executiewaarde.getValue()));
        pand.zetLong("woz_waarde", heleEuros(o.WOZwaarde.getValue()));
        pand.zetLong("type_woning", typeWoning(o.SoortWoning.getValue()));
    } else {
        pand.zetLong("taxatiewaarde", heleEuros(huidig.VVW.getValue()));
        // An empty valuation date is left out rather than sent as 30-12-1899.
        if (huidig.Taxatiedatum.getValue() > 0)
            pand.zetDatum("taxatiedatum", huidig.Taxatiedatum.getValue());
        pand.zetLong("executiewaarde", heleEuros(huidig.Executiewaarde.getValue()));
        pand.zetLong("woz_waarde", heleEuros(huidig.WOZwaarde.getValue()));
        pand.zetLong("type_woning", typeWoning(huidig.SoortWoning.getValue()));
    }
    const double marktwaarde = double(pand.waarde("taxatiewaarde").toLongLong());

    switch (s) {
    case ssAankoopNieuwbouw:
    case ssAankoopBestaandeBouw:
    case ssOversluiten:
    case ssUitponden:
    case ssOmzetten:
    case ssEersteHypotheekOnbelast: {
        const GeldverstrekkerLabelT label = fBron.label(fBerekening.ArrangementId.getValue());
        const double hoofdsom =
            s == ssOmzetten ? fBerekening.getHypotheekbedragInclBestaand(fHuidig) : fBerekening.getHypotheekbedrag();
        nieuweHypotheek(pand, "_h1", hoofdsom, label, marktwaarde);
        const int labelH1 = label.labelId >= 1 ? label.labelId : 0;
        const bool aankoop = s == ssAankoopNieuwbouw || s == ssAankoopBestaandeBouw;
        if (aankoop && fBerekening.getScenariosVervolg().HypotheekMeeverhuizen.getValue()) {
            // The current mortgage moves to the new home: the parts that move,
            // first of the client's home, then of the partner's.
            BerichtObjectT &h2 = pand.voegToe("hypotheken");
            h2.zetTekst("externID", fSleutel + QStringLiteral("_h2"));
            h2.zetLong("status", 2);
            h2.zetDecimaal("hoofdsom", fBerekening.getTotaleHypotheek(fHuidig) - fBerekening.getHypotheekbedrag());
            const SpecificatieOnderpandFieldT &spec = fHuidig.getSpecificatie();
            const std::pair<int, HSKoopFieldT *> woningen[] = {
                {spec.HuidigeWoonSituatieClient.getValue(),
                 &fHuidig.HuidigeWoonsituatieClient.getHuidigeWoonsituatie().Koop},
                {spec.HuidigeWoonSituatiePartner.getValue(),
                 &fHuidig.HuidigeWoonsituatiePartner.getHuidigeWoonsituatie().Koop},
            };
            for (const auto &[woonsituatie, koop] : woningen) {
                if (!telt(woonsituatie, *koop))
                    continue;
                koop->InitializeLeningdeelObjecten();
                VoegHuidigeLeningdelenToe(h2, labelH1, false, true, *koop);
            }
        }
        if (s == ssOmzetten) {
            // What stays of the current mortgage beside the converted parts.
            BerichtObjectT &h2 = pand.voegToe("hypotheken");
            h2.zetTekst("externID", fSleutel + QStringLiteral("_h2"));
            h2.zetLong("status", 2);
            h2.zetDecimaal("hoofdsom", fBerekening.getNietOmgezetBedrag(fHuidig));
            h2.zetDecimaal("inschrijving", fBerekening.getHypothecaireInschrijving(fHuidig));
            huidig.InitializeLeningdeelObjecten();
            VoegHuidigeLeningdelenToe(h2, labelH1, true, false, huidig);
        }
        break;
    }
    case ssTweedeHypotheek:
    case ssVerhogen: {
        huidig.InitializeLeningdeelObjecten();
        const GeldverstrekkerLabelT label = fBron.label(fBerekening.ArrangementId.getValue());
        if (!MetHuidigeHypotheek) {
            nieuweHypotheek(pand, "_h2", fBerekening.getHypotheekbedrag(), label, marktwaarde);
            break;
        }
        nieuweHypotheek(pand, "_h1", fBerekening.getHypotheekbedrag(), label, marktwaarde);
        BerichtObjectT &h2 = pand.voegToe("hypotheken");
        h2.zetTekst("externID", fSleutel + QStringLiteral("_h2"));
        h2.zetLong("status", 2);
        h2.zetDecimaal("hoofdsom", huidig.getTotaalBedrag());
        h2.zetDecimaal("inschrijving", fBerekening.getHypothecaireInschrijving(fHuidig));
        if (label.labelId >= 1)
            h2.zetLong("banken_labelID", label.labelId);
        else
            h2.zetTekst("hdn_leningmijtype", label.hdnLeningMijType);
        VoegHuidigeLeningdelenToe(h2, label.labelId, false, false, huidig);
        break;
    }
    default:
        // A separate scenario, an orientation or a separate product: the
        // property without mortgages.
        huidig.InitializeLeningdeelObjecten();
        break;
    }
}
