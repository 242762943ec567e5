#include "modules/nonlife/pages/SchadeWhsWaardeMeterExPage.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadeAfbeeldingen.h"
#include "pages/housing/WoningPaginaHulp.h"

#include <QLabel>

using namespace SchadeMeterExTeksten;
using woning_pagina::VeldenT;

namespace {

PageGroupSpecT afwerkingGroep(const char *aNaam, const char *aCaption, const char *aKeuze, const char *aPlaatje)
{
    PageGroupSpecT groep;
    groep.name = QString::fromLatin1(aNaam);
    groep.caption = QString::fromUtf8(aCaption);
    groep.rows = {
        {QString(), {PageControlKindT::List, QString::fromLatin1(aKeuze), 280}},
        {QString(), {PageControlKindT::Value, QString::fromLatin1(aPlaatje)}},
    };
    return groep;
}

const PageFormSpecT &meterExFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT woonkamer = afwerkingGroep("grpWoonkamer", "Afwerking van de woonkamer", "cboAfwerkingWoonKamer",
                                                  "imgWoonkamer");
        woonkamer.rows.append({QString(), {PageControlKindT::Value, QStringLiteral("lblUitlegWoonkamer"), 520}});
        PageGroupSpecT overig;
        overig.name = QStringLiteral("grpOverig");
        overig.caption = QStringLiteral("Overige opslagen en kortingen");
        PageControlSpecT locatie{PageControlKindT::Check, QStringLiteral("chkOpslagExLocatie")};
        locatie.text = QStringLiteral("Woont u in de provincie Groningen, Friesland, Drente of Zeeland?");
        PageControlSpecT logistiek{PageControlKindT::Check, QStringLiteral("chkOpslagExLogiStiek")};
        logistiek.text = QStringLiteral("Verwacht u bij herstel van de woning logistieke problemen? (i.v.m. "
                                        "bereikbaarheid, moeilijke aan- en afvoer, opslagproblemen etc.) ");
        overig.rows = {{QString(), locatie}, {QString(), logistiek}};
        PageGroupSpecT waarde;
        waarde.name = QStringLiteral("grpHerbouwwaarde");
        waarde.caption = QStringLiteral("Herbouwwaarde");
        PageControlSpecT bedrag{PageControlKindT::Amount, QStringLiteral("edtHerbouwWaarde"), 140};
        bedrag.currency = true;
        bedrag.startsAtZero = true;
        waarde.rows = {{QStringLiteral("Herbouwwaarde van de woning"), bedrag}};
        return PageFormSpecT{afwerkingGroep("grpKeuken", "Inrichting van de keuken", "cboAfwerkingKeuken", "imgKeuken"),
                             afwerkingGroep("grpBadkamer", "Inrichting van de badkamer", "cboAfwerkingBadKamer",
                                            "imgBadkamer"),
                             woonkamer, overig, waarde};
    }();
    return spec;
}

const char kNiveau[] = {'S', 'H', 'L'};

int keuze(const EnumerationControlAdapterT &aKeuze) { return aKeuze.IsEmpty() ? 0 : qBound(0, aKeuze.GetValue(), 2); }

} // namespace

TfrmSchadeWhsWaardeMeterEx::TfrmSchadeWhsWaardeMeterEx(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, meterExFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeWhsWaardeMeterEx"));
    Label(QStringLiteral("lblUitlegWoonkamer"))->setWordWrap(true);
}

QLabel *TfrmSchadeWhsWaardeMeterEx::Label(const QString &aNaam) const { return fControls.get<QLabel>(aNaam); }

SchadeWhsWaardeMeterViewExPlaneT::SchadeWhsWaardeMeterViewExPlaneT()
    : ViewPlaneT(new TfrmSchadeWhsWaardeMeterEx, true, QStringLiteral("SC.2"))
{
    fForm = static_cast<TfrmSchadeWhsWaardeMeterEx *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    cboAfwerkingKeuken = v.Keuze<WhsWaardemeterAfwerkingSoortControlAdapterT>("cboAfwerkingKeuken");
    cboAfwerkingBadKamer = v.Keuze<WhsWaardemeterAfwerkingSoortControlAdapterT>("cboAfwerkingBadKamer");
    cboAfwerkingWoonKamer = v.Keuze<WhsWaardemeterAfwerkingKamerSoortControlAdapterT>("cboAfwerkingWoonKamer");
    chkOpslagExLocatie = v.Vink("chkOpslagExLocatie");
    chkOpslagExLogiStiek = v.Vink("chkOpslagExLogiStiek");
    edtHerbouwWaarde = v.Bedrag("edtHerbouwWaarde");
}

SchadeWhsWaardeMeterExPageControllerT::SchadeWhsWaardeMeterExPageControllerT()
    : SchadePaginaBasisT(QStringLiteral("Herbouwwaardemeter"), QString())
{
}

std::unique_ptr<WizardPageViewT> SchadeWhsWaardeMeterExPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<SchadeWhsWaardeMeterViewExPlaneT>());
}

SchadeKoppelingenT SchadeWhsWaardeMeterExPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeWhsWaardeMeterViewExPlaneT &p = Plane();
    SchadeAllHerbouwwaardemeterDataT &m = aSchade.Herbouwwaardemeter.getHerbouwwaardemeter();
    return {{p.cboAfwerkingKeuken, &m.AfwerkingKeuken},
            {p.cboAfwerkingBadKamer, &m.AfwerkingBadKamer},
            {p.cboAfwerkingWoonKamer, &m.AfwerkingWoonKamer},
            {p.chkOpslagExLocatie, &m.OpslagExLocatie},
            {p.chkOpslagExLogiStiek, &m.OpslagExLogiStiek}};
}

HerbouwAfwerkingT SchadeWhsWaardeMeterExPageControllerT::Afwerking()
{
    SchadeWhsWaardeMeterViewExPlaneT &p = Plane();
    HerbouwAfwerkingT a;
    a.keuken = keuze(*p.cboAfwerkingKeuken);
    a.badkamer = keuze(*p.cboAfwerkingBadKamer);
    a.woonkamer = keuze(*p.cboAfwerkingWoonKamer);
    a.locatie = p.chkOpslagExLocatie->GetValue();
    a.logistiek = p.chkOpslagExLogiStiek->GetValue();
    return a;
}

long long SchadeWhsWaardeMeterExPageControllerT::Herbouwwaarde()
{
    return fSchade ? BerekenHerbouwwaarde(fSchade->Herbouwwaardemeter.getHerbouwwaardemeter(), Afwerking()) : 0;
}

void SchadeWhsWaardeMeterExPageControllerT::naBewaren(SchadeDataT &aSchade)
{
    aSchade.Herbouwwaardemeter.getHerbouwwaardemeter().HerbouwWaarde.setValue(double(Herbouwwaarde()));
}

void SchadeWhsWaardeMeterExPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeWhsWaardeMeterViewExPlaneT &p = Plane();
    for (EnumerationControlAdapterT *k : {static_cast<EnumerationControlAdapterT *>(p.cboAfwerkingKeuken),
                                          static_cast<EnumerationControlAdapterT *>(p.cboAfwerkingBadKamer),
                                          static_cast<EnumerationControlAdapterT *>(p.cboAfwerkingWoonKamer)})
        if (k->IsEmpty())
            k->SetValue(0);
    toonAfwerking();
    p.edtHerbouwWaarde->SetReadOnly(true);
    toonWaarde();
    SetModified(false);
    klaarMetLaden();
}

void SchadeWhsWaardeMeterExPageControllerT::toonAfwerking()
{
    SchadeWhsWaardeMeterViewExPlaneT &p = Plane();
    TfrmSchadeWhsWaardeMeterEx &f = p.Form();
    const auto naam = [](const char *aStam, int aKeuze) {
        return QString::fromLatin1(aStam) + QLatin1Char(kNiveau[aKeuze]) + QStringLiteral(".bmp");
    };
    ToonSchadeAfbeelding(*f.Label(QStringLiteral("imgKeuken")), naam("kkn", keuze(*p.cboAfwerkingKeuken)));
    ToonSchadeAfbeelding(*f.Label(QStringLiteral("imgBadkamer")), naam("bk", keuze(*p.cboAfwerkingBadKamer)));
    const int woonkamer = keuze(*p.cboAfwerkingWoonKamer);
    ToonSchadeAfbeelding(*f.Label(QStringLiteral("imgWoonkamer")), naam("kmr", woonkamer));
    const QString uitleg[] = {kUitlegStandaard, kUitlegHoogwaardig, kUitlegLuxe};
    f.Label(QStringLiteral("lblUitlegWoonkamer"))->setText(uitleg[woonkamer]);
}

void SchadeWhsWaardeMeterExPageControllerT::toonWaarde() { Plane().edtHerbouwWaarde->SetValue(double(Herbouwwaarde())); }

void SchadeWhsWaardeMeterExPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    SchadeWhsWaardeMeterViewExPlaneT &p = Plane();
    if (anAdapter == p.cboAfwerkingKeuken || anAdapter == p.cboAfwerkingBadKamer || anAdapter == p.cboAfwerkingWoonKamer)
        toonAfwerking();
    toonWaarde();
}
