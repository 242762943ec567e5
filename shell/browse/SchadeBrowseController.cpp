#include "shell/browse/SchadeBrowseController.h"

#include "exchange/headoffice/HKTPHoofdkantoor.h"
#include "model/databases/SchadeDatabase.h"
#include "modules/nonlife/wizard/SchadeBrowseBewerkingen.h"
#include "modules/nonlife/wizard/SchadeRunner.h"
#include "persistence/BDEObjectStorage.h"
#include "persistence/TarvoVersion.h"
#include "shell/browse/SchadeBrowseStore.h"
#include "model/ModelDossier.h"
#include "shell/open/OpenBerekening.h"
#include "ui/advice/HypotheekWizardController.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

using namespace SchadeBrowseVensterTeksten;

namespace {

const QString kSchadeBeeld = QStringLiteral("B&eeld");

// The columns of the non-life list keep settings of their own.
class SchadeColumnHandlerT : public BaseColumnHandlerT
{
public:
    using BaseColumnHandlerT::BaseColumnHandlerT;
    QString getProductName() const override { return QStringLiteral("Schade"); }
};

} // namespace

SchadeBrowseDelenT::SchadeBrowseDelenT(SchadeDatabaseT &aDatabase, const QString &aSettingsFile)
    : settings(std::make_unique<BrowseSettingsT>(aSettingsFile)),
      store(std::make_unique<SchadeBrowseStoreT>(aDatabase, [this](const QString &anId) {
          if (openen)
              openen(anId);
      }))
{
}

SchadeBrowseDelenT::~SchadeBrowseDelenT() = default;

BrowseServicesT SchadeBrowseControllerT::eigenDiensten(BrowseServicesT aBase, SchadeBrowseDelenT &aDelen)
{
    aBase.store = aDelen.store.get();
    aBase.settings = aDelen.settings.get();
    aBase.columnHandler = [](BrowseSettingsT &aSettings, const BrowseOfficeInfoT &anOffice) {
        return std::make_unique<SchadeColumnHandlerT>(aSettings, anOffice);
    };
    // No intermediary watch list for non-life calculations (they travel with
    // their mortgage dossier); the head office reports on them with its
    // non-life handler. The loader was brought up to date by the first window.
    aBase.tussenpersoon = nullptr;
    aBase.hoofdkantoor = aBase.hoofdkantoor ? &SchadeHKTPHoofdkantoorHandlerT::Instance() : nullptr;
    aBase.managementInfo = nullptr;
    aBase.watchList = nullptr;
    aBase.downloadUpdater = nullptr;
    return aBase;
}

SchadeBrowseControllerT::SchadeBrowseControllerT(BrowseServicesT aBase, SchadeBrowseServicesT aServices,
                                                 QObject *aParent)
    : SchadeBrowseDelenT(*aServices.database, aBase.settings ? aBase.settings->fileName() : QString()),
      BaseBrowseControllerT(eigenDiensten(std::move(aBase), *this), aParent), fServices(std::move(aServices))
{
    SchadeBrowseDelenT::openen = [this](const QString &anId) {
        if (fServices.openCalculation) {
            fServices.openCalculation(anId);
            return;
        }
        OpenSchadeWizard(fServices.database->openSchade(anId), nullptr);
    };
    // The base wired its own commands while it was built; this window's come
    // on top, then the mortgage-only menus go.
    buildMenus();
    verwijderMenus();
    QTabWidget *pages = form()->pageController();
    pages->setCurrentIndex(form()->listTabIndex());
    pages->tabBar()->hide();
    refreshView();
}

SchadeBrowseControllerT::~SchadeBrowseControllerT() = default;

void SchadeBrowseControllerT::buildMenus()
{
    BaseBrowseControllerT::buildMenus();
    registerCommand(BrowseCommandT::NewCalculation, [this] { newCalculation(); });
    registerCommand(BrowseCommandT::ImportFile, [this] { importSchade(); });
    wireItems(BrowseWiring());
    // Mortgage archiving, funeral cover, rates and person dossiers are no
    // part of a non-life calculation.
    for (const QString &menu : {QStringLiteral("Archiveren"), QStringLiteral("&Uitvaart"), QStringLiteral("&Rentes"),
                                QStringLiteral("Dossier")})
        if (QMenu *m = form()->topMenu(menu))
            m->menuAction()->setVisible(false);
    updateActionState();
}

void SchadeBrowseControllerT::verwijderMenus()
{
    TbrowseForm *f = form();
    for (const QString &menu :
         {QStringLiteral("&Info"), QStringLiteral("&Documenten"), QStringLiteral("Schade"), QStringLiteral("Vergelijker"),
          QStringLiteral("H&ulpberekeningen"), QStringLiteral("&HDN"), QStringLiteral("I&nstellingen")})
        if (QMenu *m = f->topMenu(menu))
            f->menuBar()->removeAction(m->menuAction());
    QMenu *beeld = f->topMenu(kSchadeBeeld);
    if (!beeld)
        return;
    for (const QString &item : {QStringLiteral("Communicatiekanaal instellen"), QStringLiteral("&Geldverstrekkers instellen")})
        if (QAction *a = f->action(kSchadeBeeld, item))
            beeld->removeAction(a);
    // The separator that followed the insurers' item.
    const QList<QAction *> items = beeld->actions();
    const qsizetype verzekeraars = items.indexOf(f->action(kSchadeBeeld, QStringLiteral("&Verzekeraars instellen")));
    if (verzekeraars >= 0 && verzekeraars + 1 < items.size() && items.at(verzekeraars + 1)->isSeparator())
        beeld->removeAction(items.at(verzekeraars + 1));
}

void SchadeBrowseControllerT::refreshView()
{
    TbrowseForm *f = form();
    if (!f)
        return;
    f->statusPanel(0)->setText(TarvoVersionT::getInstance().versieText());
    f->statusPanel(1)->setText(QString::number(model().rowCount()) + kBerekeningen);
    f->statusPanel(2)->setText(BrowseViewStatusText(columns().view()));
    QString caption = fServices.applicationTitle + kSchadeberekeningen;
    // The office's own filter restricts nothing here (the list keeps no
    // office column): only the adviser's filters count.
    const int kantoor = services().office.officeId.isEmpty() ? 0 : 1;
    const int actief = columns().getFilter().getConstraintCount() - kantoor;
    if (actief > 0)
        caption += kAantalFilters + QString::number(actief) + QStringLiteral(" )");
    f->setWindowTitle(caption);
}

void SchadeBrowseControllerT::newCalculation()
{
    if (fServices.newCalculation)
        fServices.newCalculation();
    else
        StartSchadeWizard(QString(), kNieuwCaption, sbGeen, {}, overTeNemenDossier());
    refresh();
}

// A new calculation stays a stand-alone one; with a mortgage dossier open
// the adviser is asked whether its client and address come along, so they
// need not be typed again.
NewDossierDataT *SchadeBrowseControllerT::overTeNemenDossier()
{
    NewDossierDataT *dossier = nullptr;
    if (fServices.openDossier) {
        dossier = fServices.openDossier();
    } else if (auto *advies = dynamic_cast<HypotheekWizardControllerT *>(ActiveWizardController())) {
        dossier = advies->GetDossierData();
    }
    if (!dossier)
        return nullptr;
    const QString naam = dossier->BrowseOnlyNaamClient.getValue().trimmed();
    const QString vraag = SchadeBrowseVensterTeksten::kNeemDossierOver.arg(
        naam.isEmpty() ? QStringLiteral("de cliënt") : naam);
    return MessageBoxEx(vraag, SchadeBrowseVensterTeksten::kNieuweBerekening, MB_YESNO | MB_ICONQUESTION) == IDYES ? dossier : nullptr;
}

void SchadeBrowseControllerT::importSchade(const QString &aFileName)
{
    QString pad = aFileName;
    if (pad.isEmpty()) {
        if (fServices.askImportFile)
            pad = fServices.askImportFile();
        else if (services().exchangeQuestions.askOpenFile)
            pad = services().exchangeQuestions.askOpenFile(ExchangeFileTeksten::kOpenCaption, QString(),
                                                           ExchangeFileTeksten::kFilter);
    }
    if (pad.trimmed().isEmpty())
        return;
    SchadeImportT import;
    try {
        HourglassGuardT busy;
        import = ImporteerSchadeBestand(*fServices.database, pad);
    } catch (...) {
        showMessage(BrowseExchangeTeksten::kImportMislukt +
                    failureText(std::current_exception(), QStringLiteral("SchadeBrowseControllerT.importSchade")));
        return;
    }
    refresh();
    selectRowByKey(import.sleutel);
    if (!import.melding.isEmpty())
        showMessage(import.melding);
}

std::unique_ptr<BDEObjectTreeStorageT> SchadeBrowseControllerT::loadStorage(int anObjectId, int)
{
    for (int row = 0; row < model().rowCount(); ++row)
        if (model().objectIdAt(row) == anObjectId)
            return fServices.database->openSchade(model().keyAt(row));
    return nullptr;
}

SchadeBrowseControllerT *OpenSchadeBrowser(BrowseServicesT aBase, const QString &anApplicationTitle)
{
    SchadeBrowseServicesT services;
    services.database = &SchadeDatabaseT::getInstance();
    services.applicationTitle = anApplicationTitle;
    auto *controller = new SchadeBrowseControllerT(std::move(aBase), std::move(services));
    controller->refresh();
    controller->show();
    return controller;
}
