#include "pages/mortgage/advicefee/EDRcreditcheckPage.h"

#include "calculation/engine/FormatBedrag.h"
#include "calculation/engine/HypInstellingen.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "exchange/creditcheck/EDRWerk.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBerekeningItemBuren.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "pages/mortgage/advicefee/EDRBetaalLinkBrief.h"
#include "pages/support/PageFormBuilder.h"
#include "ui/adapters/AdapterValueTransfer.h"
#include "ui/adapters/EnumerationControlDecorators.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using BetaaltermijnKeuzeT = EnumerationControlAdapterOfT<EDRbetaaltermijnEnumerationT>;

constexpr int kLooptijdMaanden[] = {12, 24, 36};

const QString kBetalingstermijn = QStringLiteral("De betalingstermijn moet worden ingevuld.");

QLabel *label(QWidget *anOuder, QGridLayout *aGrid, int aRij, int aKolom, const QString &aTekst,
              const QString &aNaam = {}, int aSpan = 1)
{
    auto *l = new QLabel(aTekst, anOuder);
    l->setObjectName(aNaam);
    aGrid->addWidget(l, aRij, aKolom, 1, aSpan);
    return l;
}

QPushButton *knop(QWidget *anOuder, QGridLayout *aGrid, int aRij, int aKolom, const QString &aNaam,
                  const QString &aTekst)
{
    auto *b = new QPushButton(aTekst, anOuder);
    b->setObjectName(aNaam);
    aGrid->addWidget(b, aRij, aKolom, Qt::AlignLeft);
    return b;
}

QWidget *veld(QWidget *anOuder, QGridLayout *aGrid, int aRij, int aKolom, PageControlKindT aSoort,
              const QString &aNaam)
{
    PageControlSpecT spec{aSoort, aNaam};
    spec.currency = aSoort == PageControlKindT::Amount;
    QWidget *w = PageFormBuilderT::MakeControl(spec, anOuder);
    aGrid->addWidget(w, aRij, aKolom, Qt::AlignLeft);
    return w;
}

double creditcheckWaarde(const FloatControlAdapterT *anAdapter)
{
    return anAdapter->IsEmpty() ? 0.0 : anAdapter->GetValue();
}

QString foutTekst(const std::exception &e)
{
    if (const auto *fout = dynamic_cast<const ETarvoError *>(&e))
        return fout->message();
    return QString::fromUtf8(e.what());
}

QString datumTijd(TDateTime aMoment)
{
    return QDateTimeFromDate(aMoment).toString(QStringLiteral("dd-MM-yyyy hh:mm"));
}

} // namespace

const QString EDRcreditcheckPageControllerT::kTitel = QStringLiteral("EDR Works Credit Check");
const QString EDRcreditcheckPageControllerT::kOmschrijving = QStringLiteral("keuze van de betalingstermijn");

// --- form ---------------------------------------------------------------------------

TfrmEDRcreditCheck::TfrmEDRcreditCheck(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmEDRcreditCheck"));
    setWindowTitle(QStringLiteral("Creditcheck EDR Works"));
    QGroupBox *paneel = referentiePanel();
    auto *stapel = qobject_cast<QVBoxLayout *>(paneel->layout());
    if (!stapel) {
        delete paneel->layout();
        stapel = new QVBoxLayout(paneel);
    }
    auto groep = [&](const QString &aNaam, const QString &aKop) {
        auto *box = new QGroupBox(aKop, paneel);
        box->setObjectName(aNaam);
        stapel->addWidget(box);
        return std::pair{box, new QGridLayout(box)};
    };

    auto [verdeling, g] = groep(QStringLiteral("grpbxVerdeling"), QString());
    QLabel *top = label(verdeling, g, 0, 0, QString(), QStringLiteral("lblTopregel"), 6);
    top->setWordWrap(true);
    const struct
    {
        const char *kop, *bedrag, *termijn, *knop, *info;
    } regels[] = {
        {"Losse adviesfactuur", "edtEdradviesfactuur", "cmbbxBetaaltermijnAdvies", "btnAanmakenAdviesfactuur",
         "btnAdviesInfo"},
        {"Losse bemiddelingsfactuur", "edtEdrBemiddelingsfactuur", "cmbbxBetaaltermijnBemiddeling",
         "btnAanmakenBemiddelingfactuur", "btnBemiddelingInfo"},
        {"Consumptief krediet", "edtEdrKrediet", "cmbbxBetaaltermijnKrediet", "btnUitvoeren", "btnCKinfo"},
    };
    label(verdeling, g, 1, 2, QStringLiteral("Betaaltermijn"));
    for (int i = 0; i < 3; ++i) {
        const auto &r = regels[i];
        label(verdeling, g, 2 + i, 0, QString::fromUtf8(r.kop), QStringLiteral("lbl%1").arg(QLatin1String(r.bedrag)));
        veld(verdeling, g, 2 + i, 1, PageControlKindT::Amount, QString::fromLatin1(r.bedrag));
        veld(verdeling, g, 2 + i, 2, PageControlKindT::List, QString::fromLatin1(r.termijn));
        knop(verdeling, g, 2 + i, 3, QString::fromLatin1(r.knop),
             i == 2 ? QStringLiteral("Uitvoeren creditcheck") : QString());
        knop(verdeling, g, 2 + i, 4, QString::fromLatin1(r.info), QStringLiteral("!"));
    }

    auto [resultaten, r] = groep(QStringLiteral("pnlResultaten"), QStringLiteral(" Resultaten creditcheck "));
    label(resultaten, r, 1, 0, QStringLiteral("Termijnbedrag"));
    label(resultaten, r, 2, 0, QStringLiteral("Totaal bedrag"));
    label(resultaten, r, 3, 0, QStringLiteral("Additioneel te lenen bedrag"));
    label(resultaten, r, 4, 0, QStringLiteral("Adviseur ontvangt"));
    for (int i = 0; i < 3; ++i) {
        const int m = kLooptijdMaanden[i];
        const int kolom = 1 + i;
        auto *kop = new QWidget(resultaten);
        kop->setObjectName(QStringLiteral("pnl%1sel").arg(m));
        auto *kopLayout = new QVBoxLayout(kop);
        kopLayout->setContentsMargins(2, 2, 2, 2);
        auto *ja = new QLabel(QStringLiteral("✔ %1 maanden").arg(m), kop);
        ja->setObjectName(QStringLiteral("img%1Ja").arg(m));
        auto *nee = new QLabel(QStringLiteral("✘ %1 maanden").arg(m), kop);
        nee->setObjectName(QStringLiteral("img%1Nee").arg(m));
        kopLayout->addWidget(ja);
        kopLayout->addWidget(nee);
        r->addWidget(kop, 0, kolom);
        label(resultaten, r, 1, kolom, QString(), QStringLiteral("lblBedrag%1").arg(m));
        label(resultaten, r, 2, kolom, QString(), QStringLiteral("lblTotaal%1").arg(m));
        label(resultaten, r, 3, kolom, QString(), QStringLiteral("lblMaxbedrag%1").arg(m));
        label(resultaten, r, 4, kolom, QString(), QStringLiteral("lblAdviseur%1").arg(m));
        PageControlSpecT kies{PageControlKindT::Check, QStringLiteral("chkbx%1").arg(m)};
        kies.text = QStringLiteral(" Kies deze termijn ");
        r->addWidget(PageFormBuilderT::MakeControl(kies, resultaten), 5, kolom);
    }

    auto [download, d] = groep(QStringLiteral("grpbxDownloadContract"), QStringLiteral(" Downloaden contract "));
    knop(download, d, 0, 0, QStringLiteral("btnVerstuurAanvraag"),
         QStringLiteral("Verstuur aanvraag en ontvang contract"));
    knop(download, d, 0, 1, QStringLiteral("btnToonIdeal"), QStringLiteral("  Toon iDeal-link"));
    knop(download, d, 0, 2, QStringLiteral("btnGoToIdeal"), QStringLiteral("Ga naar Ideal"));
    knop(download, d, 0, 3, QStringLiteral("btnDocumenten"), QStringLiteral("Documenten versturen"));
    QLabel *betalen = label(download, d, 1, 0,
                            QStringLiteral("Uw klant moet binnen 14 dagen de eerste termijn storten naar EDR Works."),
                            QStringLiteral("lblIdealtekst"), 4);
    betalen->setWordWrap(true);

    auto [portaal, p] = groep(QStringLiteral("grpbxPortaal"), QString());
    knop(portaal, p, 0, 0, QStringLiteral("btnEDRsite"), QStringLiteral("Ga naar IFP "));
    QLabel *demo = label(portaal, p, 0, 1, QStringLiteral("DEMO"), QStringLiteral("imgDemo"));
    demo->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    QLabel *demo2 = label(portaal, p, 0, 2, QStringLiteral("DEMO"), QStringLiteral("imgDemo2"));
    demo2->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    stapel->addStretch(1);
    for (QWidget *w : findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            fControls.insert(w->objectName(), w);
}

QWidget *TfrmEDRcreditCheck::control(const QString &aNaam) const
{
    QWidget *w = fControls.value(aNaam);
    if (!w)
        throw ETarvoError(QStringLiteral("Het formulier heeft geen onderdeel %1.").arg(aNaam));
    return w;
}

// --- view ---------------------------------------------------------------------------

EDRcreditcheckViewPlaneT::EDRcreditcheckViewPlaneT()
    : ViewPlaneT(new TfrmEDRcreditCheck, true, QStringLiteral("EDR.1"))
{
    fForm = static_cast<TfrmEDRcreditCheck *>(ViewPlaneT::Form());
    auto c = [this](const QString &aNaam) { return fForm->control(aNaam); };
    auto keuze = [&](const QString &aNaam) {
        return AddControl(EnumerationControlAdapterDecoratorT::make<BetaaltermijnKeuzeT>(c(aNaam), nullptr, nullptr));
    };
    Topregel = AddCaption(c(QStringLiteral("lblTopregel")));
    EDRadviesfactuur = AddFloat(c(QStringLiteral("edtEdradviesfactuur")), c(QStringLiteral("lbledtEdradviesfactuur")));
    EDRBemiddelingsfactuur =
        AddFloat(c(QStringLiteral("edtEdrBemiddelingsfactuur")), c(QStringLiteral("lbledtEdrBemiddelingsfactuur")));
    EDRkredietVoor = AddFloat(c(QStringLiteral("edtEdrKrediet")), c(QStringLiteral("lbledtEdrKrediet")));
    BetaalTermijnAdviesFactuur = keuze(QStringLiteral("cmbbxBetaaltermijnAdvies"));
    BetaalTermijnBemiddelingFactuur = keuze(QStringLiteral("cmbbxBetaaltermijnBemiddeling"));
    BetaalTermijnKrediet = keuze(QStringLiteral("cmbbxBetaaltermijnKrediet"));
    ButtonCheck = AddAction(c(QStringLiteral("btnUitvoeren")));
    GroupResultaten = AddContainer(c(QStringLiteral("pnlResultaten")));
    for (int i = 0; i < 3; ++i) {
        const int m = kLooptijdMaanden[i];
        Termijnen[size_t(i)] = {m,
                                AddCaption(c(QStringLiteral("lblBedrag%1").arg(m))),
                                AddCaption(c(QStringLiteral("lblTotaal%1").arg(m))),
                                AddCaption(c(QStringLiteral("lblMaxbedrag%1").arg(m))),
                                AddCaption(c(QStringLiteral("lblAdviseur%1").arg(m))),
                                AddBoolean(c(QStringLiteral("chkbx%1").arg(m))),
                                c(QStringLiteral("img%1Ja").arg(m)),
                                c(QStringLiteral("img%1Nee").arg(m)),
                                c(QStringLiteral("pnl%1sel").arg(m))};
    }
    GroupDownload = AddContainer(c(QStringLiteral("grpbxDownloadContract")));
    ButtonAanvraagVerzenden = AddAction(c(QStringLiteral("btnVerstuurAanvraag")));
    ButtonShowIDeal = AddAction(c(QStringLiteral("btnToonIdeal")));
    ButtonGotoIDeal = AddAction(c(QStringLiteral("btnGoToIdeal")));
    ButtonDocUpload = AddAction(c(QStringLiteral("btnDocumenten")));
    Betalen14dagenLabel = AddCaption(c(QStringLiteral("lblIdealtekst")));
    ButtonExtraNet = AddAction(c(QStringLiteral("btnEDRsite")));
    ButtonAanmakenAdviesFactuur = AddAction(c(QStringLiteral("btnAanmakenAdviesfactuur")));
    ButtonAanmakenBemiddelingFactuur = AddAction(c(QStringLiteral("btnAanmakenBemiddelingfactuur")));
    ButtonAdviesInfo = AddAction(c(QStringLiteral("btnAdviesInfo")));
    ButtonBemiddelingInfo = AddAction(c(QStringLiteral("btnBemiddelingInfo")));
    ButtonCKInfo = AddAction(c(QStringLiteral("btnCKinfo")));
}

void EDRcreditcheckViewPlaneT::ShowDemo(bool aDemo)
{
    fForm->control(QStringLiteral("imgDemo"))->setVisible(aDemo);
    fForm->control(QStringLiteral("imgDemo2"))->setVisible(aDemo);
}

// --- page ---------------------------------------------------------------------------

EDRcreditcheckPageControllerT::EDRcreditcheckPageControllerT(EDRDienstenT aDiensten)
    : PlanePageControllerT(kTitel, kOmschrijving), fDiensten(aDiensten.metStandaarden())
{
}

std::unique_ptr<WizardPageViewT> EDRcreditcheckPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<EDRcreditcheckViewPlaneT>());
}

EDRDossierT EDRcreditcheckPageControllerT::dossier() const
{
    return {fDossier, fBerekening, fHuidigeSituatie};
}

int EDRcreditcheckPageControllerT::Factuurnummer(int aSoort) const
{
    return aSoort == edrFactuurAdvies ? fAdviesfactuur : fBemiddelingsfactuur;
}

double EDRcreditcheckPageControllerT::TeVerdelenBedrag() const
{
    return fBerekening ? fBerekening->getEDRgefinancieerdBox1() + fBerekening->getEDRgefinancieerdBox3() : 0.0;
}

void EDRcreditcheckPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                            HuidigeSituatieFieldT *aHuidigeSituatie, NewDossierDataT *aDossier)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fDossier = aDossier;
    GetView();
    EDRcreditcheckViewPlaneT &p = Plane();
    p.ButtonCheck->OnClick = [this](ControlAdapterT *) { VoerCreditcheckUit(true); };
    p.ButtonAanmakenAdviesFactuur->OnClick = [this](ControlAdapterT *) { OnFactuur(edrFactuurAdvies); };
    p.ButtonAanmakenBemiddelingFactuur->OnClick = [this](ControlAdapterT *) { OnFactuur(edrFactuurBemiddeling); };
    p.ButtonAanvraagVerzenden->OnClick = [this](ControlAdapterT *) { OnAanvraagVerzenden(); };
    p.ButtonShowIDeal->OnClick = [this](ControlAdapterT *) { OnToonIDeal(); };
    p.ButtonGotoIDeal->OnClick = [this](ControlAdapterT *) { OnGaNaarIDeal(); };
    p.ButtonDocUpload->OnClick = [this](ControlAdapterT *) { OnDocUpload(); };
    p.ButtonExtraNet->OnClick = [this](ControlAdapterT *) { OnExtraNet(); };
    p.ButtonAdviesInfo->OnClick = [this](ControlAdapterT *) { toonInfo(edrFactuurAdvies); };
    p.ButtonBemiddelingInfo->OnClick = [this](ControlAdapterT *) { toonInfo(edrFactuurBemiddeling); };
    p.ButtonCKInfo->OnClick = [this](ControlAdapterT *) { toonInfo(0); };
    const ValueSetT termijnen{2, 3, 4, 5};
    for (EnumerationControlAdapterT *lijst :
         {p.BetaalTermijnAdviesFactuur, p.BetaalTermijnBemiddelingFactuur, p.BetaalTermijnKrediet})
        lijst->SetAllowedValues(termijnen);
    p.EDRkredietVoor->SetEnabled(false);
    p.EDRkredietVoor->SetReadOnly(true);
    TransferData(true);
}

void EDRcreditcheckPageControllerT::StoreData()
{
    TransferData(false);
}

void EDRcreditcheckPageControllerT::TransferData(bool aLaden)
{
    if (!fBerekening)
        return;
    EDRcreditcheckViewPlaneT &p = Plane();
    HypotheekBerekeningVervolgItemDataT &v = fBerekening->getScenariosVervolg();
    const TransferDirectionT richting =
        aLaden ? TransferDirectionT::FieldToControl : TransferDirectionT::ControlToField;
    if (!aLaden && fCheckGedaan) {
        for (int i = 0; i < 3; ++i)
            if (p.Termijnen[size_t(i)].kies->GetValue()) {
                v.EDRtermijn.setValue(kLooptijdMaanden[i]);
                v.EDRtermijnbetaling.setValue(fTermijnBedrag[size_t(i)]);
            }
    }
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.EDRadviesfactuur, &v.EDRBedragLosseFactuur},
        {p.EDRBemiddelingsfactuur, &v.EDRBedragBemiddelingsFactuur},
        {p.BetaalTermijnAdviesFactuur, &v.EDRtermijnbetalingAdvies},
        {p.BetaalTermijnBemiddelingFactuur, &v.EDRtermijnbetalingBemiddeling},
        {p.BetaalTermijnKrediet, &v.EDRtermijnbetalingKrediet},
    };
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, richting);
    if (aLaden) {
        fAntwoord = v.EDRresultaten.getValue();
        fSamenvatting = v.EDRcreditcheckdata.getValue();
        fReferentie = v.EDRworkflowID.getValue();
        fAdviesfactuur = v.EDRAdviesfactuurID.getValue();
        fBemiddelingsfactuur = v.EDRBemiddelingsfactuurID.getValue();
        fAdviesfactuurDT = v.EDRAdviesfactuurDT.getValue();
        fBemiddelingsfactuurDT = v.EDRbemiddelingsfactuurDT.getValue();
        fKredietDT = v.EDRkredietDT.getValue();
        ControlExit(p.EDRadviesfactuur);
        return;
    }
    v.EDRresultaten.setValue(fAntwoord);
    v.EDRcreditcheckdata.setValue(fSamenvatting);
    v.EDRworkflowID.setValue(fReferentie);
    v.EDRAdviesfactuurID.setValue(fAdviesfactuur);
    v.EDRBemiddelingsfactuurID.setValue(fBemiddelingsfactuur);
    v.EDRAdviesfactuurDT.setValue(fAdviesfactuurDT);
    v.EDRbemiddelingsfactuurDT.setValue(fBemiddelingsfactuurDT);
    v.EDRkredietDT.setValue(fKredietDT);
}

void EDRcreditcheckPageControllerT::werkFactuurKnoppenBij()
{
    EDRcreditcheckViewPlaneT &p = Plane();
    p.ButtonAanmakenAdviesFactuur->SetCaption(fAdviesfactuur > 0 ? QStringLiteral("Adviesfactuur wijzigen")
                                                                 : QStringLiteral("Adviesfactuur aanmaken"));
    p.ButtonAanmakenBemiddelingFactuur->SetCaption(fBemiddelingsfactuur > 0
                                                       ? QStringLiteral("Bemiddelingsfactuur wijzigen")
                                                       : QStringLiteral("Bemiddelingsfactuur aanmaken"));
}

void EDRcreditcheckPageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    EDRcreditcheckViewPlaneT &p = Plane();
    EDRKantoorT kantoor;
    fDemo = !(fDiensten.kantoor && fDiensten.kantoor(kantoor)) || kantoor.testserver;
    p.ShowDemo(fDemo);
    p.GroupResultaten->SetVisible(false);
    fCheckGedaan = false;
    fBeschikbaar = {};
    werkFactuurKnoppenBij();
    if (fBerekening && !fBerekening->getScenariosVervolg().EDRtermijn.isNull() &&
        fBerekening->getScenariosVervolg().EDRtermijn.getValue() != 0)
        VoerCreditcheckUit(false);
    Changed(p.Termijnen[0].kies);
    SetModified(false);
    if (fReferentie > 0) {
        p.GroupDownload->SetVisible(true);
        p.ButtonAanvraagVerzenden->SetVisible(true);
        p.ButtonDocUpload->SetVisible(true);
        p.Betalen14dagenLabel->SetVisible(true);
    }
    p.Topregel->SetCaption(QStringLiteral("Er is een bedrag van ") + FormatBedrag(TeVerdelenBedrag()) +
                           QStringLiteral(" ingegeven voor verwerking door EDR Works"));
}

void EDRcreditcheckPageControllerT::werkKnoppenBij()
{
    EDRcreditcheckViewPlaneT &p = Plane();
    const double b = std::trunc(creditcheckWaarde(p.EDRadviesfactuur) + creditcheckWaarde(p.EDRBemiddelingsfactuur));
    const bool teVeel = b > TeVerdelenBedrag();
    p.ButtonAanmakenAdviesFactuur->SetEnabled(!teVeel && creditcheckWaarde(p.EDRadviesfactuur) > 0);
    p.ButtonAanmakenBemiddelingFactuur->SetEnabled(!teVeel && creditcheckWaarde(p.EDRBemiddelingsfactuur) > 0);
    p.ButtonCheck->SetEnabled(!teVeel && creditcheckWaarde(p.EDRkredietVoor) > 0);
}

void EDRcreditcheckPageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::ControlExit(anAdapter);
    EDRcreditcheckViewPlaneT &p = Plane();
    if (anAdapter == p.EDRadviesfactuur || anAdapter == p.EDRBemiddelingsfactuur) {
        const double b = std::trunc(creditcheckWaarde(p.EDRadviesfactuur) + creditcheckWaarde(p.EDRBemiddelingsfactuur));
        p.EDRkredietVoor->SetValue(std::trunc(TeVerdelenBedrag()) - b);
        VoerCreditcheckUit(false);
    }
    werkKnoppenBij();
}

void EDRcreditcheckPageControllerT::Changed(ControlAdapterT *anAdapter)
{
    PlanePageControllerT::Changed(anAdapter);
    EDRcreditcheckViewPlaneT &p = Plane();
    for (int i = 0; i < 3; ++i) {
        const auto &k = p.Termijnen[size_t(i)];
        if (anAdapter != k.kies || !k.kies->GetValue())
            continue;
        for (int j = 0; j < 3; ++j)
            if (j != i)
                p.Termijnen[size_t(j)].kies->SetValue(false);
    }
    bool gekozen = false;
    for (const auto &k : p.Termijnen) {
        k.selectie->setStyleSheet(k.kies->GetValue() ? QStringLiteral("#%1 { border: 2px solid #0060c0; }")
                                                          .arg(k.selectie->objectName())
                                                    : QString());
        gekozen = gekozen || k.kies->GetValue();
    }
    bool termijnVak = false;
    for (const auto &k : p.Termijnen)
        termijnVak = termijnVak || anAdapter == k.kies;
    if (!termijnVak)
        return;
    p.GroupDownload->SetVisible(gekozen);
    p.ButtonAanvraagVerzenden->SetVisible(gekozen);
    if (gekozen) {
        p.ButtonShowIDeal->SetVisible(false);
        p.ButtonGotoIDeal->SetVisible(false);
        p.ButtonDocUpload->SetVisible(false);
        p.Betalen14dagenLabel->SetVisible(false);
    }
}

bool EDRcreditcheckPageControllerT::termijnIngevuld(EnumerationControlAdapterT *aLijst)
{
    const int dagen = aLijst->IsEmpty() ? 0 : EDRbetaaltermijnEnumerationT::dagen(aLijst->GetValue());
    if (dagen >= 14 && dagen <= 90)
        return true;
    ShowError(kBetalingstermijn, aLijst);
    return false;
}

void EDRcreditcheckPageControllerT::VoerCreditcheckUit(bool aMetServiceCall)
{
    EDRcreditcheckViewPlaneT &p = Plane();
    if (!(creditcheckWaarde(p.EDRkredietVoor) > 0)) {
        p.GroupResultaten->SetVisible(false);
        return;
    }
    std::unique_ptr<EDRInfoHandlerT> handler = fDiensten.maakHandler();
    if (aMetServiceCall && !handler) {
        ShowMessageEx(kEDRNietBeschikbaar);
        return;
    }
    HourglassGuardT bezig;
    if (!fCheckGedaan && fBerekening) {
        const int termijn = fBerekening->getScenariosVervolg().EDRtermijn.getValue();
        for (auto &k : p.Termijnen)
            k.kies->SetValue(k.maanden == termijn);
    }
    fCheckGedaan = true;
    TransferData(false);

    QList<EDRTermijnT> termijnen;
    const int opgeslagenTermijn = fBerekening ? fBerekening->getScenariosVervolg().EDRtermijn.getValue() : 0;
    // The service's failures (no login, no address, an unreachable or
    // refusing service) are said here: nothing of a failed check is shown.
    try {
    if (aMetServiceCall) {
        termijnen = handler->CreditCheck(true, dossier(), fAntwoord);
    } else if (handler && !fAntwoord.isEmpty() && opgeslagenTermijn > 0) {
        if (handler->IsInvoerGewijzigd(dossier())) {
            fAntwoord.clear();
            fCheckGedaan = false;
        } else if (!termijnIngevuld(p.BetaalTermijnKrediet)) {
            return;
        } else {
            termijnen = handler->CreditCheck(false, dossier(), fAntwoord);
        }
    } else if (handler || fAntwoord.isEmpty()) {
        fAntwoord.clear();
        fCheckGedaan = false;
    } else {
        // Without a client the stored answer cannot be checked: it is kept
        // as it is and nothing is shown.
        fCheckGedaan = false;
    }
    } catch (const std::exception &e) {
        const ETarvoError *fout = dynamic_cast<const ETarvoError *>(&e);
        fCheckGedaan = false;
        ShowMessageEx(fout ? fout->message() : QString::fromUtf8(e.what()));
        return;
    }

    fBeschikbaar = {};
    fTermijnBedrag = {};
    for (const auto &k : p.Termijnen)
        for (CaptionControlAdapterT *c : {k.bedrag, k.totaal, k.maxBedrag, k.adviseur})
            c->SetCaption(FormatBedragKaal(0.0, false));
    const double krediet = creditcheckWaarde(p.EDRkredietVoor);
    const double btw = HypInstellingenT::getInstance().getBTW();
    for (const EDRTermijnT &t : termijnen) {
        const auto *it = std::find(std::begin(kLooptijdMaanden), std::end(kLooptijdMaanden), t.maanden);
        if (!t.beschikbaar || it == std::end(kLooptijdMaanden))
            continue;
        const auto i = size_t(it - std::begin(kLooptijdMaanden));
        const auto &k = p.Termijnen[i];
        fBeschikbaar[i] = true;
        fTermijnBedrag[i] = t.termijnBedrag;
        k.bedrag->SetCaption(FormatBedragCenten(t.termijnBedrag));
        k.totaal->SetCaption(FormatBedragKaal(t.termijnBedrag * t.maanden, false));
        k.maxBedrag->SetCaption(FormatBedragKaal(t.maxAdditioneel, false));
        k.adviseur->SetCaption(FormatBedragKaal(
            krediet - (1 + btw) * std::max(krediet * t.percentage / 100, t.minimumBedrag), false));
    }
    if (handler)
        fSamenvatting = handler->GetInvoerSamenvatting(dossier());
    p.GroupResultaten->SetVisible(fCheckGedaan);
    for (size_t i = 0; i < 3; ++i) {
        const auto &k = p.Termijnen[i];
        k.ja->setVisible(fBeschikbaar[i]);
        k.nee->setVisible(!fBeschikbaar[i]);
        k.kies->SetEnabled(fBeschikbaar[i]);
        if (!fBeschikbaar[i])
            k.kies->SetValue(false);
    }
}

void EDRcreditcheckPageControllerT::vergeetBetaalLink()
{
    fBetaalLink.clear();
    fBriefBestand.clear();
}

void EDRcreditcheckPageControllerT::OnFactuur(int aSoort)
{
    EDRcreditcheckViewPlaneT &p = Plane();
    std::unique_ptr<EDRInfoHandlerT> handler = fDiensten.maakHandler();
    if (!handler) {
        ShowMessageEx(kEDRNietBeschikbaar);
        return;
    }
    const bool advies = aSoort == edrFactuurAdvies;
    if (!termijnIngevuld(advies ? p.BetaalTermijnAdviesFactuur : p.BetaalTermijnBemiddelingFactuur))
        return;
    int &nummer = advies ? fAdviesfactuur : fBemiddelingsfactuur;
    TDateTime &verstuurd = advies ? fAdviesfactuurDT : fBemiddelingsfactuurDT;
    const QString kop = QStringLiteral("De factuur kon niet worden aangemaakt vanwege: \r");
    try {
        TransferData(false);
        const EDRFactuurAntwoordT antwoord = nummer > 0 ? handler->UpdateFactuur(dossier(), aSoort, nummer)
                                                        : handler->CreateFactuur(dossier(), aSoort);
        if (antwoord.gelukt) {
            nummer = antwoord.nummer;
            verstuurd = Now();
            (advies ? p.ButtonAdviesInfo : p.ButtonBemiddelingInfo)->SetVisible(true);
        } else {
            // Only this invoice is gone; the credit's request, payment link
            // and letter are another matter and stay.
            nummer = -1;
            MessageBoxEx(kop + antwoord.melding, QStringLiteral("Tarvo"), MB_OK | MB_ICONWARNING);
        }
        werkFactuurKnoppenBij();
    } catch (const std::exception &e) {
        werkFactuurKnoppenBij();
        MessageBoxEx(kop + foutTekst(e), QStringLiteral("Tarvo"), MB_OK | MB_ICONERROR);
    }
}

void EDRcreditcheckPageControllerT::toonInfo(int aSoort)
{
    if (aSoort == edrFactuurAdvies)
        ShowMessageEx(fAdviesfactuur > 0 ? QStringLiteral("Factuur voor advies verstuurd op ") +
                                               datumTijd(fAdviesfactuurDT) + QStringLiteral(".")
                                         : QStringLiteral("Er is nog geen factuur voor advies verstuurd."));
    else if (aSoort == edrFactuurBemiddeling)
        ShowMessageEx(fBemiddelingsfactuur > 0 ? QStringLiteral("Factuur voor bemiddeling verstuurd op ") +
                                                     datumTijd(fBemiddelingsfactuurDT) + QStringLiteral(".")
                                               : QStringLiteral("Er is nog geen factuur voor bemiddeling verstuurd."));
    else
        ShowMessageEx(fReferentie > 0
                          ? QStringLiteral("Verzoek voor hypothecair krediet is verstuurd op ") + datumTijd(fKredietDT) +
                                QStringLiteral(".")
                          : QStringLiteral("Er is nog geen verzoek voor hypothecair krediet verstuurd."));
}

void EDRcreditcheckPageControllerT::OnAanvraagVerzenden()
{
    std::unique_ptr<EDRInfoHandlerT> handler = fDiensten.maakHandler();
    if (!handler) {
        ShowMessageEx(kEDRNietBeschikbaar);
        return;
    }
    EDRcreditcheckViewPlaneT &p = Plane();
    const QString kop = QStringLiteral("De aanvraag kon niet worden geaccepteerd vanwege: \r");
    {
        HourglassGuardT bezig;
        TransferData(false);
        EDRAanvraagAntwoordT antwoord;
        // What stops the request before or during its call (a missing bank
        // account or identification, an unreachable firm) is told here and
        // changes nothing: a request already entered keeps its reference.
        try {
            antwoord =
                fReferentie > 0 ? handler->UpdateInvoice(dossier(), fReferentie) : handler->CreateInvoice(dossier());
        } catch (const std::exception &e) {
            MessageBoxEx(kop + foutTekst(e), QStringLiteral("Tarvo"), MB_OK | MB_ICONERROR);
            return;
        }
        if (!antwoord.gelukt) {
            fReferentie = -1;
            vergeetBetaalLink();
            MessageBoxEx(kop + antwoord.melding, QStringLiteral("Tarvo"), MB_OK | MB_ICONWARNING);
            return;
        }
        fReferentie = antwoord.referentie;
        fBetaalLink = antwoord.betaalLink;
        fKredietDT = Now();
        TransferData(false);
        if (auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host()))
            wizard->Save();
        schrijfBrief();
    }
    haalContractOp(*handler);
    const bool brief = !fBriefBestand.isEmpty() && QFileInfo::exists(fBriefBestand);
    p.ButtonShowIDeal->SetVisible(brief);
    p.ButtonGotoIDeal->SetVisible(!fBetaalLink.isEmpty());
    p.ButtonDocUpload->SetVisible(true);
    p.Betalen14dagenLabel->SetVisible(brief || !fBetaalLink.isEmpty());
}

void EDRcreditcheckPageControllerT::schrijfBrief()
{
    fBriefBestand.clear();
    const QString map = EDRDossierMap(fDiensten.uitvoerMap ? fDiensten.uitvoerMap() : QString(),
                                      fDossier ? fDossier->HypotheekId.getValue() : QString());
    if (map.isEmpty() || !QDir().mkpath(map))
        return;
    const TDateTime nu = Now();
    const QString bestand = map + EDRBetaalLinkBriefNaam(nu);
    const QString achternaam =
        fHuidigeSituatie ? fHuidigeSituatie->getAlgemeneGegevens().getClientGegevens().Achternaam.getValue() : QString();
    if (SchrijfEDRBetaalLinkBrief(bestand, EDRBetaalLinkBriefRegels(nu, achternaam, fReferentie, fBetaalLink)))
        fBriefBestand = bestand;
}

void EDRcreditcheckPageControllerT::haalContractOp(EDRInfoHandlerT &aHandler)
{
    QString ontvangen;
    {
        HourglassGuardT bezig;
        ontvangen = aHandler.GetCKContract(fReferentie);
    }
    // The agreement is kept under our own name, and only as a PDF document.
    const QString map = EDRDossierMap(fDiensten.uitvoerMap ? fDiensten.uitvoerMap() : QString(),
                                      fDossier ? fDossier->HypotheekId.getValue() : QString());
    QString contract;
    if (!map.isEmpty() && !ontvangen.isEmpty() && IsPdfBestand(ontvangen) && QDir().mkpath(map)) {
        contract = map + kEDRVoorbeeldContract;
        QFile::remove(contract);
        if (!QFile::copy(ontvangen, contract))
            contract.clear();
    }
    if (!ontvangen.isEmpty())
        QFile::remove(ontvangen);
    const int antwoord = MessageDlgEx(
        QStringLiteral("Een VOORBEELD van de aanvraag kredietovereenkomst is gedownload en neergezet in de map met "
                       "gegenereerde documenten.\rDeze aanvraag is mogelijk niet volledig ingevuld doordat gegevens op "
                       "dit moment onbekend zijn.\r\rWilt u de aanvraag nu direct openen?"),
        TMsgDlgType::mtConfirmation, TMsgDlgButtons(mbYes) | mbNo);
    if (antwoord == IDYES && !contract.isEmpty() && QFileInfo::exists(contract) && fDiensten.openBestand)
        fDiensten.openBestand(contract);
}

void EDRcreditcheckPageControllerT::OnToonIDeal()
{
    if (!fBriefBestand.isEmpty() && QFileInfo::exists(fBriefBestand) && fDiensten.openBestand)
        fDiensten.openBestand(fBriefBestand);
}

void EDRcreditcheckPageControllerT::OnGaNaarIDeal()
{
    if (fBetaalLink.isEmpty())
        return;
    const QString host = fDiensten.instelling ? fDiensten.instelling(edr_instellingen::kBetaalHost) : QString();
    if (!IsVeiligeBetaalLink(fBetaalLink, host)) {
        ShowMessageEx(QStringLiteral("De betaallink van EDR Works wordt niet geopend: het is geen beveiligd adres "
                                     "van EDR Works."));
        return;
    }
    if (fDiensten.openAdres)
        fDiensten.openAdres(fBetaalLink);
}

void EDRcreditcheckPageControllerT::OnDocUpload()
{
    if (fDemo) {
        ShowMessageEx(kEDRDemoUpload);
        return;
    }
    std::unique_ptr<EDRInfoHandlerT> handler = fDiensten.maakHandler();
    if (!handler) {
        ShowMessageEx(kEDRNietBeschikbaar);
        return;
    }
    handler->ToonUpload(fReferentie);
}

void EDRcreditcheckPageControllerT::OnExtraNet()
{
    ShowMessageEx(fDemo ? QStringLiteral("U gaat nu naar de DEMO omgeving van EDR Works Portaal IFP. Alles wat u hierop "
                                         "gaat doen is puur ter demonstratie !")
                        : QStringLiteral("U gaat nu naar de productie-omgeving van EDR Works Portaal IFP."));
    const QString adres = fDiensten.instelling
                              ? fDiensten.instelling(fDemo ? edr_instellingen::kPortaalDemo : edr_instellingen::kPortaal)
                              : QString();
    if (adres.isEmpty()) {
        ShowMessageEx(kEDRAdresOntbreekt);
        return;
    }
    if (fDiensten.openAdres)
        fDiensten.openAdres(adres);
}

bool EDRcreditcheckPageControllerT::Validate()
{
    if (!PlanePageControllerT::Validate())
        return false;
    EDRcreditcheckViewPlaneT &p = Plane();
    bool geldig = true;
    if (creditcheckWaarde(p.EDRkredietVoor) < 0 || creditcheckWaarde(p.EDRadviesfactuur) < 0 || creditcheckWaarde(p.EDRBemiddelingsfactuur) < 0) {
        ShowErrorText(QStringLiteral("Éen van de bedragen is negatief. Dat is niet toegestaan."));
        geldig = false;
    } else if (creditcheckWaarde(p.EDRkredietVoor) > 0) {
        if (!fCheckGedaan) {
            ShowErrorText(QStringLiteral("U dient eerst een creditcheck te doen alvorens verder te gaan."));
            return false;
        }
        const bool beschikbaar = fBeschikbaar[0] || fBeschikbaar[1] || fBeschikbaar[2];
        if (beschikbaar) {
            bool gekozen = false;
            for (const auto &k : p.Termijnen)
                gekozen = gekozen || k.kies->GetValue();
            if (gekozen)
                return true;
            ShowErrorText(QStringLiteral(
                "Kies één van de betalingstermijnen die mogelijk is (12 maanden, 24 maanden of 36 maanden)."));
            return false;
        }
        const int antwoord = MessageDlgEx(
            QStringLiteral("De creditcheck van EDR Works geeft aan dat de lening niet geaccepteerd kan worden. Ga terug "
                           "naar het scherm van de adviesvergoedingen en zet het vinkje uit bij de financiering door "
                           "EDR.\rWilt u naar de betreffende process \"hypotheek\" springen?  (vanaf die pagina, druk "
                           "enkele keren op \">\")"),
            TMsgDlgType::mtError, TMsgDlgButtons(mbYes) | mbNo);
        if (antwoord == IDYES)
            if (auto *wizard = dynamic_cast<WizardControllerT *>(Host()))
                QTimer::singleShot(0, wizard, [wizard] { wizard->SelectTabPage(tabHypotheek); });
        return false;
    }
    // No credit (or a negative amount): the answer and its input summary go.
    // A request the provider accepted keeps its reference, so a later send
    // changes it rather than opening a second credit.
    if (fReferentie <= 0)
        fReferentie = -1;
    fSamenvatting.clear();
    fAntwoord.clear();
    return geldig;
}

// --- process ------------------------------------------------------------------------

EDRProcessControllerT::EDRProcessControllerT(EDRDienstenT aDiensten)
{
    fPagina = static_cast<EDRcreditcheckPageControllerT *>(
        AddChild(std::make_unique<EDRcreditcheckPageControllerT>(std::move(aDiensten))));
}

void EDRProcessControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening, HuidigeSituatieFieldT *aHuidigeSituatie,
                                    NewDossierDataT *aDossier)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    fDossier = aDossier;
}

void EDRProcessControllerT::SetStapData(const HuidigeSituatieStapDataT &aData)
{
    SetData(aData.berekening, aData.huidigeSituatieField, aData.dossier);
}

void EDRProcessControllerT::EnterChild(const WizardChildT &aChild)
{
    AdviceProcessControllerT::EnterChild(aChild);
    if (aChild.page() == fPagina)
        fPagina->SetData(fBerekening, fHuidigeSituatie, fDossier);
}

void EDRProcessControllerT::StoreChild(const WizardChildT &aChild, bool aBackward)
{
    Q_UNUSED(aBackward);
    if (aChild.page() == fPagina && fBerekening)
        fPagina->StoreData();
}

void AddEDRStap(HuidigeSituatieProcessControllerT &aSituatie)
{
    aSituatie.AddTab(tabEDR, std::make_unique<EDRProcessControllerT>());
}
