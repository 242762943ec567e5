// The form and view of "AO.2".

#include "pages/products/incomeprotection/AOVGemaPage.h"
#include "pages/products/incomeprotection/AOVFormRijen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const PageFormSpecT &aovGemaFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT client;
        client.name = QStringLiteral("grpbxClient");
        client.caption = QStringLiteral(" Gegevens ");
        client.rows = {
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxDekking"), 260}},
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtVerzekerdBedrag")), {},
             QStringLiteral("per maand")},
            {QStringLiteral("Eigen Risico Duur"), {KindT::List, QStringLiteral("cmbxEigenRisicoDuur"), 70}, {},
             QStringLiteral("maanden")},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractDuur"), 70}, {},
             QStringLiteral("jaar")},
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbbxVerzekerde"), 120}},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbxPremieTermijn"), 120}},
            {QStringLiteral("Verdeelsleutel"), {KindT::List, QStringLiteral("cmbxVerdeelSleutel"), 260}},
        };
        PageGroupSpecT opties;
        opties.name = QStringLiteral("grpbxGemaOpties");
        opties.caption = QStringLiteral(" Opties cliënt");
        opties.rows = {
            {QString(), AOVVinkje(QStringLiteral("chkbxExtraKorting"), QStringLiteral("Extra korting"))},
            {QString(), AOVVinkje(QStringLiteral("chkbxVerlengdeUitkeringsduur"),
                                      QStringLiteral("Verlengde uitkeringsduur"))},
            {QString(), {KindT::Value, QStringLiteral("lblVerlengdeUitkeringsduurHulp")}},
            {QString(), AOVVinkje(QStringLiteral("chkbxExtraPassendeArbeid"),
                                      QStringLiteral("Extra passende arbeid 35%"))},
            {QString(), {KindT::Value, QStringLiteral("lblExtraPassendeArbeidHulp")}},
            {QString(), AOVVinkje(QStringLiteral("chkbxFiscaalAftrekken"), QStringLiteral("AO fiscaal aftrekken"))},
            {QString(), {KindT::Value, QStringLiteral("lblFiscaalAftrekkenHulp")}},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QStringLiteral("Koopsom");
        premie.rows = {
            {QStringLiteral("Koopsom arbeidsongeschiktheid"), {KindT::Value, QStringLiteral("lblBerekendeAO"), 120}},
            {QStringLiteral("Koopsom werkloosheid"), {KindT::Value, QStringLiteral("lblBerekendeWW"), 120}},
            {QStringLiteral("Koopsom totaal"), {KindT::Value, QStringLiteral("lblBerekendeTOT"), 160}},
        };
        // The partner's groups of the form; none of this page's products
        // insures the partner separately, so they stay hidden.
        PageGroupSpecT partner;
        partner.name = QStringLiteral("grpbxPartner");
        PageGroupSpecT optiesPartner;
        optiesPartner.name = QStringLiteral("grpOptiesPartner");
        optiesPartner.caption = QStringLiteral(" Opties partner");
        PageGroupSpecT premiePartner;
        premiePartner.name = QStringLiteral("grpPremiePartner");
        premiePartner.caption = QStringLiteral("Koopsom partner");
        return PageFormSpecT{client, opties, premie, partner, optiesPartner, premiePartner};
    }();
    return spec;
}

} // namespace

TfrmAOVGema::TfrmAOVGema(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovGemaFormulier()))
{
    setObjectName(QStringLiteral("frmAOVGema"));
    const struct
    {
        const char *naam;
        const char *tekst;
    } hulpteksten[] = {
        {"lblVerlengdeUitkeringsduurHulp", "(duur uitkering is gelijk aan looptijd polis)"},
        {"lblExtraPassendeArbeidHulp", "(Uitkering naar rato indien afkeuringspercentage 35% - 80%)"},
        {"lblFiscaalAftrekkenHulp",
         "(De uitkering wordt dan gezien als inkomen box 1 en is dus onderhevig aan inkomstenbelasting)"},
    };
    for (const auto &hulp : hulpteksten) {
        auto *label = fControls.get<QLabel>(QString::fromLatin1(hulp.naam));
        label->setText(QString::fromUtf8(hulp.tekst));
        label->setWordWrap(true);
        label->setFixedWidth(420);
    }
    auto *knop = new QPushButton(QStringLiteral("Bereken"), fControls.group(QStringLiteral("grpPremie")));
    knop->setObjectName(QStringLiteral("btnBereken"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (stapel)
        stapel->insertWidget(stapel->count() - 1, knop, 0, Qt::AlignLeft);
}

AOVGemaViewPlaneT::AOVGemaViewPlaneT() : ViewPlaneT(new TfrmAOVGema, true, QStringLiteral("AO.2"))
{
    fForm = static_cast<TfrmAOVGema *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto keuze = [this, &c]<class A>(const QString &aNaam, A *&anAdapter) {
        anAdapter = AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.get<QWidget>(aNaam), c.label(aNaam), nullptr));
        anAdapter->Name = aNaam;
    };
    auto tekst = [this, &c](const QString &aNaam) { return AddString(c.get<QWidget>(aNaam), c.label(aNaam)); };
    // A check box and a help text take their row's (empty) caption label
    // with them, so a hidden one leaves no gap.
    auto vinkje = [this, &c](const QString &aNaam) { return AddBoolean(c.get<QWidget>(aNaam), c.label(aNaam)); };
    auto label = [this, &c](const QString &aNaam) { return AddCaption(c.get<QWidget>(aNaam), c.label(aNaam)); };
    auto groep = [this, &c](const QString &aNaam) { return AddContainer(c.group(aNaam)); };

    keuze(QStringLiteral("cmbxDekking"), cmbxDekking);
    edtVerzekerdBedrag = AddFloat(c.get<QWidget>(QStringLiteral("edtVerzekerdBedrag")),
                                  c.label(QStringLiteral("edtVerzekerdBedrag")));
    cmbxEigenRisicoDuur = tekst(QStringLiteral("cmbxEigenRisicoDuur"));
    cmbxContractDuur = tekst(QStringLiteral("cmbxContractDuur"));
    keuze(QStringLiteral("cmbbxVerzekerde"), cmbbxVerzekerde);
    keuze(QStringLiteral("cmbxPremieTermijn"), cmbxPremieTermijn);
    keuze(QStringLiteral("cmbxVerdeelSleutel"), cmbxVerdeelSleutel);
    chkbxExtraKorting = vinkje(QStringLiteral("chkbxExtraKorting"));
    chkbxVerlengdeUitkeringsduur = vinkje(QStringLiteral("chkbxVerlengdeUitkeringsduur"));
    lblVerlengdeUitkeringsduurHulp = label(QStringLiteral("lblVerlengdeUitkeringsduurHulp"));
    chkbxExtraPassendeArbeid = vinkje(QStringLiteral("chkbxExtraPassendeArbeid"));
    lblExtraPassendeArbeidHulp = label(QStringLiteral("lblExtraPassendeArbeidHulp"));
    chkbxFiscaalAftrekken = vinkje(QStringLiteral("chkbxFiscaalAftrekken"));
    lblFiscaalAftrekkenHulp = label(QStringLiteral("lblFiscaalAftrekkenHulp"));
    grpbxClient = groep(QStringLiteral("grpbxClient"));
    grpbxPartner = groep(QStringLiteral("grpbxPartner"));
    grpOptiesPartner = groep(QStringLiteral("grpOptiesPartner"));
    grpPremiePartner = groep(QStringLiteral("grpPremiePartner"));
    grpPremie = groep(QStringLiteral("grpPremie"));
    lblBerekendeAO = label(QStringLiteral("lblBerekendeAO"));
    lblBerekendeWW = label(QStringLiteral("lblBerekendeWW"));
    lblBerekendeTOT = label(QStringLiteral("lblBerekendeTOT"));
    lbllblBerekendeAO = AddCaption(c.label(QStringLiteral("lblBerekendeAO")));
    lbllblBerekendeWW = AddCaption(c.label(QStringLiteral("lblBerekendeWW")));
    lbllblBerekendeTOT = AddCaption(c.label(QStringLiteral("lblBerekendeTOT")));
    btnBereken = AddAction(fForm->findChild<QPushButton *>(QStringLiteral("btnBereken")));
}
