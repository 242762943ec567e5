// The maximum-mortgage runs for one lender on the input read by Create, and
// the result record made from the test object.

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "analysis/maximum/MaximaleHypotheekCalculation.h"
#include "calculation/maximum/BlackboxMaximaal.h"
#include "model/ModelHuidigeSituatie.h"

#include <cmath>

namespace {

// The smaller of the two income maxima that are above 0 (the first on a
// tie); the one above 0 when only one is; else 0.
double laagsteBoven0(double aEerste, double aTweede)
{
    if (aEerste > 0 && aTweede > 0)
        return aTweede < aEerste ? aTweede : aEerste;
    if (aEerste > 0)
        return aEerste;
    return aTweede > 0 ? aTweede : 0.0;
}

// The rate a test of the construction's new parts was made at: their rates
// weighted by amount, to two decimals; the lender's rate for the tested
// period when no part has an amount, with the surcharges the construction
// adds to it (a run without a requested amount shows the sheet's rate bare).
// A run on the parts must show the parts' rate, not the sheet's for the
// maximum page's period.
double renteVanDeRun(const BlackboxMaximaalT &aBlackbox)
{
    const double nieuw =
        aBlackbox.RenteNieuwLeningdeel > 0 ? aBlackbox.RenteNieuwLeningdeel : aBlackbox.RenteMaatschappij;
    if (!aBlackbox.HeeftLeningdelen)
        return nieuw;
    double teller = 0;
    double bedrag = 0;
    for (const TLeningDeel &d : aBlackbox.Leningdelen) {
        teller += d.Bedrag * d.Rente;
        bedrag += d.Bedrag;
    }
    return bedrag > 0 ? std::round(teller / bedrag * 100) / 100 : nieuw;
}

// Sets the test object's ZonderLaatsteLeningdeel for its lifetime and clears
// it on every way out.
class ZonderLaatsteLeningdeelT
{
public:
    explicit ZonderLaatsteLeningdeelT(BlackboxMaximaalT &aBlackbox) : fBlackbox(aBlackbox)
    {
        fBlackbox.ZonderLaatsteLeningdeel = true;
    }
    ~ZonderLaatsteLeningdeelT() { fBlackbox.ZonderLaatsteLeningdeel = false; }
    ZonderLaatsteLeningdeelT(const ZonderLaatsteLeningdeelT &) = delete;
    ZonderLaatsteLeningdeelT &operator=(const ZonderLaatsteLeningdeelT &) = delete;

private:
    BlackboxMaximaalT &fBlackbox;
};

} // namespace

std::unique_ptr<MaximaalCalculationResultT>
MaximaleHypotheekCalculationT::BerekenVoorMaatschappij(std::int32_t aMaatschappijId, const QString &anArrangementCode,
                                                       bool anOptie1, bool aGeenBestaandeKlantEis,
                                                       bool aBehoudVorigeInvoer)
{
    if (!aBehoudVorigeInvoer)
        fBlackbox->VergeetVorigeInvoer();
    const double oudRegime =
        fHuidigeSituatie.getHuidigeSituatie().HypVerledenClient.getAnalyseHypotheekverleden().OudRegimeSaldo.getValue();
    const std::optional<MaximaalBerekeningT> berekening = fBlackbox->Berekening;
    const std::uint8_t status =
        fBlackbox->BerekenMaximaal(aMaatschappijId, anArrangementCode, berekening ? &*berekening : nullptr,
                                   anOptie1 ? 1 : 0, oudRegime, aGeenBestaandeKlantEis);
    if (status == 7)
        return nullptr;
    std::unique_ptr<MaximaalCalculationResultT> r = MaakResultaat(*fBlackbox);
    r->Status = status;
    r->MaatschappijId = aMaatschappijId;
    return r;
}

std::unique_ptr<MaximaalCalculationResultT>
MaximaleHypotheekCalculationT::BerekenZonderLaatsteLeningdeel(std::int32_t aMaatschappijId,
                                                              const QString &anArrangementCode, bool anOptie1,
                                                              bool aGeenBestaandeKlantEis, bool aBehoudVorigeInvoer)
{
    ZonderLaatsteLeningdeelT zonder(*fBlackbox);
    return BerekenVoorMaatschappij(aMaatschappijId, anArrangementCode, anOptie1, aGeenBestaandeKlantEis,
                                   aBehoudVorigeInvoer);
}

std::unique_ptr<MaximaalCalculationResultT> MaximaleHypotheekCalculationT::MaakResultaat(const BlackboxMaximaalT &b)
{
    auto r = std::make_unique<MaximaalCalculationResultT>();
    r->WoonquoteGebruikt = b.WoonquoteGebruikt;
    r->MaxHypotheekInkomen = b.MaxHypotheekInkomen;
    r->MaxHypotheekInkomenNorm = b.MaxHypotheekInkomenNorm;
    r->MaxHypotheekOnderpand = b.MaxHypotheekOnderpand;
    r->MaxHypotheek = b.MaxHypotheek;
    r->MaxHypotheekScenario = b.MaxHypotheekScenario;
    r->MaxHypotheekMarktwaarde = b.MaxHypotheekMarktwaarde;
    r->OverschrijdingVerplichtingen = b.OverschrijdingVerplichtingen;
    r->Toetsrente = b.Toetsrente;
    r->Toetsrente2 = b.Toetsrente2;
    r->ResterendeWoonlast = b.ResterendeWoonlast;
    r->MaximaleWoonlast = b.MaximaleWoonlast;
    r->MaximaleWoonlastNaAftrek = b.MaximaleWoonlastNaAftrek;
    r->ToetsinkomenTotaal = b.ToetsinkomenTotaal;
    r->ExecutiewaardeGebruikt = b.ExecutiewaardeGebruikt;
    r->AflossingsvrijAandeel = b.AflossingsvrijAandeel;
    r->AantalCriteriaOvereen = b.AantalCriteriaOvereen;
    r->AantalCriteria = b.AantalCriteria;
    r->WoningwaardeGebruikt = b.WoningwaardeGebruikt;
    r->MaxHypotheekMarktwaardeInclRestschuld = b.MaxHypotheekMarktwaardeInclRestschuld;
    r->VerplichteRisicodekking = b.VerplichteRisicodekking;
    r->MaxAflossingsvrij = b.MaxAflossingsvrij;
    r->Rente = renteVanDeRun(b);
    if (b.HeeftLeningdelen)
        for (const TLeningDeel &d : b.Leningdelen)
            r->LeningdeelRentes.push_back(d.Rente);
    r->Rente2 = b.RenteMaatschappij2;
    r->RenteEffect = b.RenteOpslag;
    r->BenodigdeInkomensstijging = b.BenodigdeInkomensstijging;
    r->ToetsStatus = b.Status;
    r->LaagsteMaxHypotheekInkomen = laagsteBoven0(b.MaxHypotheekInkomen, b.MaxHypotheekInkomenNorm);
    r->BedragVerminderdInkomen = 0;
    r->LooptijdVerminderdInkomen = b.VerminderdInkomen && !b.VerminderdInkomenGeenBezwaar
                                       ? b.LooptijdVerminderdInkomen
                                       : b.LooptijdJaren;
    r->StatusTekst = b.StatusTekst;
    // Without a forced-sale value the share is 0, not a division by 0.
    r->PercentageVanExecutiewaarde =
        b.ExecutiewaardeGebruikt != 0 ? b.Hypotheekbedrag / b.ExecutiewaardeGebruikt * 100 : 0.0;
    r->Uitleg = b.Uitleg;
    r->GedragscodeUitleg = b.GedragscodeUitleg;
    r->Selectiecriteria = b.Selectiecriteria;
    r->InkomenUitleg = b.InkomenUitleg;
    r->StatusUitleg = b.StatusUitleg;
    r->RenteAlert = b.RenteAlert;
    r->HeeftRenteOpslagTeksten = b.RenteOpslagBerekend;
    if (b.RenteOpslagBerekend) {
        const QStringList regels = b.RenteOpslagTeksten.value_or(QStringList());
        r->RenteOpslagTeksten = regels;
        for (const QString &regel : regels)
            r->RenteOpslagTekst += regel + QLatin1Char('\r');
    }
    return r;
}
