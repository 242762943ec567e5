// The change rules of the build-up page: what a product offers, and how the
// controls follow the calculation method, the origin of the purchase sum,
// the cover at death, the insured and the dates.

#include "pages/products/annuities/LijfrenteOpbouwPage.h"

#include "model/ModelLijfrente.h"
#include "pages/products/annuities/JaarruimtePaneel.h"

namespace {

// What a build-up product offers. A row with a code is that product's; the
// two rows without one are every other bank annuity and insurance.
struct LrvProductRegelT
{
    const char *code;
    bool bancair;
    ValueSetT methoden;
    ValueSetT dekkingen;
    ValueSetT herkomsten;
    ValueSetT termijnen;
    // The capital and percentage at death are not asked (cleared, hidden).
    bool geenOverlijdensBedragen;
    bool fiscaalZichtbaar;
    bool box3Leeg;
};

const std::vector<LrvProductRegelT> &lrvProductRegels()
{
    static const ValueSetT alleDekkingen = ValueSetT::range(0, 6);
    static const ValueSetT alleHerkomsten = ValueSetT::range(0, 11);
    static const ValueSetT gewoneHerkomsten{5, 6, 7, 8, 9, 11};
    static const ValueSetT termijnen{1, 2, 3, 4};
    static const std::vector<LrvProductRegelT> regels = {
        {"AEGGK", false, {2}, {0, 1}, {0, 1, 2, 3}, {0}, true, true, true},
        {"OLLYF", false, {4, 9}, {1, 5, 6}, alleHerkomsten, {1, 4}, true, false, false},
        {"NNBSO", false, {3, 5, 7}, alleDekkingen, alleHerkomsten, termijnen, false, false, false},
        {nullptr, true, {3, 5, 7}, {0, 2, 3, 4}, gewoneHerkomsten, termijnen, false, false, false},
        {nullptr, false, {2, 4, 6}, {0, 2, 3, 4}, gewoneHerkomsten, termijnen, false, false, false},
    };
    return regels;
}

const LrvProductRegelT &lrvRegelVoor(const QString &aCode, bool aBancair)
{
    for (const LrvProductRegelT &regel : lrvProductRegels())
        if (regel.code ? aCode == QLatin1String(regel.code) : regel.bancair == aBancair)
            return regel;
    return lrvProductRegels().back();
}

double lrvBedrag(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

} // namespace

void LijfrentesOpbouwPageControllerT::beperkKeuzes()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    const LijfrenteDataT *l = fFase.Lijfrente();
    const LrvProductRegelT &regel = lrvRegelVoor(fFase.Code(), l && l->isBancair.getValue());
    p.cmbxRekenmethodeOpbouw->setAllowedValues(regel.methoden);
    p.cmbxDekkingbijOverlijden->setAllowedValues(regel.dekkingen);
    p.cmbxHerkomstKoopsom->setAllowedValues(regel.herkomsten);
    p.cmbxPremieTermijn->setAllowedValues(regel.termijnen);
    if (regel.geenOverlijdensBedragen)
        for (FloatControlAdapterT *veld : {p.edtKapitaalBijOverlijden, p.edtPercentageBijOverlijden}) {
            veld->Clear();
            veld->SetVisible(false);
        }
    if (regel.box3Leeg)
        p.chckbxBox3->SetValue(false);
    p.cmbxFiscaleRegeling->SetVisible(regel.fiscaalZichtbaar);
}

void LijfrentesOpbouwPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxRekenmethodeOpbouw)
        methodeRegel();
    else if (anAdapter == p.cmbxHerkomstKoopsom)
        herkomstRegel();
    else if (anAdapter == p.cmbxDekkingbijOverlijden)
        dekkingRegel();
    if (anAdapter == p.cmbxVerzekerden) {
        // The room panel knows the client and the partner; both insured
        // count as the client.
        p.Paneel().KiesVerzekerde(eigenaar() == lePartner ? lePartner : leClient);
        leeftijdRegel();
    } else if (anAdapter == p.clndrEinddatum) {
        leeftijdRegel();
    }
    indicatieKnop();
}

void LijfrentesOpbouwPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    if (anAdapter == Plane().clndrEinddatum)
        leeftijdRegel();
}

void LijfrentesOpbouwPageControllerT::indicatieKnop()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    // Only a premium needs a term; a single purchase has none.
    const bool termijnNodig = heeftMethode({4, 5, 6, 7});
    const bool datums = !p.clndrAankoopdatum->IsEmpty() && !p.clndrEinddatum->IsEmpty();
    const bool aan = (lrvBedrag(*p.edtAankoopPremie) > 0 || lrvBedrag(*p.edtAankoopKoopsom) > 0) &&
                     lrvBedrag(*p.edtRendement) > 0 && datums &&
                     (!termijnNodig || !p.cmbxPremieTermijn->IsEmpty()) &&
                     p.clndrAankoopdatum->GetValue() < p.clndrEinddatum->GetValue();
    p.btnBerekenIndicatieEindkapitaal->SetEnabled(aan);
    p.btnBerekenIndicatieEindkapitaal->SetVisible(aan || fFase.VrijeInvoer());
}

void LijfrentesOpbouwPageControllerT::eindkapitaalInvoer(bool anAan)
{
    FloatControlAdapterT &eind = *Plane().edtEindkapitaal;
    // A free-input product's end capital is always typed.
    if (fFase.VrijeInvoer()) {
        eind.SetEnabled(true);
        return;
    }
    eind.SetEnabled(anAan);
    if (!anAan && !fLaden)
        eind.Clear();
}

void LijfrentesOpbouwPageControllerT::methodeRegel()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    const auto koopsom = [&p](bool anAan) {
        p.edtAankoopKoopsom->SetEnabled(anAan);
        p.cmbxHerkomstKoopsom->SetEnabled(anAan);
        if (!anAan) {
            p.edtAankoopKoopsom->Clear();
            p.cmbxHerkomstKoopsom->Clear();
        }
    };
    if (heeftMethode({2, 3})) {
        p.edtAankoopPremie->SetEnabled(false);
        p.edtAankoopPremie->Clear();
        p.cmbxPremieTermijn->SetValue(0);
        p.cmbxPremieTermijn->SetEnabled(false);
        p.chckbxBox3->SetEnabled(false);
        koopsom(true);
        eindkapitaalInvoer(false);
    } else if (heeftMethode({4, 5})) {
        p.edtAankoopPremie->SetEnabled(true);
        p.edtAankoopPremie->Highlight();
        p.cmbxPremieTermijn->SetEnabled(true);
        if (fFase.Code() == QLatin1String("OLLYF")) {
            p.chckbxBox3->SetEnabled(false);
        } else {
            p.chckbxBox3->SetEnabled(true);
            p.chckbxBox3->SetValue(true);
        }
        koopsom(false);
        eindkapitaalInvoer(false);
    } else if (heeftMethode({6, 7})) {
        koopsom(true);
        for (ControlAdapterT *veld :
             std::initializer_list<ControlAdapterT *>{p.edtAankoopPremie, p.cmbxPremieTermijn, p.chckbxBox3})
            veld->SetEnabled(true);
        eindkapitaalInvoer(false);
    } else if (heeftMethode({8, 9})) {
        // The end capital is the target; the module gives the premium.
        p.edtAankoopPremie->SetEnabled(false);
        p.cmbxPremieTermijn->SetEnabled(true);
        p.chckbxBox3->SetEnabled(false);
        koopsom(false);
        eindkapitaalInvoer(true);
    }
    indicatieKnop();
}

void LijfrentesOpbouwPageControllerT::herkomstRegel()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    const bool eigen = p.cmbxHerkomstKoopsom->IsEmpty() || p.cmbxHerkomstKoopsom->GetValue() == 0;
    p.cmbxFiscaleRegeling->setAllowedValues(eigen ? ValueSetT{0, 1, 2, 5} : ValueSetT{3, 4, 5});
}

void LijfrentesOpbouwPageControllerT::dekkingRegel()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    const int dekking = p.cmbxDekkingbijOverlijden->IsEmpty() ? -1 : p.cmbxDekkingbijOverlijden->GetValue();
    const bool kapitaal = dekking == 2;
    const bool percentage = dekking == 3 || dekking == 4;
    p.edtKapitaalBijOverlijden->SetEnabled(kapitaal);
    p.edtKapitaalBijOverlijden->SetVisible(kapitaal);
    p.edtPercentageBijOverlijden->SetEnabled(percentage);
    p.edtPercentageBijOverlijden->SetVisible(percentage);
}

void LijfrentesOpbouwPageControllerT::leeftijdRegel()
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    const std::optional<TDateTime> einde =
        p.clndrEinddatum->IsEmpty() ? std::nullopt : std::optional<TDateTime>(p.clndrEinddatum->GetValue());
    p.lblToonLeeftijd->SetCaption(fFase.LeeftijdTekst(eigenaar(), einde));
}

void LijfrentesOpbouwPageControllerT::toonVoorbeelden(bool aZichtbaar)
{
    LijfrenteverzekeringenViewPlaneT &p = Plane();
    p.lblVoorbeeldKapTitel->SetVisible(aZichtbaar);
    for (CaptionControlAdapterT *label : p.lblVoorbeeldKap)
        label->SetVisible(aZichtbaar);
}
