#include "pages/products/annuities/LijfrenteSelectiePage.h"

#include "model/ModelLijfrente.h"

#include <QLabel>

namespace {

const PageFormSpecT &selectieFormulier()
{
    static const PageFormSpecT spec = [] {
        PageGroupSpecT lijfrente;
        lijfrente.name = QStringLiteral("pnlLijfrente1");
        lijfrente.caption = QStringLiteral("Lijfrente");
        lijfrente.rows = {
            {QStringLiteral("Opbouw"), {PageControlKindT::List, QStringLiteral("cmbxOpbouw1"), 300}},
            {QStringLiteral("Uitkering"), {PageControlKindT::List, QStringLiteral("cmbxUitkering1"), 300}},
        };
        return PageFormSpecT{lijfrente};
    }();
    return spec;
}

} // namespace

TfrmLijfrenteSelectie::TfrmLijfrenteSelectie(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, selectieFormulier()))
{
    setObjectName(QStringLiteral("frmLijfrenteSelectie"));
}

LijfrenteSelectieViewPlaneT::LijfrenteSelectieViewPlaneT()
    : ViewPlaneT(new TfrmLijfrenteSelectie, true, QStringLiteral("LRS.1"))
{
    fForm = static_cast<TfrmLijfrenteSelectie *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    opbouw = AddString(c.find(QStringLiteral("cmbxOpbouw1")), c.label(QStringLiteral("cmbxOpbouw1")));
    uitkering = AddString(c.find(QStringLiteral("cmbxUitkering1")), c.label(QStringLiteral("cmbxUitkering1")));
}

const QString LijfrentesSelectiePageControllerT::kTitelBancair = QStringLiteral("Bancaire lijfrente");
const QString LijfrentesSelectiePageControllerT::kTitelVerzekering = QStringLiteral("Lijfrente verzekering");
const QString LijfrentesSelectiePageControllerT::kKiesProduct =
    QStringLiteral("Er moet een lijfrente opbouw en/of uitkering gekozen zijn. ");

LijfrentesSelectiePageControllerT::LijfrentesSelectiePageControllerT(bool aBancair)
    : PlanePageControllerT(aBancair ? kTitelBancair : kTitelVerzekering, QString()), fBancair(aBancair)
{
}

std::unique_ptr<WizardPageViewT> LijfrentesSelectiePageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<LijfrenteSelectieViewPlaneT>());
}

void LijfrentesSelectiePageControllerT::SetData(LijfrenteDataT *aLijfrente)
{
    fLijfrente = aLijfrente;
    LijfrenteSelectieViewPlaneT &p = Plane();
    fOpbouw.Vul(*p.opbouw, fProducten.producten(kLijfrenteOpbouw, fBancair));
    fUitkering.Vul(*p.uitkering, fProducten.producten(kLijfrenteUitkering, fBancair));
    if (!fLijfrente)
        return;
    fOpbouw.Kies(*p.opbouw, fLijfrente->OpbouwProductID.getValue());
    fUitkering.Kies(*p.uitkering, fLijfrente->UitkeringProductID.getValue());
}

bool LijfrentesSelectiePageControllerT::Validate()
{
    LijfrenteSelectieViewPlaneT &p = Plane();
    if (LijfrenteProductLijstT::HeeftProduct(*p.opbouw) || LijfrenteProductLijstT::HeeftProduct(*p.uitkering))
        return true;
    ShowError(kKiesProduct, p.opbouw);
    return false;
}

void LijfrentesSelectiePageControllerT::StoreData()
{
    if (!fLijfrente)
        return;
    LijfrenteSelectieViewPlaneT &p = Plane();
    LijfrenteDataT &l = *fLijfrente;
    fOpbouw.Bewaar(*p.opbouw, fProducten, l.OpbouwProductID, l.OpbouwProductNaam, l.OpbouwMaatschappij);
    fUitkering.Bewaar(*p.uitkering, fProducten, l.UitkeringProductID, l.UitkeringProductNaam, l.UitkeringMaatschappij);
    l.isBancair.setValue(fBancair);
}
