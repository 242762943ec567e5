#include "modules/nonlife/pages/SchadeWhsWaardeMeterPage.h"

#include "model/ModelDossierSchade.h"
#include "modules/nonlife/pages/SchadeAfbeeldingen.h"
#include "modules/nonlife/pages/SchadePaginaRegels.h"
#include "pages/housing/WoningPaginaHulp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace SchadeMeterTeksten;
using woning_pagina::VeldenT;

namespace {

// Each part: its control, caption and the name messages give it.
struct DeelT
{
    const char *naam;
    const char *caption;
    const char *melding;
};
constexpr DeelT kInhoudDelen[SchadeWhsWaardeMeterViewPlaneT::kDelen] = {
    {"edtInhoudBg", "Begane grond", "Inhoud begane grond"},
    {"edtInhoud1e", "1e verdieping", "Inhoud 1e verdieping"},
    {"edtInhoud2e", "2e verdieping", "Inhoud 2e verdieping"},
    {"edtInhoudDakV", "Dakverdieping ", "Inhoud Dakverdieping"},
    {"edtInhoudKelder", "Kelder", "Inhoud Kelder"},
    {"edtInhoudGarage", "Garage / schuur", "Inhoud Garage"},
    {"edtInhoudOverig", "Overig", "Inhoud Overig"},
};

struct OpslagT
{
    const char *naam;
    const char *tekst;
};
constexpr OpslagT kOpslagen[] = {
    {"chkOpslagDakkapel", "Heeft uw huis een dakkapel, zonnecollector of een rieten dak?"},
    {"chkOpslagPlatdak", "Heeft uw huis een plat dak of een dak met een lichte helling?"},
    {"chkOpslagSerre", "Heeft uw woning een serre, erker of bijzondere versieringen, zoals ornamenten, dure "
                       "materialen of verspringen?"},
    {"chkOpslagSchijfpui", "Heeft uw huis een schuifpui, openslaande deuren of zijn er kunststof (bijv. kunststof "
                           "kozijnen) materialen gebruikt?  "},
    {"chkOpslagHoekwoning", "Heeft een hoekwoning of een kopgevelwoning (woning die meer dan 1/3 verspringt ten "
                            "opzichte van de woning die er naast ligt)? "},
    {"chkOpslagFundering", "Wilt u de fundering uitsluiten? "},
};

const char *const kHuisPlaatjes[] = {"huisA.bmp", "huisB.bmp", "huisC.bmp", "huisD.bmp"};

const PageFormSpecT &meterFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT inhoud;
        inhoud.name = QStringLiteral("grpInhoud");
        inhoud.caption = QStringLiteral("Inhoud");
        for (const DeelT &d : kInhoudDelen)
            inhoud.rows.append({QString::fromUtf8(d.caption), {PageControlKindT::Number, QString::fromLatin1(d.naam), 80},
                                {}, QStringLiteral("m3")});
        inhoud.rows.append({QStringLiteral("Inhoud totaal"), {PageControlKindT::Number, QStringLiteral("edtInhoudTot"), 80},
                            {}, QStringLiteral("m3"), QStringLiteral("btnHelp")});
        PageGroupSpecT type;
        type.name = QStringLiteral("grpTypeWoning");
        type.caption = QStringLiteral("Type woning");
        type.rows = {
            {QString(), {PageControlKindT::List, QStringLiteral("cboTypeWoning"), 340}},
            {QString(), {PageControlKindT::Value, QStringLiteral("imgTypeWoning")}},
            {QString(), {PageControlKindT::Value, QStringLiteral("lblOpmerking"), 520}},
        };
        PageGroupSpecT opslagen;
        opslagen.name = QStringLiteral("grpOpslagen");
        opslagen.caption = QStringLiteral("Opslagen en kortingen");
        for (const OpslagT &o : kOpslagen) {
            PageControlSpecT vink{PageControlKindT::Check, QString::fromLatin1(o.naam)};
            vink.text = QString::fromUtf8(o.tekst);
            opslagen.rows.append({QString(), vink});
        }
        return PageFormSpecT{inhoud, type, opslagen};
    }();
    return spec;
}

} // namespace

TfrmSchadeWhsWaardeMeter::TfrmSchadeWhsWaardeMeter(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, meterFormulier()))
{
    setObjectName(QStringLiteral("frmSchadeWhsWaardeMeter"));
    lblOpmerking()->setWordWrap(true);
    lblOpmerking()->setText(kOpmerking);
}

QLabel *TfrmSchadeWhsWaardeMeter::imgTypeWoning() const { return fControls.get<QLabel>(QStringLiteral("imgTypeWoning")); }
QLabel *TfrmSchadeWhsWaardeMeter::lblOpmerking() const { return fControls.get<QLabel>(QStringLiteral("lblOpmerking")); }

TFrmHbWaardemeterInhoud::TFrmHbWaardemeterInhoud(QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("FrmHbWaardemeterInhoud"));
    setWindowTitle(QStringLiteral("Herbouwwaardemeter"));
    auto *stapel = new QVBoxLayout(this);
    auto *kop = new QLabel(QStringLiteral("Inhoudsberekening:"), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    stapel->addWidget(kop);
    auto *tekst = new QLabel(
        QStringLiteral("De inhoud van gebouwen kan berekend worden met behulp van de onderstaande schetsjes en berekeningen"),
        this);
    tekst->setWordWrap(true);
    stapel->addWidget(tekst);
    auto *plaatjes = new QHBoxLayout;
    for (const QString &naam : {QStringLiteral("inh1.bmp"), QStringLiteral("inh2.bmp")}) {
        auto *plaatje = new QLabel(this);
        plaatje->setObjectName(naam);
        ToonSchadeAfbeelding(*plaatje, naam);
        plaatjes->addWidget(plaatje);
    }
    stapel->addLayout(plaatjes);
    auto *sluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    sluiten->setObjectName(QStringLiteral("btnSluiten"));
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
    stapel->addWidget(sluiten, 0, Qt::AlignRight);
}

SchadeWhsWaardeMeterViewPlaneT::SchadeWhsWaardeMeterViewPlaneT()
    : ViewPlaneT(new TfrmSchadeWhsWaardeMeter, true, QStringLiteral("SC.3"))
{
    fForm = static_cast<TfrmSchadeWhsWaardeMeter *>(ViewPlaneT::Form());
    const VeldenT v(*this, fForm->Controls());
    for (int i = 0; i < kDelen; ++i)
        edtInhoud[size_t(i)] = v.Getal(kInhoudDelen[i].naam);
    edtInhoudTot = v.Getal("edtInhoudTot");
    cboTypeWoning = v.Keuze<WhsWaardemeterTypeWoningSoortControlAdapterT>("cboTypeWoning");
    chkOpslagDakkapel = v.Vink("chkOpslagDakkapel");
    chkOpslagPlatdak = v.Vink("chkOpslagPlatdak");
    chkOpslagSerre = v.Vink("chkOpslagSerre");
    chkOpslagSchijfpui = v.Vink("chkOpslagSchijfpui");
    chkOpslagHoekwoning = v.Vink("chkOpslagHoekwoning");
    chkOpslagFundering = v.Vink("chkOpslagFundering");
    btnHelp = AddAction(v.Veld("btnHelp"));
}

SchadeWhsWaardeMeterPageControllerT::SchadeWhsWaardeMeterPageControllerT() : SchadePaginaBasisT(SchadeMeterTeksten::kTitel, QString())
{
    toonHulp = [](QDialog &aVenster) { aVenster.exec(); };
}

std::unique_ptr<WizardPageViewT> SchadeWhsWaardeMeterPageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<SchadeWhsWaardeMeterViewPlaneT>());
    auto &p = static_cast<SchadeWhsWaardeMeterViewPlaneT &>(view->Plane());
    QObject::connect(static_cast<QPushButton *>(p.Form().Controls().find(QStringLiteral("btnHelp"))),
                     &QPushButton::clicked, [this, &p] {
                         TFrmHbWaardemeterInhoud hulp(&p.Form());
                         toonHulp(hulp);
                     });
    return view;
}

SchadeKoppelingenT SchadeWhsWaardeMeterPageControllerT::koppelingen(SchadeDataT &aSchade)
{
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    SchadeAllHerbouwwaardemeterDataT &m = aSchade.Herbouwwaardemeter.getHerbouwwaardemeter();
    DataIntegerFieldT *inhouden[] = {&m.InhoudBg,     &m.Inhoud1e,     &m.Inhoud2e,     &m.InhoudDakV,
                                     &m.InhoudKelder, &m.InhoudGarage, &m.InhoudOverig};
    SchadeKoppelingenT k;
    for (int i = 0; i < SchadeWhsWaardeMeterViewPlaneT::kDelen; ++i)
        k.push_back({p.edtInhoud[size_t(i)], inhouden[i]});
    k.push_back({p.edtInhoudTot, &m.InhoudTot});
    k.push_back({p.cboTypeWoning, &m.TypeWoning});
    k.push_back({p.chkOpslagDakkapel, &m.OpslagDakkapel});
    k.push_back({p.chkOpslagPlatdak, &m.OpslagPlatdak});
    k.push_back({p.chkOpslagSerre, &m.OpslagSerre});
    k.push_back({p.chkOpslagSchijfpui, &m.OpslagSchijfpui});
    k.push_back({p.chkOpslagHoekwoning, &m.OpslagHoekwoning});
    k.push_back({p.chkOpslagFundering, &m.OpslagFundering});
    return k;
}

bool SchadeWhsWaardeMeterPageControllerT::goudseMeter() const
{
    return fSchade && fSchade->WoonhuisWaardeMeterGoudse.getValue();
}

void SchadeWhsWaardeMeterPageControllerT::Activate()
{
    fLaden = true;
    SchadePaginaBasisT::Activate();
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    if (p.cboTypeWoning->IsEmpty())
        p.cboTypeWoning->SetValue(0);
    toonType();
    volgSerre();
    p.Form().lblOpmerking()->setVisible(goudseMeter() && !(fSchade && fSchade->WhsUnigarantHwMeter.getValue()));
    telOp();
    SetModified(false);
    p.edtInhoud[0]->Highlight();
    p.edtInhoudTot->SetReadOnly(true);
    klaarMetLaden();
}

void SchadeWhsWaardeMeterPageControllerT::telOp()
{
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    HerbouwInhoudenT inhouden;
    for (int i = 0; i < SchadeWhsWaardeMeterViewPlaneT::kDelen; ++i)
        if (!p.edtInhoud[size_t(i)]->IsEmpty())
            inhouden[size_t(i)] = p.edtInhoud[size_t(i)]->GetValue();
    if (const std::optional<int> totaal = HerbouwInhoudTotaal(inhouden))
        p.edtInhoudTot->SetValue(*totaal);
    else
        p.edtInhoudTot->Clear();
}

void SchadeWhsWaardeMeterPageControllerT::volgSerre()
{
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    const bool serre = p.chkOpslagSerre->GetValue();
    if (serre)
        p.chkOpslagSchijfpui->SetValue(false);
    p.chkOpslagSchijfpui->SetEnabled(!serre);
}

void SchadeWhsWaardeMeterPageControllerT::toonType()
{
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    const int type = p.cboTypeWoning->IsEmpty() ? 0 : p.cboTypeWoning->GetValue();
    ToonSchadeAfbeelding(*p.Form().imgTypeWoning(), QString::fromLatin1(kHuisPlaatjes[qBound(0, type, 3)]));
}

void SchadeWhsWaardeMeterPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    SchadePaginaBasisT::Changed(anAdapter);
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    if (anAdapter == p.chkOpslagSerre)
        volgSerre();
    else if (anAdapter == p.cboTypeWoning)
        toonType();
    else
        for (IntegerControlAdapterT *deel : p.edtInhoud)
            if (anAdapter == deel)
                telOp();
}

bool SchadeWhsWaardeMeterPageControllerT::Validate()
{
    if (!SchadePaginaBasisT::Validate())
        return false;
    SchadeWhsWaardeMeterViewPlaneT &p = Plane();
    for (int i = 0; i < SchadeWhsWaardeMeterViewPlaneT::kDelen; ++i) {
        IntegerControlAdapterT &deel = *p.edtInhoud[size_t(i)];
        if (!deel.IsEmpty() && deel.GetValue() <= 0)
            return weiger(WizardRules::Format(kLeegOfGroter, QString::fromUtf8(kInhoudDelen[i].melding)), deel);
    }
    telOp();
    if (p.edtInhoudTot->IsEmpty() || p.edtInhoudTot->GetValue() <= 0)
        return weiger(WizardRules::Format(kGroterDanNul, kInhoudTotaal), *p.edtInhoud[0]);
    const int type = p.cboTypeWoning->IsEmpty() ? 0 : p.cboTypeWoning->GetValue();
    if (goudseMeter() && HerbouwSchatting(p.edtInhoudTot->GetValue(), type) > kGoudseAcceptatieLimiet)
        return weiger(SchadePaginaTeksten::kAcceptatieLimiet, *p.edtInhoud[0]);
    return true;
}
