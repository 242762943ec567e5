#include "shell/dossier/DossierVenster.h"

#include "shell/dossier/DossierVergelijker.h"

#include "core/base/Dates.h"
#include "core/base/Exceptions.h"
#include "core/platform/Log.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/KlantProfielStand.h"
#include "model/ModelDossierLijst.h"
#include "model/databases/HypotheekDatabasePersonen.h"
#include "persistence/BDEObjectStorage.h"
#include "reports/framework/DossierDocumenten.h"
#include "shell/browse/SamenvattingGegevens.h"
#include "shell/dossier/DossierSynchronisatie.h"
#include "shell/dossier/DossierWizards.h"
#include "shell/dossier/DossierZoekResultaten.h"
#include "shell/dossier/HypBerekeningenSelect.h"
#include "shell/dossier/SynchroGegevensDialoog.h"
#include "shell/startup/TopLevelControllerManager.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/SchermRuimte.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

using namespace DossierVensterTeksten;

namespace {

constexpr int kLinkRol = Qt::UserRole + 1;
constexpr int kTabBerekeningen = 0;
constexpr int kTabBasis = 1;
constexpr int kTabDocumenten = 2;

QString datumTijd(TDateTime aMoment)
{
    return aMoment == 0 ? QString() : FormatDateTimeText(QStringLiteral("dd-mm-yyyy hh:nn:ss"), aMoment);
}

// Sent to the head office or through HDN, or being handled there. The
// initial HDN state (0) is nothing sent yet.
bool isVerzonden(const NewDossierDataT &aRoot)
{
    const auto &hdn = aRoot.Status.getStatus().statusHDN.getStatusHDN().HDNStatus;
    return !aRoot.TPStatusTP.getDisplayName().isEmpty()
        || (!hdn.isNull() && hdn.getValue() != 0 && !hdn.getDisplayName().isEmpty());
}

} // namespace

DossierControllerT::DossierControllerT(std::shared_ptr<BDEObjectTreeStorageT> aStorage,
                                       DossierVensterServicesT aServices)
    : fStorage(std::move(aStorage)), fServices(std::move(aServices)), fForm(std::make_unique<TfrmDossier>())
{
    const DossierDataT &d = Dossier();
    const QString naam = d.DossierNaam.isNull() ? QString() : d.DossierNaam.getValue().trimmed();
    fForm->setWindowTitle(naam.isEmpty() ? d.getDossierTitel() : d.DossierNaam.getValue());
    if (!fServices.icon.isNull())
        fForm->setWindowIcon(fServices.icon);
    if (!fServices.vergelijker)
        fServices.vergelijker = std::make_shared<DossierVergelijkerT>(fServices.openen.database,
                                                                      fServices.rapportUitvoerFolder,
                                                                      fServices.openBestand);
}

DossierControllerT::~DossierControllerT() = default;

DossierDataT &DossierControllerT::Dossier() const { return static_cast<DossierDataT &>(*fStorage->getObject()); }

HypotheekDatabaseT &DossierControllerT::database() const { return fServices.openen.database(); }

void DossierControllerT::bewaar() { DossierDataT::saveOpened(*fStorage); }

void DossierControllerT::Show()
{
    TfrmDossier &f = *fForm;
    ToonOpScherm(&f);
    TopLevelControllerManagerT *registry =
        fServices.registry ? fServices.registry : &TopLevelControllerManagerT::getInstance();
    registry->registerController(this);
    f.pgcntrlMain->setCurrentIndex(kTabBerekeningen);
    bouwActies();
    f.btnSave->setEnabled(false);
    f.btnBewaren->setEnabled(false);
    f.edtDossierNaam->setText(Dossier().DossierNaam.getValue());
    f.memoDossierMotivatie->setPlainText(Dossier().DossierMotivatie.getValue());
    fAangevinkt = 0;
    // The folder is made when something is put in it (a document made, a
    // file added): a dossier never given a document leaves no empty folder
    // behind.
    fDocumentenMap = DossierDocumentenMap(fServices.rapportUitvoerFolder ? fServices.rapportUitvoerFolder() : QString(),
                                          Dossier().DossierID.getValue());
    vulPersonen();
    vulWoonsituatie();
    vulBerekeningen();
    vulDocumenten();
    vulKlantprofiel();
    tabRegel();
}

void DossierControllerT::bouwActies()
{
    TfrmDossier &f = *fForm;
    auto koppel = [&f, this](const QString &aPad, void (DossierControllerT::*aMethode)()) {
        if (QAction *a = f.actie(aPad))
            connect(a, &QAction::triggered, this, [this, aMethode] { (this->*aMethode)(); });
    };
    using C = DossierControllerT;
    const std::pair<const char *, void (C::*)()> acties[] = {
        {"Berekeningen|Verversen", &C::vulBerekeningen}, {"tlbrHyp|Verversen", &C::vulBerekeningen},
        {"Berekeningen|Bestaande berekening koppelen", &C::koppelen}, {"tlbrHyp|Koppelen", &C::koppelen},
        {"Berekeningen|Verbreek koppeling met dossier", &C::ontkoppelen},
        {"Berekeningen|Kopiëren", &C::kopieren}, {"tlbrHyp|Kopiëren", &C::kopieren},
        {"Berekeningen|Verwijderen", &C::verwijderBerekeningen}, {"tlbrHyp|Verwijderen", &C::verwijderBerekeningen},
        {"Berekeningen|Exporteren berekening", &C::exporteren}, {"tlbrHyp|Exporteren", &C::exporteren},
        {"Berekeningen|Berekeningen vergelijken", &C::vergelijken}, {"tlbrHyp|Vergelijken", &C::vergelijken},
        {"Berekeningen|Vergrendeling opheffen", &C::unlock}, {"tlbrHyp|Unlock", &C::unlock},
        {"Berekeningen|Nieuwe hypotheekberekening", &C::nieuweBerekening}, {"tlbrHyp|Nieuwe berekening", &C::nieuweBerekening},
        {"Personen|Openen", &C::persoonOpenen}, {"tlbrPersonen|Openen", &C::persoonOpenen},
        {"Personen|Nieuw", &C::persoonNieuw}, {"tlbrPersonen|Nieuw", &C::persoonNieuw},
        {"Personen|Verwijderen", &C::persoonVerwijderen}, {"tlbrPersonen|Verwijderen", &C::persoonVerwijderen},
        {"Personen|Verversen", &C::vulPersonen}, {"tlbrPersonen|Verversen", &C::vulPersonen},
        {"Woonsituatie|Openen", &C::woonsituatieOpenen}, {"tlbrWoonsituatie|Openen", &C::woonsituatieOpenen},
        {"Woonsituatie|Verwijderen", &C::woonsituatieVerwijderen},
        {"tlbrWoonsituatie|Verwijderen", &C::woonsituatieVerwijderen},
        {"Woonsituatie|Verversen", &C::vulWoonsituatie}, {"tlbrWoonsituatie|Verversen", &C::vulWoonsituatie},
        {"Klantprofiel|Openen", &C::klantprofielOpenen}, {"tlbrKlantprofiel|Openen", &C::klantprofielOpenen},
        {"Klantprofiel|Verwijderen", &C::klantprofielVerwijderen},
        {"tlbrKlantprofiel|Verwijderen", &C::klantprofielVerwijderen},
        {"Klantprofiel|Verversen", &C::vulKlantprofiel}, {"tlbrKlantprofiel|Verversen", &C::vulKlantprofiel},
        {"Documenten|Verkenner openen", &C::verkenner}, {"Dossier|Verkenner openen", &C::verkenner},
        {"tlbrDocumenten|Verkenner", &C::verkenner},
        {"Documenten|Openen", &C::documentenOpenen}, {"tlbrDocumenten|Openen", &C::documentenOpenen},
        {"Documenten|Hernoemen", &C::documentHernoemen}, {"tlbrDocumenten|Hernoemen", &C::documentHernoemen},
        {"Documenten|Printen", &C::documentenPrinten}, {"tlbrDocumenten|Printen", &C::documentenPrinten},
        {"Documenten|Verwijderen", &C::documentenVerwijderen},
        {"tlbrDocumenten|Verwijderen", &C::documentenVerwijderen},
        {"Documenten|Verversen", &C::vulDocumenten}, {"tlbrDocumenten|Verversen", &C::vulDocumenten},
        {"Dossier|Verwijderen", &C::dossierVerwijderen},
    };
    for (const auto &[pad, methode] : acties)
        koppel(QString::fromUtf8(pad), methode);
    for (const char *pad : {"Berekeningen|Openen", "tlbrHyp|Openen"})
        connect(f.actie(QString::fromUtf8(pad)), &QAction::triggered, this, [this] { openen(true); });
    connect(f.actie(QStringLiteral("tlbrHyp|Synchroniseer")), &QAction::triggered, this, [this] { openen(false); });
    connect(f.actie(QStringLiteral("Dossier|Sluiten")), &QAction::triggered, &f, &QWidget::close);

    connect(f.pgcntrlMain, &QTabWidget::currentChanged, this, [this] { tabRegel(); });
    connect(f.lstvwHyp, &QTreeWidget::itemChanged, this, [this] {
        if (!fVullen)
            telAangevinkt();
    });
    connect(f.lstvwHyp, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *anItem) { toonDetails(anItem); });
    connect(f.lstvwHyp, &QTreeWidget::itemDoubleClicked, this, [this] { openen(true); });
    connect(f.lstvwPersonen, &QTreeWidget::itemDoubleClicked, this, [this] { persoonOpenen(); });
    connect(f.lstvwWoonSituatie, &QTreeWidget::itemDoubleClicked, this, [this] { woonsituatieOpenen(); });
    connect(f.lstvwKlantprofiel, &QTreeWidget::itemDoubleClicked, this, [this] { klantprofielOpenen(); });
    connect(f.lstvwBestanden, &QTreeWidget::itemDoubleClicked, this, [this] { documentenOpenen(); });
    connect(f.lstvwBestanden, &QTreeWidget::itemSelectionChanged, this, [this] { documentKnoppen(); });
    connect(f.edtDossierNaam, &QLineEdit::textChanged, this, [this](const QString &aTekst) {
        fForm->btnSave->setEnabled(aTekst != Dossier().DossierNaam.getValue());
    });
    connect(f.memoDossierMotivatie, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit *memo = fForm->memoDossierMotivatie;
        // At most 1000 characters.
        if (memo->toPlainText().size() > 1000) {
            QTextCursor cursor = memo->textCursor();
            memo->setPlainText(memo->toPlainText().left(1000));
            cursor.movePosition(QTextCursor::End);
            memo->setTextCursor(cursor);
        }
        fForm->btnBewaren->setEnabled(memo->toPlainText() != Dossier().DossierMotivatie.getValue());
    });
    connect(f.btnSave, &QPushButton::clicked, this, [this] { naamBewaren(); });
    connect(f.btnBewaren, &QPushButton::clicked, this, [this] { motivatieBewaren(); });
    f.magSluiten = [this] { return magSluiten(); };
    f.bestandenGedropt = [this](const QStringList &aPaden) { bestandenToevoegen(aPaden); };
    f.weerActief = [this] { werkBerekeningenBij(); };
    for (const char *pad : {"tlbrHyp|Verwijderen", "tlbrHyp|Kopiëren", "tlbrHyp|Exporteren", "tlbrHyp|Unlock",
                            "tlbrHyp|Vergelijken"})
        f.actie(QString::fromUtf8(pad))->setEnabled(false);
}

void DossierControllerT::tabRegel()
{
    TfrmDossier &f = *fForm;
    for (QMenu *m : {f.mnuPersonen, f.mnuWoonsituatie, f.mnuBerekeningen, f.mnuKlantprofiel, f.mnuDocumenten})
        m->menuAction()->setVisible(false);
    switch (f.pgcntrlMain->currentIndex()) {
    case kTabBerekeningen:
        f.mnuBerekeningen->menuAction()->setVisible(true);
        vulBerekeningen();
        break;
    case kTabBasis:
        for (QMenu *m : {f.mnuWoonsituatie, f.mnuPersonen, f.mnuKlantprofiel})
            m->menuAction()->setVisible(true);
        vulPersonen();
        vulWoonsituatie();
        vulKlantprofiel();
        break;
    case kTabDocumenten:
        f.mnuDocumenten->menuAction()->setVisible(true);
        vulDocumenten();
        break;
    default:
        break;
    }
}

// ---- the calculations list ---------------------------------------------------------------------

std::unique_ptr<HypotheekBrowseDataT> DossierControllerT::browseRecord(const QString &aHypId) const
{
    try {
        std::unique_ptr<BDEObjectTreeStorageT> storage = database().openBrowseRecord(aHypId);
        // Links are kept upper-cased; one written otherwise still finds its
        // calculation.
        if (!storage && aHypId != aHypId.toUpper())
            storage = database().openBrowseRecord(aHypId.toUpper());
        auto *record = storage ? dynamic_cast<HypotheekBrowseDataT *>(storage->getObject()) : nullptr;
        if (!record)
            return nullptr;
        auto kopie = std::make_unique<HypotheekBrowseDataT>();
        kopie->assign(*record);
        return kopie;
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierControllerT.browseRecord"));
        return nullptr;
    }
}

QString BerekeningRegel(const HypotheekBrowseDataT &aRecord)
{
    QStringList delen;
    for (const QString &deel : {aRecord.Omschrijving.getValue().trimmed(), aRecord.Maatschappij.getValue().trimmed(),
                                aRecord.SoortAanvraag.isNull() ? QString() : aRecord.SoortAanvraag.getDisplayName()})
        if (!deel.isEmpty())
            delen << deel;
    return delen.isEmpty() ? QStringLiteral("(zonder omschrijving)") : delen.join(QStringLiteral(" - "));
}

void DossierControllerT::vulBerekeningen()
{
    QTreeWidget *lijst = fForm->lstvwHyp;
    fVullen = true;
    lijst->clear();
    const DossierItemArrayFieldT &links = Dossier().HypArrayID;
    for (int i = 0; i < links.getCount(); ++i) {
        const QString id = links.getItems(i).HypID.getValue();
        const std::unique_ptr<HypotheekBrowseDataT> record = browseRecord(id);
        if (!record)
            continue;
        auto *item = new QTreeWidgetItem(lijst);
        item->setText(0, BerekeningRegel(*record));
        item->setData(0, kLinkRol, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    fVullen = false;
    toonDetails(nullptr);
}

void DossierControllerT::werkBerekeningenBij()
{
    QTreeWidget *lijst = fForm->lstvwHyp;
    if (fVullen)
        return;
    fVullen = true;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = lijst->topLevelItem(i);
        if (const std::unique_ptr<HypotheekBrowseDataT> record = browseRecord(item->data(0, kLinkRol).toString())) {
            const QString regel = BerekeningRegel(*record);
            if (item->text(0) != regel)
                item->setText(0, regel);
        }
    }
    fVullen = false;
    if (QTreeWidgetItem *huidig = lijst->currentItem())
        toonDetails(huidig);
}

void DossierControllerT::toonDetails(QTreeWidgetItem *anItem)
{
    TfrmDossier &f = *fForm;
    QLabel *labels[] = {f.lblOmschrijving, f.lblSoortAanvraag,  f.lblGeldverstrekker, f.lblWijzigingsdatum,
                        f.lblAanmaakdatum, f.lblNaamClient, f.lblGeboortedatumClient, f.lblGeopend,
                        f.lblKlantprofiel};
    for (QLabel *l : labels)
        l->clear();
    if (!anItem)
        return;
    const std::unique_ptr<HypotheekBrowseDataT> r = browseRecord(anItem->data(0, kLinkRol).toString());
    if (!r)
        return;
    f.lblOmschrijving->setText(r->Omschrijving.getValue());
    f.lblSoortAanvraag->setText(r->SoortAanvraag.getDisplayName());
    f.lblGeldverstrekker->setText(r->Maatschappij.getValue());
    f.lblWijzigingsdatum->setText(datumTijd(r->WijzigingsDatum.getValue()));
    f.lblAanmaakdatum->setText(datumTijd(r->AanmaakDatum.getValue()));
    f.lblNaamClient->setText(r->AchternaamClient.getValue() + QLatin1Char(' ') + r->VoornaamClient.getValue());
    f.lblGeboortedatumClient->setText(r->GeboorteDatumClient.getValue() == 0
                                          ? QString()
                                          : FormatDateTimeText(QStringLiteral("dd-mm-yyyy"),
                                                               r->GeboorteDatumClient.getValue()));
    f.lblGeopend->setText(r->LockedBy.getValue().isEmpty() ? QStringLiteral("Nee")
                                                           : QStringLiteral("Ja, door ") + r->LockedBy.getValue());
    // Read from the calculation's stored rows, as the browse window's
    // summary reads them: the calculation itself is not opened (nor locked).
    try {
        SqlSamenvattingBronT bron(database().directeVerbinding(), r->HypotheekId.getValue());
        f.lblKlantprofiel->setText(KlantProfielStandTekst(LeesKlantProfielStand(bron)));
    } catch (...) {
        TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierControllerT.toonDetails"));
    }
}

void DossierControllerT::telAangevinkt()
{
    fAangevinkt = int(aangevinkteIds().size());
    TfrmDossier &f = *fForm;
    f.actie(QStringLiteral("tlbrHyp|Vergelijken"))->setEnabled(fAangevinkt >= 2);
    for (const char *pad : {"tlbrHyp|Verwijderen", "tlbrHyp|Kopiëren", "tlbrHyp|Exporteren", "tlbrHyp|Unlock"})
        f.actie(QString::fromUtf8(pad))->setEnabled(fAangevinkt >= 1);
    // The toolbar's delete button stays visible whatever the count.
    f.actie(QStringLiteral("tlbrHyp|Verwijderen"))->setVisible(true);
}

QStringList DossierControllerT::aangevinkteIds() const
{
    QStringList ids;
    QTreeWidget *lijst = fForm->lstvwHyp;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        if (lijst->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << lijst->topLevelItem(i)->data(0, kLinkRol).toString();
    return ids;
}

void DossierControllerT::koppelen()
{
    HypotheekDatabaseT *db = &database();
    TfrmHypBerekeningenSelect dialoog(
        [db](const QString &aNaam, bool aOpDatum, TDateTime aDatum) {
            std::vector<std::unique_ptr<HypotheekBrowseDataT>> gevonden;
            for (HypotheekZoekResultaatT &r : db->searchDossiers(aNaam, aOpDatum, aDatum))
                gevonden.push_back(std::move(r.dossier));
            return gevonden;
        },
        HypSelectTeksten::kKoppelenAan + fForm->windowTitle(), fForm.get());
    if (GetFormRunner().run(dialoog) != QDialog::Accepted)
        return;
    DossierItemArrayFieldT &links = Dossier().HypArrayID;
    for (const HypotheekBrowseDataT *record : dialoog.Gekozen()) {
        const QString id = record->HypotheekId.getValue();
        bool gevonden = false;
        for (int i = 0; i < links.getCount() && !gevonden; ++i)
            gevonden = links.getItems(i).HypID.getValue().compare(id, Qt::CaseInsensitive) == 0;
        if (!gevonden)
            links.addNew().HypID.setValue(id.toUpper());
    }
    bewaar();
    vulBerekeningen();
}

void DossierControllerT::vergeetKoppeling(const QString &aHypId)
{
    DossierItemArrayFieldT &links = Dossier().HypArrayID;
    for (int i = 0; i < links.getCount(); ++i)
        if (links.getItems(i).HypID.getValue().compare(aHypId, Qt::CaseInsensitive) == 0) {
            links.removeAt(i);
            return;
        }
}

void DossierControllerT::ontkoppelen()
{
    const QStringList ids = aangevinkteIds();
    if (ids.isEmpty()) {
        ShowMessageEx(kSelecteerOntkoppelen);
        return;
    }
    if (MessageDlgEx(ids.size() == 1 ? kOntkoppelEen : kOntkoppelMeer, TMsgDlgType::mtConfirmation, mbYes | mbNo)
        == IDYES) {
        for (const QString &id : ids)
            vergeetKoppeling(id);
    }
    bewaar();
    vulBerekeningen();
}

void DossierControllerT::kopieren()
{
    HourglassGuardT busy;
    for (const QString &id : aangevinkteIds()) {
        QString nieuw;
        try {
            database().copyDossier(id, nieuw);
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierControllerT.kopieren"));
        }
        if (nieuw.isEmpty())
            continue;
        Dossier().HypArrayID.addNew().HypID.setValue(nieuw.toUpper());
        bewaar();
    }
    vulBerekeningen();
}

void DossierControllerT::verwijderBerekeningen()
{
    const QString gebruiker = fServices.openen.userName ? fServices.openen.userName() : QString();
    if (!fServices.openen.heeftBeheerderrechten || !fServices.openen.heeftBeheerderrechten(gebruiker)) {
        ShowMessageEx(kGeenRechten);
        return;
    }
    {
        HourglassGuardT busy;
        QTreeWidget *lijst = fForm->lstvwHyp;
        for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = lijst->topLevelItem(i);
            if (item->checkState(0) != Qt::Checked)
                continue;
            if (MessageDlgEx(kVerwijderVraag.arg(item->text(0)), TMsgDlgType::mtConfirmation, mbYes | mbNo) != IDYES)
                continue;
            const QString id = item->data(0, kLinkRol).toString();
            try {
                // Claimed for the deletion: nobody has it open meanwhile, and
                // the claim goes on every way out.
                GeslotenBerekeningT berekening = LockBerekening(id, fServices.openen);
                auto *root = berekening.storage ? dynamic_cast<NewDossierDataT *>(berekening.storage->getObject())
                                                : nullptr;
                if (!root)
                    continue;
                if (isVerzonden(*root)) {
                    MessageBoxEx(kVerzonden, ApplicationTitle(), MB_OK | MB_ICONWARNING);
                    break;
                }
                berekening.storage->remove();
                vergeetKoppeling(id);
                bewaar();
            } catch (...) {
                const QString reden = ExceptionText(std::current_exception());
                TDebug::Log(reden, QStringLiteral("DossierControllerT.verwijderBerekeningen"));
                ShowMessageEx(kKanNietVerwijderen + reden);
            }
        }
    }
    vulBerekeningen();
}

void DossierControllerT::exporteren()
{
    HypotheekDatabaseT &db = database();
    for (const QString &id : aangevinkteIds()) {
        MyXMLT xml([](const QString &aTekst) { MessageBoxEx(aTekst, ApplicationTitle(), MB_OK | MB_ICONWARNING); },
                   fServices.exchangeQuestions);
        xml.WriteHeader();
        try {
            // Read only: the export neither claims nor changes the calculation.
            auto identifier = db.store().findStorageIdentifier(id);
            std::unique_ptr<BDEObjectTreeStorageT> storage = identifier ? db.openStorage(identifier.get(), true) : nullptr;
            auto *root = storage ? dynamic_cast<NewDossierDataT *>(storage->getObject()) : nullptr;
            if (!root)
                throw ETarvoError(QStringLiteral("De berekening kan niet worden gelezen."));
            QString advies;
            if (HypotheekBerekeningItemDataT *berekening = root->getHypotheekBerekening()) {
                berekening->Omschrijving.setValue(QStringLiteral("Export ") + berekening->Omschrijving.getValue());
                advies = berekening->Omschrijving.getValue();
            }
            auto &alg = root->HuidigeSituatie.getObject().AlgemeneGegevens.getAnalyseAlgemeen();
            alg.Omschrijving.setValue(QStringLiteral("Export ") + alg.Omschrijving.getValue());
            root->BrowseOnlyOmschrijving.setValue(advies);
            root->LockedBy.clear();
            root->LockedSince.clear();
            xml.appendObject(*root);
        } catch (...) {
            const QString reden = ExceptionText(std::current_exception());
            TDebug::Log(reden, QStringLiteral("DossierControllerT.exporteren"));
            MessageBoxEx(QStringLiteral("Exporteren mislukt: ") + reden, ApplicationTitle(), MB_OK | MB_ICONWARNING);
            continue;
        }
        xml.ExportFile();
    }
}

void DossierControllerT::vergelijken()
{
    const QStringList ids = aangevinkteIds();
    if (ids.size() < 2) {
        ShowMessageEx(kMeerDanEen);
        return;
    }
    bool los = false, berekening = false;
    for (const QString &id : ids) {
        const std::unique_ptr<HypotheekBrowseDataT> r = browseRecord(id);
        const bool isLos = r && r->Maatschappij.getValue().toUpper() == QLatin1String("NVT");
        (isLos ? los : berekening) = true;
    }
    if (los && berekening) {
        ShowMessageEx(kLosScenario);
        return;
    }
    if (fDocumentenMap.isEmpty()) {
        ShowMessageEx(kNietGegenereerd + DossierDocumentTeksten::kGeenGeldigeMap.arg(Dossier().DossierID.getValue()));
        return;
    }
    QString fout;
    // The comparison is written into the dossier's folder: made for it, and
    // taken away again (only when still empty) when no document came.
    const bool nieuweMap = !QFileInfo::exists(fDocumentenMap);
    const auto ruimOp = [this, nieuweMap] {
        if (nieuweMap)
            QDir().rmdir(fDocumentenMap);
    };
    try {
        HourglassGuardT busy;
        DossierDocumentenT(fDocumentenMap).maakMap();
        fout = fServices.vergelijker->generate(ids, fDocumentenMap + QLatin1Char('/'),
                                               Dossier().DossierMotivatie.getValue(), fAangevinkt);
    } catch (...) {
        ruimOp();
        ShowMessageEx(kNietGegenereerd + ExceptionText(std::current_exception()));
        return;
    }
    if (!fout.isEmpty()) {
        ruimOp();
        ShowMessageEx(fout);
        return;
    }
    fForm->pgcntrlMain->setCurrentIndex(kTabDocumenten);
}

void DossierControllerT::unlock()
{
    QStringList ids = aangevinkteIds();
    if (ids.isEmpty()) {
        QTreeWidgetItem *huidig = fForm->lstvwHyp->currentItem();
        if (!huidig) {
            ShowMessageEx(kSelecteerUnlock);
            return;
        }
        ids << huidig->data(0, kLinkRol).toString();
    }
    int gelukt = 0;
    for (const QString &id : ids) {
        try {
            if (database().unlock(id))
                ++gelukt;
        } catch (...) {
            TDebug::Log(ExceptionText(std::current_exception()), QStringLiteral("DossierControllerT.unlock"));
        }
    }
    if (gelukt == 1)
        ShowMessageEx(kLockVerwijderd);
    else if (gelukt > 1)
        ShowMessageEx(kLocksVerwijderd.arg(gelukt));
    else
        ShowMessageEx(kLockNiet);
    vulBerekeningen();
}

// ---- opening, synchronising and new calculations -------------------------------------------------

void DossierControllerT::openen(bool aOpenenNaKopie)
{
    QTreeWidgetItem *item = fForm->lstvwHyp->currentItem();
    if (!item) {
        ShowMessageEx(kSelecteerBerekening);
        return;
    }
    const QString id = item->data(0, kLinkRol).toString();
    TFrmSynchroGegevens dialoog(fForm.get());
    GeslotenBerekeningT berekening;
    {
        HourglassGuardT busy;
        try {
            // Claimed before the copy: what is copied in is what gets opened
            // and nobody changes it meanwhile.
            berekening = LockBerekening(id, fServices.openen);
        } catch (...) {
            const QString reden = ExceptionText(std::current_exception());
            TDebug::Log(reden, QStringLiteral("DossierControllerT.openen"));
            MessageBoxEx(OpenBerekeningTeksten::kKanNietOpenen + reden, QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
            return;
        }
    }
    auto *root = berekening.storage ? dynamic_cast<NewDossierDataT *>(berekening.storage->getObject()) : nullptr;
    if (!root)
        return;
    dialoog.Prepare(false, false, aOpenenNaKopie, BeschikbaarInBerekening(root->HuidigeSituatie.getObject()),
                    BeschikbaarInDossier(Dossier()));
    if (GetFormRunner().run(dialoog) != QDialog::Accepted)
        return;
    SynchroKeuzesT keuzes = dialoog.Keuzes();
    if (keuzes.woonsituatie.ja && keuzes.woonsituatie.naarBerekening) {
        // The calculation is where the adviser types savings and policies
        // while she advises; the dossier's may be the older ones.
        const QStringList soorten = VervangenVoorzieningen(Dossier(), root->HuidigeSituatie.getObject());
        if (!soorten.isEmpty())
            keuzes.voorzieningenBehouden =
                MessageDlgEx(TFrmSynchroGegevens::VervangVoorzieningenVraag(soorten), TMsgDlgType::mtConfirmation,
                             mbYes | mbNo) != IDYES;
    }
    try {
        KopieerGegevens(Dossier(), *root, keuzes);
        bewaar();
        berekening.storage->save();
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("DossierControllerT.openen"));
        MessageBoxEx(QStringLiteral("Opslaan mislukt: ") + reden, QStringLiteral("Fout"), MB_OK | MB_ICONERROR);
        return;
    }
    if (aOpenenNaKopie)
        OpenGeslotenBerekening(std::move(berekening), fServices.openen);
    vulPersonen();
    vulWoonsituatie();
    vulKlantprofiel();
}

void DossierControllerT::nieuweBerekening()
{
    QString id;
    try {
        std::unique_ptr<BDEObjectTreeStorageT> storage = database().newDossier();
        auto &root = static_cast<NewDossierDataT &>(*storage->getObject());
        root.initialiseNew(false, fServices.kantoor);
        KopieerGegevens(Dossier(), root, SynchroKeuzesT::allesNaarBerekening());
        root.HuidigeSituatie.getObject().OnderpandGegevens.getObject().Specificatiegegevens.ToekomstigeSituatie.setValue(
            true);
        storage->save();
        id = root.HypotheekId.getValue();
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("DossierControllerT.nieuweBerekening"));
        MessageBoxEx(QStringLiteral("De berekening kon niet worden aangemaakt: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        return;
    }
    // Linked before the wizard opens, so that a calculation the adviser does
    // not keep is unlinked again whenever she closes it.
    Dossier().HypArrayID.addNew().HypID.setValue(id.toUpper());
    bewaar();
    vulBerekeningen();
    // Closed as one made new from the list: Nee keeps nothing of it, and the
    // list here no longer shows it.
    OpenBerekeningServicesT openen = fServices.openen;
    openen.wizard.nieuweBerekening = true;
    openen.wizard.naVerwijderen = [venster = QPointer<DossierControllerT>(this), id] {
        if (!venster)
            return;
        venster->vergeetKoppeling(id);
        venster->bewaar();
        venster->vulBerekeningen();
    };
    OpenBerekeningById(id, openen);
}

// ---- the dossier ------------------------------------------------------------------------------------

void DossierControllerT::naamBewaren()
{
    Dossier().DossierNaam.setValue(fForm->edtDossierNaam->text());
    bewaar();
    fForm->btnSave->setEnabled(false);
}

void DossierControllerT::motivatieBewaren()
{
    Dossier().DossierMotivatie.setValue(fForm->memoDossierMotivatie->toPlainText());
    bewaar();
    fForm->btnBewaren->setEnabled(false);
}

void DossierControllerT::dossierVerwijderen()
{
    if (!fStorage || MessageDlgEx(DossierZoekTeksten::kVerwijderVraag, TMsgDlgType::mtConfirmation, mbYes | mbNo) != IDYES)
        return;
    try {
        fStorage->remove();
    } catch (...) {
        const QString reden = ExceptionText(std::current_exception());
        TDebug::Log(reden, QStringLiteral("DossierControllerT.dossierVerwijderen"));
        MessageBoxEx(QStringLiteral("Het dossier kon niet worden verwijderd: ") + reden, QStringLiteral("Fout"),
                     MB_OK | MB_ICONERROR);
        return;
    }
    fVerwijderd = true;
    fForm->close();
}

bool DossierControllerT::magSluiten()
{
    if (!fVerwijderd && fForm->edtDossierNaam->text() != Dossier().DossierNaam.getValue()) {
        const int antwoord = MessageDlgEx(kNaamNietBewaard, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel);
        if (antwoord == IDCANCEL)
            return false;
        if (antwoord == IDYES)
            naamBewaren();
    }
    TopLevelControllerManagerT *registry =
        fServices.registry ? fServices.registry : &TopLevelControllerManagerT::getInstance();
    // The registry disposes of this controller: let the close finish first.
    QMetaObject::invokeMethod(
        this, [this, registry] { registry->unregisterController(this); }, Qt::QueuedConnection);
    return true;
}
