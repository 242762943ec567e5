#include "pages/products/incomeprotection/AOVSelectiePage.h"

#include "model/ModelAOV.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/wizard/Navigator.h"

#include <QLabel>

namespace {

const PageFormSpecT &aovSelectieFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT groep;
        groep.name = QStringLiteral("grpAOVSelectie");
        groep.caption = QStringLiteral("AOV of WLV koopsom meefinancieren met hypotheek");
        groep.rows = {
            {QString(), {KindT::Value, QStringLiteral("lblMaximaalTwee")}},
            {QStringLiteral("Eerste polis"), {KindT::List, QStringLiteral("cmbxAOV1"), 300}},
            {QStringLiteral("Tweede polis"), {KindT::List, QStringLiteral("cmbxAOV2"), 300}},
            {QString(), {KindT::Value, QStringLiteral("lblVerderop")}},
        };
        return PageFormSpecT{groep};
    }();
    return spec;
}

} // namespace

void WisAOVBedragen(AOVDataT &aPolis)
{
    for (DataFloatFieldT *bedrag : {&aPolis.Koopsom, &aPolis.KoopsomWW, &aPolis.KoopsomNB, &aPolis.Premie,
                                    &aPolis.PremieWW, &aPolis.PremieNB})
        bedrag->setValue(0.0);
}

void AOVTweedeVolgtEerste(const AOVProductControlAdapterT &aEerste, AOVProductControlAdapterT &aTweede)
{
    const bool eerste = !aEerste.IsEmpty() && aEerste.getValue() != 0;
    aTweede.SetEnabled(eerste);
    if (!eerste)
        aTweede.setValue(0);
}

TfrmAOVSelectie::TfrmAOVSelectie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovSelectieFormulier()))
{
    setObjectName(QStringLiteral("frmAOVSelectie"));
    auto *maximaal = fControls.get<QLabel>(QStringLiteral("lblMaximaalTwee"));
    maximaal->setWordWrap(true);
    maximaal->setText(QStringLiteral("Er kunnen maximaal twee polissen worden opgegeven, waarvan de koopsom wordt "
                                     "meegefinancierd met de hypotheek."));
    auto *verderop = fControls.get<QLabel>(QStringLiteral("lblVerderop"));
    verderop->setWordWrap(true);
    verderop->setText(QStringLiteral("(Polissen met koopsom, die niet meegefinancierd moeten worden of polissen met "
                                     "periodieke betaling kunnen verderop in de constructie worden opgegeven.)"));
}

AOVSelectieViewPlaneT::AOVSelectieViewPlaneT() : ViewPlaneT(new TfrmAOVSelectie, true, QStringLiteral("AO.4"))
{
    fForm = static_cast<TfrmAOVSelectie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto keuze = [this, &c](const QString &aNaam) {
        auto *adapter = AddControl(EnumerationControlAdapterDecoratorT::make<AOVProductControlAdapterT>(
            c.get<QWidget>(aNaam), c.label(aNaam), nullptr));
        adapter->setAllowedValues(AOVSelectiePageControllerT::AangebodenProducten());
        return adapter;
    };
    cmbxAOV1 = keuze(QStringLiteral("cmbxAOV1"));
    cmbxAOV2 = keuze(QStringLiteral("cmbxAOV2"));
}

const QString AOVSelectiePageControllerT::kMinstensEen =
    QStringLiteral("Er moet minstens één polis worden opgegeven. (of zet, op de vorige pagina, uit dat er een "
                   "koopsom moet worden meegefinancierd)");

AOVSelectiePageControllerT::AOVSelectiePageControllerT()
    : PlanePageControllerT(QStringLiteral("AOV en/of WLV selectie"),
                           QStringLiteral("Hier kunt u AOV en/of WLV-polissen selecteren"))
{
}

ValueSetT AOVSelectiePageControllerT::AangebodenProducten()
{
    return ValueSetT{0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 16, 17, 18, 19, 24};
}

std::unique_ptr<WizardPageViewT> AOVSelectiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<AOVSelectieViewPlaneT>());
}

void AOVSelectiePageControllerT::LoadData(AOVDataT *aPolis1, AOVDataT *aPolis2)
{
    AOVSelectieViewPlaneT &p = Plane();
    fPolis1 = aPolis1;
    fPolis2 = aPolis2;
    // A policy that already holds a product outside the choice (made in the
    // construction, or AEGON's) keeps it: the combo offers it as well, so
    // storing does not take the policy and its amounts away.
    for (const auto &[keuze, polis] : {std::pair{p.cmbxAOV1, fPolis1}, std::pair{p.cmbxAOV2, fPolis2}}) {
        ValueSetT aangeboden = AangebodenProducten();
        if (polis && !polis->Product.isNull() && polis->Product.getValue() > 0)
            aangeboden.include(polis->Product.getValue());
        keuze->setAllowedValues(aangeboden);
    }
    if (fPolis1) {
        TransferAdapterValue(*p.cmbxAOV1, fPolis1->Product, TransferDirectionT::FieldToControl);
        fPolis1->MetPartner.setValue(false);
    }
    if (fPolis2) {
        TransferAdapterValue(*p.cmbxAOV2, fPolis2->Product, TransferDirectionT::FieldToControl);
        fPolis2->MetPartner.setValue(false);
    }
    if (NavigatorT *navigator = GetNavigator(); navigator && fPolis1)
        navigator->MarkCurrent(&fPolis1->Product);
}

void AOVSelectiePageControllerT::StoreData()
{
    AOVSelectieViewPlaneT &p = Plane();
    const struct
    {
        AOVProductControlAdapterT *keuze;
        AOVDataT *polis;
    } polissen[] = {{p.cmbxAOV1, fPolis1}, {p.cmbxAOV2, fPolis2}};
    for (const auto &rij : polissen) {
        if (!rij.polis)
            continue;
        const int voor = rij.polis->Product.getValue();
        TransferAdapterValue(*rij.keuze, rij.polis->Product, TransferDirectionT::ControlToField);
        if (rij.polis->Product.getValue() != voor)
            WisAOVBedragen(*rij.polis);
        rij.polis->MetPartner.setValue(false);
    }
    SetModified(false);
}

void AOVSelectiePageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    AOVSelectieViewPlaneT &p = Plane();
    SetModified(false);
    Changed(p.cmbxAOV1);
    for (AOVProductControlAdapterT *keuze : {p.cmbxAOV1, p.cmbxAOV2})
        if (keuze->IsEmpty())
            keuze->setValue(0);
}

void AOVSelectiePageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    AOVSelectieViewPlaneT &p = Plane();
    if (anAdapter == p.cmbxAOV1)
        AOVTweedeVolgtEerste(*p.cmbxAOV1, *p.cmbxAOV2);
}

bool AOVSelectiePageControllerT::Validate()
{
    const bool geldig = PlanePageControllerT::Validate();
    const AOVProductControlAdapterT &eerste = *Plane().cmbxAOV1;
    if (eerste.IsEmpty() || eerste.getValue() == 0) {
        ShowErrorText(kMinstensEen);
        return false;
    }
    return geldig;
}
