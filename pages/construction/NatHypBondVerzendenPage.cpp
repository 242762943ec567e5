#include "pages/construction/NatHypBondVerzendenPage.h"

#include "core/platform/MiscClasses.h"
#include "exchange/mortgageassociation/VerzendenNatHypBond.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelKantoor.h"
#include "model/databases/KantoorDatabase.h"
#include "ui/adapters/ControlAdapterFramework.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

std::unique_ptr<VerzendNatHypBondT> programmaVerzender(HuidigeSituatieDataT &aHuidig, const QString &aSleutel,
                                                       HypotheekBerekeningItemDataT &aBerekening)
{
    auto verzender = std::make_unique<VerzendNatHypBondT>(aHuidig, aSleutel, aBerekening);
    KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
    verzender->Kantoor = db ? db->getKantoor() : nullptr;
    return verzender;
}

QLabel *label(QWidget *aParent, const char *aNaam, const QString &aTekst)
{
    auto *l = new QLabel(aTekst, aParent);
    l->setObjectName(QLatin1String(aNaam));
    l->setWordWrap(true);
    return l;
}

} // namespace

// --- form ---------------------------------------------------------------------------

TfrmVerzendenNatHypBond::TfrmVerzendenNatHypBond(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmVerzendenNatHypBond"));
    setWindowTitle(QStringLiteral("Nationale Hypotheekbond"));
    QWidget *panel = referentiePanel();
    delete panel->layout();
    auto *stapel = new QVBoxLayout(panel);

    auto *aanvullend = new QGroupBox(QStringLiteral(" Aanvullende gegevens "), panel);
    aanvullend->setObjectName(QStringLiteral("gbAanvullend"));
    auto *rijen = new QHBoxLayout(aanvullend);
    auto *links = new QVBoxLayout;
    lblStatus = label(aanvullend, "lblStatus", QStringLiteral("Status van de (nieuwe) hypotheek"));
    cmbxStatus = new QComboBox(aanvullend);
    cmbxStatus->setObjectName(QStringLiteral("cmbxStatus"));
    lblStatus->setBuddy(cmbxStatus);
    chkbxHuidigeHypotheekOok = new QCheckBox(
        QStringLiteral("Moeten, naast de nieuwe leningdelen, ook de huidige hypotheekgegevens worden verzonden?"),
        aanvullend);
    chkbxHuidigeHypotheekOok->setObjectName(QStringLiteral("chkbxHuidigeHypotheekOok"));
    links->addWidget(lblStatus);
    links->addWidget(cmbxStatus);
    links->addWidget(chkbxHuidigeHypotheekOok);
    links->addStretch(1);
    rijen->addLayout(links, 1);
    Image1 = label(aanvullend, "Image1", QString());
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(64, 64));
    rijen->addWidget(Image1);
    stapel->addWidget(aanvullend);

    auto *verzending = new QGroupBox(QStringLiteral(" Verzending "), panel);
    verzending->setObjectName(QStringLiteral("gbVerzending"));
    auto *onder = new QVBoxLayout(verzending);
    BtnVerzenden = new QPushButton(QStringLiteral("Gegevens verzenden"), verzending);
    BtnVerzenden->setObjectName(QStringLiteral("BtnVerzenden"));
    lblresultaten = label(verzending, "lblresultaten", QStringLiteral("Resultaat van verzenden"));
    memResultaten = new QPlainTextEdit(verzending);
    memResultaten->setObjectName(QStringLiteral("memResultaten"));
    memResultaten->setReadOnly(true);
    onder->addWidget(BtnVerzenden, 0, Qt::AlignLeft);
    onder->addWidget(lblresultaten);
    onder->addWidget(memResultaten, 1);
    stapel->addWidget(verzending, 1);

    lblUitzetten = label(panel, "lblUitzetten",
                         QStringLiteral("(Als u Nationale Hypotheekbond niet gebruikt, kunt u deze pagina uitzetten "
                                        "in de kantoorinstellingen)"));
    QFont klein = lblUitzetten->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    lblUitzetten->setFont(klein);
    stapel->addWidget(lblUitzetten);
}

// --- view ---------------------------------------------------------------------------

NatHypBondVerzendenViewPlaneT::NatHypBondVerzendenViewPlaneT()
    : ViewPlaneT(new TfrmVerzendenNatHypBond, true, QStringLiteral("NHB.1"))
{
    fForm = static_cast<TfrmVerzendenNatHypBond *>(ViewPlaneT::Form());
    TfrmVerzendenNatHypBond &f = *fForm;
    Status = AddString(f.cmbxStatus, f.lblStatus);
    HuidigeHypotheekOok = AddBoolean(f.chkbxHuidigeHypotheekOok);
    Verzenden = AddAction(f.BtnVerzenden);
    Resultaten = AddString(f.memResultaten, f.lblresultaten);
    Status->ClearItems();
    Status->AddItem(kOfferte);
    Status->AddItem(kLopend);
    Status->SetItemIndex(-1);
}

bool NatHypBondVerzendenViewPlaneT::isStatusLopend() const
{
    return Status->GetText() == kLopend;
}

// --- page ---------------------------------------------------------------------------

NatHypBondVerzendenPageControllerT::NatHypBondVerzendenPageControllerT(VerzenderFabriekT aFabriek)
    : fFabriek(aFabriek ? std::move(aFabriek) : VerzenderFabriekT(programmaVerzender))
{
}

NatHypBondVerzendenPageControllerT::~NatHypBondVerzendenPageControllerT() = default;

std::unique_ptr<WizardPageViewT> NatHypBondVerzendenPageControllerT::CreateView()
{
    return std::make_unique<WizardPageViewT>(std::make_unique<NatHypBondVerzendenViewPlaneT>());
}

void NatHypBondVerzendenPageControllerT::BindView()
{
    WizardPageControllerT::BindView();
    NatHypBondVerzendenViewPlaneT &p = Plane();
    p.Resultaten->SetReadOnly(true);
    p.Verzenden->OnClick = [this](ControlAdapterT *) { VerzendenClick(); };
}

void NatHypBondVerzendenPageControllerT::SetData(HypotheekBerekeningItemDataT *aBerekening,
                                                 HuidigeSituatieFieldT *aHuidigeSituatie)
{
    fBerekening = aBerekening;
    fHuidigeSituatie = aHuidigeSituatie;
    NatHypBondVerzendenViewPlaneT &p = Plane();
    p.Resultaten->SetReadOnly(true);
    if (p.TitleCaption)
        p.TitleCaption->SetCaption(kTitel);
    if (p.DescriptionCaption)
        p.DescriptionCaption->SetCaption(kOmschrijving);
}

void NatHypBondVerzendenPageControllerT::BindConstructie(const ConstructieKindDataT &aData)
{
    SetData(aData.berekening, aData.huidigeSituatie);
}

void NatHypBondVerzendenPageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    NatHypBondVerzendenViewPlaneT &p = Plane();
    if (p.TitleCaption)
        p.TitleCaption->SetCaption(kTitel);
    if (p.DescriptionCaption)
        p.DescriptionCaption->SetCaption(kOmschrijving);
    // A purchase or a refinancing has no current mortgage that stays.
    const int soort = fBerekening ? fBerekening->SoortScenario.getValue() : -1;
    const bool zonderHuidige = soort == ssAankoopNieuwbouw || soort == ssAankoopBestaandeBouw || soort == ssOversluiten;
    if (zonderHuidige)
        p.HuidigeHypotheekOok->SetValue(false);
    p.HuidigeHypotheekOok->SetEnabled(!zonderHuidige);
    SetModified(false);
}

QString NatHypBondVerzendenPageControllerT::DossierSleutel() const
{
    if (!fHuidigeSituatie)
        return {};
    const auto *dossier = dynamic_cast<const HKTPDataT *>(fHuidigeSituatie->getOwnerObject());
    return dossier ? dossier->HypotheekId.getValue() : QString();
}

void NatHypBondVerzendenPageControllerT::VerzendenClick()
{
    NatHypBondVerzendenViewPlaneT &p = Plane();
    if (p.Status->IsEmpty() || p.Status->GetText().isEmpty()) {
        ShowError(kGeenStatus, p.Status);
        return;
    }
    if (!fBerekening || !fHuidigeSituatie)
        return;
    QStringList regels;
    QString melding;
    bool gelukt = false;
    std::unique_ptr<VerzendNatHypBondT> verzender =
        fFabriek(fHuidigeSituatie->getHuidigeSituatie(), DossierSleutel(), *fBerekening);
    verzender->StatusLopend = p.isStatusLopend();
    verzender->MetHuidigeHypotheek = p.HuidigeHypotheekOok->GetValue();
    // Off the window's thread: the window keeps turning while the
    // association answers, and a click meanwhile sends nothing.
    if (!fVerzending.verstuur(p.Verzenden, kVerzendTitel, [&] { gelukt = verzender->Versturen(melding, regels); }))
        return;
    // The product list is fetched by the run's first send, off the window's
    // thread too; a list that could not be read is said here.
    if (!verzender->lijstMelding().isEmpty())
        ShowTarvoMessage(verzender->lijstMelding());
    QString tekst = gelukt ? kGelukt : melding;
    // The association's answer per client, also when it refused one.
    if (!regels.isEmpty())
        tekst += QLatin1Char('\n') + regels.join(QLatin1Char('\n'));
    p.Resultaten->SetText(tekst);
    SetModified(false);
}
