#include "modules/nonlife/pages/SchadeExtraPage.h"

#include "core/base/Clock.h"
#include "model/ModelDossierSchade.h"
#include "pages/housing/WoningPaginaHulp.h"

using woning_pagina::VeldenT;
using ExtraGroepT = SchadeExtraViewPlaneT::GroepT;

namespace {

// Each group: its caption and the suffix of its control names.
struct ExtraGroepSpecT
{
    const char *caption;
    const char *achtervoegsel;
};
constexpr ExtraGroepSpecT kExtraGroepen[SchadeExtraViewPlaneT::kGroepen] = {
    {"Woonhuisverzekering", "Whs"},
    {"Inboedelverzekering", "Inb"},
    {"Aansprakelijkheidsverzekering", "Avp"},
};

QString extraNaam(const char *aStam, int aGroep)
{
    return QString::fromLatin1(aStam) + QString::fromLatin1(kExtraGroepen[aGroep].achtervoegsel);
}

const PageFormSpecT &extraFormulier()
{
    static const PageFormSpecT spec = [] {
        PageFormSpecT groepen;
        for (int g = 0; g < SchadeExtraViewPlaneT::kGroepen; ++g) {
            PageGroupSpecT groep;
            groep.name = extraNaam("grp", g);
            groep.caption = QString::fromLatin1(kExtraGroepen[g].caption);
            groep.rows = {
                {QString(), SchadeVink(extraNaam("chkVerzElders", g), QStringLiteral("Loopt deze verzekering momenteel elders?"))},
                {QStringLiteral("Maatschappij"), {PageControlKindT::Text, extraNaam("edtMaatschappij", g), 260}},
                {QStringLiteral("Polisnummer"), {PageControlKindT::Text, extraNaam("edtPolisNummer", g), 200}},
                {QStringLiteral("Voorwaarden"), {PageControlKindT::Text, extraNaam("edtVoorwaarden", g), 260}},
                {QStringLiteral("Verz. bedrag / contractvervaldatum"), {PageControlKindT::Amount, extraNaam("edtVerzBedrag", g), 120}},
                {QString(), {PageControlKindT::Date, extraNaam("dtpVervalDatum", g)}},
                {QString(), SchadeVink(extraNaam("chkCoAss", g), QStringLiteral("Is co-assurantie van toepassing?"))},
            };
            groepen.append(groep);
        }
        return groepen;
    }();
    return spec;
}

} // namespace

TfrmSchadeExtra::TfrmSchadeExtra(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, extraFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeExtra"));
}

SchadeExtraViewPlaneT::SchadeExtraViewPlaneT() : ViewPlaneT(new TfrmSchadeExtra, true, QStringLiteral("SC.7"))
{
    fForm = static_cast<TfrmSchadeExtra *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    for (int g = 0; g < kGroepen; ++g) {
        const auto n = [g](const char *aStam) { return extraNaam(aStam, g).toLatin1(); };
        ExtraGroepT &groep = this->groep[size_t(g)];
        groep.chkVerzElders = v.Vink(n("chkVerzElders").constData());
        groep.edtMaatschappij = v.Tekst(n("edtMaatschappij").constData());
        groep.edtPolisNummer = v.Tekst(n("edtPolisNummer").constData());
        groep.edtVoorwaarden = v.Tekst(n("edtVoorwaarden").constData());
        groep.edtVerzBedrag = v.Bedrag(n("edtVerzBedrag").constData());
        groep.dtpVervalDatum = v.Datum(n("dtpVervalDatum").constData());
        groep.chkCoAss = v.Vink(n("chkCoAss").constData());
        groep.grp = AddContainer(v.Veld(n("grp").constData()));
    }
}

SchadeExtraPageControllerT::SchadeExtraPageControllerT() : SchadePaginaBasisT(QString(), QString()) {}

std::unique_ptr<WizardPageViewT> SchadeExtraPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<SchadeExtraViewPlaneT>());
    auto &p = static_cast<SchadeExtraViewPlaneT &>(view->Plane());
    // Co-insurance does not occur with liability.
    p.groep[SchadeExtraViewPlaneT::kAansprakelijkheid].chkCoAss->SetVisible(false);
    return view;
}

SchadeKoppelingenT SchadeExtraPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeExtraViewPlaneT &p = Plane();
    SchadeKoppelingenT k;
    const auto voeg = [&k](ExtraGroepT &aGroep, auto &aDekking) {
        k.push_back({aGroep.chkVerzElders, &aDekking.VerzElders});
        k.push_back({aGroep.edtMaatschappij, &aDekking.Maatschappij});
        k.push_back({aGroep.edtPolisNummer, &aDekking.PolisNummer});
        k.push_back({aGroep.edtVoorwaarden, &aDekking.Voorwaarden});
        k.push_back({aGroep.edtVerzBedrag, &aDekking.VerzBedrag});
        k.push_back({aGroep.dtpVervalDatum, &aDekking.VervalDatum});
        k.push_back({aGroep.chkCoAss, &aDekking.CoAss});
    };
    voeg(p.groep[SchadeExtraViewPlaneT::kWoonhuis], aSchade.GhsWhs.getGhsWhs());
    voeg(p.groep[SchadeExtraViewPlaneT::kInboedel], aSchade.GhsInb.getGhsInb());
    voeg(p.groep[SchadeExtraViewPlaneT::kAansprakelijkheid], aSchade.GhsAvp.getGhsAvp());
    return k;
}

void SchadeExtraPageControllerT::naBewaren(SchadeDataT &) { SetModified(false); }

bool SchadeExtraPageControllerT::gekozen(int aGroep) const
{
    if (!fSchade)
        return false;
    const DataBooleanFieldT *vlaggen[] = {&fSchade->WoonhuisVerzGoudse, &fSchade->InboedelVerzGoudse,
                                          &fSchade->AansprakelijkheidsVerzGoudse};
    return vlaggen[aGroep]->getValue();
}

void SchadeExtraPageControllerT::volgElders(ExtraGroepT &aGroep)
{
    const bool elders = aGroep.chkVerzElders->GetValue() && aGroep.chkVerzElders->IsEnabledField();
    for (SimpleDataControlAdapterT *veld : std::initializer_list<SimpleDataControlAdapterT *>{
             aGroep.edtMaatschappij, aGroep.edtPolisNummer, aGroep.edtVoorwaarden, aGroep.edtVerzBedrag,
             aGroep.dtpVervalDatum, aGroep.chkCoAss})
        veld->SetEnabled(elders);
}

void SchadeExtraPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeExtraViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(QString());
    for (int g = 0; g < SchadeExtraViewPlaneT::kGroepen; ++g) {
        ExtraGroepT &groep = p.groep[size_t(g)];
        const bool dekking = gekozen(g);
        groep.chkVerzElders->SetEnabled(dekking);
        groep.grp->SetEnabled(dekking);
        if (!dekking)
            groep.chkVerzElders->SetValue(false);
        for (SimpleDataControlAdapterT *veld : std::initializer_list<SimpleDataControlAdapterT *>{
                 groep.edtMaatschappij, groep.edtPolisNummer, groep.edtVerzBedrag, groep.dtpVervalDatum})
            veld->SetRequired(true);
        volgElders(groep);
    }
    SetModified(false);
    klaarMetLaden();
}

void SchadeExtraPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    for (ExtraGroepT &groep : Plane().groep)
        if (anAdapter == groep.chkVerzElders)
            volgElders(groep);
}

bool SchadeExtraPageControllerT::controleer(ExtraGroepT &aGroep)
{
    if (!CheckText(*aGroep.edtMaatschappij, QStringLiteral("Maatschappij"), WizardRules::kVeldIngevuld))
        return false;
    if (!CheckText(*aGroep.edtPolisNummer, QStringLiteral("Polisnumer"), WizardRules::kVeldIngevuld))
        return false;
    if (aGroep.edtVerzBedrag->IsEnabledField() && aGroep.edtVerzBedrag->IsEmpty())
        return weiger(SchadeExtraTeksten::kBedragLeeg, *aGroep.edtVerzBedrag);
    if (aGroep.chkVerzElders->GetValue() &&
        (aGroep.dtpVervalDatum->IsEmpty() || aGroep.dtpVervalDatum->GetValue() < Today()))
        return weiger(SchadeExtraTeksten::kContractdatum, *aGroep.dtpVervalDatum);
    return true;
}

bool SchadeExtraPageControllerT::Validate()
{
    if (!SchadePaginaBasisT::Validate())
        return false;
    SchadeExtraViewPlaneT &p = Plane();
    for (const int g : {SchadeExtraViewPlaneT::kAansprakelijkheid, SchadeExtraViewPlaneT::kWoonhuis,
                        SchadeExtraViewPlaneT::kInboedel})
        if (gekozen(g) && !controleer(p.groep[size_t(g)]))
            return false;
    return true;
}
