// The buttons of page H.3, its purchase-subsidy test, its information
// texts and its check before the wizard moves forward.

#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwPage.h"

#include "calculation/maximum/NHGUitleg.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/catalogue/SavingsInvestmentEnums.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelFinanciering.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/financing/common/AankoopRegels.h"
#include "pages/mortgage/financing/common/KostenTools.h"
#include "pages/mortgage/financing/common/SituatieNormen.h"
#include "pages/mortgage/financing/newbuild/AankoopNieuwbouwControle.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <cmath>

using namespace aankoop;
using namespace nieuwbouw;
using NieuwbouwPaginaT = AankoopNieuwbouwGegevensPageControllerT;

namespace {

// With the notary service one dialog prices both deeds; each becomes
// default and value, and the dialog's service choice is kept. A cancelled
// dialog changes nothing.
void h3NotarisService(KostenToolsT &aTools, FinancieringsBladT &aBlad, AankoopNieuwbouwViewPlaneT &p)
{
    const KostenToolsT::NotarisUitkomstT uit =
        aTools.toonNotariskostenBeideAktes(true, aBlad.waarde(kAanneemsom), aBlad.waarde(kHypothecaireInschrijving),
                                           p.chckbxGedeeldPerceel->GetValue());
    if (!uit.ok || uit.hypotheekakte <= 0)
        return;
    for (const auto &[naam, bedrag] : {std::pair{kNotariskostenHypotheek, uit.hypotheekakte},
                                       std::pair{kNotariskostenLevering, uit.leveringsakte}}) {
        aBlad.zetStandaard(naam, std::trunc(bedrag));
        aBlad.zet(naam, std::trunc(bedrag));
    }
    p.chckbxNiaNotarisService->SetValue(uit.notarisService);
}

} // namespace

void NieuwbouwPaginaT::BerekenMakelaarscourtage()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    const double courtage = t->toonCourtageTaxatiekosten(fBlad.waarde(kAanneemsom));
    if (courtage != 0)
        fBlad.kies(kMakelaarscourtage, std::trunc(courtage));
    Herbereken();
}

void NieuwbouwPaginaT::BerekenNotariskostenHypotheek()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    AankoopNieuwbouwViewPlaneT &p = Plane();
    if (p.chckbxNiaNotarisService->GetValue()) {
        h3NotarisService(*t, fBlad, p);
    } else {
        const KostenToolsT::NotarisUitkomstT uit =
            t->toonNotariskostenHypotheek(false, p.chckbxAktesOpEenDag->GetValue(),
                                          fBlad.waarde(kHypothecaireInschrijving), fBlad.waarde(kAanneemsom));
        if (uit.ok && uit.hypotheekakte != 0) {
            fBlad.kies(kNotariskostenHypotheek, std::trunc(uit.hypotheekakte));
            p.chckbxNiaNotarisService->SetValue(uit.notarisService);
        }
    }
    Herbereken();
}

void NieuwbouwPaginaT::BerekenNotariskostenLevering()
{
    KostenToolsT *t = tools();
    if (!t)
        return;
    AankoopNieuwbouwViewPlaneT &p = Plane();
    if (p.chckbxNiaNotarisService->GetValue()) {
        h3NotarisService(*t, fBlad, p);
    } else {
        const KostenToolsT::NotarisUitkomstT uit =
            t->toonNotariskostenLevering(false, p.chckbxGedeeldPerceel->GetValue(), fBlad.waarde(kAanneemsom),
                                         fBlad.waarde(kHypothecaireInschrijving));
        if (uit.ok && uit.leveringsakte != 0) {
            fBlad.kies(kNotariskostenLevering, std::trunc(uit.leveringsakte));
            p.chckbxNiaNotarisService->SetValue(uit.notarisService);
        }
    }
    Herbereken();
}

void NieuwbouwPaginaT::SpecificeerEigenInbreng()
{
    specificeerEigenInbreng(Plane().edtEigenGeld);
}

void NieuwbouwPaginaT::WisUitvaartKoopsom()
{
    fReken->uitvaartKoopsom = 0;
    Plane().lblUitvaartResult->SetCaption(FormatBedragKaal(0, true));
}

void NieuwbouwPaginaT::FondsGewijzigd()
{
    AankoopNieuwbouwViewPlaneT &p = Plane();
    const int fonds = p.cmbFondsen->IsEmpty() ? 0 : p.cmbFondsen->GetValue();
    const int profiel = fBerekening ? fBerekening->BeleggingProfiel.DataEnumerationFieldT::getValue() : 0;
    fBlad.zet(kVPH2Rendement, ING_VPHfondsenEnumerationT::getRendement(2, fonds, profiel));
    fKoppeling.naarControls(fBlad);
}

NieuwbouwBedragenT NieuwbouwPaginaT::ExecutiewaardeBedragen() const
{
    NieuwbouwBedragenT b;
    b.koopsom = fBlad.waarde(kAanneemsom);
    b.meerwerk = fBlad.waarde(kMeerwerk);
    b.volumeMeerwerk = fBlad.waarde(kVolumeMeerwerk);
    b.renteverlies = fBlad.waarde(kRenteverlies);
    b.behoefte = fReken ? fReken->financieringsbehoefte : 0.0;
    // The purchase and financing costs without the lump sums, the woon-AOV
    // premium and the interest loss, which the lenders count on their own.
    b.financieringskosten = fBlad.uitkomst(blad::kAankoop) + fBlad.uitkomst(blad::kFinanciering) -
                            (fReken ? fReken->schadeKoopsom + fReken->uitvaartKoopsom : 0.0) -
                            fBlad.waarde(kWoonAOVKoopsom) - b.renteverlies;
    return b;
}

void NieuwbouwPaginaT::ToonExecutiewaarden()
{
    if (fReken)
        fDiensten.toonExecutiewaarden(ExecutiewaardeBedragen());
}

void NieuwbouwPaginaT::ToonNHGMelding()
{
    // With no reason against NHG the help explains the year's NHG rules.
    if (fNhgReden.isEmpty())
        ShowMessageEx(NHGUitlegTekst());
    else
        ShowErrorText(fNhgReden);
}

// --- purchase subsidy ----------------------------------------------------------------------

void NieuwbouwPaginaT::ControleerKoopsubsidie()
{
    if (!fReken || !fHuidig || !fBerekening)
        return;
    AankoopNieuwbouwViewPlaneT &p = Plane();
    situatie::KoopsubsidieVraagT vraag;
    vraag.nhg = p.chckbxNHG->GetValue();
    vraag.koopsom = fBlad.waarde(kAanneemsom);
    vraag.nieuwbouw = true;
    vraag.gevraagdeHypotheek = fReken->financieringsbehoefte;
    vraag.huidig = fHuidig;
    vraag.berekening = fBerekening;
    fKoopsubsidieReden = situatie::ToonKoopsubsidie(
        p, situatie::ToetsKoopsubsidie(waarde(situatie::KoopsubsidieBudgetOp) == 1, vraag, heeftPartner()));
}

QString NieuwbouwPaginaT::KoopsubsidieRedenTekst() const
{
    return situatie::KoopsubsidieRedenTekst(fKoopsubsidieReden, heeftPartner(), true,
                                            [this](int anId) { return waarde(anId); });
}

void NieuwbouwPaginaT::ToonKoopsubsidieReden()
{
    ShowErrorText(KoopsubsidieRedenTekst());
}

// --- the check before leaving -----------------------------------------------------------

bool NieuwbouwPaginaT::Validate()
{
    if (const std::optional<bool> vooraf = controleVooraf())
        return *vooraf;
    AankoopNieuwbouwViewPlaneT &p = Plane();
    NieuwbouwControleInvoerT invoer;
    invoer.waarde = fDiensten.waarde;
    invoer.koopsubsidie = p.ChkbxKoopsubsidie->GetValue();
    invoer.fondsGekozen = fReken->keuzes.fondsGekozen;
    invoer.inlosVerplichtingenAan = p.edtInlosBedragVerplichtingen->GetEnabled();
    invoer.inlosBox1ClientAan = p.edtInlosBox1KredietenClient->GetEnabled();
    invoer.inlosBox1PartnerAan = p.edtInlosBox1KredietenPartner->GetEnabled() && heeftPartner();
    invoer.nhgGrenzen = fDiensten.nhgGrenzen();
    AankoopNieuwbouwControleT controle(*fReken, std::move(invoer));
    const bool ok = controle.Valideer(fBlad);
    // Without NHG the check clears the energy-saving part.
    toonUitkomsten();
    for (const NieuwbouwMeldingT &m : controle.meldingen()) {
        SimpleDataControlAdapterT *focus = nullptr;
        if (m.focus == kVPH2Looptijd)
            focus = p.edtING_VPH2_Looptijd;
        else if (m.focus == AankoopNieuwbouwControleT::kFocusFondsen)
            focus = p.cmbFondsen;
        else if (!m.focus.isEmpty())
            focus = fKoppeling.adapter(m.focus);
        ShowError(m.tekst, focus);
    }
    return ok;
}
