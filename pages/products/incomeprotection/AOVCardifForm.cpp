// The form and view of "AO.3".

#include "pages/products/incomeprotection/AOVCardifPage.h"
#include "pages/products/incomeprotection/AOVFormRijen.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const PageFormSpecT &aovCardifFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        PageGroupSpecT client;
        client.name = QStringLiteral("grpbxClient");
        client.caption = QStringLiteral(" Gegevens ");
        client.rows = {
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxDekking"), 260}},
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbbxVerzekerde"), 120}},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("cmbxPremieTermijn"), 120}},
            {QString(), AOVVinkje(QStringLiteral("chkbxCombinatiebetaling"), QStringLiteral("Combinatiebetaling"))},
            {QStringLiteral("Duur koopsom"), {KindT::Number, QStringLiteral("edtDuurKoopsom"), 70}, {},
             QStringLiteral("maand(en)")},
            {QStringLiteral("Afsluitprovisie"), {KindT::Percentage, QStringLiteral("edtAfsluitProvisie"), 70}},
            {QStringLiteral("Doorlopende provisie"), {KindT::Percentage, QStringLiteral("edtDoorlopendeProvisie"), 70},
             {}, QStringLiteral("per maand")},
        };
        PageGroupSpecT ao;
        ao.name = QStringLiteral("grpbxAO");
        ao.caption = QStringLiteral(" Arbeidsongeschiktheid ");
        ao.rows = {
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtVerzekerdBedragAO")), {},
             QStringLiteral("per maand")},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractduur"), 70}, {},
             QStringLiteral("jaar")},
            {QStringLiteral("Eigen Risico Duur"), {KindT::List, QStringLiteral("cmbxEigenRisicoDuur"), 70}, {},
             QStringLiteral("maand(en)")},
            {QStringLiteral("Uitkeringskeuze"), {KindT::List, QStringLiteral("cmbbxAOuitkering"), 200}},
            {QStringLiteral("AO beoordeling"), {KindT::List, QStringLiteral("cmbbxAOkeuring"), 200}},
            {QString(), AOVVinkje(QStringLiteral("chkbxFiscaalAftrekken"), QStringLiteral("AO fiscaal aftrekken"))},
            {QString(), {KindT::Value, QStringLiteral("lblFiscaalAftrekkenHulp")}},
        };
        PageGroupSpecT ww;
        ww.name = QStringLiteral("grpbxWW");
        ww.caption = QStringLiteral(" Werkloosheid ");
        ww.rows = {
            {QStringLiteral("Verzekerd bedrag:"), AmountFromZero(QStringLiteral("edtVerzekerdBedragWW")), {},
             QStringLiteral("per maand")},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractduurWW"), 70}, {},
             QStringLiteral("jaar")},
        };
        PageGroupSpecT ea;
        ea.name = QStringLiteral("grpbxEA");
        ea.caption = QStringLiteral("Nabestaandenrente");
        ea.rows = {
            {QStringLiteral("Verzekerd kapitaal:"), AmountFromZero(QStringLiteral("edtVerzekerdKapitaalEA"))},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractduurEA"), 70}, {},
             QStringLiteral("jaar")},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QStringLiteral("Koopsom");
        premie.rows = {
            {QStringLiteral("Koopsom arbeidsongeschiktheid"), {KindT::Value, QStringLiteral("lblBerekendeAO"), 120}},
            {QStringLiteral("Koopsom werkloosheid"), {KindT::Value, QStringLiteral("lblBerekendeWW"), 120}},
            {QStringLiteral("Koopsom nabestaande dekking"), {KindT::Value, QStringLiteral("lblBerekendeEA"), 120}},
            {QStringLiteral("Koopsom totaal"), {KindT::Value, QStringLiteral("lblBerekendeTOT"), 160}},
        };
        PageGroupSpecT combinatie;
        combinatie.name = QStringLiteral("pnlCombinatiePremies");
        combinatie.rows = {
            {QStringLiteral("Premie na koopsom AO"), {KindT::Value, QStringLiteral("lblPremieNaKoopsomAO"), 120}},
            {QStringLiteral("Premie na koopsom WW"), {KindT::Value, QStringLiteral("lblPremieNaKoopsomWW"), 120}},
            {QStringLiteral("Premie na koopsom totaal"), {KindT::Value, QStringLiteral("lblPremieNaKoopsomTOT"), 160}},
        };
        PageGroupSpecT info;
        info.name = QStringLiteral("grpInfo");
        info.rows = {{QString(), {KindT::Value, QStringLiteral("lblInfoOnScreen"), 420}}};
        // The partner's groups of the form stay hidden: the page insures
        // one person.
        PageGroupSpecT partner;
        partner.name = QStringLiteral("grpbxPartner");
        PageGroupSpecT premiePartner;
        premiePartner.name = QStringLiteral("grpPremiePartner");
        return PageFormSpecT{client, ao, ww, ea, premie, combinatie, info, partner, premiePartner};
    }();
    return spec;
}

} // namespace

TfrmAOVCardif::TfrmAOVCardif(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovCardifFormulier()))
{
    setObjectName(QStringLiteral("frmAOVCardif"));
    AOVFiscaalAftrekkenHulp(fControls);
    fControls.get<QLabel>(QStringLiteral("lblInfoOnScreen"))->setWordWrap(true);
    auto *knop = new QPushButton(QStringLiteral("Bereken"), fControls.group(QStringLiteral("grpPremie")));
    knop->setObjectName(QStringLiteral("btnBereken"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (stapel)
        stapel->insertWidget(stapel->count() - 1, knop, 0, Qt::AlignLeft);
}

AOVCardifViewPlaneT::AOVCardifViewPlaneT() : ViewPlaneT(new TfrmAOVCardif, true, QStringLiteral("AO.3"))
{
    fForm = static_cast<TfrmAOVCardif *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    auto keuze = [this, &c]<class A>(const QString &aNaam, A *&anAdapter) {
        anAdapter = AddControl(EnumerationControlAdapterDecoratorT::make<A>(c.get<QWidget>(aNaam), c.label(aNaam), nullptr));
        anAdapter->Name = aNaam;
    };
    auto tekst = [this, &c](const QString &aNaam) { return AddString(c.get<QWidget>(aNaam), c.label(aNaam)); };
    auto bedrag = [this, &c](const QString &aNaam) { return AddFloat(c.get<QWidget>(aNaam), c.label(aNaam)); };
    auto vinkje = [this, &c](const QString &aNaam) { return AddBoolean(c.get<QWidget>(aNaam), c.label(aNaam)); };
    auto label = [this, &c](const QString &aNaam) { return AddCaption(c.get<QWidget>(aNaam), c.label(aNaam)); };
    auto groep = [this, &c](const QString &aNaam) { return AddContainer(c.group(aNaam)); };

    keuze(QStringLiteral("cmbxDekking"), cmbxDekking);
    keuze(QStringLiteral("cmbbxVerzekerde"), cmbbxVerzekerde);
    keuze(QStringLiteral("cmbxPremieTermijn"), cmbxPremieTermijn);
    chkbxCombinatiebetaling = vinkje(QStringLiteral("chkbxCombinatiebetaling"));
    edtDuurKoopsom = AddInteger(c.get<QWidget>(QStringLiteral("edtDuurKoopsom")), c.label(QStringLiteral("edtDuurKoopsom")));
    edtAfsluitProvisie = bedrag(QStringLiteral("edtAfsluitProvisie"));
    edtDoorlopendeProvisie = bedrag(QStringLiteral("edtDoorlopendeProvisie"));
    grpbxAO = groep(QStringLiteral("grpbxAO"));
    edtVerzekerdBedragAO = bedrag(QStringLiteral("edtVerzekerdBedragAO"));
    cmbxContractduur = tekst(QStringLiteral("cmbxContractduur"));
    cmbxEigenRisicoDuur = tekst(QStringLiteral("cmbxEigenRisicoDuur"));
    keuze(QStringLiteral("cmbbxAOuitkering"), cmbbxAOuitkering);
    keuze(QStringLiteral("cmbbxAOkeuring"), cmbbxAOkeuring);
    chkbxFiscaalAftrekken = vinkje(QStringLiteral("chkbxFiscaalAftrekken"));
    lblFiscaalAftrekkenHulp = label(QStringLiteral("lblFiscaalAftrekkenHulp"));
    grpbxWW = groep(QStringLiteral("grpbxWW"));
    edtVerzekerdBedragWW = bedrag(QStringLiteral("edtVerzekerdBedragWW"));
    cmbxContractduurWW = tekst(QStringLiteral("cmbxContractduurWW"));
    grpbxEA = groep(QStringLiteral("grpbxEA"));
    edtVerzekerdKapitaalEA = bedrag(QStringLiteral("edtVerzekerdKapitaalEA"));
    cmbxContractduurEA = tekst(QStringLiteral("cmbxContractduurEA"));
    grpbxClient = groep(QStringLiteral("grpbxClient"));
    grpbxPartner = groep(QStringLiteral("grpbxPartner"));
    grpPremiePartner = groep(QStringLiteral("grpPremiePartner"));
    grpPremie = groep(QStringLiteral("grpPremie"));
    lblBerekendeAO = label(QStringLiteral("lblBerekendeAO"));
    lblBerekendeWW = label(QStringLiteral("lblBerekendeWW"));
    lblBerekendeEA = label(QStringLiteral("lblBerekendeEA"));
    lblBerekendeTOT = label(QStringLiteral("lblBerekendeTOT"));
    lbllblBerekendeAO = AddCaption(c.label(QStringLiteral("lblBerekendeAO")));
    lbllblBerekendeWW = AddCaption(c.label(QStringLiteral("lblBerekendeWW")));
    lbllblBerekendeEA = AddCaption(c.label(QStringLiteral("lblBerekendeEA")));
    lbllblBerekendeTOT = AddCaption(c.label(QStringLiteral("lblBerekendeTOT")));
    pnlCombinatiePremies = groep(QStringLiteral("pnlCombinatiePremies"));
    lblPremieNaKoopsomAO = label(QStringLiteral("lblPremieNaKoopsomAO"));
    lblPremieNaKoopsomWW = label(QStringLiteral("lblPremieNaKoopsomWW"));
    lblPremieNaKoopsomTOT = label(QStringLiteral("lblPremieNaKoopsomTOT"));
    lblInfoOnScreen = label(QStringLiteral("lblInfoOnScreen"));
    btnBereken = AddAction(fForm->findChild<QPushButton *>(QStringLiteral("btnBereken")));
}
