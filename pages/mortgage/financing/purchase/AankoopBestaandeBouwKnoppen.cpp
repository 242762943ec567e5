// The cost buttons of page H.2 and its purchase-subsidy test.

#include "pages/mortgage/financing/purchase/AankoopBestaandeBouwPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelOnderpand.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"

#include <cmath>

using namespace aankoop;

void AankoopBestaandeBouwGegevensPageControllerT::KiesMakelaarscourtage()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double courtage = t->toonCourtageTaxatiekosten(fBlad.waarde(kKoopsom));
    if (courtage != 0)
        fBlad.kies(kMakelaarscourtage, courtage);
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::KiesNotariskostenHypotheek()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const bool service = p.chckbxNiaNotarisService->GetValue();
    if (service) {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenBeideAktes(
            service, fBlad.waarde(kKoopsom), fBlad.waarde(kHypothecaireInschrijving), p.chckbxGedeeldPerceel->GetValue());
        if (uit.ok && uit.hypotheekakte > 0) {
            fBlad.zetStandaard(kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            fBlad.zetStandaard(kNotariskostenLevering, std::trunc(uit.leveringsakte));
            fBlad.kies(kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            fBlad.kies(kNotariskostenLevering, std::trunc(uit.leveringsakte));
        }
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    } else {
        const KostenToolsT::NotarisUitkomstT uit =
            t->toonNotariskostenHypotheek(service, p.chckbxAktesOpEenDag->GetValue(),
                                          fBlad.waarde(kHypothecaireInschrijving), fBlad.waarde(kKoopsom));
        if (uit.ok && uit.hypotheekakte != 0)
            fBlad.kies(kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    }
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::KiesNotariskostenLevering()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    const bool service = p.chckbxNiaNotarisService->GetValue();
    if (service) {
        const KostenToolsT::NotarisUitkomstT uit = t->toonNotariskostenBeideAktes(
            service, fBlad.waarde(kKoopsom), fBlad.waarde(kHypothecaireInschrijving), p.chckbxGedeeldPerceel->GetValue());
        if (uit.ok && uit.hypotheekakte > 0) {
            fBlad.kies(kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            fBlad.kies(kNotariskostenLevering, std::trunc(uit.leveringsakte));
        }
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    } else {
        const KostenToolsT::NotarisUitkomstT uit =
            t->toonNotariskostenLevering(service, p.chckbxGedeeldPerceel->GetValue(), fBlad.waarde(kKoopsom),
                                         fBlad.waarde(kHypothecaireInschrijving));
        if (uit.ok && uit.leveringsakte != 0)
            fBlad.kies(kNotariskostenLevering, std::trunc(uit.leveringsakte));
        p.chckbxNiaNotarisService->SetValue(uit.notarisService);
    }
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::KiesTaxatiekosten()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double kosten = t->toonTaxatiekosten(fBlad.waarde(kKoopsom));
    if (kosten != 0)
        fBlad.kies(kTaxatiekosten, std::trunc(kosten));
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::SpecificeerEigenInbreng()
{
    specificeerEigenInbreng(Plane().edtEigenGeld);
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::MaximaalAflossingsvrij()
{
    const OnderpandItemDataT *pand = fReken ? fReken->onderpand() : nullptr;
    const double executiewaarde = pand ? pand->Executiewaarde.getValue() : 0.0;
    fBlad.zet(kVPH2Aflosvrij, executiewaarde * waarde(situatie::ExecutiewaardeAflossingsvrij) / 100);
    fKoppeling.naarControls(fBlad);
}

void AankoopBestaandeBouwGegevensPageControllerT::SNSProvisie()
{
    if (!fHuidig || !fHuidig->isSNSPersoneel() || !fAankoop)
        return;
    const double box3 = fAankoop->getBedragBox3(*fHuidig);
    fBlad.zet(kAfsluitprovisieBedrag, box3 > 0 ? RoundHalfEven(box3 / 100) : 0.0);
    fProvisieOverBox3 = true;
    Herbereken();
}

void AankoopBestaandeBouwGegevensPageControllerT::ControleerKoopsubsidie()
{
    if (!fReken || !fHuidig || !fBerekening)
        return;
    AankoopBestaandeBouwViewPlaneT &p = Plane();
    situatie::KoopsubsidieVraagT vraag;
    vraag.nhg = p.chckbxNHG->GetValue();
    vraag.koopsom = fBlad.waarde(kKoopsom) - fBlad.waarde(kKoopsomRoerend);
    vraag.gevraagdeHypotheek = fReken->financieringsbehoefte;
    vraag.huidig = fHuidig;
    vraag.berekening = fBerekening;
    fKoopsubsidieReden = situatie::ToonKoopsubsidie(
        p, situatie::ToetsKoopsubsidie(waarde(situatie::KoopsubsidieBudgetOp) == 1, vraag, heeftPartner()));
}

QString AankoopBestaandeBouwGegevensPageControllerT::KoopsubsidieRedenTekst() const
{
    return situatie::KoopsubsidieRedenTekst(fKoopsubsidieReden, heeftPartner(), false,
                                            [this](int anId) { return waarde(anId); });
}
