#include "modules/nonlife/pages/SchadePage.h"

#include "core/base/Clock.h"
#include "model/ModelDossierSchade.h"
#include "pages/housing/WoningPaginaHulp.h"
#include "ui/wizard/Navigator.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace SchadePageTeksten;
using woning_pagina::VeldenT;

namespace {

constexpr int kDekkingKoopsom = 1;
constexpr int kVijfJaar = 2;
constexpr int kEenJaar = 0;
constexpr int kJaar = 3;
constexpr int kGoud = 2;

// The package's covers: box, its text, level list and start date.
struct UnigarantRijT
{
    const char *vink;
    const char *tekst;
    const char *dekking;
    const char *datum;
};
constexpr UnigarantRijT kUnigarantRijen[SchadeViewPlaneT::kUnigarant] = {
    {"chkWhsUnigarant", "Woonhuisverzekering", "cboDekkingWhsUnigarant", "dtpUniVerzDatumWhs"},
    {"chkInbUnigarant", "Inboedelverzekering", "cboDekkingInbUnigarant", "dtpUniVerzDatumInb"},
    {"chkAvpUnigarant", "Aansprakelijkheidsverzekering", "cboDekkingAvpUnigarant", "dtpUniVerzDatumAvp"},
    {"chkRechtUnigarant", "Rechtsbijstandverzekering", "cboDekkingRechtUnigarant", "dtpUniVerzDatumRecht"},
    {"chkOngUnigarant", "Ongevallenverzekering", "cboDekkingOngUnigarant", "dtpUniVerzDatumOng"},
};

const PageFormSpecT &dekkingFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT goudse;
        goudse.name = QStringLiteral("pnlGoudse");
        goudse.caption = QStringLiteral("Goudse schadeverzekeringen");
        goudse.rows = {
            {QString(), SchadeVink(QStringLiteral("chkWoonhuisVerzGoudse"), QStringLiteral("Woonhuisverzekering"))},
            {QString(), SchadeVink(QStringLiteral("chkWoonHuisWaardeWaardeMeterGoudse"),
                             QStringLiteral("met onderverzekeringsgarantie (herbouwwaardemeter)"))},
            {QString(), SchadeVink(QStringLiteral("chkInboedelVerzGoudse"), QStringLiteral("Inboedelverzekering"))},
            {QString(), SchadeVink(QStringLiteral("chkInboedelWaardeMeterGoudse"),
                             QStringLiteral("met onderverzekeringsgarantie (inboedel waardemeter)"))},
            {QString(), SchadeVink(QStringLiteral("chkAansprakelijkheidsVerzGoudse"), QStringLiteral("Aansprakelijkheidsverzekering"))},
        };
        PageGroupSpecT goudseEx;
        goudseEx.name = QStringLiteral("pnlGoudseEx");
        goudseEx.caption = QStringLiteral("Goudse");
        goudseEx.rows = {
            {QStringLiteral("Betaling"), {PageControlKindT::List, QStringLiteral("cboVerzTypeBetaling"), 160}},
            {QStringLiteral("Contractduur"), {PageControlKindT::List, QStringLiteral("cboVerzDuur"), 160}},
            {QStringLiteral("Termijn"), {PageControlKindT::List, QStringLiteral("cboVerzTermijn"), 160}},
        };
        PageGroupSpecT unigarantEx;
        unigarantEx.name = QStringLiteral("grpUnigarantEx");
        unigarantEx.caption = QStringLiteral("Unigarant");
        unigarantEx.rows = {
            {QStringLiteral("Ingangsdatum"), {PageControlKindT::Date, QStringLiteral("dtpUniVerzDatum")}},
            {QString(), SchadeVink(QStringLiteral("chkUniDatums"), QStringLiteral("Afwijkende datums"))},
            {QStringLiteral("Contractduur"), {PageControlKindT::List, QStringLiteral("cboUniVerzDuur"), 160}},
            {QStringLiteral("Premiebetaling per"), {PageControlKindT::List, QStringLiteral("cboUniVerzTermijn"), 160}},
            {QString(), SchadeVink(QStringLiteral("chkAutoIncasso"), QStringLiteral("Premiebetaling met automatische incasso"))},
        };
        return PageFormSpecT{goudse, goudseEx, unigarantEx};
    }();
    return spec;
}

} // namespace

TfrmSchade::TfrmSchade(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, dekkingFormulier()))
{
    setObjectName(QStringLiteral("frmSchade"));
    // The package's covers as a grid of box, level and start date, placed
    // before its payment group.
    grpUnigarant = new QGroupBox(QStringLiteral("Unigarant schadeverzekeringen"), referentiePanel());
    grpUnigarant->setObjectName(QStringLiteral("grpUnigarant"));
    auto *grid = new QGridLayout(grpUnigarant);
    grid->addWidget(new QLabel(QStringLiteral("Dekking"), grpUnigarant), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ingangsdatum"), grpUnigarant), 0, 2);
    int rij = 1;
    for (const UnigarantRijT &r : kUnigarantRijen) {
        grid->addWidget(PageFormBuilderT::MakeControl(SchadeVink(QString::fromLatin1(r.vink), QString::fromUtf8(r.tekst)),
                                                      grpUnigarant),
                        rij, 0);
        grid->addWidget(PageFormBuilderT::MakeControl({PageControlKindT::List, QString::fromLatin1(r.dekking), 100},
                                                      grpUnigarant),
                        rij, 1);
        grid->addWidget(PageFormBuilderT::MakeControl({PageControlKindT::Date, QString::fromLatin1(r.datum)}, grpUnigarant),
                        rij, 2);
        ++rij;
    }
    grid->addWidget(PageFormBuilderT::MakeControl(SchadeVink(QStringLiteral("chkHerbouwwaardemeter"),
                                                       QStringLiteral("Herbouwwaardemeter")),
                                                  grpUnigarant),
                    rij, 0);
    auto *stack = static_cast<QVBoxLayout *>(referentiePanel()->layout());
    stack->insertWidget(stack->indexOf(fControls.group(QStringLiteral("grpUnigarantEx"))), grpUnigarant);
}

QWidget *TfrmSchade::Veld(const QString &aNaam) const
{
    if (QWidget *w = fControls.find(aNaam))
        return w;
    return findChild<QWidget *>(aNaam);
}

SchadeViewPlaneT::SchadeViewPlaneT() : ViewPlaneT(new TfrmSchade, true, QStringLiteral("SC.12"))
{
    fForm = static_cast<TfrmSchade *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    chkWoonhuisVerzGoudse = v.Vink("chkWoonhuisVerzGoudse");
    chkWoonHuisWaardeWaardeMeterGoudse = v.Vink("chkWoonHuisWaardeWaardeMeterGoudse");
    chkInboedelVerzGoudse = v.Vink("chkInboedelVerzGoudse");
    chkInboedelWaardeMeterGoudse = v.Vink("chkInboedelWaardeMeterGoudse");
    chkAansprakelijkheidsVerzGoudse = v.Vink("chkAansprakelijkheidsVerzGoudse");
    cboVerzTypeBetaling = v.Keuze<VerzTypeBetalingSoortControlAdapterT>("cboVerzTypeBetaling");
    cboVerzDuur = v.Keuze<VerzDuurSoortControlAdapterT>("cboVerzDuur");
    cboVerzTermijn = v.Keuze<VerzTermijnSoortControlAdapterT>("cboVerzTermijn");
    chkHerbouwwaardemeter = AddBoolean(fForm->Veld(QStringLiteral("chkHerbouwwaardemeter")));
    for (int i = 0; i < kUnigarant; ++i)
        chkUnigarant[size_t(i)] = AddBoolean(fForm->Veld(QString::fromLatin1(kUnigarantRijen[i].vink)));
    for (int i = 0; i < kUnigarant; ++i)
        cboDekking[size_t(i)] = AddControl(EnumerationControlAdapterDecoratorT::make<GewensteDekkingSoortControlAdapterT>(
            fForm->Veld(QString::fromLatin1(kUnigarantRijen[i].dekking)), nullptr, nullptr));
    dtpUniVerzDatum = v.Datum("dtpUniVerzDatum");
    for (int i = 0; i < kUnigarant; ++i)
        dtpUniVerzDatumDekking[size_t(i)] = AddDate(fForm->Veld(QString::fromLatin1(kUnigarantRijen[i].datum)));
    chkUniDatums = v.Vink("chkUniDatums");
    cboUniVerzDuur = v.Keuze<LooptijdSoortControlAdapterT>("cboUniVerzDuur");
    cboUniVerzTermijn = v.Keuze<VerzTermijnSoortControlAdapterT>("cboUniVerzTermijn");
    chkAutoIncasso = v.Vink("chkAutoIncasso");
    pnlGoudse = AddContainer(fForm->Veld(QStringLiteral("pnlGoudse")));
    grpUnigarant = AddContainer(fForm->grpUnigarant);
    grpUnigarantEx = AddContainer(fForm->Veld(QStringLiteral("grpUnigarantEx")));
}

SchadePageControllerT::SchadePageControllerT() : SchadePaginaBasisT(SchadePageTeksten::kTitel, QString()) {}

std::unique_ptr<WizardPageViewT> SchadePageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<SchadeViewPlaneT>());
    auto &p = static_cast<SchadeViewPlaneT &>(view->Plane());
    p.chkWoonHuisWaardeWaardeMeterGoudse->SetEnabled(false);
    p.chkInboedelWaardeMeterGoudse->SetEnabled(false);
    p.chkHerbouwwaardemeter->SetEnabled(false);
    return view;
}

SchadeKoppelingenT SchadePageControllerT::koppelingen(SchadeDataT &s)
{
    SchadeViewPlaneT &p = Plane();
    SchadeKoppelingenT k{{p.chkWoonhuisVerzGoudse, &s.WoonhuisVerzGoudse},
                         {p.chkWoonHuisWaardeWaardeMeterGoudse, &s.WoonhuisWaardeMeterGoudse},
                         {p.chkInboedelVerzGoudse, &s.InboedelVerzGoudse},
                         {p.chkInboedelWaardeMeterGoudse, &s.InboedelWaardeMeterGoudse},
                         {p.chkAansprakelijkheidsVerzGoudse, &s.AansprakelijkheidsVerzGoudse},
                         {p.cboVerzTypeBetaling, &s.VerzTypeBetaling},
                         {p.cboVerzDuur, &s.VerzDuur},
                         {p.cboVerzTermijn, &s.VerzTermijn},
                         {p.chkHerbouwwaardemeter, &s.WhsUnigarantHwMeter}};
    DataBooleanFieldT *dekkingen[] = {&s.WhsVerzUnigarant, &s.InbVerzUnigarant, &s.AvpVerzUnigarant,
                                      &s.RechtVerzUnigarant, &s.OngVerzUnigarant};
    for (int i = 0; i < SchadeViewPlaneT::kUnigarant; ++i)
        k.push_back({p.chkUnigarant[size_t(i)], dekkingen[i]});
    k.push_back({p.dtpUniVerzDatum, &s.UniVerzDatum});
    DataDateFieldT *datums[] = {&s.UniVerzDatumWhs, &s.UniVerzDatumInb, &s.UniVerzDatumAvp, &s.UniVerzDatumRecht,
                                &s.UniVerzDatumOng};
    for (int i = 0; i < SchadeViewPlaneT::kUnigarant; ++i)
        k.push_back({p.dtpUniVerzDatumDekking[size_t(i)], datums[i]});
    k.push_back({p.chkUniDatums, &s.UniDatums});
    k.push_back({p.cboUniVerzDuur, &s.UniVerzDuur});
    k.push_back({p.cboUniVerzTermijn, &s.UniVerzTermijn});
    k.push_back({p.chkAutoIncasso, &s.UniAutoIncasso});
    return k;
}

bool SchadePageControllerT::isKoopsom() const
{
    return fSchade && !fSchade->VerzTypeBetaling.isNull() && fSchade->VerzTypeBetaling.getValue() == kDekkingKoopsom;
}

bool SchadePageControllerT::isUnigarantGekozen()
{
    for (BooleanControlAdapterT *vink : Plane().chkUnigarant)
        if (vink->GetValue())
            return true;
    return false;
}

void SchadePageControllerT::naLaden(SchadeDataT &aSchade)
{
    SchadeViewPlaneT &p = Plane();
    volgGoudseWoonhuis();
    volgGoudseInboedel();
    const bool koopsom = isKoopsom();
    // 1. A single premium: five years, no terms, no deviating dates.
    p.cboVerzDuur->SetEnabled(!koopsom);
    p.cboVerzTermijn->SetVisible(!koopsom);
    p.cboUniVerzDuur->SetEnabled(!koopsom);
    p.cboUniVerzTermijn->SetVisible(!koopsom);
    p.chkAutoIncasso->SetVisible(!koopsom);
    p.chkUniDatums->SetEnabled(!koopsom);
    if (koopsom) {
        p.cboVerzDuur->SetValue(kVijfJaar);
        p.chkWoonHuisWaardeWaardeMeterGoudse->SetValue(true);
        p.chkInboedelWaardeMeterGoudse->SetValue(true);
        p.cboVerzTypeBetaling->SetValue(kDekkingKoopsom);
        p.cboUniVerzDuur->SetValue(kVijfJaar);
        p.chkUniDatums->SetValue(false);
    }
    // 2. Defaults of the Goudse choices.
    if (p.cboVerzDuur->IsEmpty())
        p.cboVerzDuur->SetValue(kVijfJaar);
    if (p.cboVerzTermijn->IsEmpty())
        p.cboVerzTermijn->SetValue(kJaar);
    // 3. An apartment outside an owners' association cannot be insured as a
    // home with this insurer.
    const SchadeAllBasisDataT &b = aSchade.SchadeAllBasis.getSchadeAllBasis();
    const int soort = b.SoortWoning.isNull() ? -1 : b.SoortWoning.getValue();
    if ((soort == 3 || soort == 4) && b.GeenVVE.getValue()) {
        p.chkWoonhuisVerzGoudse->SetEnabled(false);
        p.chkWoonhuisVerzGoudse->SetValue(false);
        p.chkInboedelVerzGoudse->SetValue(false);
        p.chkAansprakelijkheidsVerzGoudse->SetValue(false);
        volgGoudseWoonhuis();
        volgGoudseInboedel();
    } else {
        p.chkWoonhuisVerzGoudse->SetEnabled(true);
    }
    // 4. Defaults of the package.
    if (p.cboUniVerzDuur->IsEmpty())
        p.cboUniVerzDuur->SetValue(kEenJaar);
    if (p.cboUniVerzTermijn->IsEmpty())
        p.cboUniVerzTermijn->SetValue(kJaar);
    // 5. The start dates are required where they can be entered.
    for (DateTimeControlAdapterT *datum : p.dtpUniVerzDatumDekking)
        datum->Highlight();
    // A linked calculation keeps the payment kind its starter gave it; a
    // stand-alone one (no link, or an empty one) chooses it here.
    p.cboVerzTypeBetaling->SetEnabled(aSchade.ConnectedHypotheekId.isNull() ||
                                      aSchade.ConnectedHypotheekId.getValue().trimmed().isEmpty());
}

void SchadePageControllerT::naBewaren(SchadeDataT &aSchade)
{
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(&aSchade, false);
}

void SchadePageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeViewPlaneT &p = Plane();
    p.pnlGoudse->SetVisible(true);
    p.grpUnigarant->SetCaption(QStringLiteral("Unigarant schadeverzekeringen"));
    p.grpUnigarantEx->SetCaption(QStringLiteral("Unigarant"));
    p.grpUnigarant->SetVisible(true);
    for (GewensteDekkingSoortControlAdapterT *dekking : p.cboDekking) {
        if (dekking->IsEmpty())
            dekking->SetValue(kGoud);
        dekking->SetEnabled(false);
    }
    volgUnigarantDekking();
    volgUniDatums();
    klaarMetLaden();
}

void SchadePageControllerT::volgGoudseWoonhuis()
{
    SchadeViewPlaneT &p = Plane();
    const bool woonhuis = p.chkWoonhuisVerzGoudse->GetValue();
    if (isKoopsom()) {
        // A single premium is for a package around the home.
        p.chkInboedelVerzGoudse->SetEnabled(woonhuis);
        p.chkAansprakelijkheidsVerzGoudse->SetEnabled(woonhuis);
        if (!woonhuis) {
            p.chkInboedelVerzGoudse->SetValue(false);
            p.chkAansprakelijkheidsVerzGoudse->SetValue(false);
        }
        return;
    }
    p.chkInboedelVerzGoudse->SetEnabled(true);
    p.chkAansprakelijkheidsVerzGoudse->SetEnabled(true);
    p.chkWoonHuisWaardeWaardeMeterGoudse->SetEnabled(woonhuis);
}

void SchadePageControllerT::volgGoudseInboedel()
{
    if (isKoopsom())
        return;
    SchadeViewPlaneT &p = Plane();
    p.chkInboedelWaardeMeterGoudse->SetEnabled(p.chkInboedelVerzGoudse->GetValue());
}

void SchadePageControllerT::volgUniDatums()
{
    SchadeViewPlaneT &p = Plane();
    const bool afwijkend = p.chkUniDatums->GetValue();
    for (int i = 0; i < SchadeViewPlaneT::kUnigarant; ++i) {
        DateTimeControlAdapterT *datum = p.dtpUniVerzDatumDekking[size_t(i)];
        datum->SetEnabled(afwijkend && p.chkUnigarant[size_t(i)]->GetValue());
        if (!afwijkend) {
            if (p.dtpUniVerzDatum->IsEmpty())
                datum->Clear();
            else
                datum->SetValue(p.dtpUniVerzDatum->GetValue());
        }
    }
}

void SchadePageControllerT::volgUnigarantDekking()
{
    SchadeViewPlaneT &p = Plane();
    const bool woonhuis = p.chkUnigarant[0]->GetValue();
    p.chkHerbouwwaardemeter->SetEnabled(woonhuis);
    if (!woonhuis)
        p.chkHerbouwwaardemeter->SetValue(false);
    if (isUnigarantGekozen())
        p.dtpUniVerzDatum->Highlight();
    else
        p.dtpUniVerzDatum->Unhighlight();
    volgUniDatums();
}

void SchadePageControllerT::volgUniTermijn()
{
    SchadeViewPlaneT &p = Plane();
    // Direct debit is compulsory for any term shorter than a year.
    const bool jaar = !p.cboUniVerzTermijn->IsEmpty() && p.cboUniVerzTermijn->GetValue() == kJaar;
    if (!jaar)
        p.chkAutoIncasso->SetValue(true);
    p.chkAutoIncasso->SetEnabled(jaar);
}

void SchadePageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadeViewPlaneT &p = Plane();
    if (anAdapter == p.chkWoonhuisVerzGoudse) {
        volgGoudseWoonhuis();
        return;
    }
    if (anAdapter == p.chkInboedelVerzGoudse) {
        volgGoudseInboedel();
        return;
    }
    SchadePaginaBasisT::Changed(anAdapter);
    if (anAdapter == p.chkUniDatums) {
        volgUniDatums();
    } else if (anAdapter == p.dtpUniVerzDatum) {
        if (!p.chkUniDatums->GetValue())
            volgUniDatums();
    } else if (anAdapter == p.cboUniVerzTermijn) {
        volgUniTermijn();
    } else {
        for (BooleanControlAdapterT *vink : p.chkUnigarant)
            if (anAdapter == vink)
                volgUnigarantDekking();
    }
}

bool SchadePageControllerT::Validate()
{
    if (!SchadePaginaBasisT::Validate())
        return false;
    SchadeViewPlaneT &p = Plane();
    if (!isUnigarantGekozen())
        return true;
    // The common date, then home, contents, liability, accident and legal aid.
    DateTimeControlAdapterT *volgorde[] = {p.dtpUniVerzDatum,           p.dtpUniVerzDatumDekking[0],
                                           p.dtpUniVerzDatumDekking[1], p.dtpUniVerzDatumDekking[2],
                                           p.dtpUniVerzDatumDekking[4], p.dtpUniVerzDatumDekking[3]};
    for (DateTimeControlAdapterT *datum : volgorde)
        if (datum->GetEnabled() && (datum->IsEmpty() || datum->GetValue() <= Today()))
            return weiger(kIngangsdatumVerleden, *datum);
    return true;
}
