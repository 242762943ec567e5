#include "modules/nonlife/pages/SchadeInbWaardeMeterPage.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "pages/housing/WoningPaginaHulp.h"

#include <QLabel>

using woning_pagina::VeldenT;

namespace {

constexpr int kInbKoopwoning = 4;

// The questions in the order they are asked and checked, with the name the
// required-field message gives each.
struct InbVraagT
{
    const char *naam;
    const char *caption;
    const char *melding;
};
constexpr InbVraagT kInbVragen[] = {
    {"cboHuishouden", "Samenstelling huishouden", "Samenstelling huishouden"},
    {"cboLeeftijd", "Leeftijd hoofdkostwinner", "Leeftijd kostwinner"},
    {"cboInkomen", "Netto maandinkomen per huishouden", "Maand inkomen huishouden"},
    {"cboWoz", "WOZ waarde woning", "WOZ Waarde"},
    {"cboHuurdersBelang", "Geschat huurdersbelang", "Huurdersbelang"},
};

const PageFormSpecT &inbMeterFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT vragen;
        vragen.name = QStringLiteral("grpInboedelwaardemeter");
        vragen.caption = QStringLiteral("Inboedelwaardemeter");
        vragen.rows.append({QString(), {PageControlKindT::Value, QStringLiteral("lblToelichting"), 520}});
        for (const InbVraagT &v : kInbVragen)
            vragen.rows.append({QString::fromUtf8(v.caption), {PageControlKindT::List, QString::fromLatin1(v.naam), 320}});
        return PageFormSpecT{vragen};
    }();
    return spec;
}

int inbAntwoord(const EnumerationControlAdapterT &aKeuze)
{
    return aKeuze.IsEmpty() ? -1 : aKeuze.GetValue();
}

} // namespace

TfrmSchadeInbWaardeMeter::TfrmSchadeInbWaardeMeter(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, inbMeterFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeInbWaardeMeter"));
    if (auto *toelichting = fControls.get<QLabel>(QStringLiteral("lblToelichting"))) {
        toelichting->setWordWrap(true);
        toelichting->setText(SchadeInbMeterTeksten::kToelichting);
    }
}

SchadeInbWaardeMeterViewPlaneT::SchadeInbWaardeMeterViewPlaneT()
    : ViewPlaneT(new TfrmSchadeInbWaardeMeter, true, QStringLiteral("SC.5"))
{
    fForm = static_cast<TfrmSchadeInbWaardeMeter *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    cboHuishouden = v.Keuze<InbWaardeMeterHuishoudenSoortControlAdapterT>("cboHuishouden");
    cboLeeftijd = v.Keuze<InbWaardeMeterLeeftijdSoortControlAdapterT>("cboLeeftijd");
    cboInkomen = v.Keuze<InbWaardeMeterInkomenSoortControlAdapterT>("cboInkomen");
    cboWoz = v.Keuze<InbWaardeMeterWozSoortControlAdapterT>("cboWoz");
    cboHuurdersBelang = v.Keuze<InbWaardeMeterHuurdersBelangSoortControlAdapterT>("cboHuurdersBelang");
}

SchadeInbWaardeMeterPageControllerT::SchadeInbWaardeMeterPageControllerT() : SchadePaginaBasisT(SchadeInbMeterTeksten::kTitel, QString()) {}

std::unique_ptr<WizardPageViewT> SchadeInbWaardeMeterPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<SchadeInbWaardeMeterViewPlaneT>());
}

SchadeKoppelingenT SchadeInbWaardeMeterPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeInbWaardeMeterViewPlaneT &p = Plane();
    SchadeAllInboedelwaardemeterDataT &m = aSchade.InboedelWaardemeter.getInboedelwaardemeter();
    return {{p.cboHuishouden, &m.HuisHouden},
            {p.cboLeeftijd, &m.Leeftijd},
            {p.cboInkomen, &m.Inkomen},
            {p.cboWoz, &m.Woz},
            {p.cboHuurdersBelang, &m.HuurdersBelang}};
}

void SchadeInbWaardeMeterPageControllerT::naLaden(SchadeDataT &)
{
    SchadeInbWaardeMeterViewPlaneT &p = Plane();
    p.cboHuurdersBelang->SetValue(kInbKoopwoning);
    p.cboHuurdersBelang->SetEnabled(false);
    for (EnumerationControlAdapterT *keuze :
         {static_cast<EnumerationControlAdapterT *>(p.cboHuishouden), static_cast<EnumerationControlAdapterT *>(p.cboLeeftijd),
          static_cast<EnumerationControlAdapterT *>(p.cboInkomen), static_cast<EnumerationControlAdapterT *>(p.cboWoz),
          static_cast<EnumerationControlAdapterT *>(p.cboHuurdersBelang)})
        keuze->SetRequired(true);
}

void SchadeInbWaardeMeterPageControllerT::naBewaren(SchadeDataT &aSchade)
{
    SchadeAllInboedelwaardemeterDataT &m = aSchade.InboedelWaardemeter.getInboedelwaardemeter();
    const auto waarde = [](const auto &anAntwoord) { return anAntwoord.isNull() ? -1 : anAntwoord.getValue(); };
    InboedelMeterAntwoordenT a;
    a.huishouden = waarde(m.HuisHouden);
    a.leeftijd = waarde(m.Leeftijd);
    a.inkomen = waarde(m.Inkomen);
    a.woz = waarde(m.Woz);
    a.huurdersbelang = waarde(m.HuurdersBelang);
    m.InboedelWaarde.setValue(InboedelMeterWaarde(a));
    SetModified(false);
}

void SchadeInbWaardeMeterPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SetModified(false);
    klaarMetLaden();
}

bool SchadeInbWaardeMeterPageControllerT::Validate()
{
    if (!SchadePaginaBasisT::Validate())
        return false;
    SchadeInbWaardeMeterViewPlaneT &p = Plane();
    EnumerationControlAdapterT *keuzes[] = {p.cboHuishouden, p.cboLeeftijd, p.cboInkomen, p.cboWoz, p.cboHuurdersBelang};
    for (size_t i = 0; i < std::size(keuzes); ++i)
        if (keuzes[i]->IsEnabledField() && inbAntwoord(*keuzes[i]) < 0)
            return weiger(WizardRules::Format(WizardRules::kVeldIngevuld, QString::fromUtf8(kInbVragen[i].melding)), *keuzes[i]);
    return true;
}
