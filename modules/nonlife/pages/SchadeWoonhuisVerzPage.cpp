#include "modules/nonlife/pages/SchadeWoonhuisVerzPage.h"

#include "core/base/Clock.h"
#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "modules/nonlife/premiums/GoudseSchade.h"
#include "pages/housing/WoningPaginaHulp.h"

#include <QLabel>

using namespace SchadeWoonhuisTeksten;
using woning_pagina::VeldenT;

namespace {

const PageFormSpecT &woonhuisFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT soort;
        soort.name = QStringLiteral("grpSoortVerzekering");
        soort.caption = QStringLiteral("Soort verzekering");
        soort.rows = {
            {QStringLiteral("Herbouwwaarde"), SchadeBedrag(QStringLiteral("edtHerbouwWaarde"), 0, true)},
            {QStringLiteral("Gewenste verzekering"), {PageControlKindT::List, QStringLiteral("cboTypeVerzekering"), 260}},
            {QStringLiteral("Status ruiten"), {PageControlKindT::List, QStringLiteral("cboStatusRuiten"), 260}},
            {QStringLiteral("Extra verzekering"),
             SchadeVink(QStringLiteral("chkAanvullendeDekking"), QStringLiteral("incl. 10% aanvullende dekking"))},
        };
        PageGroupSpecT risico;
        risico.name = QStringLiteral("grpRisicogegevens");
        risico.caption = QStringLiteral("Risicogegevens");
        risico.rows = {
            {QStringLiteral("Gebruik"), {PageControlKindT::List, QStringLiteral("cboGebruikWoonhuis"), 260}},
            {QStringLiteral("Appartement"), SchadeVink(QStringLiteral("chkAppartement"), QString())},
            {QStringLiteral("Overige huisnummers van het gebouw"),
             {PageControlKindT::Text, QStringLiteral("edtAppartementOverigeNr"), 200}},
            {QStringLiteral("Onderhoud (speciaal v.w.b. het dak)"),
             {PageControlKindT::List, QStringLiteral("cboOnderhoudWoonhuis"), 160}},
            {QString(), SchadeVink(QStringLiteral("chkMateriaalWanden"),
                             QStringLiteral("Materiaal wanden/dak, uitsluitend steen met pannen en/of mastiek dak"))},
            {QStringLiteral("Materiaal anders (wanden en/of dak)"),
             {PageControlKindT::Text, QStringLiteral("edtMateriaalWandenAnders"), 260}},
            {QString(), SchadeVink(QStringLiteral("chkBetonnenVloer"), QStringLiteral("Woning met betonnen verdiepingsvloer(en) "))},
            {QString(), SchadeVink(QStringLiteral("chkFunderingMeeverzekeren"), QStringLiteral("Fundering meeverzekeren"))},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QString();
        premie.rows = {
            {QStringLiteral("Ingangsdatum"), {PageControlKindT::Date, QStringLiteral("dtpVerzIngangsdatum")}},
            {QStringLiteral("Pakketkorting"), SchadeBedrag(QStringLiteral("edtKorting"), 2, true), {}, QStringLiteral("%")},
            {QStringLiteral("Bedrag"), SchadeBedrag(QStringLiteral("edtBedrag"), 2, true)},
        };
        return PageFormSpecT{soort, risico, premie};
    }();
    return spec;
}

constexpr int kWoonhuisKoopsom = 1;

} // namespace

TfrmSchadeWoonhuisVerz::TfrmSchadeWoonhuisVerz(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, woonhuisFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeWoonhuisVerz"));
}

SchadeWoonhuisVerzViewPlaneT::SchadeWoonhuisVerzViewPlaneT()
    : ViewPlaneT(new TfrmSchadeWoonhuisVerz, true, QStringLiteral("SC.1"))
{
    fForm = static_cast<TfrmSchadeWoonhuisVerz *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    edtHerbouwWaarde = v.Bedrag("edtHerbouwWaarde");
    dtpVerzIngangsdatum = v.Datum("dtpVerzIngangsdatum");
    cboTypeVerzekering = v.Keuze<TypeVerzekeringSoortControlAdapterT>("cboTypeVerzekering");
    cboStatusRuiten = v.Keuze<StatusRuitenSoortControlAdapterT>("cboStatusRuiten");
    chkAanvullendeDekking = v.Vink("chkAanvullendeDekking");
    cboGebruikWoonhuis = v.Keuze<GebruikWoonhuisSoortControlAdapterT>("cboGebruikWoonhuis");
    chkAppartement = v.Vink("chkAppartement");
    edtAppartementOverigeNr = v.Tekst("edtAppartementOverigeNr");
    cboOnderhoudWoonhuis = v.Keuze<OnderhoudWoonhuisSoortControlAdapterT>("cboOnderhoudWoonhuis");
    chkMateriaalWanden = v.Vink("chkMateriaalWanden");
    edtMateriaalWandenAnders = v.Tekst("edtMateriaalWandenAnders");
    chkBetonnenVloer = v.Vink("chkBetonnenVloer");
    chkFunderingMeeverzekeren = v.Vink("chkFunderingMeeverzekeren");
    edtKorting = v.Bedrag("edtKorting");
    edtBedrag = v.Bedrag("edtBedrag");
}

SchadeWoonhuisVerzPageControllerT::SchadeWoonhuisVerzPageControllerT() : SchadePaginaBasisT(kTitelPremie, QString()) {}

std::unique_ptr<WizardPageViewT> SchadeWoonhuisVerzPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<SchadeWoonhuisVerzViewPlaneT>());
    auto &p = static_cast<SchadeWoonhuisVerzViewPlaneT &>(view->Plane());
    p.cboStatusRuiten->SetEnabled(false);
    p.edtAppartementOverigeNr->SetVisible(false);
    p.edtMateriaalWandenAnders->SetVisible(false);
    p.chkFunderingMeeverzekeren->SetVisible(false);
    return view;
}

SchadeKoppelingenT SchadeWoonhuisVerzPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    SchadeGhsWhsDataT &w = aSchade.GhsWhs.getGhsWhs();
    return {{p.edtHerbouwWaarde, &w.HerbouwWaarde},
            {p.dtpVerzIngangsdatum, &w.VerzIngangsDatum},
            {p.cboTypeVerzekering, &w.TypeVerzekering},
            {p.cboStatusRuiten, &w.StatusRuiten},
            {p.chkAanvullendeDekking, &w.AanvullendeDekking},
            {p.cboGebruikWoonhuis, &w.GebruikWoonhuis},
            {p.chkAppartement, &w.Appartement},
            {p.edtAppartementOverigeNr, &w.AppartementOverigeNr},
            {p.cboOnderhoudWoonhuis, &w.OnderhoudWoonhuis},
            {p.chkMateriaalWanden, &w.MateriaalWanden},
            {p.edtMateriaalWandenAnders, &w.MateriaalWandenAnders},
            {p.chkBetonnenVloer, &w.BetonnenVloeren},
            {p.chkFunderingMeeverzekeren, &w.FunderingMeeverzekeren},
            {p.edtKorting, &w.Korting},
            {p.edtBedrag, &w.Bedrag}};
}

void SchadeWoonhuisVerzPageControllerT::voorLaden(SchadeDataT &aSchade)
{
    if (!aSchade.WoonhuisWaardeMeterGoudse.getValue())
        return;
    const auto &meter = aSchade.Herbouwwaardemeter.getHerbouwwaardemeter();
    aSchade.GhsWhs.getGhsWhs().HerbouwWaarde.setValue(meter.HerbouwWaarde.isNull() ? 0 : meter.HerbouwWaarde.getValue());
}

bool SchadeWoonhuisVerzPageControllerT::isKoopsom() const
{
    return fSchade && !fSchade->VerzTypeBetaling.isNull() && fSchade->VerzTypeBetaling.getValue() == kWoonhuisKoopsom;
}

bool SchadeWoonhuisVerzPageControllerT::metMeter() const
{
    return fSchade && fSchade->WoonhuisWaardeMeterGoudse.getValue();
}

void SchadeWoonhuisVerzPageControllerT::naBewaren(SchadeDataT &) { SetModified(false); }

void SchadeWoonhuisVerzPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    const bool koopsom = isKoopsom();
    p.TitleCaption->SetCaption(koopsom ? kTitelKoopsom : kTitelPremie);
    if (QLabel *label = p.Form().Controls().label(QStringLiteral("edtBedrag")))
        label->setText(koopsom ? QStringLiteral("Koopsom") : QStringLiteral("Premie"));
    initPage();
    klaarMetLaden();
    recalculate();
}

void SchadeWoonhuisVerzPageControllerT::initPage()
{
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    const SchadeAllBasisDataT &b = fSchade->SchadeAllBasis.getSchadeAllBasis();
    // A new build is insured with its glass; kind 2 is never offered.
    p.cboTypeVerzekering->setAllowedValues(b.OnderpandNieuwbouw.getValue() ? ValueSetT{1, 3} : ValueSetT{0, 1, 3});
    if (p.dtpVerzIngangsdatum->IsEmpty())
        p.dtpVerzIngangsdatum->SetValue(b.Ingangsdatum.isNull() ? Today() : b.Ingangsdatum.getValue());
    p.chkFunderingMeeverzekeren->SetVisible(!metMeter());
    if (p.cboTypeVerzekering->IsEmpty())
        p.cboTypeVerzekering->SetValue(1);
    if (p.cboStatusRuiten->IsEmpty())
        p.cboStatusRuiten->SetValue(1);
    if (p.cboGebruikWoonhuis->IsEmpty())
        p.cboGebruikWoonhuis->SetValue(0);
    if (p.cboOnderhoudWoonhuis->IsEmpty())
        p.cboOnderhoudWoonhuis->SetValue(0);
    p.edtHerbouwWaarde->SetReadOnly(metMeter());
    p.edtKorting->SetReadOnly(true);
    p.edtBedrag->SetReadOnly(true);
    p.edtHerbouwWaarde->Highlight();
    const int soort = b.SoortWoning.isNull() ? -1 : b.SoortWoning.getValue();
    const bool appartement = soort == 3 || soort == 4;
    p.chkAppartement->SetEnabled(!appartement);
    if (appartement)
        p.chkAppartement->SetValue(true);
    p.edtAppartementOverigeNr->SetVisible(p.chkAppartement->GetValue());
    p.edtMateriaalWandenAnders->SetVisible(!p.chkMateriaalWanden->GetValue());
}

bool SchadeWoonhuisVerzPageControllerT::bovenLimiet()
{
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    if (p.edtHerbouwWaarde->GetValue() <= kGoudseAcceptatieLimiet)
        return false;
    ShowErrorText(SchadePaginaTeksten::kAcceptatieLimiet);
    p.edtBedrag->SetValue(0);
    return true;
}

void SchadeWoonhuisVerzPageControllerT::recalculate()
{
    if (!fSchade)
        return;
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    TWHSGoudse berekening(fSchade, [this](const QString &aTekst) { ShowErrorText(aTekst); });
    berekening.setKoopsom(isKoopsom());
    berekening.setVerzDuur(fSchade->VerzDuur.isNull() ? 0 : fSchade->VerzDuur.getValue());
    berekening.invoer.postcodeNummer = fSchade->getPostcodeNummer();
    berekening.invoer.herbouwwaarde = p.edtHerbouwWaarde->GetValue();
    berekening.invoer.soortDekking = p.cboTypeVerzekering->IsEmpty() ? 1 : p.cboTypeVerzekering->GetValue();
    berekening.invoer.aanvullendeDekking = p.chkAanvullendeDekking->GetValue();
    berekening.invoer.betonnenVloeren = p.chkBetonnenVloer->GetValue();
    berekening.invoer.nieuwbouw = fSchade->SchadeAllBasis.getSchadeAllBasis().OnderpandNieuwbouw.getValue();
    berekening.setIngangsdatum(p.dtpVerzIngangsdatum->IsEmpty() ? 0 : p.dtpVerzIngangsdatum->GetValue());
    p.edtKorting->SetValue(berekening.getPakketKorting());
    p.edtBedrag->SetValue(berekening.berekenPremie());
}

void SchadeWoonhuisVerzPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    if (anAdapter == p.edtHerbouwWaarde) {
        if (!bovenLimiet() && !Laden())
            recalculate();
    } else if (anAdapter == p.cboTypeVerzekering || anAdapter == p.chkAanvullendeDekking ||
               anAdapter == p.chkBetonnenVloer) {
        if (!Laden())
            recalculate();
    } else if (anAdapter == p.dtpVerzIngangsdatum) {
        if (!Laden() && !p.dtpVerzIngangsdatum->IsEmpty() && p.dtpVerzIngangsdatum->GetValue() < Today())
            p.dtpVerzIngangsdatum->SetValue(Today());
        recalculate();
    } else if (anAdapter == p.chkAppartement) {
        p.edtAppartementOverigeNr->SetVisible(p.chkAppartement->GetValue());
    } else if (anAdapter == p.chkMateriaalWanden) {
        p.edtMateriaalWandenAnders->SetVisible(!p.chkMateriaalWanden->GetValue());
    }
}

bool SchadeWoonhuisVerzPageControllerT::Validate()
{
    if (!SchadePaginaBasisT::Validate())
        return false;
    SchadeWoonhuisVerzViewPlaneT &p = Plane();
    if (p.edtHerbouwWaarde->GetValue() == 0)
        return weiger(kHerbouwwaardeNul, *p.edtHerbouwWaarde);
    if (bovenLimiet())
        return false;
    if (isKoopsom()) {
        if (p.edtBedrag->GetValue() == 0)
            return weiger(kDrieJaar, *p.dtpVerzIngangsdatum);
        if (p.edtBedrag->GetValue() <= 0)
            return false;
        if (p.dtpVerzIngangsdatum->GetValue() < Today())
            return weiger(kToekomst, *p.dtpVerzIngangsdatum);
    }
    recalculate();
    return true;
}
