#include "modules/nonlife/pages/SchadeAlgemeenPage.h"

#include "core/base/Clock.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "pages/inventory/AdresHulp.h"
#include "pages/inventory/PostcodeMeldingRegel.h"
#include "ui/controls/MaskerCursor.h"

#include <QLabel>
#include <QLineEdit>

using namespace SchadeAlgemeenTeksten;
using woning_pagina::VeldenT;

namespace {

// "Eengezinswoning", and the two apartments that may belong to an owners'
// association.
constexpr int kEengezinswoning = 1;
bool isAppartement(int aSoort) { return aSoort == 3 || aSoort == 4; }

const PageFormSpecT &algemeenFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT onderpand;
        onderpand.name = QStringLiteral("grpOnderpand");
        onderpand.caption = QStringLiteral("Onderpand");
        onderpand.rows = {
            {QStringLiteral("Straatnaam"), {PageControlKindT::Text, QStringLiteral("edtStraatnaam"), 260}},
            {QStringLiteral("Huisnummer"), {PageControlKindT::Text, QStringLiteral("edtHuisnummer"), 70}},
            {QStringLiteral("Toevoeging"), {PageControlKindT::Text, QStringLiteral("edtHuisnummerToevoeging"), 70}},
            {QStringLiteral("Postcode/Plaats"), {PageControlKindT::Text, QStringLiteral("edtPostcode"), 80}},
            {QStringLiteral("Plaats"), {PageControlKindT::Text, QStringLiteral("edtPlaats"), 260}},
            // What the postcode lookup has to say, under the address it fills.
            {QString(), {PageControlKindT::Value, QStringLiteral("lblPostcodeMelding"), 360}},
            {QStringLiteral("Bouwjaar woonhuis"), {PageControlKindT::Number, QStringLiteral("edtBouwJaarHuis"), 70}},
            {QStringLiteral("WOZ-waarde"), {PageControlKindT::Amount, QStringLiteral("edtWOZwaarde"), 120, 10, 0, true}},
            {QStringLiteral("Nieuwbouw"), {PageControlKindT::Check, QStringLiteral("chckbxNieuwbouw")}},
            {QStringLiteral("Soort woning"), {PageControlKindT::List, QStringLiteral("cmbxSoortWoning"), 260}},
            {QStringLiteral("VVE"),
             {PageControlKindT::Check, QStringLiteral("chkGeenVVE"), 0, 10, 0, false, false,
              QStringLiteral("Geen Vereniging van Eigenaren")}},
            {QStringLiteral("Bank / gironummer"), {PageControlKindT::Text, QStringLiteral("edtGiroBankNr"), 260}},
        };
        return PageFormSpecT{onderpand};
    }();
    return spec;
}

} // namespace

TfrmSchadeAlgemeen::TfrmSchadeAlgemeen(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, algemeenFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeAlgemeen"));
    // Masked: a plain field of seven characters, padded with blanks when it
    // was left empty, had no room for the keys typed next.
    MaakPostcodeVeld(fControls.get<QLineEdit>(QStringLiteral("edtPostcode")));
}

SchadeAlgemeenViewPlaneT::SchadeAlgemeenViewPlaneT()
    : ViewPlaneT(new TfrmSchadeAlgemeen, true, QStringLiteral("SC.10"))
{
    fForm = static_cast<TfrmSchadeAlgemeen *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    edtStraatnaam = v.Tekst("edtStraatnaam");
    edtHuisnummer = v.Tekst("edtHuisnummer");
    edtHuisnummerToevoeging = v.Tekst("edtHuisnummerToevoeging");
    edtPlaats = v.Tekst("edtPlaats");
    edtPostcode = v.Tekst("edtPostcode");
    edtBouwJaarHuis = v.Getal("edtBouwJaarHuis");
    edtWOZwaarde = v.Bedrag("edtWOZwaarde");
    chckbxNieuwbouw = v.Vink("chckbxNieuwbouw");
    cmbxSoortWoning = v.Keuze<SoortWoningControlAdapterT>("cmbxSoortWoning");
    chkGeenVVE = v.Vink("chkGeenVVE");
    edtGiroBankNr = v.Tekst("edtGiroBankNr");
    const PageFormControlsT &c = fForm->Controls();
    fPostcodeMelding = std::make_unique<PostcodeMeldingRegelT>(
        *c.get<QLabel>(QStringLiteral("lblPostcodeMelding")),
        PostcodeBlokT{c.get<QLineEdit>(QStringLiteral("edtPostcode")), c.get<QLineEdit>(QStringLiteral("edtStraatnaam")),
                      c.get<QLineEdit>(QStringLiteral("edtPlaats"))});
}

SchadeAlgemeenViewPlaneT::~SchadeAlgemeenViewPlaneT() = default;

SchadeAlgemeenPageControllerT::SchadeAlgemeenPageControllerT() : SchadePaginaBasisT(SchadeAlgemeenTeksten::kTitel, QString()) {}

std::unique_ptr<WizardPageViewT> SchadeAlgemeenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<SchadeAlgemeenViewPlaneT>());
}

SchadeKoppelingenT SchadeAlgemeenPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeAlgemeenViewPlaneT &p = Plane();
    SchadeAllBasisDataT &b = aSchade.SchadeAllBasis.getSchadeAllBasis();
    return {{p.edtStraatnaam, &b.Straat},           {p.edtHuisnummer, &b.Huisnummer},
            {p.edtHuisnummerToevoeging, &b.Huisnummertoe}, {p.edtPlaats, &b.Plaats},
            {p.edtPostcode, &b.OnderpandPostcode},  {p.edtBouwJaarHuis, &b.BouwJaarHuis},
            {p.edtWOZwaarde, &b.OnderpandWOZ},      {p.chckbxNieuwbouw, &b.OnderpandNieuwbouw},
            {p.cmbxSoortWoning, &b.SoortWoning},    {p.chkGeenVVE, &b.GeenVVE},
            {p.edtGiroBankNr, &b.GiroBankNr}};
}

void SchadeAlgemeenPageControllerT::naLaden(SchadeDataT &aSchade)
{
    // The dossier's account of the client is the one the premium is
    // collected from, unless the adviser typed another here.
    SchadeAlgemeenViewPlaneT &p = Plane();
    const QString rekening = aSchade.Algemeen.getClientGegevens().getRekeningnummer().getValue().trimmed();
    if (p.edtGiroBankNr->GetText().trimmed().isEmpty() && !rekening.isEmpty())
        p.edtGiroBankNr->SetText(rekening);
}

void SchadeAlgemeenPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeAlgemeenViewPlaneT &p = Plane();
    p.PostcodeMelding().Wis();
    p.edtGiroBankNr->Highlight();
    p.edtPostcode->Highlight();
    if (p.cmbxSoortWoning->IsEmpty())
        p.cmbxSoortWoning->SetValue(kEengezinswoning);
    volgSoortWoning();
    klaarMetLaden();
}

void SchadeAlgemeenPageControllerT::volgSoortWoning()
{
    SchadeAlgemeenViewPlaneT &p = Plane();
    const bool vve = !p.cmbxSoortWoning->IsEmpty() && isAppartement(p.cmbxSoortWoning->GetValue());
    p.chkGeenVVE->SetVisible(vve);
    if (!vve)
        p.chkGeenVVE->SetValue(false);
}

void SchadeAlgemeenPageControllerT::werkPostcodeBij()
{
    SchadeAlgemeenViewPlaneT &p = Plane();
    const QString postcode = SchadePostcodeTekst(p.edtPostcode->GetText());
    if (p.edtPostcode->GetText() != postcode)
        p.edtPostcode->SetText(postcode);
    // The look-up asks nothing (a question would take the keys typed
    // next) and speaks in the line under the postcode, once per postcode
    // and number, when the adviser has left the address with both.
    p.PostcodeMelding().Verlaten(postcode.trimmed(), p.edtHuisnummer->GetText());
}

void SchadeAlgemeenPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    if (anAdapter == Plane().cmbxSoortWoning)
        volgSoortWoning();
}

// The postcode is put in shape when the adviser leaves it, not at every key:
// a text padded to 7 characters while being typed would push the cursor on.
void SchadeAlgemeenPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::ControlExit(anAdapter);
    SchadeAlgemeenViewPlaneT &p = Plane();
    if (anAdapter == p.edtPostcode || anAdapter == p.edtHuisnummer) {
        werkPostcodeBij();
        return;
    }
    if (anAdapter == p.edtBouwJaarHuis && !p.edtBouwJaarHuis->IsEmpty()) {
        const int jaar = p.edtBouwJaarHuis->GetValue();
        if (jaar > 0 && jaar < 1800)
            ShowError(kBouwjaar1800, p.edtBouwJaarHuis);
    }
}

bool SchadeAlgemeenPageControllerT::Validate()
{
    SchadeAlgemeenViewPlaneT &p = Plane();
    if (!SchadePaginaBasisT::Validate())
        return false;
    const int jaar = p.edtBouwJaarHuis->IsEmpty() ? 0 : p.edtBouwJaarHuis->GetValue();
    if (p.chckbxNieuwbouw->GetValue() && jaar > 0 && jaar < CurrentYear())
        return weiger(kNieuwbouwVerleden, *p.edtBouwJaarHuis);
    werkPostcodeBij();
    if (!IsGeldigeSchadePostcode(p.edtPostcode->GetText()))
        return weiger(kPostcodeOnjuist, *p.edtPostcode);
    const QString rekening = p.edtGiroBankNr->GetText();
    if (!rekening.isEmpty() && !IsGeldigRekeningnummer(rekening))
        return weiger(kRekeningOnjuist, *p.edtGiroBankNr);
    if (!ControleerPostcodeHuisnummer(*p.edtPostcode, *p.edtHuisnummer, QString())) {
        p.edtHuisnummer->SetFocus();
        return false;
    }
    return CheckText(*p.edtGiroBankNr, kRekeningNaam, WizardRules::kVeldIngevuld);
}
