// The form and view of "AO.t".

#include "pages/products/incomeprotection/AOVFormRijen.h"
#include "pages/products/incomeprotection/AOVtafPage.h"

#include <QLabel>

namespace {

const PageFormSpecT &aovTafFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT client;
        client.name = QStringLiteral("grpbxClient");
        client.caption = QStringLiteral("Cliënt");
        client.rows = {
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbbxVerzekerde"), 170}},
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxDekking"), 260}},
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtVerzekerdBedrag")), {},
             QStringLiteral("per maand")},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractDuur"), 70}, {},
             QStringLiteral("jaar")},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbxPremieTermijn"), 120}},
        };
        PageGroupSpecT opties;
        opties.name = QStringLiteral("grpbxOpties");
        opties.caption = QStringLiteral(" Opties ");
        opties.rows = {
            {QStringLiteral("Eigen risico duur"), {KindT::EditableList, QStringLiteral("cmbxEigenRisicoDuur"), 90}, {},
             QStringLiteral("maanden")},
            {QStringLiteral("Uitkeringsduur AO"), {KindT::List, QStringLiteral("cmbxUitkeringsduurAO"), 140}},
            {QStringLiteral("Uitkeringsduur WW"), {KindT::List, QStringLiteral("cmbxUitkeringsduurWW"), 140}},
            {QStringLiteral("Claimbeoordeling bij AO"), {KindT::List, QStringLiteral("cmbxClaimbeoordeling"), 160}},
            {QStringLiteral("Uitkeringshoogte bij AO"), {KindT::List, QStringLiteral("cmbxUitkeringshoogte"), 160}},
            {QString(), AOVVinkje(QStringLiteral("chkbxFiscaalAftrekken"), QStringLiteral("AO fiscaal aftrekken"))},
            {QString(), {KindT::Value, QStringLiteral("lblFiscaalAftrekkenHulp")}},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QStringLiteral("Premie");
        premie.rows = {
            {QStringLiteral("Premie arbeidsongeschiktheid"), {KindT::Value, QStringLiteral("lblPremieAO"), 140}},
            {QStringLiteral("Premie WW"), {KindT::Value, QStringLiteral("lblPremieWW"), 140}},
        };
        return PageFormSpecT{client, opties, premie};
    }();
    return spec;
}

} // namespace

TfrmAOVtaf::TfrmAOVtaf(QWidget *aParent) : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovTafFormulier()))
{
    setObjectName(QStringLiteral("frmAOVtaf"));
    auto *hulp = fControls.get<QLabel>(QStringLiteral("lblFiscaalAftrekkenHulp"));
    hulp->setText(QStringLiteral(
        "(De uitkering wordt dan gezien als inkomen box 1 en is dus onderhevig aan inkomstenbelasting)"));
    hulp->setWordWrap(true);
    hulp->setFixedWidth(420);
    AOVBerekenKnop(*this, fControls.group(QStringLiteral("grpPremie")));
}

AOVtafViewPlaneT::AOVtafViewPlaneT() : ViewPlaneT(new TfrmAOVtaf, true, QStringLiteral("AO.t"))
{
    fForm = static_cast<TfrmAOVtaf *>(ViewPlaneT::Form());
    AOVPlaneBinderT b(*this, fForm->Controls());
    b.keuze(QStringLiteral("cmbbxVerzekerde"), cmbbxVerzekerde);
    b.keuze(QStringLiteral("cmbxDekking"), cmbxDekking);
    edtVerzekerdBedrag = b.bedrag(QStringLiteral("edtVerzekerdBedrag"));
    cmbxContractDuur = b.tekst(QStringLiteral("cmbxContractDuur"));
    b.keuze(QStringLiteral("cmbxPremieTermijn"), cmbxPremieTermijn);
    cmbxEigenRisicoDuur = b.tekst(QStringLiteral("cmbxEigenRisicoDuur"));
    b.keuze(QStringLiteral("cmbxUitkeringsduurAO"), cmbxUitkeringsduurAO);
    b.keuze(QStringLiteral("cmbxUitkeringsduurWW"), cmbxUitkeringsduurWW);
    b.keuze(QStringLiteral("cmbxClaimbeoordeling"), cmbxClaimbeoordeling);
    b.keuze(QStringLiteral("cmbxUitkeringshoogte"), cmbxUitkeringshoogte);
    chkbxFiscaalAftrekken = b.vinkje(QStringLiteral("chkbxFiscaalAftrekken"));
    lblFiscaalAftrekkenHulp = b.label(QStringLiteral("lblFiscaalAftrekkenHulp"));
    grpbxClient = b.groep(QStringLiteral("grpbxClient"));
    grpPremie = b.groep(QStringLiteral("grpPremie"));
    lblPremieAO = b.label(QStringLiteral("lblPremieAO"));
    lblPremieWW = b.label(QStringLiteral("lblPremieWW"));
    lbllblPremieWW = b.rijLabel(QStringLiteral("lblPremieWW"));
    btnBereken = b.knop(fForm->findChild<QPushButton *>(QStringLiteral("btnBereken")));
}
