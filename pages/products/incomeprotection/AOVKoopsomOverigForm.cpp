// The form and view of "AO.5".

#include "pages/products/incomeprotection/AOVKoopsomOverigPage.h"
#include "pages/products/incomeprotection/AOVFormRijen.h"

#include <QLabel>

namespace {

PageControlSpecT overigBedrag(const QString &aNaam, int aDecimalen = 0)
{
    PageControlSpecT spec{PageControlKindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

const PageFormSpecT &aovKoopsomOverigFormulier()
{
    using KindT = PageControlKindT;
    static const PageFormSpecT spec = [] {
        const QString perMaand = QStringLiteral("per maand");
        const QString jaar = QStringLiteral("jaar");
        const QString maanden = QStringLiteral("maanden");
        PageGroupSpecT algemeen;
        algemeen.name = QStringLiteral("grpbxVrijeInvoer");
        algemeen.caption = QStringLiteral(" Gegevens vrije invoer AOV en/of WLV verzekering");
        algemeen.rows = {
            {QStringLiteral("Verzekeringsmaatschappij"), {KindT::EditableList, QStringLiteral("cmbxMaatschappij"), 260}},
            {QStringLiteral("Productnaam"), {KindT::Text, QStringLiteral("edtProductnaam"), 260}},
            {QStringLiteral("Verzekerde"), {KindT::List, QStringLiteral("cmbbxVerzekerde"), 120}},
            {QStringLiteral("Dekking"), {KindT::List, QStringLiteral("cmbxDekking"), 260}},
            {QStringLiteral("Premietermijn"), {KindT::List, QStringLiteral("chkbxPremietermijn"), 120}},
            {QString(), AOVVinkje(QStringLiteral("chkbxCombinatiebetaling"), QStringLiteral("Combinatiebetaling"))},
            {QStringLiteral("Startdatum premieperiode"), {KindT::Date, QStringLiteral("dpStartdatumPremie")}},
            {QString(), AOVVinkje(QStringLiteral("chkbxZelfstandige"), QStringLiteral("Zelfstandige"))},
        };
        PageGroupSpecT ao;
        ao.name = QStringLiteral("grpbxAO");
        ao.caption = QStringLiteral(" Arbeidsongeschiktheid ");
        ao.rows = {
            {QStringLiteral("Verzekerd bedrag"), overigBedrag(QStringLiteral("edtVerzekerdBedragAO")), {}, perMaand},
            {QStringLiteral("Eigen risicoduur"), {KindT::List, QStringLiteral("cmbxEigenRisicoDuur"), 70}, {},
             QStringLiteral("maand(en)")},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractduur"), 70}, {}, jaar},
            {QStringLiteral("Uitkeringsduur bij AO"), {KindT::Number, QStringLiteral("edtUitkeringsduurBijAO")}, {},
             maanden},
            {QStringLiteral("Claimbeoordeling bij AO"), {KindT::List, QStringLiteral("cmbxClaimbeoordeling"), 160}},
            {QString(), AOVVinkje(QStringLiteral("chkbxFiscaalAftrekken"), QStringLiteral("AO fiscaal aftrekken"))},
            {QString(), {KindT::Value, QStringLiteral("lblFiscaalAftrekkenHulp")}},
            {QStringLiteral("Koopsom AO-deel"), overigBedrag(QStringLiteral("edtkoopsomAO"), 2)},
            {QStringLiteral("Premie AO-deel"), overigBedrag(QStringLiteral("edtPremieAO"), 2)},
        };
        PageGroupSpecT ww;
        ww.name = QStringLiteral("grpbxWW");
        ww.caption = QStringLiteral(" Werkloosheid ");
        ww.rows = {
            {QStringLiteral("Verzekerd bedrag"), overigBedrag(QStringLiteral("edtVerzekerdBedragWW")), {}, perMaand},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractduurWW"), 70}, {}, jaar},
            {QStringLiteral("Uitkeringsduur bij WW"), {KindT::Number, QStringLiteral("edtUitkeringsduurBijWW")}, {},
             maanden},
            {QStringLiteral("Koopsom WW-deel"), overigBedrag(QStringLiteral("edtKoopsomWW"), 2)},
            {QStringLiteral("Premie WW-deel"), overigBedrag(QStringLiteral("edtPremieWW"), 2)},
        };
        PageGroupSpecT ea;
        ea.name = QStringLiteral("grpbxEA");
        ea.caption = QStringLiteral(" Ernstige aandoeningen ");
        ea.rows = {
            {QStringLiteral("Uit te betalen kapitaal:"), overigBedrag(QStringLiteral("edtVerzekerdKapitaalEA"))},
            {QStringLiteral("Contractduur"), {KindT::List, QStringLiteral("cmbxContractduurEA"), 70}, {}, jaar},
            {QStringLiteral("Koopsom EA-deel"), overigBedrag(QStringLiteral("edtKoopsomEA"), 2)},
            {QStringLiteral("Premie EA-deel"), overigBedrag(QStringLiteral("edtPremieEA"), 2)},
        };
        PageGroupSpecT premie;
        premie.name = QStringLiteral("grpPremie");
        premie.caption = QStringLiteral("Koopsom");
        premie.rows = {
            {QStringLiteral("Totale koopsom"), {KindT::Value, QStringLiteral("lblBerekendeTOT"), 160}},
            {QStringLiteral("Totale premie na koopsom"), {KindT::Value, QStringLiteral("lblCombiPremieTotaalgetal"), 160}},
        };
        return PageFormSpecT{algemeen, ao, ww, ea, premie};
    }();
    return spec;
}

} // namespace

TfrmAOVKoopsomOverig::TfrmAOVKoopsomOverig(QWidget *aParent)
    : TbaseForm(aParent), fControls(PageFormBuilderT::Build(*this, aovKoopsomOverigFormulier()))
{
    setObjectName(QStringLiteral("frmAOVKoopsomOverig"));
    auto *hulp = fControls.get<QLabel>(QStringLiteral("lblFiscaalAftrekkenHulp"));
    hulp->setText(QStringLiteral(
        "(De uitkering wordt dan gezien als inkomen box 1 en is dus onderhevig aan inkomstenbelasting)"));
    hulp->setWordWrap(true);
    hulp->setFixedWidth(420);
}

AOVKoopsomOverigViewPlaneT::AOVKoopsomOverigViewPlaneT()
    : ViewPlaneT(new TfrmAOVKoopsomOverig, true, QStringLiteral("AO.5"))
{
    fForm = static_cast<TfrmAOVKoopsomOverig *>(ViewPlaneT::Form());
    const PageFormControlsT &c = fForm->Controls();
    // A control with its label, or (aMetLabel false) one whose row caption
    // is only the group's text and does not name it in messages.
    auto w = [&c](const char *aNaam) { return c.get<QWidget>(QString::fromLatin1(aNaam)); };
    auto l = [&c](const char *aNaam, bool aMetLabel) {
        return aMetLabel ? static_cast<QWidget *>(c.label(QString::fromLatin1(aNaam))) : nullptr;
    };
    auto keuze = [&]<class A>(const char *aNaam, A *&anAdapter, bool aMetLabel) {
        anAdapter = AddControl(EnumerationControlAdapterDecoratorT::make<A>(w(aNaam), l(aNaam, aMetLabel), nullptr));
        anAdapter->Name = QString::fromLatin1(aNaam);
    };
    auto tekst = [&](const char *aNaam, bool aMetLabel) { return AddString(w(aNaam), l(aNaam, aMetLabel)); };
    auto bedrag = [&](const char *aNaam, bool aMetLabel, bool aCenten) {
        FloatControlAdapterT *adapter = AddFloat(w(aNaam), l(aNaam, aMetLabel));
        adapter->SetShowDecimals(aCenten);
        return adapter;
    };
    auto getal = [&](const char *aNaam) { return AddInteger(w(aNaam), l(aNaam, true)); };
    auto vinkje = [&](const char *aNaam) { return AddBoolean(w(aNaam)); };
    auto opschrift = [&](QWidget *aLabel) { return AddCaption(aLabel); };
    auto groep = [&](const char *aNaam) { return AddContainer(c.group(QString::fromLatin1(aNaam))); };

    cmbxMaatschappij = tekst("cmbxMaatschappij", true);
    edtProductnaam = tekst("edtProductnaam", true);
    keuze("cmbbxVerzekerde", cmbbxVerzekerde, true);
    keuze("cmbxDekking", cmbxDekking, true);
    keuze("chkbxPremietermijn", chkbxPremietermijn, true);
    chkbxCombinatiebetaling = vinkje("chkbxCombinatiebetaling");
    dpStartdatumPremie = AddDate(w("dpStartdatumPremie"), l("dpStartdatumPremie", true));
    chkbxZelfstandige = vinkje("chkbxZelfstandige");

    grpbxAO = groep("grpbxAO");
    edtVerzekerdBedragAO = bedrag("edtVerzekerdBedragAO", false, false);
    cmbxEigenRisicoDuur = tekst("cmbxEigenRisicoDuur", false);
    cmbxContractduur = tekst("cmbxContractduur", false);
    edtUitkeringsduurBijAO = getal("edtUitkeringsduurBijAO");
    keuze("cmbxClaimbeoordeling", cmbxClaimbeoordeling, true);
    chkbxFiscaalAftrekken = vinkje("chkbxFiscaalAftrekken");
    lblFiscaalAftrekkenHulp = opschrift(w("lblFiscaalAftrekkenHulp"));
    edtkoopsomAO = bedrag("edtkoopsomAO", true, true);
    edtPremieAO = bedrag("edtPremieAO", true, true);

    grpbxWW = groep("grpbxWW");
    edtVerzekerdBedragWW = bedrag("edtVerzekerdBedragWW", false, false);
    cmbxContractduurWW = tekst("cmbxContractduurWW", false);
    edtUitkeringsduurBijWW = getal("edtUitkeringsduurBijWW");
    edtKoopsomWW = bedrag("edtKoopsomWW", true, true);
    edtPremieWW = bedrag("edtPremieWW", true, true);

    grpbxEA = groep("grpbxEA");
    edtVerzekerdKapitaalEA = bedrag("edtVerzekerdKapitaalEA", false, false);
    cmbxContractduurEA = tekst("cmbxContractduurEA", false);
    edtKoopsomEA = bedrag("edtKoopsomEA", true, true);
    edtPremieEA = bedrag("edtPremieEA", true, true);

    lblBerekendeTOT = opschrift(w("lblBerekendeTOT"));
    lbllblBerekendeTOT = opschrift(c.label(QStringLiteral("lblBerekendeTOT")));
    lblCombiPremieTotaalgetal = opschrift(w("lblCombiPremieTotaalgetal"));
    lbllblCombiPremieTotaalgetal = opschrift(c.label(QStringLiteral("lblCombiPremieTotaalgetal")));
    lbledtkoopsomAO = edtkoopsomAO->CaptionAdapter();
    lbledtKoopsomWW = edtKoopsomWW->CaptionAdapter();
    lbledtKoopsomEA = edtKoopsomEA->CaptionAdapter();
}

QList<AOVKoopsomOverigViewPlaneT::DekkingGroepT> AOVKoopsomOverigViewPlaneT::Groepen() const
{
    return {
        {grpbxAO,
         {edtVerzekerdBedragAO, cmbxEigenRisicoDuur, cmbxContractduur, edtUitkeringsduurBijAO, cmbxClaimbeoordeling,
          chkbxFiscaalAftrekken, lblFiscaalAftrekkenHulp, edtkoopsomAO},
         edtkoopsomAO,
         edtPremieAO,
         cmbxContractduur},
        {grpbxWW,
         {edtVerzekerdBedragWW, cmbxContractduurWW, edtUitkeringsduurBijWW, edtKoopsomWW},
         edtKoopsomWW,
         edtPremieWW,
         cmbxContractduurWW},
        {grpbxEA, {edtVerzekerdKapitaalEA, cmbxContractduurEA, edtKoopsomEA}, edtKoopsomEA, edtPremieEA, cmbxContractduurEA},
    };
}
