#include "pages/clientprofile/KlantProfielKeuzePage.h"

#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelRapportKeuzes.h"
#include "pages/clientprofile/KlantProfielPagina.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/wizard/Navigator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

const QString KlantProfielKeuzePageControllerT::kOmschrijving =
    QStringLiteral("Maak een keuze of u gebruikt wilt maken van het klantprofiel");
const QString KlantProfielKeuzePageControllerT::kLidvanGHF = QStringLiteral("LidvanGHF");

// --- form ------------------------------------------------------------------------------------

TfrmKlantKeuzeProfiel::TfrmKlantKeuzeProfiel(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("frmKlantKeuzeProfiel"));
    QGroupBox *paneel = referentiePanel();
    paneel->setMinimumSize(760, 400);
    auto vinkje = [](QWidget *anOuder, const char *aNaam, const char *aTekst) {
        auto *box = new QCheckBox(QString::fromUtf8(aTekst), anOuder);
        box->setObjectName(QLatin1String(aNaam));
        return box;
    };

    pnlKlantprofiel = new QWidget(paneel);
    pnlKlantprofiel->setObjectName(QStringLiteral("pnlKlantprofiel"));
    pnlKlantprofiel->setGeometry(7, 7, 740, 212);
    auto *stapel = new QVBoxLayout(pnlKlantprofiel);
    stapel->setContentsMargins(0, 0, 0, 0);
    grpbxInleiding = new QGroupBox(QStringLiteral("Inleiding"), pnlKlantprofiel);
    grpbxInleiding->setObjectName(QStringLiteral("grpbxInleiding"));
    auto *inleiding = new QVBoxLayout(grpbxInleiding);
    lblInleiding = new QLabel(
        QStringLiteral("In het kader van de Wet op het financieel toezicht (Wft) wordt er geïnventariseerd ter "
                       "bepaling van het klantprofiel van de consument. Hierin worden, vooraf, de wensen, risico's "
                       "en omstandigheden van de klant vastgelegd. Indien u gebruik wenst te maken van de "
                       "inventarisatie is het belangrijk dat alle gegevens correct zijn ingevuld."),
        grpbxInleiding);
    lblInleiding->setObjectName(QStringLiteral("lblInleiding"));
    lblInleiding->setWordWrap(true);
    inleiding->addWidget(lblInleiding);
    chkKlantprofielNew = vinkje(grpbxInleiding, "chkKlantprofielNew",
                                "ik wens gebruik te maken van het standaard klantprofiel met een aantal vrij in te "
                                "vullen vragen.");
    chkKlantprofielVrij =
        vinkje(grpbxInleiding, "chkKlantprofielVrij", "ik wens gebruik te maken van een zelf samengesteld klantprofiel");
    chkSkipKlantprofiel = vinkje(grpbxInleiding, "chkSkipKlantprofiel",
                                 "Klantprofielvragen overslaan. Het klantprofiel is reeds ingevuld.");
    inleiding->addWidget(chkKlantprofielNew);
    inleiding->addWidget(chkKlantprofielVrij);
    inleiding->addWidget(chkSkipKlantprofiel);
    stapel->addWidget(grpbxInleiding);
    grpbxGHF = new QGroupBox(pnlKlantprofiel);
    grpbxGHF->setObjectName(QStringLiteral("grpbxGHF"));
    auto *ghf = new QVBoxLayout(grpbxGHF);
    chkLidGHF = vinkje(grpbxGHF, "chkLidGHF", "Wij onderschrijven de Gedragscode Hypothecaire Financieringen (GHF)");
    ghf->addWidget(chkLidGHF);
    stapel->addWidget(grpbxGHF);

    grpbxToelichtingInventarisatie = new QGroupBox(
        QStringLiteral("In het inventarisatie scherm heeft u uw wensen en doelstellingen aangegeven. Voeg hier uw "
                       "aanvullingen en/of opmerking toe:"),
        paneel);
    grpbxToelichtingInventarisatie->setObjectName(QStringLiteral("grpbxToelichtingInventarisatie"));
    grpbxToelichtingInventarisatie->setGeometry(7, kToelichtingOnderPaneel, 740, 170);
    auto *toelichting = new QVBoxLayout(grpbxToelichtingInventarisatie);
    memoPFATekst = new QPlainTextEdit(grpbxToelichtingInventarisatie);
    memoPFATekst->setObjectName(QStringLiteral("memoPFATekst"));
    toelichting->addWidget(memoPFATekst);
}

// --- view ------------------------------------------------------------------------------------

KlantKeuzeProfielViewPlaneT::KlantKeuzeProfielViewPlaneT()
    : ViewPlaneT(new TfrmKlantKeuzeProfiel, true, QStringLiteral("K.0"))
{
    fForm = static_cast<TfrmKlantKeuzeProfiel *>(ViewPlaneT::Form());
    KlantprofielNew = AddBoolean(fForm->chkKlantprofielNew);
    KlantprofielVrij = AddBoolean(fForm->chkKlantprofielVrij);
    SkipKlantprofiel = AddBoolean(fForm->chkSkipKlantprofiel);
    LidGHF = AddBoolean(fForm->chkLidGHF);
    PFATekst = AddString(fForm->memoPFATekst);
}

// --- page ------------------------------------------------------------------------------------

std::unique_ptr<WizardPageViewT> KlantProfielKeuzePageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(std::make_unique<KlantKeuzeProfielViewPlaneT>());
    static_cast<KlantKeuzeProfielViewPlaneT &>(view->Plane()).SkipKlantprofiel->SetVisible(false);
    return view;
}

NewDossierDataT *KlantProfielKeuzePageControllerT::dossier() const
{
    const auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
    return wizard && fBerekening ? wizard->GetDossierData() : nullptr;
}

bool KlantProfielKeuzePageControllerT::pfaAdvies() const
{
    return fBerekening && fBerekening->RapportageAdvies.getRapportageAdvies().PFAAdviesInPFAVerwerken.isJa();
}

void KlantProfielKeuzePageControllerT::SetProfiel(KlantProfielDataT *anOud, KlantProfielNewDataT *aProfiel,
                                                  HuidigeSituatieDataT *aSituatie,
                                                  HypotheekBerekeningItemDataT *aBerekening)
{
    fOud = anOud;
    fProfiel = aProfiel;
    fSituatie = aSituatie;
    fBerekening = aBerekening;
    if (fProfiel)
        fProfiel->KlantProfielKeuze.setValue(false);
    GetView();
    TransferFields(TransferDirectionT::FieldToControl);
    Plane().Form().grpbxToelichtingInventarisatie->setVisible(pfaAdvies());
}

void KlantProfielKeuzePageControllerT::TransferFields(TransferDirectionT aRichting)
{
    if (!fOud || !fProfiel)
        return;
    KlantKeuzeProfielViewPlaneT &p = Plane();
    EnvironmentInstellingenObjectT &instellingen = EnvironmentInstellingenObjectT::getInstance();
    if (aRichting == TransferDirectionT::ControlToField)
        instellingen.writeBool(kLidvanGHF, p.LidGHF->GetValue());
    const std::pair<SimpleDataControlAdapterT *, DataSimpleFieldT *> velden[] = {
        {p.KlantprofielVrij, &fProfiel->KlantprofielVrij},
        {p.SkipKlantprofiel, &fProfiel->KlantProfielKeuze},
        {p.LidGHF, &fProfiel->LidGHF},
        {p.KlantprofielNew, &fOud->KlantProfielOnNew},
        {p.KlantprofielVrij, &fOud->KlantprofielVrij},
        {p.SkipKlantprofiel, &fOud->KlantProfielKeuze},
    };
    fProfiel->LidKHB.setValue(false);
    for (const auto &[adapter, veld] : velden)
        TransferAdapterValue(*adapter, *veld, aRichting);
    if (fBerekening)
        TransferAdapterValue(*p.PFATekst, fBerekening->RapportageAdvies.getRapportageAdvies().PFATekstInleiding,
                             aRichting);
    if (aRichting == TransferDirectionT::FieldToControl) {
        fProfiel->LidKHB.setValue(false);
        if (instellingen.readBool(kLidvanGHF, false))
            p.LidGHF->SetValue(true);
    }
}

void KlantProfielKeuzePageControllerT::StorePage()
{
    if (!fProfiel)
        return;
    TransferFields(TransferDirectionT::ControlToField);
    if (NavigatorT *navigator = GetNavigator())
        navigator->Rebuild(fProfiel, false);
    SetModified(false);
}

void KlantProfielKeuzePageControllerT::Activate()
{
    WizardPageControllerT::Activate();
    KlantKeuzeProfielViewPlaneT &p = Plane();
    p.TitleCaption->SetCaption(kKlantProfielTitel);
    p.DescriptionCaption->SetCaption(kOmschrijving);
    TfrmKlantKeuzeProfiel &f = p.Form();
    if (!fBerekening) {
        p.PFATekst->SetVisible(false);
    } else {
        p.PFATekst->SetVisible(pfaAdvies());
        const NewDossierDataT *d = dossier();
        const bool paneel = d && d->KlantprofielActief.getValue();
        f.pnlKlantprofiel->setVisible(paneel);
        f.grpbxToelichtingInventarisatie->move(f.grpbxToelichtingInventarisatie->x(),
                                               paneel ? TfrmKlantKeuzeProfiel::kToelichtingOnderPaneel
                                                      : TfrmKlantKeuzeProfiel::kToelichtingBoven);
    }
    SetModified(false);
}

void KlantProfielKeuzePageControllerT::Changed(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::Changed(anAdapter);
    if (fBezig)
        return;
    fBezig = true;
    KlantKeuzeProfielViewPlaneT &p = Plane();
    // The standard and the self-composed profile exclude each other; the
    // other box goes before the page is stored, so the profile never holds both.
    if (anAdapter == p.KlantprofielNew && p.KlantprofielNew->GetValue())
        p.KlantprofielVrij->SetValue(false);
    else if (anAdapter == p.KlantprofielVrij && p.KlantprofielVrij->GetValue())
        p.KlantprofielNew->SetValue(false);
    StorePage();
    if (NavigatorT *navigator = GetNavigator(); navigator && fProfiel)
        navigator->Rebuild(fProfiel, false);
    if (auto *wizard = dynamic_cast<WizardControllerT *>(Host()))
        wizard->RefreshNavigation();
    fBezig = false;
}

void KlantProfielKeuzePageControllerT::ControlExit(ControlAdapterT *anAdapter)
{
    WizardPageControllerT::ControlExit(anAdapter);
    auto *wizard = dynamic_cast<HypotheekWizardControllerT *>(Host());
    if (!wizard || !Modified())
        return;
    StorePage();
    wizard->Save();
}
