// The form and view of "EHBT.1".

#include "pages/products/incomeprotection/AOVFloriusEHBTPage.h"
#include "pages/products/incomeprotection/AOVFormRijen.h"

#include <QLabel>

namespace {

const PageFormSpecT &aovFloriusFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT client;
        client.name = QStringLiteral("grpbxClient");
        client.caption = QStringLiteral(" Gegevens ");
        client.rows = {
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbbxVerzekerde"), 170}},
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxDekking"), 260}},
            {QStringLiteral("Verzekerd bedrag EA:"), {KindT::Amount, QStringLiteral("edtuitkeringEA"), 100}, {},
             QStringLiteral("eenmalig, veelvoud van 1000 euro")},
            {QStringLiteral("Contractduur EA"), {KindT::List, QStringLiteral("cmbxContractduurEA"), 70}, {},
             QStringLiteral("jaar")},
        };
        PageGroupSpecT ww;
        ww.name = QStringLiteral("pnlWW");
        ww.rows = {
            {QStringLiteral("Verzekerd bedrag WW:"), {KindT::Amount, QStringLiteral("edtVerzekerdBedragWW"), 100}, {},
             QStringLiteral("per maand, veelvoud van 50 euro")},
            {QStringLiteral("Contractduur WW"), {KindT::List, QStringLiteral("cmbxContractduurWW"), 70}, {},
             QStringLiteral("jaar")},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QStringLiteral("Premie");
        premie.rows = {
            {QStringLiteral("Premie EA"), {KindT::Value, QStringLiteral("lblPremieEA"), 120}},
            {QStringLiteral("Premie werkloosheid"), {KindT::Value, QStringLiteral("lblPremieWW"), 120}},
            {QStringLiteral("Premie totaal"), {KindT::Value, QStringLiteral("lblPremieTotaal"), 120}, {},
             QStringLiteral("per maand")},
        };
        PageGroupSpecT info;
        info.name = QStringLiteral("pnlWWinfo");
        info.caption = QStringLiteral("WW alleen mogelijk indien: ");
        info.rows = {{QString(), {KindT::Value, QStringLiteral("lblWWinfo"), 420}}};
        return PageFormSpecT{client, ww, premie, info};
    }();
    return spec;
}

} // namespace

TfrmAOVfloriusEHBT::TfrmAOVfloriusEHBT(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovFloriusFormulier()))
{
    setObjectName(QStringLiteral("frmAOVfloriusEHBT"));
    auto *info = fControls.get<QLabel>(QStringLiteral("lblWWinfo"));
    info->setText(QStringLiteral(
        "Maximale WW-dekking: 30% van laatst verdiende bruto SV-loon.\n"
        "- vast dienstverband, of directeur-grootaandeelhouder met verplichte sociale verzekering;\n"
        "- meer dan 16 uur per week werkzaam;\n"
        "- werkzaam en woonachtig in Nederland;\n"
        "- het antwoord op beide controlevragen is NEE: is er een reorganisatie in uw directe "
        "werkomgeving? Heeft u een ontslagaanzegging ontvangen?"));
    info->setWordWrap(true);
    info->setFixedWidth(420);
    auto *knop = AOVBerekenKnop(*this, fControls.group(QStringLiteral("grpPremie")));
    knop->setDefault(true);
}

AOVfloriusEHBTViewPlaneT::AOVfloriusEHBTViewPlaneT() : ViewPlaneT(new TfrmAOVfloriusEHBT, true, QStringLiteral("EHBT.1"))
{
    fForm = static_cast<TfrmAOVfloriusEHBT *>(ViewPlaneT::Form());
    AOVPlaneBinderT b(*this, fForm->Controls());
    b.keuze(QStringLiteral("cmbbxVerzekerde"), cmbbxVerzekerde);
    b.keuze(QStringLiteral("cmbxDekking"), cmbxDekking);
    edtuitkeringEA = b.bedrag(QStringLiteral("edtuitkeringEA"));
    cmbxContractduurEA = b.tekst(QStringLiteral("cmbxContractduurEA"));
    pnlWW = b.groep(QStringLiteral("pnlWW"));
    edtVerzekerdBedragWW = b.bedrag(QStringLiteral("edtVerzekerdBedragWW"));
    cmbxContractduurWW = b.tekst(QStringLiteral("cmbxContractduurWW"));
    lblPremieEA = b.label(QStringLiteral("lblPremieEA"));
    lblPremieWW = b.label(QStringLiteral("lblPremieWW"));
    lblPremieTotaal = b.label(QStringLiteral("lblPremieTotaal"));
    pnlWWinfo = b.groep(QStringLiteral("pnlWWinfo"));
    btnBereken = b.knop(fForm->findChild<QPushButton *>(QStringLiteral("btnBereken")));
}
