#include "modules/nonlife/documents/SchadeDocumentRegels.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "modules/nonlife/premiums/SchadeKosten.h"
#include "modules/nonlife/premiums/UnigarantSchade.h"
#include "reports/variables/DocVarBasis.h"

namespace {

// The finish percentages of "Hoogwaardig" and "Luxe"; a detached house
// (type D) counts "Luxe" as "Hoogwaardig", as the meter does.
int afwerkingProcent(int aKeuze, bool aTypeD, int aHoogwaardig, int aLuxe)
{
    if (aKeuze == 1)
        return aHoogwaardig;
    if (aKeuze == 2)
        return aTypeD ? aHoogwaardig : aLuxe;
    return 0;
}

constexpr int kTypeD = 3;
constexpr int kKleineInhoud = 250;

} // namespace

double SchadeDocumentDatum(const DataDateFieldT &aVeld)
{
    return aVeld.isNull() ? DocVarBasisT::kEmpty : aVeld.getValue();
}

int AantalGoudseDekkingen(const SchadeDataT &aSchade)
{
    return int(aSchade.WoonhuisVerzGoudse.getValue()) + int(aSchade.InboedelVerzGoudse.getValue()) +
           int(aSchade.AansprakelijkheidsVerzGoudse.getValue());
}

double GoudsePoliskosten(const SchadeDataT &aSchade)
{
    const bool koopsom = aSchade.VerzTypeBetaling.getValue() == 1;
    const int aantal = AantalGoudseDekkingen(aSchade);
    if (!koopsom && aantal == 0)
        return DocVarBasisT::kEmpty;
    return schade_kosten::getPolisKosten(schade_kosten::kDocumentPoliskosten, koopsom, aantal);
}

double GoudseProlongatieKosten(double aPakketBedrag, bool aKoopsom)
{
    const double k = schade_kosten::getPolisKosten(schade_kosten::kDocumentProlongatie, aKoopsom, 1);
    return (aPakketBedrag + k) * schade_kosten::kAssurantiebelasting + k;
}

bool HeeftAndereVerzDatums(const SchadeDataT &aSchade)
{
    const double avp = aSchade.GhsAvp.getGhsAvp().VerzIngangsDatum.getValue();
    return aSchade.GhsWhs.getGhsWhs().VerzIngangsDatum.getValue() != avp ||
           aSchade.GhsInb.getGhsInb().VerzIngangsDatum.getValue() != avp;
}

HerbouwMeterCijfersT BerekenHerbouwMeterCijfers(const SchadeAllHerbouwwaardemeterDataT &aMeter)
{
    HerbouwMeterCijfersT c;
    const int type = aMeter.TypeWoning.getValue();
    const bool typeD = type == kTypeD;
    c.prijsPerM3 = double(HerbouwPrijsPerM3(type)) / 10000.0;
    c.dakEnConstructie = (aMeter.OpslagDakkapel.getValue() ? 3 : 0) + (aMeter.OpslagPlatdak.getValue() ? 9 : 0);
    c.gevel = (aMeter.OpslagSerre.getValue() ? 8 : 0) + (aMeter.OpslagSchijfpui.getValue() ? 2 : 0) +
              (aMeter.OpslagHoekwoning.getValue() ? 9 : 0);
    c.fundering = aMeter.OpslagFundering.getValue() ? 9 : 0;
    c.keuken = afwerkingProcent(aMeter.AfwerkingKeuken.getValue(), typeD, 8, 15);
    c.badkamer = afwerkingProcent(aMeter.AfwerkingBadKamer.getValue(), typeD, 4, 11);
    c.afwerking = afwerkingProcent(aMeter.AfwerkingWoonKamer.getValue(), typeD, 5, 15);
    c.logistiek = aMeter.OpslagExLogiStiek.getValue() ? 15 : 0;
    c.provincie = aMeter.OpslagExLocatie.getValue() ? 10 : 0;
    // The meter adds its 10 % to a house below 250 m³; the document shows
    // the same percentage beside the value that meter computed.
    c.kleineInhoud = aMeter.InhoudTot.getValue() < kKleineInhoud ? 10 : 0;
    return c;
}

int PostcodeCijfers(const SchadeDataT &aSchade)
{
    return aSchade.getPostcodeNummer();
}

bool HeeftExtraInboedel(const SchadeDataT &aSchade)
{
    const SchadeUnigarantDataT &u = aSchade.Unigarant.getUnigarant();
    for (const ExtraVerzBedragSoortFieldT *extra : {&u.ExtraInbA, &u.ExtraInbB, &u.ExtraInbC, &u.ExtraInbD})
        if (extra->getValue() != 0)
            return true;
    return false;
}

UnigarantPremiesT BerekenUnigarantPremies(const SchadeDataT &aSchade)
{
    // A postcode without zone is the package page's message; the document
    // shows the premium as priced.
    TUnigarantSchade pakket(&aSchade, SchadeMeldingT());
    pakket.vulUitSchade();
    pakket.invoer.postcodeNummer = PostcodeCijfers(aSchade);
    // Every premium as a yearly amount, whatever term the calculation pays in.
    pakket.invoer.termijn = 3;
    pakket.bereken();
    const UnigarantUitkomstT &u = pakket.getUitkomst();
    UnigarantPremiesT p;
    p.woonhuis = u.woonhuis;
    p.inboedel = u.inboedel;
    p.aansprakelijkheid = u.aansprakelijkheid;
    p.rechtsbijstand = u.rechtsbijstand;
    p.ongevallen = u.ongevallen;
    p.som = p.woonhuis + p.inboedel + p.aansprakelijkheid + p.rechtsbijstand + p.ongevallen;
    p.assurantiebelasting = u.assurantiebelasting;
    p.totaal = u.getTotaalMetBelasting();
    return p;
}

UnigarantPremiesT UnigarantPremiesT::perMaand() const
{
    UnigarantPremiesT m = *this;
    for (double *bedrag : {&m.woonhuis, &m.inboedel, &m.aansprakelijkheid, &m.rechtsbijstand, &m.ongevallen, &m.som,
                           &m.assurantiebelasting, &m.totaal})
        *bedrag /= 12;
    return m;
}
