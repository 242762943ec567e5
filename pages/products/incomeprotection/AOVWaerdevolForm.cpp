// The form and view of "AO.w".

#include "pages/products/incomeprotection/AOVFormRijen.h"
#include "pages/products/incomeprotection/AOVWaerdevolPage.h"

#include <QLabel>

namespace {

// The result group of a person: "<prefix>lblBerekendeAO" and so on.
PageGroupSpecT waerdevolPremieGroep(const QString &aNaam, const QString &aPrefix)
{
    using KindT = PageControlKindT;
    PageGroupSpecT premie;
    premie.name = aNaam;
    premie.caption = QStringLiteral("Koopsom");
    premie.rows = {
        {QStringLiteral("Koopsom arbeidsongeschiktheid"), {KindT::Value, aPrefix + QStringLiteral("lblBerekendeAO"), 120}},
        {QStringLiteral("Koopsom werkloosheid"), {KindT::Value, aPrefix + QStringLiteral("lblBerekendeWW"), 120}},
        {QStringLiteral("Koopsom totaal"), {KindT::Value, aPrefix + QStringLiteral("lblBerekendeTOT"), 180}},
    };
    return premie;
}

const PageFormSpecT &aovWaerdevolFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT client;
        client.name = QStringLiteral("grpbxClient");
        client.caption = QStringLiteral(" Gegevens ");
        client.rows = {
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbbxVerzekerde"), 170}},
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxDekking"), 260}},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractDuur"), 70}, {},
             QStringLiteral("jaren")},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbxPremieTermijn"), 120}},
            {QStringLiteral("Korting"), {KindT::List, QStringLiteral("cmbxKorting"), 90}},
            {QString(), AOVVinkje(QStringLiteral("chkbxZelfstandige"), QStringLiteral("Zelfstandige"))},
            {QString(), AOVVinkje(QStringLiteral("chkbxCombinatiebetaling"), QStringLiteral("Combinatiebetaling"))},
            // Combined payment is not offered on this page: the row stays
            // hidden, so it carries no unit.
            {QStringLiteral("Duur koopsom"), {KindT::Number, QStringLiteral("edtDuurKoopsom"), 70}},
        };
        PageGroupSpecT ao;
        ao.name = QStringLiteral("grpbxAO");
        ao.caption = QStringLiteral(" Arbeidsongeschiktheid ");
        ao.rows = {
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtVerzekerdBedragAO")), {},
             QStringLiteral("per maand")},
            {QStringLiteral("Eigen risicotermijn bij AO"), {KindT::List, QStringLiteral("cmbxEigenRisicoDuur"), 70}, {},
             QStringLiteral("maand(en)")},
            {QString(), AOVVinkje(QStringLiteral("chkbxVolledigeUitkering"), QStringLiteral("100% uitkering indien > 35%AO"))},
            {QString(), AOVVinkje(QStringLiteral("chkbxAOvanaf15"), QStringLiteral("AO-dekking 15%-35%"))},
            {QStringLiteral("Claimbeoordeling bij AO"), {KindT::List, QStringLiteral("cmbxClaimbeoordeling"), 160}},
            {QString(), AOVVinkje(QStringLiteral("chkbxFiscaalAftrekken"), QStringLiteral("AO fiscaal aftrekken"))},
            {QString(), {KindT::Value, QStringLiteral("lblFiscaalAftrekkenHulp")}},
        };
        PageGroupSpecT ww;
        ww.name = QStringLiteral("grpbxWW");
        ww.caption = QStringLiteral(" Werkloosheid ");
        ww.rows = {
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtVerzekerdBedragWW")), {},
             QStringLiteral("per maand")},
        };
        PageGroupSpecT provisie;
        provisie.name = QStringLiteral("grpbxProvisie");
        provisie.caption = QStringLiteral(" Vergoeding adviseur ");
        provisie.rows = {
            {QStringLiteral("Afsluitcommisie (koopsom)"), {KindT::Percentage, QStringLiteral("edtAfsluitProvisie"), 70}},
            {QStringLiteral("Doorlopende commisie"), {KindT::Percentage, QStringLiteral("edtDoorlopendeProvisie"), 70},
             {}, QStringLiteral("per maand")},
        };
        PageGroupSpecT voorwaarden;
        voorwaarden.name = QStringLiteral("grpbxVoorwaarden");
        voorwaarden.caption = QStringLiteral(" Voorwaarden");
        voorwaarden.rows = {
            {QString(), {KindT::Value, QStringLiteral("lblVoorwaardeBedrag"), 420}},
            {QString(), {KindT::Value, QStringLiteral("lblVoorwaardeDienstverband"), 420}},
        };
        PageGroupSpecT partner;
        partner.name = QStringLiteral("grpbxPartner");
        partner.caption = QStringLiteral("Partner");
        partner.rows = {
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxPartnerDekking"), 260}},
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtPartnerVerzekerdBedrag")), {},
             QStringLiteral("per maand")},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxPartnerContractDuur"), 70}, {},
             QStringLiteral("jaren")},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbxPartnerPremieTermijn"), 120}},
            {QStringLiteral("Eigen risicotermijn bij AO"),
             {KindT::List, QStringLiteral("cmbxPartnerEigenRisicoDuur"), 70}, {}, QStringLiteral("maand(en)")},
            {QString(), AOVVinkje(QStringLiteral("chkbxPartnerVolledigeUitkering"), QStringLiteral("Volledige uitkering"))},
            {QString(), AOVVinkje(QStringLiteral("chkbxPartnerAOvanaf15"), QStringLiteral("AO-dekking 15%-35%"))},
            {QStringLiteral("Claimbeoordeling bij AO"), {KindT::List, QStringLiteral("cmbxClaimbeoordelingPartner"), 160}},
            {QStringLiteral("Korting"), {KindT::List, QStringLiteral("cmbxKortingPartner"), 90}},
        };
        return PageFormSpecT{client,
                             ao,
                             ww,
                             provisie,
                             waerdevolPremieGroep(QStringLiteral("grpPremie"), QString()),
                             voorwaarden,
                             partner,
                             waerdevolPremieGroep(QStringLiteral("grpPremiePartner"), QStringLiteral("Partner"))};
    }();
    return spec;
}

} // namespace

TfrmAOVWaerdevol::TfrmAOVWaerdevol(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovWaerdevolFormulier()))
{
    setObjectName(QStringLiteral("frmAOVWaerdevol"));
    const std::pair<const char *, const char *> teksten[] = {
        {"lblFiscaalAftrekkenHulp",
         "(De uitkering wordt dan gezien als inkomen box 1 en is dus onderhevig aan inkomstenbelasting)"},
        {"lblVoorwaardeBedrag",
         "Maximaal verzekerd bedrag is 125% van aantoonbare bruto woonlasten bij aanvang van de verzekering. "
         "(Hypotheekrente, inleggen/premies, aflossing, orv-premies, woonverz. premies, energielasten, "
         "servicekosten)"},
        {"lblVoorwaardeDienstverband",
         "Dienstverband: tenminste 16 uur per week op basis van een vaste of tijdelijke (flex) "
         "arbeidsovereenkomst of aanstelling in Nederland."},
    };
    for (const auto &[naam, tekst] : teksten) {
        auto *label = fControls.get<QLabel>(QString::fromLatin1(naam));
        label->setText(QString::fromUtf8(tekst));
        label->setWordWrap(true);
        label->setFixedWidth(420);
    }
    AOVBerekenKnop(*this, fControls.group(QStringLiteral("grpPremie")));
}

AOVWaerdevolViewPlaneT::AOVWaerdevolViewPlaneT()
    : ViewPlaneT(new TfrmAOVWaerdevol, true, QStringLiteral("AO.w"))
{
    fForm = static_cast<TfrmAOVWaerdevol *>(ViewPlaneT::Form());
    AOVPlaneBinderT b(*this, fForm->Controls());
    // The result group of a person.
    auto premies = [&b](AOVWaerdevolDekkingT &d, const QString &aGroep, const QString &aPrefix) {
        d.grpPremie = b.groep(aGroep);
        d.lblBerekendeAO = b.label(aPrefix + QStringLiteral("lblBerekendeAO"));
        d.lblBerekendeWW = b.label(aPrefix + QStringLiteral("lblBerekendeWW"));
        d.lblBerekendeTOT = b.label(aPrefix + QStringLiteral("lblBerekendeTOT"));
        d.lbllblBerekendeAO = b.rijLabel(aPrefix + QStringLiteral("lblBerekendeAO"));
        d.lbllblBerekendeWW = b.rijLabel(aPrefix + QStringLiteral("lblBerekendeWW"));
        d.lbllblBerekendeTOT = b.rijLabel(aPrefix + QStringLiteral("lblBerekendeTOT"));
    };

    b.keuze(QStringLiteral("cmbbxVerzekerde"), cmbbxVerzekerde);
    b.keuze(QStringLiteral("cmbxDekking"), client.cmbxDekking);
    client.cmbxContractDuur = b.tekst(QStringLiteral("cmbxContractDuur"));
    b.keuze(QStringLiteral("cmbxPremieTermijn"), client.cmbxPremieTermijn);
    b.keuze(QStringLiteral("cmbxKorting"), client.cmbxKorting);
    chkbxZelfstandige = b.vinkje(QStringLiteral("chkbxZelfstandige"));
    chkbxCombinatiebetaling = b.vinkje(QStringLiteral("chkbxCombinatiebetaling"));
    edtDuurKoopsom = b.geheel(QStringLiteral("edtDuurKoopsom"));
    grpbxAO = b.groep(QStringLiteral("grpbxAO"));
    client.edtVerzekerdBedrag = b.bedrag(QStringLiteral("edtVerzekerdBedragAO"));
    client.cmbxEigenRisicoDuur = b.tekst(QStringLiteral("cmbxEigenRisicoDuur"));
    client.chkbxVolledigeUitkering = b.vinkje(QStringLiteral("chkbxVolledigeUitkering"));
    client.chkbxAOvanaf15 = b.vinkje(QStringLiteral("chkbxAOvanaf15"));
    b.keuze(QStringLiteral("cmbxClaimbeoordeling"), client.cmbxClaimbeoordeling);
    chkbxFiscaalAftrekken = b.vinkje(QStringLiteral("chkbxFiscaalAftrekken"));
    lblFiscaalAftrekkenHulp = b.label(QStringLiteral("lblFiscaalAftrekkenHulp"));
    grpbxWW = b.groep(QStringLiteral("grpbxWW"));
    edtVerzekerdBedragWW = b.bedrag(QStringLiteral("edtVerzekerdBedragWW"));
    grpbxProvisie = b.groep(QStringLiteral("grpbxProvisie"));
    edtAfsluitProvisie = b.bedrag(QStringLiteral("edtAfsluitProvisie"));
    edtDoorlopendeProvisie = b.bedrag(QStringLiteral("edtDoorlopendeProvisie"));
    premies(client, QStringLiteral("grpPremie"), QString());
    grpbxVoorwaarden = b.groep(QStringLiteral("grpbxVoorwaarden"));
    grpbxClient = b.groep(QStringLiteral("grpbxClient"));

    grpbxPartner = b.groep(QStringLiteral("grpbxPartner"));
    b.keuze(QStringLiteral("cmbxPartnerDekking"), partner.cmbxDekking);
    partner.edtVerzekerdBedrag = b.bedrag(QStringLiteral("edtPartnerVerzekerdBedrag"));
    partner.cmbxContractDuur = b.tekst(QStringLiteral("cmbxPartnerContractDuur"));
    b.keuze(QStringLiteral("cmbxPartnerPremieTermijn"), partner.cmbxPremieTermijn);
    partner.cmbxEigenRisicoDuur = b.tekst(QStringLiteral("cmbxPartnerEigenRisicoDuur"));
    partner.chkbxVolledigeUitkering = b.vinkje(QStringLiteral("chkbxPartnerVolledigeUitkering"));
    partner.chkbxAOvanaf15 = b.vinkje(QStringLiteral("chkbxPartnerAOvanaf15"));
    b.keuze(QStringLiteral("cmbxClaimbeoordelingPartner"), partner.cmbxClaimbeoordeling);
    b.keuze(QStringLiteral("cmbxKortingPartner"), partner.cmbxKorting);
    premies(partner, QStringLiteral("grpPremiePartner"), QStringLiteral("Partner"));
    btnBereken = b.knop(fForm->findChild<QPushButton *>(QStringLiteral("btnBereken")));
}
