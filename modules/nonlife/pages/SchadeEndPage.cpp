#include "modules/nonlife/pages/SchadeEndPage.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "pages/housing/WoningPaginaHulp.h"

#include <QLabel>

using woning_pagina::VeldenT;

namespace {

constexpr int kEndKoopsom = 1;

// Costs and total keep four decimals: the tax on cents is shown as computed.
const PageFormSpecT &endFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT betaling;
        betaling.name = QStringLiteral("grpBetaling");
        betaling.caption = QStringLiteral("Betaling");
        betaling.rows = {
            {QStringLiteral("Betaling"), {PageControlKindT::List, QStringLiteral("cboVerzTypeBetaling"), 160}},
            {QStringLiteral("Contractduur"), {PageControlKindT::List, QStringLiteral("cboVerzDuur"), 160}},
            {QStringLiteral("Termijn"), {PageControlKindT::List, QStringLiteral("cboVerzTermijn"), 160}},
            {QStringLiteral("Pakketkorting"), SchadeBedrag(QStringLiteral("edtKorting"), 2), {}, QStringLiteral("%")},
        };
        PageGroupSpecT bedragen;
        bedragen.name = QStringLiteral("grpBedragen");
        bedragen.caption = QStringLiteral("Verzekeringen");
        bedragen.rows = {
            {QStringLiteral("Woonhuisverzekering"), SchadeBedrag(QStringLiteral("edtWhsBedrag"), 2)},
            {QStringLiteral("Inboedelverzekering"), SchadeBedrag(QStringLiteral("edtInbBedrag"), 2)},
            {QStringLiteral("Aansprakelijkheidsverzekering"), SchadeBedrag(QStringLiteral("edtAvpBedrag"), 2)},
            {QStringLiteral("Premie"), SchadeBedrag(QStringLiteral("edtSubTotaal"), 2)},
            {SchadeEndTeksten::kKostenPremie, SchadeBedrag(QStringLiteral("edtKostenBel"), 4)},
            {QStringLiteral("Premie Totaal"), SchadeBedrag(QStringLiteral("edtTotaal"), 4)},
        };
        return PageFormSpecT{betaling, bedragen};
    }();
    return spec;
}

} // namespace

TfrmSchadeEnd::TfrmSchadeEnd(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, endFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeEnd"));
}

QLabel *TfrmSchadeEnd::lblSubTotaal() const { return fControls.label(QStringLiteral("edtSubTotaal")); }
QLabel *TfrmSchadeEnd::lblKostenAssBel() const { return fControls.label(QStringLiteral("edtKostenBel")); }
QLabel *TfrmSchadeEnd::lblTotaal() const { return fControls.label(QStringLiteral("edtTotaal")); }

SchadeEndViewPlaneT::SchadeEndViewPlaneT() : ViewPlaneT(new TfrmSchadeEnd, true, QStringLiteral("SC.8"))
{
    fForm = static_cast<TfrmSchadeEnd *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    cboVerzTypeBetaling = v.Keuze<VerzTypeBetalingSoortControlAdapterT>("cboVerzTypeBetaling");
    cboVerzDuur = v.Keuze<VerzDuurSoortControlAdapterT>("cboVerzDuur");
    cboVerzTermijn = v.Keuze<VerzTermijnSoortControlAdapterT>("cboVerzTermijn");
    edtKorting = v.Bedrag("edtKorting");
    edtWhsBedrag = v.Bedrag("edtWhsBedrag");
    edtInbBedrag = v.Bedrag("edtInbBedrag");
    edtAvpBedrag = v.Bedrag("edtAvpBedrag");
    edtSubTotaal = v.Bedrag("edtSubTotaal");
    edtKostenBel = v.Bedrag("edtKostenBel");
    edtTotaal = v.Bedrag("edtTotaal");
}

SchadeEndPageControllerT::SchadeEndPageControllerT() : SchadePaginaBasisT(SchadeEndTeksten::kTitelPremie, QString()) {}

std::unique_ptr<WizardPageViewT> SchadeEndPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<SchadeEndViewPlaneT>());
}

bool SchadeEndPageControllerT::isKoopsom() const
{
    return fSchade && !fSchade->VerzTypeBetaling.isNull() && fSchade->VerzTypeBetaling.getValue() == kEndKoopsom;
}

void SchadeEndPageControllerT::enterPage(SchadeDataT &aSchade)
{
    fSchade = &aSchade;
    GetView();
    fLaden = true;
    SchadeEndViewPlaneT &p = Plane();
    const auto keuze = [](EnumerationControlAdapterT &aKeuze, const auto &aVeld) {
        if (aVeld.isNull())
            aKeuze.Clear();
        else
            aKeuze.SetValue(aVeld.getValue());
    };
    keuze(*p.cboVerzTypeBetaling, aSchade.VerzTypeBetaling);
    keuze(*p.cboVerzDuur, aSchade.VerzDuur);
    keuze(*p.cboVerzTermijn, aSchade.VerzTermijn);
    const auto bedrag = [](FloatControlAdapterT &anEdit, const DataBooleanFieldT &aGekozen, const DataFloatFieldT &aBedrag) {
        anEdit.SetValue(aGekozen.getValue() && !aBedrag.isNull() ? aBedrag.getValue() : 0);
    };
    bedrag(*p.edtWhsBedrag, aSchade.WoonhuisVerzGoudse, aSchade.GhsWhs.getGhsWhs().Bedrag);
    bedrag(*p.edtInbBedrag, aSchade.InboedelVerzGoudse, aSchade.GhsInb.getGhsInb().Bedrag);
    bedrag(*p.edtAvpBedrag, aSchade.AansprakelijkheidsVerzGoudse, aSchade.GhsAvp.getGhsAvp().Bedrag);
    const bool koopsom = isKoopsom();
    p.cboVerzTermijn->SetVisible(!koopsom);
    p.Form().lblKostenAssBel()->setText(koopsom ? SchadeEndTeksten::kKostenKoopsom : SchadeEndTeksten::kKostenPremie);
}

void SchadeEndPageControllerT::leavePage(SchadeDataT &) { fLaden = false; }

void SchadeEndPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeEndViewPlaneT &p = Plane();
    const bool koopsom = isKoopsom();
    p.TitleCaption->SetCaption(koopsom ? SchadeEndTeksten::kTitelKoopsom : SchadeEndTeksten::kTitelPremie);
    p.Form().lblSubTotaal()->setText(koopsom ? QStringLiteral("Koopsom") : QStringLiteral("Premie"));
    p.Form().lblTotaal()->setText(koopsom ? QStringLiteral("Koopsom Totaal") : QStringLiteral("Premie Totaal"));
    p.cboVerzTypeBetaling->SetEnabled(false);
    p.cboVerzDuur->SetEnabled(false);
    p.cboVerzTermijn->SetEnabled(false);
    p.edtKorting->SetEnabled(false);
    for (FloatControlAdapterT *bedrag : {p.edtWhsBedrag, p.edtInbBedrag, p.edtAvpBedrag, p.edtSubTotaal, p.edtKostenBel, p.edtTotaal})
        bedrag->SetReadOnly(true);
    const auto gekozen = [](const DataBooleanFieldT &aVlag, const FloatControlAdapterT &aBedrag) -> std::optional<double> {
        if (!aVlag.getValue())
            return std::nullopt;
        return aBedrag.GetValue();
    };
    const GoudseSamenvattingT s = BerekenGoudseSamenvatting(
        {gekozen(fSchade->WoonhuisVerzGoudse, *p.edtWhsBedrag), gekozen(fSchade->InboedelVerzGoudse, *p.edtInbBedrag),
         gekozen(fSchade->AansprakelijkheidsVerzGoudse, *p.edtAvpBedrag)},
        koopsom);
    p.edtSubTotaal->SetValue(s.subTotaal);
    p.edtKorting->SetValue(s.korting);
    p.edtKostenBel->SetValue(s.kostenBelasting);
    // The total adds the costs as the edit holds them.
    p.edtTotaal->SetValue(p.edtKostenBel->GetValue() + (s.totaal - s.kostenBelasting));
    SetModified(false);
    klaarMetLaden();
}
