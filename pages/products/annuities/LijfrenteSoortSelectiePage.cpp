#include "pages/products/annuities/LijfrenteSoortSelectiePage.h"

#include "model/ModelLijfrente.h"
#include "ui/adapters/AdapterWidgets.h"

#include <QBoxLayout>

namespace {

// One kind of the page: its product kind, bank or insurance, and its
// product list.
struct SoortRijT
{
    int waarde;
    int productSoort;
    bool bancair;
    const char *lijst;
};

const SoortRijT kSoorten[] = {
    {lkVerzekeringOpbouw, kLijfrenteOpbouw, false, "cmbxOpbouwVerzekering"},
    {lkVerzekeringUitkering, kLijfrenteUitkering, false, "cmbxUitkeringVerzekering"},
    {lkBancairOpbouw, kLijfrenteOpbouw, true, "cmbxOpbouwBancair"},
    {lkBancairUitkering, kLijfrenteUitkering, true, "cmbxUitkeringBancair"},
};

int rijIndex(int aSoort)
{
    for (int i = 0; i < int(std::size(kSoorten)); ++i)
        if (kSoorten[i].waarde == aSoort)
            return i;
    return -1;
}

const ValueSetT &aangeboden()
{
    static const ValueSetT soorten{lkVerzekeringOpbouw, lkVerzekeringUitkering, lkBancairOpbouw, lkBancairUitkering};
    return soorten;
}

const PageFormSpecT &soortFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT producten;
        producten.name = QStringLiteral("grpProduct");
        producten.caption = QStringLiteral("Product");
        for (const SoortRijT &rij : kSoorten)
            producten.rows << PageRowSpecT{QStringLiteral("Product"),
                                           {PageControlKindT::List, QLatin1String(rij.lijst), 300}};
        return PageFormSpecT{producten};
    }();
    return spec;
}

} // namespace

// --- form and view ---------------------------------------------------------------------

TfrmLijfrenteSoortSelectie::TfrmLijfrenteSoortSelectie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, soortFormulier()))
{
    setObjectName(QStringLiteral("frmLijfrenteSoortSelectie"));
    rdgrpLijfrenteSoorten = new TRadioGroup(referentiePanel());
    rdgrpLijfrenteSoorten->setObjectName(QStringLiteral("rdgrpLijfrenteSoorten"));
    rdgrpLijfrenteSoorten->setTitle(QStringLiteral("Kies soort lijfrente"));
    if (auto *stapel = qobject_cast<QBoxLayout *>(referentiePanel()->layout()))
        stapel->insertWidget(0, rdgrpLijfrenteSoorten);
}

LijfrenteSoortSelectieViewPlaneT::LijfrenteSoortSelectieViewPlaneT()
    : ViewPlaneT(new TfrmLijfrenteSoortSelectie, true, QStringLiteral("LSs.1"))
{
    fForm = static_cast<TfrmLijfrenteSoortSelectie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    soort = AddControl(EnumerationControlAdapterDecoratorT::make<LijfrenteSoortControlAdapterT>(
        fForm->rdgrpLijfrenteSoorten, nullptr, nullptr));
    soort->setAllowedValues(aangeboden());
    const auto lijst = [&](const char *aNaam) {
        const QString naam = QLatin1String(aNaam);
        return AddString(c.find(naam), c.label(naam));
    };
    opbouwVerzekering = lijst("cmbxOpbouwVerzekering");
    uitkeringVerzekering = lijst("cmbxUitkeringVerzekering");
    opbouwBancair = lijst("cmbxOpbouwBancair");
    uitkeringBancair = lijst("cmbxUitkeringBancair");
}

StringControlAdapterT &LijfrenteSoortSelectieViewPlaneT::Lijst(int aSoort) const
{
    switch (aSoort) {
    case lkVerzekeringUitkering:
        return *uitkeringVerzekering;
    case lkBancairOpbouw:
        return *opbouwBancair;
    case lkBancairUitkering:
        return *uitkeringBancair;
    default:
        return *opbouwVerzekering;
    }
}

// --- page ------------------------------------------------------------------------------

const QString LijfrentesSoortSelectiePageControllerT::kTitel = QStringLiteral("Lijfrentes");
const QString LijfrentesSoortSelectiePageControllerT::kKiesSoort = QStringLiteral("Kies een soort lijfrente.");
const QString LijfrentesSoortSelectiePageControllerT::kKiesProduct = QStringLiteral("Kies een lijfrenteproduct.");

LijfrentesSoortSelectiePageControllerT::LijfrentesSoortSelectiePageControllerT()
    : PlanePageControllerT(kTitel, QString())
{
}

std::unique_ptr<WizardPageViewT> LijfrentesSoortSelectiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<LijfrenteSoortSelectieViewPlaneT>());
}

LijfrenteProductLijstT &LijfrentesSoortSelectiePageControllerT::lijst(int aSoort)
{
    return fLijsten[size_t(std::max(0, rijIndex(aSoort)))];
}

void LijfrentesSoortSelectiePageControllerT::SetData(LijfrenteDataT *aLijfrente)
{
    fLijfrente = aLijfrente;
    // The products are read anew on every entry.
    fProducten = LijfrenteProductenT();
    LijfrenteSoortSelectieViewPlaneT &p = Plane();
    for (const SoortRijT &rij : kSoorten)
        lijst(rij.waarde).Vul(p.Lijst(rij.waarde), fProducten.producten(rij.productSoort, rij.bancair));
    laad();
}

void LijfrentesSoortSelectiePageControllerT::laad()
{
    LijfrenteSoortSelectieViewPlaneT &p = Plane();
    p.soort->Clear();
    soortGewijzigd();
    if (!fLijfrente)
        return;
    const LijfrenteDataT &l = *fLijfrente;
    const bool bancair = l.isBancair.getValue();
    const auto toon = [&](int aSoort, const QString &aCode) {
        p.soort->SetValue(aSoort);
        lijst(aSoort).Kies(p.Lijst(aSoort), aCode);
        p.Lijst(aSoort).SetVisible(true);
    };
    if (l.isOpbouw.getValue())
        toon(bancair ? lkBancairOpbouw : lkVerzekeringOpbouw, l.OpbouwProductID.getValue());
    if (l.isUitkering.getValue())
        toon(bancair ? lkBancairUitkering : lkVerzekeringUitkering, l.UitkeringProductID.getValue());
}

void LijfrentesSoortSelectiePageControllerT::soortGewijzigd()
{
    LijfrenteSoortSelectieViewPlaneT &p = Plane();
    const int gekozen = p.soort->IsEmpty() ? -1 : p.soort->GetValue();
    for (const SoortRijT &rij : kSoorten) {
        StringControlAdapterT &l = p.Lijst(rij.waarde);
        l.SetVisible(rij.waarde == gekozen);
        if (rij.waarde != gekozen)
            l.SetItemIndex(0);
    }
}

void LijfrentesSoortSelectiePageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    if (anAdapter == Plane().soort)
        soortGewijzigd();
}

void LijfrentesSoortSelectiePageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    Plane().soort->setAllowedValues(aangeboden());
}

bool LijfrentesSoortSelectiePageControllerT::Validate()
{
    LijfrenteSoortSelectieViewPlaneT &p = Plane();
    if (p.soort->IsEmpty()) {
        ShowError(kKiesSoort, p.soort);
        return false;
    }
    for (const SoortRijT &rij : kSoorten)
        if (LijfrenteProductLijstT::HeeftProduct(p.Lijst(rij.waarde)))
            return true;
    ShowError(kKiesProduct, &p.Lijst(p.soort->GetValue()));
    return false;
}

void LijfrentesSoortSelectiePageControllerT::StoreData()
{
    LijfrenteSoortSelectieViewPlaneT &p = Plane();
    if (!fLijfrente || p.soort->IsEmpty())
        return;
    const int index = rijIndex(p.soort->GetValue());
    if (index < 0)
        return;
    const SoortRijT &rij = kSoorten[index];
    LijfrenteDataT &l = *fLijfrente;
    const bool opbouw = rij.productSoort == kLijfrenteOpbouw;
    if (opbouw)
        lijst(rij.waarde)
            .Bewaar(p.Lijst(rij.waarde), fProducten, l.OpbouwProductID, l.OpbouwProductNaam, l.OpbouwMaatschappij);
    else
        lijst(rij.waarde)
            .Bewaar(p.Lijst(rij.waarde), fProducten, l.UitkeringProductID, l.UitkeringProductNaam,
                    l.UitkeringMaatschappij);
    (opbouw ? l.UitkeringProductID : l.OpbouwProductID).setValue(QString());
    l.isBancair.setValue(rij.bancair);
    l.isOpbouw.setValue(opbouw);
    l.isUitkering.setValue(!opbouw);
}
