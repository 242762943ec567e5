#include "modules/funeral/UitvaartKosten1Page.h"

#include "model/ModelUitvaart.h"
#include "modules/funeral/GemeenteGrafKosten.h"
#include "modules/funeral/GemeenteSelectie.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/controls/DravelinControls.h"
#include "ui/controls/FormRunner.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using K = UitvaartKeuzeT;

// The choices of UV.31: the lists up to the personal keepsake, with the
// condolence box and the number of following cars.
std::vector<K> keuzesUV31()
{
    std::vector<K> keuzes;
    for (int i = 0; i <= int(K::PersoonlijkeHerinnering); ++i)
        keuzes.push_back(K(i));
    return keuzes;
}

TEuroControlEx *bedragVak1(const char *aNaam, int aDecimalen, QWidget *aOuder)
{
    auto *edit = new TEuroControlEx(aOuder);
    edit->setObjectName(QString::fromLatin1(aNaam));
    edit->setShowCurrency(true);
    edit->setThousandsSeparator(true);
    edit->setDecimals(aDecimalen);
    edit->setShowCalculator(false);
    edit->setMaximumWidth(140);
    return edit;
}

QLabel *kopLabel(const QString &aTekst, const char *aNaam, QWidget *aOuder)
{
    auto *l = new QLabel(aTekst, aOuder);
    l->setObjectName(QString::fromLatin1(aNaam));
    return l;
}

} // namespace

// ---- form ------------------------------------------------------------------------------------

TfrmUitvaart1::TfrmUitvaart1(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmUitvaart1"));
    QWidget *p = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(p->layout());
    if (!stapel)
        stapel = new QVBoxLayout(p);

    auto *kop = new QGridLayout;
    lblUitvaartType = kopLabel(QStringLiteral("Uitvaarttype"), "lblUitvaartType", p);
    cmbUitvaartType = new QComboBox(p);
    cmbUitvaartType->setObjectName(QStringLiteral("cmbUitvaartType"));
    cmbUitvaartType->setMinimumWidth(230);
    lblUitvaartGemeente = kopLabel(QStringLiteral("Uitvaart gemeente"), "lblUitvaartGemeente", p);
    edtUitvaartGemeente = new QLineEdit(p);
    edtUitvaartGemeente->setObjectName(QStringLiteral("edtUitvaartGemeente"));
    edtUitvaartGemeente->setMinimumWidth(520);
    btUitvaartGemeente = new QPushButton(QStringLiteral("Selecteer"), p);
    btUitvaartGemeente->setObjectName(QStringLiteral("btUitvaartGemeente"));
    lblHuidigeUitvaartPremie =
        kopLabel(QStringLiteral("Directe ingave totale uitvaartkosten"), "lblHuidigeUitvaartPremie", p);
    edtHuidigeUitvaartPremie = bedragVak1("edtHuidigeUitvaartPremie", 2, p);
    kop->addWidget(lblUitvaartType, 0, 0);
    kop->addWidget(cmbUitvaartType, 0, 1, Qt::AlignLeft);
    kop->addWidget(lblUitvaartGemeente, 1, 0);
    auto *gemeente = new QHBoxLayout;
    gemeente->addWidget(edtUitvaartGemeente);
    gemeente->addWidget(btUitvaartGemeente);
    gemeente->addStretch(1);
    kop->addLayout(gemeente, 1, 1);
    kop->addWidget(lblHuidigeUitvaartPremie, 2, 0);
    kop->addWidget(edtHuidigeUitvaartPremie, 2, 1, Qt::AlignLeft);
    kop->setColumnStretch(1, 1);
    stapel->addLayout(kop);

    fKeuzes = std::make_unique<UitvaartKeuzeRasterT>(*p, keuzesUV31());
    Keuzes = fKeuzes.get();
    stapel->addLayout(Keuzes->grid());

    auto *totaal = new QHBoxLayout;
    Label3 = kopLabel(Uitvaart1PageControllerT::kTotaalLabel, "Label3", p);
    edtGrafkosten = bedragVak1("edtGrafkosten", 2, p);
    totaal->addWidget(Label3);
    totaal->addWidget(edtGrafkosten);
    totaal->addStretch(1);
    stapel->addLayout(totaal);
    stapel->addStretch(1);
}

// ---- view ------------------------------------------------------------------------------------

Uitvaart1ViewPlaneT::Uitvaart1ViewPlaneT() : ViewPlaneT(new TfrmUitvaart1, true, QStringLiteral("UV.31"))
{
    fForm = static_cast<TfrmUitvaart1 *>(ViewPlaneT::Form());
    HuidigeUitvaartpremie = AddFloat(fForm->edtHuidigeUitvaartPremie, fForm->lblHuidigeUitvaartPremie);
    Grafkosten = AddFloat(fForm->edtGrafkosten);
    Grafkosten->SetReadOnly(true);
    Grafkosten->SetShowDecimals(true);
    UitvaartType = AddControl(EnumerationControlAdapterDecoratorT::make<UitvaartTypeControlAdapterT>(
        fForm->cmbUitvaartType, fForm->lblUitvaartType, nullptr));
    UitvaartGemeente = AddString(fForm->edtUitvaartGemeente, fForm->lblUitvaartGemeente);
    UitvaartGemeente->SetReadOnly(true);
    Selecteer = AddAction(fForm->btUitvaartGemeente);
    Totaal = AddCaption(fForm->Label3);
    Keuzes.maak(*this, *fForm->Keuzes);
}

UitvaartSoortT Uitvaart1ViewPlaneT::Soort() const
{
    if (UitvaartType->IsEmpty())
        return UitvaartSoortT::Geen;
    return UitvaartType->GetValue() == 0 ? UitvaartSoortT::Begrafenis : UitvaartSoortT::Crematie;
}

void Uitvaart1ViewPlaneT::PasSoortToe(UitvaartSoortT aSoort)
{
    const bool gemeente = aSoort != UitvaartSoortT::Geen;
    UitvaartGemeente->SetVisible(gemeente);
    UitvaartGemeente->SetEnabled(gemeente);
    Selecteer->SetVisible(gemeente);
    Selecteer->SetEnabled(gemeente);
    for (K keuze : Keuzes.keuzes())
        Keuzes.zicht(keuze, UitvaartZicht1(keuze, aSoort));
    fForm->Keuzes->plaats(UitvaartVolgorde1(aSoort));
}

// ---- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> Uitvaart1PageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<Uitvaart1ViewPlaneT>());
    auto &plane = static_cast<Uitvaart1ViewPlaneT &>(view->Plane());
    fGemeenteGrafkosten = 0;
    plane.Selecteer->OnClick = [this](ControlAdapterT *) { SelecteerGemeente(); };
    plane.OnControlEnter = [this, &plane](ControlAdapterT *anAdapter) {
        if (anAdapter == plane.UitvaartGemeente && !fKiestGemeente)
            SelecteerGemeente();
    };
    return view;
}

void Uitvaart1PageControllerT::SetData(UitvaartVerzekeringDataT &aPolis)
{
    bindPolis(aPolis);
    Uitvaart1ViewPlaneT &plane = Plane();
    UitvaartDataT &calc = berekening();
    TransferAdapterValue(*plane.HuidigeUitvaartpremie, calc.HuidigeUitvaartpremie, TransferDirectionT::FieldToControl);
    TransferAdapterValue(*plane.Grafkosten, calc.Grafkosten, TransferDirectionT::FieldToControl);
    TransferAdapterValue(*plane.UitvaartGemeente, calc.UitvaartGemeente, TransferDirectionT::FieldToControl);
    plane.Keuzes.laad(calc);
    plane.UitvaartType->setValue(calc.UitvaartType.getValue());
    plane.Totaal->SetCaption(kTotaalLabel);

    // The stored text is the name, three blanks and the cost as it was.
    const QString opgeslagen = calc.UitvaartGemeente.getValue();
    fGemeenteGrafkosten = 0;
    if (!opgeslagen.isEmpty()) {
        const QString naam = UitvaartGemeenteNaam(opgeslagen);
        if (const TGemeenteGrafKostenRecord *rij = GemeenteGrafKosten().zoek(naam)) {
            fGemeenteGrafkosten = rij->Kosten;
            plane.UitvaartGemeente->SetText(UitvaartGemeenteTekst(naam, fGemeenteGrafkosten));
        } else {
            plane.UitvaartGemeente->Clear();
        }
    }
}

void Uitvaart1PageControllerT::StoreData()
{
    if (!fPolis)
        return;
    Uitvaart1ViewPlaneT &plane = Plane();
    UitvaartDataT &calc = berekening();
    TransferAdapterValue(*plane.HuidigeUitvaartpremie, calc.HuidigeUitvaartpremie, TransferDirectionT::ControlToField);
    TransferAdapterValue(*plane.Grafkosten, calc.Grafkosten, TransferDirectionT::ControlToField);
    TransferAdapterValue(*plane.UitvaartGemeente, calc.UitvaartGemeente, TransferDirectionT::ControlToField);
    TransferAdapterValue(*plane.UitvaartType, calc.UitvaartType, TransferDirectionT::ControlToField);
    plane.Keuzes.bewaar(calc);
    SetModified(false);
}

double Uitvaart1PageControllerT::directeKosten()
{
    FloatControlAdapterT &direct = *Plane().HuidigeUitvaartpremie;
    return direct.IsEmpty() ? 0 : direct.GetValue();
}

double Uitvaart1PageControllerT::BerekenKosten()
{
    Uitvaart1ViewPlaneT &plane = Plane();
    UitvaartKostenStandT stand;
    stand.soort = plane.Soort();
    for (K keuze : plane.Keuzes.keuzes())
        stand[keuze] = plane.Keuzes.waarde(keuze);
    stand.aantalVolgautoos = stand[K::AantalVolgautoos];
    stand.gemeenteGrafkosten = plane.UitvaartGemeente->GetEnabled() ? fGemeenteGrafkosten : 0;
    double totaal = UitvaartSubtotaal1(stand);
    if (!fPolis)
        return totaal;
    UitvaartDataT &calc = berekening();
    calc.Sup1.setValue(totaal);
    // After a type change the old UV.32 choices no longer apply.
    if (!TypeWissel().gewijzigd)
        totaal += calc.Sup2.getValue();
    plane.Grafkosten->SetValue(totaal);
    calc.Grafkosten.setValue(totaal);
    return totaal;
}

double Uitvaart1PageControllerT::ZoekGrafkosten()
{
    StringControlAdapterT &box = *Plane().UitvaartGemeente;
    if (!box.GetEnabled())
        return 0;
    const TGemeenteGrafKostenRecord *rij = GemeenteGrafKosten().zoek(box.GetText());
    return rij ? rij->Kosten : 0;
}

void Uitvaart1PageControllerT::SelecteerGemeente()
{
    Uitvaart1ViewPlaneT &plane = Plane();
    fKiestGemeente = true;
    int uitslag = QDialog::Rejected;
    QString gekozen;
    {
        TfrmGemeenteSelectie dialoog(plane.Form().window());
        uitslag = GetFormRunner().run(dialoog);
        gekozen = dialoog.GeselecteerdeTekst();
    }
    if (uitslag == QDialog::Accepted && !gekozen.isEmpty()) {
        plane.UitvaartGemeente->SetText(gekozen);
        fGemeenteGrafkosten = ZoekGrafkosten();
        plane.UitvaartGemeente->SetText(UitvaartGemeenteTekst(gekozen, fGemeenteGrafkosten));
    } else {
        plane.UitvaartGemeente->Clear();
        fGemeenteGrafkosten = 0;
    }
    const K volgende = plane.Soort() == UitvaartSoortT::Begrafenis ? K::UitvaartKeuze : K::Opbaring;
    if (SimpleDataControlAdapterT *adapter = plane.Keuzes[volgende]; adapter && adapter->GetVisible())
        adapter->SetFocus();
    fKiestGemeente = false;
    BerekenKosten();
}

void Uitvaart1PageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    toonKop();
    SetModified(false);
    Uitvaart1ViewPlaneT &plane = Plane();
    Changed(plane.UitvaartType);
    Changed(plane.HuidigeUitvaartpremie);
    plane.HuidigeUitvaartpremie->SetVisible(false);
    SetModified(false);
}

void Uitvaart1PageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (!fPolis)
        return;
    Uitvaart1ViewPlaneT &plane = Plane();
    const double direct = directeKosten();
    const bool alsType = !(anAdapter == plane.HuidigeUitvaartpremie && direct > 0);
    if (!alsType) {
        // A direct total: nothing is chosen on this page.
        plane.UitvaartType->SetEnabled(false);
        plane.UitvaartGemeente->SetEnabled(false);
        plane.Selecteer->SetEnabled(false);
        for (K keuze : plane.Keuzes.keuzes())
            plane.Keuzes[keuze]->SetEnabled(false);
    } else {
        plane.UitvaartType->SetEnabled(true);
        const UitvaartSoortT soort = plane.Soort();
        const int opgeslagen = int(berekening().UitvaartType.getValue());
        if (soort != UitvaartSoortT::Geen && plane.UitvaartType->GetValue() != opgeslagen)
            TypeWissel().gewijzigd = true;
        plane.PasSoortToe(soort);
    }

    const double oud = plane.Grafkosten->IsEmpty() ? 0 : plane.Grafkosten->GetValue();
    if (direct > 0) {
        plane.Grafkosten->SetValue(direct);
        berekening().Grafkosten.setValue(direct);
        return;
    }
    const double nieuw = BerekenKosten();
    if (alsType)
        if (const QString verschil = UitvaartVerschilTekst(oud, nieuw); !verschil.isEmpty())
            plane.Totaal->SetCaption(verschil);
}
