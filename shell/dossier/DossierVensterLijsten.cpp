// The dossier window's lists of the "Basisgegevens" and "Documenten" tabs:
// persons, current housing, client profile and documents, with their actions.

#include "shell/dossier/DossierVenster.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelDossierLijst.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelOnderpand.h"
#include "persistence/BDEObjectStorage.h"
#include "reports/framework/DossierDocumenten.h"
#include "shell/dossier/DossierWizards.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QPointer>
#include <QTreeWidget>

using namespace DossierVensterTeksten;
using namespace DossierDocumentTeksten;

namespace {

constexpr int kObjectRol = Qt::UserRole + 2;

// Kind and value of a current home: "<kind> € 250.000".
QString woningTekst(const AnalyseOnderpandDataT &aWoning)
{
    const HSKoopFieldT &koop = aWoning.HuidigeWoonsituatie.Koop;
    return koop.SoortWoning.getDisplayName() + QLatin1Char(' ') + FormatBedragKaal(true, false, koop.VVW.getValue());
}

} // namespace

void DossierControllerT::runWizard(DossierWizardSoortT aSoort)
{
    if (fServices.wizard) {
        fServices.wizard(*fStorage, aSoort);
        return;
    }
    DossierWizardControllerT *wizard = nullptr;
    if (aSoort == DossierWizardSoortT::WoonSituatie)
        wizard = new DossierWoonSituWizardControllerT(*fStorage);
    else
        wizard = new DossierPersoonWizardControllerT(*fStorage, aSoort == DossierWizardSoortT::Client);
    wizard->SetInfoHandler(fServices.showInfo);
    // The wizard releases itself after its window has closed; the storage
    // outlives it with this window.
    wizard->ShowWizard(fServices.icon);
}

// ---- persons -------------------------------------------------------------------------------------

void DossierControllerT::vulPersonen()
{
    QTreeWidget *lijst = fForm->lstvwPersonen;
    lijst->clear();
    const HuidigeSituatieArrayFieldT &personen = Dossier().personenID;
    for (int i = 0; i < personen.getCount(); ++i) {
        const PersoonsGegevensFieldT &p = personen.getItems(i).AlgemeneGegevens.getAnalyseAlgemeen().ClientGegevens;
        auto *item = new QTreeWidgetItem(lijst, {p.getVolledigeNaam()});
        item->setData(0, kObjectRol, i);
        item->setData(0, Qt::UserRole, !p.Geslacht.isNull() && p.Geslacht.getValue() == 1 ? 1 : 0);
    }
}

void DossierControllerT::persoonOpenen()
{
    QTreeWidgetItem *item = fForm->lstvwPersonen->currentItem();
    if (!item) {
        ShowMessageEx(kSelecteerPersoon);
        return;
    }
    runWizard(item->data(0, kObjectRol).toInt() == 0 ? DossierWizardSoortT::Client : DossierWizardSoortT::Partner);
    vulPersonen();
}

void DossierControllerT::persoonNieuw()
{
    if (Dossier().personenID.getCount() >= 2) {
        ShowMessageEx(kMaxTweePersonen);
        return;
    }
    Dossier().addPartner();
    runWizard(DossierWizardSoortT::Partner);
    // The partner stays, also when the wizard was cancelled.
    bewaar();
    vulPersonen();
}

void DossierControllerT::persoonVerwijderen()
{
    const QList<QTreeWidgetItem *> gekozen = fForm->lstvwPersonen->selectedItems();
    if (gekozen.size() != 1)
        return;
    if (gekozen.front()->data(0, kObjectRol).toInt() == 0) {
        ShowMessageEx(kAlleenPartner);
        return;
    }
    if (MessageDlgEx(kPersoonVerwijderVraag, TMsgDlgType::mtConfirmation, mbYes | mbNo) != IDYES)
        return;
    Dossier().removePartner();
    bewaar();
    vulPersonen();
}

// ---- current housing ---------------------------------------------------------------------------

void DossierControllerT::vulWoonsituatie()
{
    QTreeWidget *lijst = fForm->lstvwWoonSituatie;
    lijst->clear();
    const DossierDataT &d = Dossier();
    const SpecificatieOnderpandFieldT &spec = d.HuidigWoonSituID.getObject().Specificatiegegevens;
    const int client = spec.HuidigeWoonSituatieClient.getValue();
    if (client == 0)
        new QTreeWidgetItem(lijst, {QStringLiteral("Client heeft geen woning")});
    else if (client == 2)
        new QTreeWidgetItem(lijst, {QStringLiteral("Huurwoning")});
    else
        new QTreeWidgetItem(lijst, {woningTekst(d.HuidigWoonSituID.getObject())});
    if (d.personenID.getCount() < 2)
        return;
    const int partner = spec.HuidigeWoonSituatiePartner.getValue();
    if (partner == 3)
        return;
    if (partner == 0)
        new QTreeWidgetItem(lijst, {QStringLiteral("Partner heeft geen woning ")});
    else if (partner == 2)
        new QTreeWidgetItem(lijst, {QStringLiteral("Huurwoning")});
    else
        new QTreeWidgetItem(lijst, {woningTekst(d.HuidigeWoningPartnerID.getObject())});
}

void DossierControllerT::woonsituatieOpenen()
{
    if (!fForm->lstvwWoonSituatie->currentItem()) {
        ShowMessageEx(kSelecteerWoonsituatie);
        return;
    }
    runWizard(DossierWizardSoortT::WoonSituatie);
    vulWoonsituatie();
}

void DossierControllerT::woonsituatieVerwijderen()
{
    SpecificatieOnderpandFieldT &spec = Dossier().HuidigWoonSituID.getObject().Specificatiegegevens;
    spec.HuidigeWoonSituatieClient.setValue(0);
    spec.HuidigeWoonSituatiePartner.setValue(3);
    bewaar();
    vulWoonsituatie();
}

// ---- client profile -------------------------------------------------------------------------------

void DossierControllerT::vulKlantprofiel()
{
    QTreeWidget *lijst = fForm->lstvwKlantprofiel;
    lijst->clear();
    const KlantProfielDataT &profiel = Dossier().KlantprofielID.getObject();
    const bool heeft = profiel.KlantProfielOnNew.getValue() || profiel.KlantprofielVrij.getValue();
    new QTreeWidgetItem(lijst, {heeft ? QStringLiteral("Het klantprofiel") : QStringLiteral("Geen klantprofiel opgeven")});
}

void DossierControllerT::klantprofielOpenen()
{
    if (!fForm->lstvwKlantprofiel->currentItem()) {
        ShowMessageEx(kSelecteerKlantprofiel);
        return;
    }
    if (!fServices.klantprofiel) {
        ShowMessageEx(kKlantprofielNietBeschikbaar);
        return;
    }
    fServices.klantprofiel->run(*fStorage);
    vulKlantprofiel();
}

void DossierControllerT::klantprofielVerwijderen()
{
    KlantProfielDataT &profiel = Dossier().KlantprofielID.getObject();
    profiel.KlantProfielOnNew.setValue(false);
    profiel.KlantprofielVrij.setValue(false);
    bewaar();
    vulKlantprofiel();
}

// ---- documents ----------------------------------------------------------------------------------

void DossierControllerT::vulDocumenten()
{
    QTreeWidget *lijst = fForm->lstvwBestanden;
    lijst->clear();
    std::vector<DossierDocumentenT::DocumentT> documenten;
    if (!DossierDocumentenT(fDocumentenMap).lijst(documenten))
        ShowMessageEx(kGeenMap.arg(fDocumentenMap));
    for (const auto &d : documenten)
        new QTreeWidgetItem(lijst, {d.naam, d.gewijzigd.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")),
                                    QString::number(d.grootte)});
    documentKnoppen();
}

void DossierControllerT::documentKnoppen()
{
    const bool gekozen = !fForm->lstvwBestanden->selectedItems().isEmpty();
    for (const char *actie : {"Openen", "Hernoemen", "Verwijderen", "Printen"})
        for (const QString &plek : {QStringLiteral("Documenten|"), QStringLiteral("tlbrDocumenten|")})
            if (QAction *a = fForm->actie(plek + QString::fromLatin1(actie)))
                a->setEnabled(gekozen);
}

void DossierControllerT::documentenOpenen()
{
    const DossierDocumentenT map(fDocumentenMap);
    for (QTreeWidgetItem *item : fForm->lstvwBestanden->selectedItems())
        if (fServices.openBestand)
            fServices.openBestand(map.pad(item->text(0)));
}

void DossierControllerT::documentenPrinten()
{
    const DossierDocumentenT map(fDocumentenMap);
    for (QTreeWidgetItem *item : fForm->lstvwBestanden->selectedItems()) {
        if (item->text(0).endsWith(QStringLiteral(".prn"), Qt::CaseInsensitive)) {
            ShowMessageEx(kPrnNiet);
            continue;
        }
        if (fServices.printer)
            fServices.printer->print(map.pad(item->text(0)));
    }
}

void DossierControllerT::documentHernoemen()
{
    const QList<QTreeWidgetItem *> gekozen = fForm->lstvwBestanden->selectedItems();
    if (gekozen.size() != 1) {
        ShowMessageEx(kEenTegelijk);
        return;
    }
    const QString oud = gekozen.front()->text(0);
    QInputDialog vraag(fForm.get());
    vraag.setObjectName(QStringLiteral("dlgHernoemen"));
    vraag.setWindowTitle(QStringLiteral("Hernoemen bestand"));
    vraag.setLabelText(QStringLiteral("Geef de nieuwe bestandsnaam"));
    vraag.setTextValue(oud);
    if (GetFormRunner().run(vraag) != QDialog::Accepted)
        return;
    if (DossierDocumentenT(fDocumentenMap).hernoem(oud, vraag.textValue()))
        vulDocumenten();
    else
        ShowMessageEx(kHernoemenMislukt);
}

void DossierControllerT::documentenVerwijderen()
{
    const QList<QTreeWidgetItem *> gekozen = fForm->lstvwBestanden->selectedItems();
    if (gekozen.isEmpty())
        return;
    if (MessageBoxEx(DossierDocumentTeksten::kVerwijderVraag, QStringLiteral("Bevestiging"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const DossierDocumentenT map(fDocumentenMap);
    for (QTreeWidgetItem *item : gekozen)
        QFile::remove(map.pad(item->text(0)));
    vulDocumenten();
}

void DossierControllerT::verkenner()
{
    DossierDocumentenT(fDocumentenMap).maakMap();
    if (fServices.openBestand)
        fServices.openBestand(fDocumentenMap);
}

void DossierControllerT::bestandenToevoegen(const QStringList &aPaden)
{
    QStringList mislukt;
    const int gekopieerd = DossierDocumentenT(fDocumentenMap).voegToe(aPaden, mislukt);
    for (const QString &pad : mislukt)
        ShowMessageEx(kKopieMislukt.arg(pad));
    if (gekopieerd > 0) {
        ShowMessageEx(kToegevoegd.arg(gekopieerd));
        vulDocumenten();
    }
}
