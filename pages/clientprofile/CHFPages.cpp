#include "pages/clientprofile/CHFPages.h"

#include "analysis/maximum/Financieringsruimte.h"
#include "analysis/maximum/MaximaalCalculationResult.h"
#include "calculation/engine/FormatBedrag.h"
#include "core/platform/Log.h"
#include "model/ModelBerekeningItem.h"
#include "pages/clientprofile/CHFNorm.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/productdb/BlackBoxDatabaseController.h"
#include "products/records/BlackboxRecords.h"
#include "ui/controls/VastePlaats.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCHFProductDb = QStringLiteral("RazIvazidevizodUz");

// The three lines the information window shows.
QString chfInformatiePagina(const QString &aTekst)
{
    return QStringLiteral("<HTML><BODY bgcolor=#E3F1FE STYLE=\"font-family: sans-serif; font-size: 10pt;\">\n") +
           aTekst + QStringLiteral("\n</BODY></HTML>");
}

void chfToonInformatieVenster(const QString &aHtml)
{
    CHFInformatieVensterT venster(aHtml);
    venster.exec();
}

QLabel *chfLabel(const char *aNaam, const QString &aTekst, QWidget *aParent)
{
    auto *label = new QLabel(aTekst, aParent);
    label->setObjectName(QString::fromLatin1(aNaam));
    label->setWordWrap(true);
    return label;
}

QPushButton *chfMeerInformatie(QWidget *aParent)
{
    auto *knop = new QPushButton(QStringLiteral("Meer informatie"), aParent);
    knop->setObjectName(QStringLiteral("btnMeerInformatie"));
    return knop;
}

QString chfPaginaBedrag(double aBedrag)
{
    return FormatBedragKaal(aBedrag, true);
}

} // namespace

std::vector<TMotivatie> ProgrammaMotivatieRedenen(const QString &anArrangementId)
{
    std::vector<TMotivatie> redenen;
    try {
        const ArrangementBlackboxP arrangement = TMijDB::Instance().Controller().GetArrangement(anArrangementId);
        const int maatschappij = arrangement ? arrangement->MaatschappijGUID : 0;
        productdb::TControllerDB lezer(kCHFProductDb);
        QString hdnCode = QStringLiteral("0");
        if (auto rij = lezer.OpenQuery(QStringLiteral("SELECT HDNcode FROM Maatschappij WHERE GUID = ?"),
                                       {maatschappij});
            rij && !rij->Eof())
            hdnCode = rij->textValue(QStringLiteral("HDNcode"));
        auto rijen = lezer.OpenQuery(QStringLiteral("SELECT enumvalue, Reden, HDNMaatwerkOplCode, ExtraTekstNodig "
                                                    "FROM MotivatieRedenen WHERE MaatschappijGUID = ? "
                                                    "AND NOT nonactief ORDER BY nummer"),
                                     {hdnCode});
        for (; rijen && !rijen->Eof(); rijen->Next())
            redenen.push_back({rijen->textValue(QStringLiteral("Reden")), rijen->intValue(QStringLiteral("enumvalue")),
                               rijen->textValue(QStringLiteral("HDNMaatwerkOplCode")),
                               rijen->boolValue(QStringLiteral("ExtraTekstNodig"))});
    } catch (const std::exception &anError) {
        // The page then asks the explanation instead of a reason.
        TDebug::Log(QString::fromUtf8(anError.what()), QStringLiteral("MotivatieCHF"));
        redenen.clear();
    }
    return redenen;
}

bool CHFIsNHG(const HypotheekBerekeningItemDataT *aBerekening)
{
    return aBerekening && aBerekening->getNHG();
}

// --- information window -----------------------------------------------------------------------

CHFInformatieBrowserT::CHFInformatieBrowserT(QWidget *aParent) : QTextBrowser(aParent)
{
    setObjectName(QStringLiteral("browserMeerInformatie"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant CHFInformatieBrowserT::loadResource(int, const QUrl &)
{
    // Nothing from files or the network: the text is shown as it came.
    return {};
}

CHFInformatieVensterT::CHFInformatieVensterT(const QString &aHtml, QWidget *aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("frmMeerInformatie"));
    setWindowTitle(QStringLiteral("Meer informatie"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    resize(800, 500);
    auto *laag = new QVBoxLayout(this);
    laag->setContentsMargins(0, 0, 0, 0);
    fBrowser = new CHFInformatieBrowserT(this);
    fBrowser->setHtml(chfInformatiePagina(aHtml));
    laag->addWidget(fBrowser);
    auto *knoppen = new QHBoxLayout;
    knoppen->setContentsMargins(8, 4, 8, 8);
    knoppen->addStretch();
    fSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    fSluiten->setObjectName(QStringLiteral("btnSluiten"));
    fSluiten->setDefault(true);
    connect(fSluiten, &QPushButton::clicked, this, &QDialog::accept);
    knoppen->addWidget(fSluiten);
    laag->addLayout(knoppen);
}

// --- C.01 -----------------------------------------------------------------------------------

TfrmCHF::TfrmCHF(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmCHF"));
    QWidget *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);
    lblVoldoet = chfLabel("lblVoldoet", QString(), panel);
    QFont vet = lblVoldoet->font();
    vet.setBold(true);
    lblVoldoet->setFont(vet);
    stapel->addWidget(lblVoldoet);
    stapel->addWidget(chfLabel("lblWaarschuwing",
                               QStringLiteral("Let op: er wordt alleen getoetst op inkomen en onderpand. Andere "
                                              "acceptatievoorwaarden van de geldverstrekker zijn niet getoetst."),
                               panel));
    auto *raster = new QGridLayout;
    int rij = 0;
    auto regel = [&](QLabel *&aLabel, const char *aLabelNaam, QLabel *&aWaarde, const char *aWaardeNaam) {
        aLabel = chfLabel(aLabelNaam, QString(), panel);
        aLabel->setWordWrap(false);
        aWaarde = chfLabel(aWaardeNaam, QString(), panel);
        raster->addWidget(aLabel, rij, 0);
        raster->addWidget(aWaarde, rij, 1);
        ++rij;
    };
    regel(lblToetsrente, "lblToetsrente", edtToetsrente, "edtToetsrente");
    regel(lblBox3, "lblBox3", edtBox3, "edtBox3");
    regel(lblGevraagd, "lblGevraagd", edtGevraagd, "edtGevraagd");
    regel(lblMaxInkomen, "lblMaxInkomen", edtMaxInkomen, "edtMaxInkomen");
    lblMaxInkomenNoot = chfLabel("lblMaxInkomenNoot", QString(), panel);
    raster->addWidget(lblMaxInkomenNoot, rij++, 1);
    regel(lblMaxOnderpand, "lblMaxOnderpand", edtMaxOnderpand, "edtMaxOnderpand");
    lblMaxOnderpandNoot = chfLabel("lblMaxOnderpandNoot", QString(), panel);
    raster->addWidget(lblMaxOnderpandNoot, rij++, 1);
    lblRestschuld = chfLabel("lblRestschuld", QString(), panel);
    raster->addWidget(lblRestschuld, rij++, 1);
    regel(lblExtraRuimte, "lblExtraRuimte", edtExtraRuimte, "edtExtraRuimte");
    raster->setColumnStretch(1, 1);
    stapel->addLayout(raster);
    btnMeerInformatie = chfMeerInformatie(panel);
    stapel->addWidget(btnMeerInformatie, 0, Qt::AlignLeft);
    stapel->addStretch(1);
}

CHFViewPlaneT::CHFViewPlaneT() : ViewPlaneT(new TfrmCHF, true, QStringLiteral("C.01"))
{
    fForm = static_cast<TfrmCHF *>(ViewPlaneT::Form());
    btnMeerInformatie = AddAction(fForm->btnMeerInformatie);
}

CHFPageControllerT::CHFPageControllerT(CHFToonInformatieT aToon)
    : PlanePageControllerT(QString(), QString()), fToon(aToon ? std::move(aToon) : chfToonInformatieVenster)
{
}

std::unique_ptr<WizardPageViewT> CHFPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<CHFViewPlaneT>());
}

void CHFPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    Plane().btnMeerInformatie->OnClick = [this](ControlAdapterT *) { ToonInformatie(); };
}

void CHFPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    CHFViewPlaneT &p = Plane();
    TfrmCHF &f = p.Form();
    const bool nhg = CHFIsNHG(fData.berekening);
    p.TitleCaption->SetCaption(nhg ? QStringLiteral("Deze aanvraag voldoet aan de inkomens- en onderpandnormen van NHG")
                                   : QStringLiteral("Deze aanvraag voldoet aan de Gedragscode Hypothecaire "
                                                    "Financieringen (GHF)"));
    p.DescriptionCaption->SetCaption(QString());
    f.lblVoldoet->setText(nhg ? QStringLiteral("De hypotheekaanvraag voldoet aan de inkomens- en onderpandnormen van NHG")
                              : QStringLiteral("De hypotheekaanvraag voldoet aan de gedragsnorm opgesteld door het "
                                               "GHF."));
    f.lblToetsrente->setText(QStringLiteral("Toetsrente van deze constructie:"));
    f.lblBox3->setText(QStringLiteral("waarvan box 3 "));
    f.lblGevraagd->setText(QStringLiteral("Gewenst hypotheekbedrag"));
    f.lblMaxInkomen->setText(QStringLiteral("Maximaal mogelijk bedrag o.b.v. inkomen"));
    f.lblMaxInkomenNoot->setText(QStringLiteral("(bij gelijke toetsrente en box3-deel)"));
    f.lblMaxOnderpand->setText(QStringLiteral("Maximaal mogelijk bedrag o.b.v. onderpand"));
    f.lblMaxOnderpandNoot->setText(QStringLiteral("(exclusief eventueel meegefinancierde restschuld)"));
    f.lblExtraRuimte->setText(QStringLiteral("Extra financieringsruimte"));
    if (!fData.berekening || !fData.uitkomst)
        return;
    const MaximaalCalculationResultT &u = *fData.uitkomst;
    const CHFBedragenT bedragen = CHFBedragenT::Van(*fData.berekening, fData.huidigeSituatie);
    f.edtToetsrente->setText(CHFGetal(u.Toetsrente, 3, 6) + QStringLiteral("%"));
    f.edtBox3->setText(
        chfPaginaBedrag(fData.huidigeSituatie ? fData.berekening->getBedragBox3(*fData.huidigeSituatie, false) : 0.0));
    f.edtGevraagd->setText(CHFGevraagdTekst(bedragen));
    f.edtMaxInkomen->setText(chfPaginaBedrag(u.MaxHypotheekInkomen));
    f.edtMaxOnderpand->setText(chfPaginaBedrag(u.MaxHypotheekMarktwaarde));
    f.lblRestschuld->setText(CHFRestschuldTekst(bedragen.restschuld, u.MaxHypotheekMarktwaardeInclRestschuld));
    f.edtExtraRuimte->setText(
        CHFExtraRuimteTekst(bedragen, Financieringsruimte(u.MaxHypotheek, *fData.berekening, fData.huidigeSituatie)));
}

void CHFPageControllerT::ToonInformatie()
{
    if (fData.uitkomst)
        fToon(CHFInformatieHtml(*fData.uitkomst));
}

// --- C.00 -----------------------------------------------------------------------------------

const QString MotivatieCHFPageControllerT::kGeenMotivatie =
    QStringLiteral("Zonder motivatie zal de aanvraag afgewezen worden.\rSelecteer een motivatie");
const QString MotivatieCHFPageControllerT::kToelichtingNodig =
    QStringLiteral("U dient bij deze motivatie keuze het motivatie toelichtingsveld in te vullen.");
const QString MotivatieCHFPageControllerT::kGeenUitkomst =
    QStringLiteral("De maximale hypotheek kon voor deze geldverstrekker niet worden berekend.");

TfrmMotivatieCHF::TfrmMotivatieCHF(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmMotivatieCHF"));
    QWidget *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);
    lblTitel = chfLabel("lblTitel", QString(), panel);
    QFont vet = lblTitel->font();
    vet.setBold(true);
    lblTitel->setFont(vet);
    stapel->addWidget(lblTitel);
    lblUitleg1 = chfLabel("lblUitleg1",
                          QStringLiteral("Volgens de gedragscode mag een geldverstrekker alleen van de normen afwijken "
                                         "als dat verantwoord is."),
                          panel);
    lblUitleg2 = chfLabel("lblUitleg2",
                          QStringLiteral("De geldverstrekker beoordeelt de motivatie die bij de aanvraag wordt "
                                         "meegestuurd."),
                          panel);
    lblUitleg3 = chfLabel("lblUitleg3",
                          QStringLiteral("Kies hieronder de reden waarom de overschrijding in dit geval verantwoord is."),
                          panel);
    lblUitleg4 = chfLabel("lblUitleg4",
                          QStringLiteral("De keuze wordt in de aanvraag en in het adviesrapport opgenomen."), panel);
    for (QLabel *l : {lblUitleg1, lblUitleg2, lblUitleg3, lblUitleg4})
        stapel->addWidget(l);
    lblMotivatie = chfLabel("lblMotivatie", QStringLiteral("Selecteer de motivatie die het meest van toepassing is:"),
                            panel);
    stapel->addWidget(lblMotivatie);
    CmbxMotivatie = new QComboBox(panel);
    CmbxMotivatie->setObjectName(QStringLiteral("CmbxMotivatie"));
    stapel->addWidget(CmbxMotivatie);
    lblToelichting = chfLabel("lblToelichting", QStringLiteral("Extra toelichting bij reden"), panel);
    stapel->addWidget(lblToelichting);
    edtRedenMotivatieToelichting = new QPlainTextEdit(panel);
    edtRedenMotivatieToelichting->setObjectName(QStringLiteral("edtRedenMotivatieToelichting"));
    edtRedenMotivatieToelichting->setMaximumHeight(90);
    stapel->addWidget(edtRedenMotivatieToelichting);
    // Only some reasons ask for the explanation: it keeps its room while
    // hidden, so choosing a reason does not push the blocks below away.
    HoudPlaatsVrij(*lblToelichting);
    HoudPlaatsVrij(*edtRedenMotivatieToelichting);
    grpInkomen = new QGroupBox(QStringLiteral("Inkomen"), panel);
    auto *inkomen = new QVBoxLayout(grpInkomen);
    lblInkomenStijging = chfLabel("lblInkomenStijging", QString(), grpInkomen);
    inkomen->addWidget(lblInkomenStijging);
    stapel->addWidget(grpInkomen);
    grpOnderpand = new QGroupBox(QStringLiteral("Onderpand"), panel);
    auto *onderpand = new QVBoxLayout(grpOnderpand);
    lblOnderpandStijging = chfLabel("lblOnderpandStijging", QString(), grpOnderpand);
    lblRestschuld = chfLabel("lblRestschuld", QString(), grpOnderpand);
    onderpand->addWidget(lblOnderpandStijging);
    onderpand->addWidget(lblRestschuld);
    stapel->addWidget(grpOnderpand);
    lblGeenUitkomst = chfLabel("lblGeenUitkomst", QString(), panel);
    stapel->addWidget(lblGeenUitkomst);
    btnMeerInformatie = chfMeerInformatie(panel);
    stapel->addWidget(btnMeerInformatie, 0, Qt::AlignLeft);
    stapel->addStretch(1);
}

MotivatieCHFViewPlaneT::MotivatieCHFViewPlaneT() : ViewPlaneT(new TfrmMotivatieCHF, true, QStringLiteral("C.00"))
{
    fForm = static_cast<TfrmMotivatieCHF *>(ViewPlaneT::Form());
    CmbxMotivatie = AddString(fForm->CmbxMotivatie, fForm->lblMotivatie);
    edtRedenMotivatieToelichting = AddString(fForm->edtRedenMotivatieToelichting, fForm->lblToelichting);
    btnMeerInformatie = AddAction(fForm->btnMeerInformatie);
}

MotivatieCHFPageControllerT::MotivatieCHFPageControllerT(MotivatieRedenBronT aBron, CHFToonInformatieT aToon)
    : PlanePageControllerT(QStringLiteral("Comply or Explain"), QString()), fBron(std::move(aBron)),
      fToon(aToon ? std::move(aToon) : chfToonInformatieVenster)
{
}

std::unique_ptr<WizardPageViewT> MotivatieCHFPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<MotivatieCHFViewPlaneT>());
}

void MotivatieCHFPageControllerT::BindView()
{
    PlanePageControllerT::BindView();
    Plane().btnMeerInformatie->OnClick = [this](ControlAdapterT *) { ToonInformatie(); };
}

const TMotivatie *MotivatieCHFPageControllerT::gekozen() const
{
    const int index = const_cast<MotivatieCHFPageControllerT *>(this)->Plane().CmbxMotivatie->GetItemIndex();
    return index >= 0 && index < int(fRedenen.size()) ? &fRedenen[size_t(index)] : nullptr;
}

void MotivatieCHFPageControllerT::LoadData(const CHFPaginaDataT &aData)
{
    fData = aData;
    MotivatieCHFViewPlaneT &p = Plane();
    p.CmbxMotivatie->ClearItems();
    fRedenen.clear();
    if (!IsNHG() && fBron)
        fRedenen = fBron(fData.arrangementId);
    for (const TMotivatie &m : fRedenen)
        p.CmbxMotivatie->AddItem(m.reden);
    p.CmbxMotivatie->SetItemIndex(-1);
    if (fData.berekening) {
        // The page shows only when the loan goes beyond the norm: M.1's
        // default "within the norms" is not a reason the adviser gave, and
        // stays unselected until she picks one.
        const int waarde = fData.berekening->MotivatieReden.getValue();
        for (size_t i = 0; i < fRedenen.size(); ++i)
            if (fRedenen[i].waarde == waarde && waarde != HypotheekBerekeningItemDataT::kMotivatieBinnenNormen)
                p.CmbxMotivatie->SetItemIndex(int(i));
        p.edtRedenMotivatieToelichting->SetText(
            fData.berekening->getScenariosVervolg().RedenMotivatieToelichtingTekst.getValue());
    } else {
        p.edtRedenMotivatieToelichting->SetText(QString());
    }
    fVorigeKeuze = p.CmbxMotivatie->GetItemIndex();
    SetModified(false);
}

void MotivatieCHFPageControllerT::StoreData()
{
    if (!fData.berekening)
        return;
    if (const TMotivatie *m = gekozen(); m && !IsNHG())
        fData.berekening->MotivatieReden.setValue(m->waarde);
    fData.berekening->getScenariosVervolg().RedenMotivatieToelichtingTekst.setValue(
        Plane().edtRedenMotivatieToelichting->GetText());
}

void MotivatieCHFPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    MotivatieCHFViewPlaneT &p = Plane();
    TfrmMotivatieCHF &f = p.Form();
    const bool nhg = IsNHG();
    f.lblTitel->setText(nhg ? QStringLiteral("De hypotheekaanvraag voldoet NIET aan de inkomens- en/of "
                                             "onderpandnormen van NHG")
                            : QStringLiteral("De hypotheekaanvraag voldoet NIET aan de gedragsnorm opgesteld door "
                                             "het GHF"));
    for (QLabel *l : {f.lblUitleg1, f.lblUitleg2, f.lblUitleg3, f.lblUitleg4})
        l->setVisible(!nhg && !fRedenen.empty());
    p.CmbxMotivatie->SetVisible(!nhg && !fRedenen.empty());
    p.CmbxMotivatie->SetRequired(!nhg && !fRedenen.empty());
    p.TitleCaption->SetCaption(nhg ? QStringLiteral("Overschrijding NHG normering")
                                   : QStringLiteral("Overschrijding Gedragscode Hypothecaire Financieringen"));
    p.DescriptionCaption->SetCaption(
        nhg ? QString() : QStringLiteral("Opgeven van de motivatie waardoor de overschrijding verantwoord is"));

    const MaximaalCalculationResultT *u = fData.uitkomst;
    f.lblGeenUitkomst->setVisible(!u);
    f.lblGeenUitkomst->setText(u ? QString() : kGeenUitkomst);
    f.btnMeerInformatie->setEnabled(u != nullptr);
    if (u && fData.berekening) {
        const CHFBedragenT bedragen = CHFBedragenT::Van(*fData.berekening, fData.huidigeSituatie);
        const QString inkomen = CHFInkomenTekst(u->ResterendeWoonlast, u->WoonquoteGebruikt);
        f.lblInkomenStijging->setText(inkomen);
        f.grpInkomen->setVisible(!inkomen.isEmpty());
        const QStringList onderpand = CHFOnderpandRegels(bedragen.behoefte(), u->WoningwaardeGebruikt,
                                                         u->ExecutiewaardeGebruikt, u->MaxHypotheekMarktwaarde,
                                                         bedragen.restschuld);
        f.lblOnderpandStijging->setText(onderpand.value(0));
        f.lblRestschuld->setText(onderpand.value(1));
        f.lblRestschuld->setVisible(!onderpand.value(1).isEmpty());
        f.grpOnderpand->setVisible(true);
    } else {
        f.grpInkomen->setVisible(false);
        f.grpOnderpand->setVisible(false);
    }
    pasKeuzeRegelToe(false);
}

void MotivatieCHFPageControllerT::AfterChange()
{
    const int keuze = Plane().CmbxMotivatie->GetItemIndex();
    if (keuze != fVorigeKeuze) {
        fVorigeKeuze = keuze;
        pasKeuzeRegelToe(true);
    }
}

void MotivatieCHFPageControllerT::pasKeuzeRegelToe(bool aNaWijziging)
{
    MotivatieCHFViewPlaneT &p = Plane();
    StringControlAdapterT *toelichting = p.edtRedenMotivatieToelichting;
    // In NHG mode the explanation is free; without reasons it is the
    // motivation itself.
    if (IsNHG() || zonderRedenen()) {
        toelichting->SetVisible(true);
        p.Form().lblToelichting->setVisible(true);
        toelichting->SetRequired(zonderRedenen());
        return;
    }
    const TMotivatie *m = gekozen();
    const bool nodig = m && m->extraTekstNodig;
    toelichting->SetVisible(nodig);
    p.Form().lblToelichting->setVisible(nodig);
    toelichting->SetRequired(nodig);
    if (m && !nodig && (aNaWijziging || !toelichting->IsEmpty()))
        toelichting->SetText(QString());
}

bool MotivatieCHFPageControllerT::Validate()
{
    MotivatieCHFViewPlaneT &p = Plane();
    if (IsNHG())
        return PlanePageControllerT::Validate();
    if (zonderRedenen()) {
        if (p.edtRedenMotivatieToelichting->GetText().trimmed().isEmpty()) {
            ShowError(kToelichtingNodig, p.edtRedenMotivatieToelichting);
            return false;
        }
        return PlanePageControllerT::Validate();
    }
    if (!gekozen()) {
        ShowError(kGeenMotivatie, p.CmbxMotivatie);
        return false;
    }
    if (p.edtRedenMotivatieToelichting->GetVisible() && p.edtRedenMotivatieToelichting->GetText().trimmed().isEmpty()) {
        ShowError(kToelichtingNodig, p.edtRedenMotivatieToelichting);
        return false;
    }
    return PlanePageControllerT::Validate();
}

void MotivatieCHFPageControllerT::ToonInformatie()
{
    if (fData.uitkomst)
        fToon(CHFInformatieHtml(*fData.uitkomst));
}
