#pragma once

// Rules the two purchase pages (existing home and new build) share: what
// the purchase-subsidy test shows on the page and the text of its "Reden..."
// button, whether residual debt may be financed under NHG, the
// extra-lending line of their cost overview, the choices they read and
// store alike and the line of a ported mortgage.

#include "calculation/engine/FormatBedrag.h"

#include <QString>

#include <functional>

class HuidigeSituatieFieldT;
class HypotheekBerekeningItemDataT;

namespace situatie {

// What a purchase page shows of the purchase-subsidy test.
struct KoopsubsidieUitslagT
{
    // The check box may be ticked; when not, it is unticked.
    bool aan = false;
    // Why a request would be refused ("Reden...").
    QString reden;
    // The text under the check box.
    QString label;
    bool redenKnop = true;
    bool icoon = false;
};
// aBudgetOp: the product database says the subsidy budget is spent; the
// calculator's test is then not asked. Otherwise aMogelijk and aMeldingen
// are the calculator's verdict and reasons.
KoopsubsidieUitslagT BepaalKoopsubsidie(bool aBudgetOp, bool aMogelijk, const QString &aMeldingen, bool aPartner);

// What a purchase page asks the purchase-subsidy calculator.
struct KoopsubsidieVraagT
{
    bool nhg = false;
    // The price the test reads: an existing home's without movable goods, a
    // new build's purchase-and-building price without extra work.
    double koopsom = 0;
    bool nieuwbouw = false;
    double gevraagdeHypotheek = 0;
    const HuidigeSituatieFieldT *huidig = nullptr;
    const HypotheekBerekeningItemDataT *berekening = nullptr;
};
// The purchase-subsidy test of a purchase page: with the budget spent the
// calculator is not asked, else its verdict and reasons decide.
KoopsubsidieUitslagT ToetsKoopsubsidie(bool aBudgetOp, const KoopsubsidieVraagT &aVraag, bool aPartner);

// The test's outcome on the page; returns the reason "Reden..." shows.
template <class PlaneT> QString ToonKoopsubsidie(PlaneT &aPlane, const KoopsubsidieUitslagT &aUitslag)
{
    if (!aUitslag.aan)
        aPlane.ChkbxKoopsubsidie->SetValue(false);
    aPlane.ChkbxKoopsubsidie->SetEnabled(aUitslag.aan);
    aPlane.lblGeenKoopsubsidie->SetCaption(aUitslag.label);
    aPlane.btnKoopsubsidieInfo->SetVisible(aUitslag.redenKnop);
    aPlane.ToonKoopsubsidieIcoon(aUitslag.icoon);
    return aUitslag.reden;
}

// The text of "Reden...": the reasons, then the conditions with the figures
// of the product database (values 280 to 282). A new build names its price
// without extra work, an existing home without movable goods.
QString KoopsubsidieRedenTekst(const QString &aReden, bool aPartner, bool aNieuwbouw,
                               const std::function<double(int)> &aWaarde);

inline const QString kRestschuldNHGTekst = QStringLiteral(
    "Bij NHG kan alleen restschuld worden meegefinancieerd als de hypotheek waardoor de restschuld ontstaan is, "
    "afgesloten was met NHG.\rZet NHG uit, of zet NHG aan bij de lopende hypotheek indien de lopende hypotheek "
    "NHG-garantie geniet.");

// Residual debt may be financed under NHG only when the mortgage it came
// from had NHG. Each present home an applicant owns (the partner's only with
// a partner) counts when its sale leaves a shortfall: the box-1 total of its
// mortgage plus the selling costs above its value, as the residual debt
// itself is worked out (the box-3 part moves to the new mortgage on its own
// line). True when such a home had no NHG, also when the other home's
// mortgage had it: that part of the residual debt did not come from an NHG
// mortgage.
bool RestschuldBuitenNHG(const HuidigeSituatieFieldT &aHuidig);

// The extra-lending line of a purchase page: the extra of an investor or
// fund-mix mortgage under its own caption, else the investment extra ("-"
// without one) under the plain caption.
template <class PlaneT, class RekenT> void ToonAankoopExtraLenen(PlaneT &aPlane, const RekenT &aReken)
{
    if (aReken.extraLenenBedrag > 0) {
        aPlane.ZetExtraLenenCaption(aReken.extraLenenTekst);
        aPlane.lblING_VPH2bedrag->SetVisible(true);
        aPlane.lblING_VPH2bedrag->SetCaption(FormatBedragKaal(aReken.extraLenenBedrag, true));
    } else {
        aPlane.ZetExtraLenenCaption(QString());
        aPlane.lblING_VPH2bedrag->SetCaption(aReken.vph2Bedrag > 0 ? FormatBedragKaal(aReken.vph2Bedrag, true)
                                                                     : QStringLiteral("-"));
    }
}

// The purchase page's choices that are no amounts, into its arithmetic.
template <class PlaneT, class KeuzesT> void LeesAankoopKeuzes(const PlaneT &aPlane, KeuzesT &aKeuzes)
{
    aKeuzes.nhg = aPlane.chckbxNHG->GetValue();
    aKeuzes.von = !aPlane.rdgrpKoopvoorwaarde->IsEmpty() && aPlane.rdgrpKoopvoorwaarde->GetValue() == 1;
    aKeuzes.gedeeldPerceel = aPlane.chckbxGedeeldPerceel->GetValue();
    aKeuzes.aktesOpEenDag = aPlane.chckbxAktesOpEenDag->GetValue();
    aKeuzes.notarisService = aPlane.chckbxNiaNotarisService->GetValue();
    aKeuzes.fondsGekozen = !aPlane.cmbFondsen->IsEmpty() && aPlane.cmbFondsen->GetValue() > 0;
}

// The stored choices onto a purchase page: the check boxes of the
// arithmetic's choices, then what the purchase object keeps itself
// (ownership, the subsidy, the fund and the investor mortgage's term; an
// empty fund or term stays empty). The purchase condition is the page's own:
// the new build leaves an unanswered one empty.
template <class PlaneT, class KeuzesT, class DataT>
void ZetAankoopKeuzes(PlaneT &aPlane, const KeuzesT &aKeuzes, const DataT &anAankoop)
{
    aPlane.chckbxNHG->SetValue(aKeuzes.nhg);
    aPlane.chckbxGedeeldPerceel->SetValue(aKeuzes.gedeeldPerceel);
    aPlane.chckbxAktesOpEenDag->SetValue(aKeuzes.aktesOpEenDag);
    aPlane.chckbxNiaNotarisService->SetValue(aKeuzes.notarisService);
    aPlane.chkbxEigendom->SetValue(anAankoop.VerkrijgenInEigendom.getValue());
    aPlane.ChkbxKoopsubsidie->SetValue(anAankoop.HeeftKoopsubsidie.getValue());
    if (anAankoop.ING_VPH2_Fondskeuze.isNull())
        aPlane.cmbFondsen->Clear();
    else
        aPlane.cmbFondsen->SetValue(anAankoop.ING_VPH2_Fondskeuze.DataEnumerationFieldT::getValue());
    if (anAankoop.ING_VPH2_LooptijdHypotheek.isNull())
        aPlane.edtING_VPH2_Looptijd->Clear();
    else
        aPlane.edtING_VPH2_Looptijd->SetValue(anAankoop.ING_VPH2_LooptijdHypotheek.getValue());
}
// What the purchase object keeps itself, from the page.
template <class PlaneT, class DataT> void BewaarAankoopKeuzes(const PlaneT &aPlane, DataT &anAankoop)
{
    anAankoop.VerkrijgenInEigendom.setValue(aPlane.chkbxEigendom->GetValue());
    anAankoop.HeeftKoopsubsidie.setValue(aPlane.ChkbxKoopsubsidie->GetValue());
    if (aPlane.cmbFondsen->IsEmpty())
        anAankoop.ING_VPH2_Fondskeuze.clear();
    else
        anAankoop.ING_VPH2_Fondskeuze.DataEnumerationFieldT::setValue(aPlane.cmbFondsen->GetValue());
}

// The ported part of the present mortgage (aBedrag, see MeeverhuisdBedrag)
// into the arithmetic and its line on the page, shown only with one.
template <class PlaneT, class RekenT> void ToonMeeverhuisdeHypotheek(PlaneT &aPlane, RekenT &aReken, double aBedrag)
{
    aReken.meeverhuisdBedrag = aBedrag;
    aReken.heeftMeeverhuisdeHypotheek = aBedrag > 0;
    aPlane.lblMeeverhuisdbedrag->SetVisible(aReken.heeftMeeverhuisdeHypotheek);
    aPlane.lblMeeverhuisdbedrag->SetCaption(FormatBedragKaal(aBedrag, true));
}

} // namespace situatie
