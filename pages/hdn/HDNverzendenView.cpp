#include "pages/hdn/HDNverzendenView.h"

#include "core/base/Exceptions.h"
#include "ui/advice/AdviceDossier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The same place the menu's refusal names: the window's first tab.
const QString kValideerUitleg =
    QStringLiteral("Ga naar het eerste scherm van deze aanvraag (tabblad \"%1\"), kies in het menu \"HDN\" "
                   "\"Aanzetten valideren voor geldig HDN bericht\", doorloop de hele aanvraag en vul alle ontbrekende "
                   "gegevens in.")
        .arg(DossierTabTekst());
const QString kToDoUitleg = QStringLiteral(
    "Ga naar het begin van deze aanvraag (Dashboard) en zet \"HDN validatie\" aan met de button \"HDN validatie\", "
    "doorloop de hele aanvraag en vul alle ontbrekende gegevens in.");
const QString kInternet = QStringLiteral("Voor versturen is toegang tot het internet benodigd !");

// One channel panel as the form shows it.
struct KanaalRijT
{
    HDNKanaalT kanaal;
    const char *paneel;
    const char *kop;
    const char *knop;
    const char *knopTekst;
    const char *verzonden;  // already-sent label, or none
    const char *onmogelijk; // not-possible label
    bool internet;
};

// In the order the form lists them, top to bottom.
const KanaalRijT kKanaalRijen[] = {
    {HDNKanaalT::WelkeFD, "Panel8", " Aanvraag versturen naar Welke Financiële Diensten ", "btnVerstuurWelkeFD",
     "Verstuur ", "lblVerstuurdWelkeFD", "lblVersturenWelkeFDOnmogelijk", true},
    {HDNKanaalT::DAK, "pnlVerzendenDAK", " Aanvraag versturen naar DAK", "btnVerstuurDAK", "Verstuur",
     "lblVerstuurdDAK", "lblVersturenDAKOnmogelijk", true},
    {HDNKanaalT::VUN, "pnlVerzendenVUN", " Aanvraag versturen naar VUN", "btnVerstuurVUN", "Verstuur",
     "lblVerstuurdVUN", "lblVersturenVUNOnmogelijk", true},
    {HDNKanaalT::Elements, "pnlNaarElements", " Aanvraag exporteren naar Elements ", "btnNaarElements",
     "Exporteer", nullptr, "lblVersturenElementsOnmogelijk", false},
    {HDNKanaalT::Assistent, "pnlNaarAssistent", " Aanvraag exporteren naar Assistent ", "btnNaarAssistent",
     "Exporteer", nullptr, "lblVersturenAssistentOnmogelijk", false},
    {HDNKanaalT::OnlinePro, "pnlNaarOnlinePro", " Aanvraag exporteren naar OnlinePro ", "btnNaarOnlinePro",
     "Exporteer", nullptr, "lblVersturenOnlineProOnmogelijk", false},
    {HDNKanaalT::AssuPro, "pnlAssuPro", " Aanvraag exporteren naar Assu* ", "btnExportNaarAssuPro", "Exporteer",
     nullptr, "lblAssuProNietmogelijk", false},
    {HDNKanaalT::NationaleWaarborg, "pnlNationaleWaarborgBankgarantie",
     " Bankgarantie aanvragen bij Nationale Waarborg ", "btnVerzendenNaarNationaleWaarborg", "Aanvragen", nullptr,
     "lblVerzendenOnmogelijkNaarNationaleWaarborg", true},
    {HDNKanaalT::Hoofdkantoor, "pnlVerzendenNaarHK", " Aanvraag versturen naar hoofdkantoor", "btnVerzendenNaarHK",
     "Verstuur", "lblVerzondenHK", "lblVersturenNaarHKOnmogelijk", false},
    {HDNKanaalT::ToDo, "pnlNaarToDo", " Aanvraag exporteren naar CRM ToDo ", "btnNaarToDo", "Exporteer", nullptr,
     "lblVersturenToDoOnmogelijk", false},
};

QLabel *notitie(QWidget *anOuder, const QString &aTekst, const QString &aNaam = {})
{
    auto *l = new QLabel(aTekst, anOuder);
    l->setObjectName(aNaam);
    l->setWordWrap(true);
    return l;
}

QPushButton *knop(QWidget *anOuder, const QString &aNaam, const QString &aTekst)
{
    auto *b = new QPushButton(aTekst, anOuder);
    b->setObjectName(aNaam);
    return b;
}

PageRowSpecT notitieRij(const char *aTekst)
{
    return {QString::fromUtf8(aTekst)};
}

PageFormSpecT bovenGroepen()
{
    PageControlSpecT inkCom{PageControlKindT::Check, QStringLiteral("chkbxInkComHDNAanvraag")};
    inkCom.text = QStringLiteral("HDN aanvraag versturen naar inkoopcombinatie");
    PageControlSpecT reaal{PageControlKindT::Check, QStringLiteral("chkbxExtranetMijnREAAL")};
    reaal.text = QStringLiteral("HDN aanvraag naar extranet MijnREAAL");
    PageControlSpecT tp{PageControlKindT::Check, QStringLiteral("chkbxOverruleTPnummer")};
    tp.text = QStringLiteral("Onderstaand tussenpersoonnummer in de aanvraag gebruiken");
    return {
        {QStringLiteral("grpbxInkComHDNAanvraag"), QStringLiteral("Inkoopcombinaties gegevens"),
         PageGroupSpecT::LayoutT::Rows,
         {{QString(), inkCom},
          {QStringLiteral("Inkoopcombinatie"), {PageControlKindT::List, QStringLiteral("cmbxInkComBedrijfsNaam"), 260}},
          notitieRij("LET OP: Door het aanvinken zal de aanvraag naar de"),
          notitieRij("gekozen inkoopcombinatie verstuurd worden.")}},
        {QStringLiteral("grpbxExtranetMijnREAAL"),
         QStringLiteral("REAAL HDN aanvraag rechtstreeks naar extranet MijnREAAL"), PageGroupSpecT::LayoutT::Rows,
         {{QString(), reaal},
          notitieRij("LET OP: Door het aanvinken wordt de REAAL aanvraag"),
          notitieRij("rechtstreeks, via HDN, naar het extranet"),
          notitieRij("MijnREAAL gestuurd.")}},
        {QStringLiteral("grpbxOverruleTPNummer"), QStringLiteral("Het agentschapsnummer van de tussenpersoon"),
         PageGroupSpecT::LayoutT::Rows,
         {{QString(), tp},
          {QStringLiteral("TP-nummer"), {PageControlKindT::Text, QStringLiteral("edtOverruleTPnummer"), 260}},
          notitieRij("LET OP: Door het aanvinken wordt het ingevulde agentschapsnummer van de "),
          notitieRij("aanvragende tussenpersoon in de aanvraag gebruikt.")}},
    };
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmHDNverzenden::TfrmHDNverzenden(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmHDNverzenden"));
    fBoven = PageFormBuilderT::Build(*this, bovenGroepen());
    QGroupBox *paneel = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(paneel->layout());

    fScrollBox = new QScrollArea(paneel);
    fScrollBox->setObjectName(QStringLiteral("ScrollBox1"));
    fScrollBox->setWidgetResizable(true);
    fScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fScrollBox->setMinimumHeight(420);
    auto *inhoud = new QWidget(fScrollBox);
    fKanalen = new QVBoxLayout(inhoud);
    fKanalen->setContentsMargins(0, 0, 0, 0);

    // The send group.
    auto *panel11 = new QWidget(inhoud);
    panel11->setObjectName(QStringLiteral("Panel11"));
    auto *p11 = new QVBoxLayout(panel11);
    p11->setContentsMargins(0, 0, 0, 0);
    auto *verzenden =
        new QGroupBox(QStringLiteral("Aanvraag versturen naar geldverstrekker / maatschappij"), panel11);
    verzenden->setObjectName(QStringLiteral("grpbxVerzenden"));
    p11->addWidget(verzenden);
    auto *v = new QGridLayout(verzenden);
    v->addWidget(knop(verzenden, QStringLiteral("btnHDNAanmaken"), HDNAanmaakKnopTekst()),
                 0, 0);
    v->addWidget(knop(verzenden, QStringLiteral("btnHDNLevenAanmaken"),
                      QStringLiteral("Aanmaken HDN Leven/Risico bericht")),
                 0, 1);
    v->addWidget(knop(verzenden, QStringLiteral("btnTotalGiro"), QStringLiteral("naar Vierlander")), 1, 0);
    v->addWidget(knop(verzenden, QStringLiteral("btnBackoffice"), QStringLiteral("naar Ostrik")), 1, 1);
    v->addWidget(notitie(verzenden, QStringLiteral("Verzenden is nu niet mogelijk."), QStringLiteral("lblNoSend")), 2,
                 0, 1, 2);
    v->addWidget(notitie(verzenden, kValideerUitleg, QStringLiteral("lblNoSendPost")), 3, 0, 1, 2);
    fKanalen->addWidget(panel11);

    for (const KanaalRijT &r : kKanaalRijen) {
        auto *pnl = new QGroupBox(QString::fromUtf8(r.kop), inhoud);
        pnl->setObjectName(QString::fromLatin1(r.paneel));
        auto *g = new QGridLayout(pnl);
        int rij = 0;
        if (r.kanaal == HDNKanaalT::Hoofdkantoor) {
            g->addWidget(notitie(pnl, QStringLiteral("Selecteer gewenste hoofdkantoor"),
                                 QStringLiteral("lblHoofdkantoren")),
                         rij, 0);
            auto *lijst = new QComboBox(pnl);
            lijst->setObjectName(QStringLiteral("cmbHoofdkantoren"));
            lijst->setMinimumWidth(260);
            g->addWidget(lijst, rij++, 1);
            auto *plaatje = new QLabel(pnl);
            plaatje->setObjectName(QStringLiteral("imgHKplaatje"));
            plaatje->setVisible(false);
            g->addWidget(plaatje, 0, 3, 3, 1);
            g->addWidget(notitie(pnl, QStringLiteral("fout"), QStringLiteral("lblVerzendenfout")), 10, 0, 1, 3);
        }
        g->addWidget(knop(pnl, QString::fromLatin1(r.knop), QString::fromUtf8(r.knopTekst)), rij, 0,
                     Qt::AlignLeft);
        if (r.verzonden)
            g->addWidget(notitie(pnl, QStringLiteral("verzonden"), QString::fromLatin1(r.verzonden)), rij, 1, 1, 2);
        ++rij;
        g->addWidget(notitie(pnl, r.kanaal == HDNKanaalT::ToDo ? kToDoUitleg : kValideerUitleg,
                             QString::fromLatin1(r.onmogelijk)),
                     rij++, 0, 1, 3);
        if (r.internet)
            g->addWidget(notitie(pnl, kInternet), rij++, 0, 1, 3);
        fKanalen->addWidget(pnl);
    }
    fKanalen->addStretch(1);
    fScrollBox->setWidget(inhoud);
    stapel->insertWidget(stapel->count() - 1, fScrollBox, 1);

    auto *doorgaan = new QCheckBox(QStringLiteral("Doorgaan naar de volgende pagina"), paneel);
    doorgaan->setObjectName(QStringLiteral("chkbxDoorgaan"));
    stapel->insertWidget(stapel->count() - 1, doorgaan, 0, Qt::AlignRight);

    for (QWidget *w : findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            fControls.insert(w->objectName(), w);
}

QWidget *TfrmHDNverzenden::control(const QString &aNaam) const
{
    QWidget *w = fControls.value(aNaam);
    if (!w)
        throw ETarvoError(QStringLiteral("Het formulier heeft geen onderdeel %1.").arg(aNaam));
    return w;
}

void TfrmHDNverzenden::NaarBoven(QWidget *aPaneel)
{
    fKanalen->removeWidget(aPaneel);
    fKanalen->insertWidget(0, aPaneel);
}

QStringList TfrmHDNverzenden::ZichtbarePanelen() const
{
    QStringList namen;
    for (int i = 0; i < fKanalen->count(); ++i)
        if (QWidget *w = fKanalen->itemAt(i)->widget(); w && !w->isHidden())
            namen << w->objectName();
    return namen;
}

// --- view ---------------------------------------------------------------------------

HDNverzendenViewPlaneT::HDNverzendenViewPlaneT()
    : ViewPlaneT(new TfrmHDNverzenden, true, QStringLiteral("HDN.4"))
{
    fForm = static_cast<TfrmHDNverzenden *>(ViewPlaneT::Form());
    auto c = [this](const QString &aNaam) { return fForm->control(aNaam); };
    HDNAanmaken = AddAction(c(QStringLiteral("btnHDNAanmaken")));
    Backoffice = AddAction(c(QStringLiteral("btnBackoffice")));
    TotalGiro = AddAction(c(QStringLiteral("btnTotalGiro")));
    HDNLevenAanmaken = AddAction(c(QStringLiteral("btnHDNLevenAanmaken")));
    Verzenden = AddContainer(c(QStringLiteral("grpbxVerzenden")));
    for (const KanaalRijT &r : kKanaalRijen) {
        KanaalAdaptersT &k = Kanaal(r.kanaal);
        k.widget = c(QString::fromLatin1(r.paneel));
        k.paneel = AddContainer(k.widget);
        k.knop = AddAction(c(QString::fromLatin1(r.knop)));
        if (r.verzonden)
            k.verzonden = AddCaption(c(QString::fromLatin1(r.verzonden)));
        k.onmogelijk = AddCaption(c(QString::fromLatin1(r.onmogelijk)));
    }
    Doorgaan = AddBoolean(c(QStringLiteral("chkbxDoorgaan")));
    NoSend = AddCaption(c(QStringLiteral("lblNoSend")), c(QStringLiteral("lblNoSendPost")));
    InkComHDNAanvraag = AddBoolean(c(QStringLiteral("chkbxInkComHDNAanvraag")));
    InkComBedrijfsNaam =
        AddString(c(QStringLiteral("cmbxInkComBedrijfsNaam")), c(QStringLiteral("lblcmbxInkComBedrijfsNaam")));
    InkComGroep = AddContainer(c(QStringLiteral("grpbxInkComHDNAanvraag")));
    OverruleTPnummer = AddBoolean(c(QStringLiteral("chkbxOverruleTPnummer")));
    OverruleTPnummerEdit =
        AddString(c(QStringLiteral("edtOverruleTPnummer")), c(QStringLiteral("lbledtOverruleTPnummer")));
    OverruleTPGroep = AddContainer(c(QStringLiteral("grpbxOverruleTPNummer")));
    ExtranetMijnREAAL = AddBoolean(c(QStringLiteral("chkbxExtranetMijnREAAL")));
    ExtranetMijnREAALGroep = AddContainer(c(QStringLiteral("grpbxExtranetMijnREAAL")));
    HKFout = AddCaption(c(QStringLiteral("lblVerzendenfout")));
    Hoofdkantoren = AddString(c(QStringLiteral("cmbHoofdkantoren")), c(QStringLiteral("lblHoofdkantoren")));
    if (auto *edit = qobject_cast<QLineEdit *>(c(QStringLiteral("edtOverruleTPnummer")))) {
        edit->setMaxLength(35);
        edit->setToolTip(QStringLiteral("De te gebruiken TP-nummer in het HDN bericht"));
    }
    fForm->ScrollBox1()->verticalScrollBar()->setValue(0);
    Doorgaan->SetValue(false);
}

void HDNverzendenViewPlaneT::ShowSendGroup(bool aKnoppen, bool aGroep)
{
    Verzenden->SetVisible(aGroep);
    for (ActionControlAdapterT *k : {HDNAanmaken, HDNLevenAanmaken, TotalGiro, Backoffice})
        k->SetVisible(aKnoppen);
    NoSend->SetVisible(!aKnoppen);
    fForm->control(QStringLiteral("lblNoSendPost"))->setVisible(!aKnoppen);
    QWidget *paneel = fForm->control(QStringLiteral("Panel11"));
    paneel->setVisible(aGroep);
    fForm->NaarBoven(paneel);
}

void HDNverzendenViewPlaneT::ShowInkoopCombinatie(bool aZichtbaar)
{
    InkComHDNAanvraag->SetVisible(aZichtbaar);
    InkComBedrijfsNaam->SetVisible(aZichtbaar);
    InkComGroep->SetVisible(aZichtbaar);
}

void HDNverzendenViewPlaneT::ShowOverruleTPNummer(bool aZichtbaar)
{
    OverruleTPnummer->SetVisible(aZichtbaar);
    OverruleTPnummerEdit->SetVisible(aZichtbaar);
    OverruleTPGroep->SetVisible(aZichtbaar);
}

void HDNverzendenViewPlaneT::ShowExtranetMijnREAAL(bool aZichtbaar)
{
    ExtranetMijnREAAL->SetVisible(aZichtbaar);
    ExtranetMijnREAALGroep->SetVisible(aZichtbaar);
}

void HDNverzendenViewPlaneT::ShowKanaal(HDNKanaalT aKanaal, bool aZichtbaar)
{
    KanaalAdaptersT &k = Kanaal(aKanaal);
    k.paneel->SetVisible(aZichtbaar);
    if (aKanaal == HDNKanaalT::Elements || aKanaal == HDNKanaalT::Assistent || aKanaal == HDNKanaalT::OnlinePro) {
        k.knop->SetVisible(aZichtbaar);
        k.onmogelijk->SetVisible(aZichtbaar);
    }
    fForm->NaarBoven(k.widget);
}

bool HDNverzendenViewPlaneT::ShowHoofdkantoorLogo(const QString &aBestand)
{
    auto *plaatje = qobject_cast<QLabel *>(fForm->control(QStringLiteral("imgHKplaatje")));
    if (aBestand.isEmpty()) {
        plaatje->setVisible(false);
        return true;
    }
    QPixmap beeld;
    const bool geladen = beeld.load(aBestand);
    if (geladen)
        plaatje->setPixmap(beeld.scaledToHeight(std::min(beeld.height(), 60)));
    plaatje->setVisible(geladen);
    return geladen;
}

bool HDNverzendenViewPlaneT::HoofdkantoorLogoZichtbaar() const
{
    return !fForm->control(QStringLiteral("imgHKplaatje"))->isHidden();
}
