#include "modules/funeral/UitvaartKosten2Page.h"

#include "model/ModelUitvaart.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/DravelinControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using K = UitvaartKeuzeT;

const std::vector<K> kKeuzesUV32 = {
    K::Consumpties,        K::PersoonlijkeHerinnering, K::Bijzettingvandeas, K::Gedenkteken,
    K::BuitenlandsTransport, K::Afscheidsceremonie,    K::RitueleBewassing,  K::Aflegvereniging,
    K::RitueleAttributen,  K::SurinaamseRadio,         K::VervoerBuitenland, K::BekistingMoslimgraf};

TEuroControlEx *bedragVak2(const char *aNaam, QWidget *aOuder)
{
    auto *edit = new TEuroControlEx(aOuder);
    edit->setObjectName(QString::fromLatin1(aNaam));
    edit->setShowCurrency(true);
    edit->setThousandsSeparator(true);
    edit->setDecimals(2);
    edit->setShowCalculator(false);
    edit->setMaximumWidth(140);
    return edit;
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaart2::TfrmUitvaart2(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaart2"));
    QWidget *p = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stapel)
        stapel = new QVBoxLayout(p);
    fKeuzes = std::make_unique<UitvaartKeuzeRasterT>(*p, kKeuzesUV32);
    Keuzes = fKeuzes.get();
    stapel->addLayout(Keuzes->grid());

    auto *meer = new QHBoxLayout;
    lblGrafMeerkosten = new QLabel(QStringLiteral("Meerkosten"), p);
    lblGrafMeerkosten->setObjectName(QStringLiteral("lblGrafMeerkosten"));
    edtGrafMeerkosten = bedragVak2("edtGrafMeerkosten", p);
    meer->addWidget(lblGrafMeerkosten);
    meer->addWidget(edtGrafMeerkosten);
    meer->addStretch(1);
    stapel->addLayout(meer);

    auto *totaal = new QHBoxLayout;
    Label3 = new QLabel(Uitvaart2PageControllerT::kTotaalLabel, p);
    Label3->setObjectName(QStringLiteral("Label3"));
    edtGrafkosten = bedragVak2("edtGrafkosten", p);
    totaal->addWidget(Label3);
    totaal->addWidget(edtGrafkosten);
    totaal->addStretch(1);
    stapel->addLayout(totaal);
    stapel->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

Uitvaart2ViewPlaneT::Uitvaart2ViewPlaneT() : ViewPlaneT(new TfrmUitvaart2, true, QStringLiteral("UV.32"))
{
    fForm = static_cast<TfrmUitvaart2 *>(ViewPlaneT::Form());
    Keuzes.maak(*this, *fForm->Keuzes);
    GrafMeerkosten = AddFloat(fForm->edtGrafMeerkosten, fForm->lblGrafMeerkosten);
    GrafMeerkosten->SetShowDecimals(true);
    Grafkosten = AddFloat(fForm->edtGrafkosten);
    Grafkosten->SetReadOnly(true);
    Grafkosten->SetShowDecimals(true);
    Totaal = AddCaption(fForm->Label3);
}

void Uitvaart2ViewPlaneT::PasSoortToe(UitvaartSoortT aSoort)
{
    for (K keuze : Keuzes.keuzes())
        Keuzes.zicht(keuze, UitvaartZicht2(keuze, aSoort));
    GrafMeerkosten->SetEnabled(true);
    fForm->Keuzes->plaats(UitvaartVolgorde2(aSoort));
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> Uitvaart2PageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<Uitvaart2ViewPlaneT>());
}

void Uitvaart2PageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    Uitvaart2ViewPlaneT &plane = Plane();
    UitvaartDataT &calc = berekening();
    fSoort = int(calc.UitvaartType.getValue()) == 0 ? UitvaartSoortT::Begrafenis : UitvaartSoortT::Crematie;
    plane.PasSoortToe(fSoort);
    plane.Keuzes.laad(calc);
    TransferAdapterValue(*plane.GrafMeerkosten, calc.GrafMeerkosten, TransferDirectionT::FieldToControl);
    TransferAdapterValue(*plane.Grafkosten, calc.Grafkosten, TransferDirectionT::FieldToControl);
    plane.Totaal->SetCaption(kTotaalLabel);
}

void Uitvaart2PageControllerT::StoreData()
{
    if (!fPolis)
        return;
    Uitvaart2ViewPlaneT &plane = Plane();
    UitvaartDataT &calc = berekening();
    plane.Keuzes.bewaar(calc);
    TransferAdapterValue(*plane.GrafMeerkosten, calc.GrafMeerkosten, TransferDirectionT::ControlToField);
    TransferAdapterValue(*plane.Grafkosten, calc.Grafkosten, TransferDirectionT::ControlToField);
    SetModified(false);
}

double Uitvaart2PageControllerT::BerekenKosten()
{
    Uitvaart2ViewPlaneT &plane = Plane();
    UitvaartKostenStandT stand;
    stand.soort = fSoort;
    for (K keuze : plane.Keuzes.keuzes())
        stand[keuze] = plane.Keuzes.waarde(keuze);
    stand.meerkosten = plane.GrafMeerkosten->IsEmpty() ? 0 : plane.GrafMeerkosten->GetValue();
    if (!fPolis)
        return UitvaartSubtotaal2(stand);
    UitvaartDataT &calc = berekening();
    // The persons are chosen on UV.31; their number counts here as there.
    stand[K::AantalPersonen] = int(calc.AantalPersonen.getValue());
    const double subtotaal = UitvaartSubtotaal2(stand);
    calc.Sup2.setValue(subtotaal);
    const double totaal = subtotaal + calc.Sup1.getValue();
    plane.Grafkosten->SetValue(totaal);
    calc.Grafkosten.setValue(totaal);
    return totaal;
}

void Uitvaart2PageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
    SetModified(false);
    Uitvaart2ViewPlaneT &plane = Plane();
    if (TypeWissel().gewijzigd) {
        // The choices of the other type no longer apply.
        for (K keuze : plane.Keuzes.keuzes())
            if (plane.Keuzes[keuze]->GetVisible()
                || (keuze != K::Consumpties && keuze != K::PersoonlijkeHerinnering))
                plane.Keuzes.zet(keuze, 0);
        plane.GrafMeerkosten->SetValue(0);
        TypeWissel().gewijzigd = false;
    }
    if (fPolis)
        BerekenKosten();
    SetModified(false);
}

void Uitvaart2PageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (!fPolis)
        return;
    Uitvaart2ViewPlaneT &plane = Plane();
    const double oud = plane.Grafkosten->IsEmpty() ? 0 : plane.Grafkosten->GetValue();
    const double nieuw = BerekenKosten();
    if (anAdapter != plane.GrafMeerkosten)
        if (const QString verschil = UitvaartVerschilTekst(oud, nieuw); !verschil.isEmpty())
            plane.Totaal->SetCaption(verschil);
}
