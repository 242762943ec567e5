#include "pages/reporting/ResultaatGenereerRapportPage.h"

#include "analysis/factory/VerzekeringBlackboxCache.h"
#include "calculation/engine/Instellingen.h"
#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/databases/KantoorDatabase.h"
#include "ui/adapters/ControlAdapters.h"
#include "ui/controls/GridTeksten.h"
#include "ui/advice/HypotheekWizardController.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace rapportgeneratiepagina {

const QString kLogoKlein = QStringLiteral("logo_small_files.bmp");
const QString kLogoGroot = QStringLiteral("logo_large_files.bmp");
const QString kPfaTelling = QStringLiteral("select Count(*) as Aantal from pfainstelling where toon = 1");

int programmaPFAHoofdstukken()
{
    try {
        KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
        if (!db)
            return 0;
        const QStringList regels = db->queryToLines(kPfaTelling);
        return regels.size() > 1 ? regels[1].trimmed().toInt() : 0;
    } catch (...) {
        return 0;
    }
}

} // namespace rapportgeneratiepagina

// --- form ---------------------------------------------------------------------------

TResultaatGenereerRapportForm::TResultaatGenereerRapportForm(QWidget *aParent) : TbaseForm(aParent)
{
    setObjectName(QStringLiteral("ResultaatGenereerRapportForm"));
    auto *stapel = qobject_cast<QVBoxLayout *>(referentiePanel()->layout());
    if (!stapel)
        stapel = new QVBoxLayout(referentiePanel());
    lstvwBestanden = new QTreeWidget(referentiePanel());
    lstvwBestanden->setObjectName(QStringLiteral("lstvwBestanden"));
    lstvwBestanden->setColumnCount(2);
    lstvwBestanden->setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Wijzigingsdatum")});
    lstvwBestanden->setRootIsDecorated(false);
    lstvwBestanden->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstvwBestanden->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstvwBestanden->setMinimumHeight(300);
    RichtDocumentenLijstIn(*lstvwBestanden);
    lstvwBestanden->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *iconen = new QAction(QStringLiteral("Pictogrammen"), lstvwBestanden);
    iconen->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+I")));
    auto *details = new QAction(QStringLiteral("Details"), lstvwBestanden);
    details->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+D")));
    lstvwBestanden->addAction(iconen);
    lstvwBestanden->addAction(details);
    connect(iconen, &QAction::triggered, this, [this] { ToonIconen(true); });
    connect(details, &QAction::triggered, this, [this] { ToonIconen(false); });
    stapel->addWidget(lstvwBestanden, 1);

    auto *knoppen = new QHBoxLayout;
    btnAll = new QPushButton(QStringLiteral("Selecteer Alles"), referentiePanel());
    btnAll->setObjectName(QStringLiteral("btnAll"));
    btnNone = new QPushButton(QStringLiteral("Deselecteer Alles"), referentiePanel());
    btnNone->setObjectName(QStringLiteral("btnNone"));
    knoppen->addWidget(btnAll);
    knoppen->addWidget(btnNone);
    knoppen->addStretch(1);
    stapel->addLayout(knoppen);
}

void TResultaatGenereerRapportForm::ToonIconen(bool anIconen)
{
    fIconen = anIconen;
    lstvwBestanden->setIconSize(anIconen ? QSize(32, 32) : QSize(16, 16));
    lstvwBestanden->setColumnHidden(1, anIconen);
}

// --- view ---------------------------------------------------------------------------

ResultaatGenereerRapportViewPlaneT::ResultaatGenereerRapportViewPlaneT(const QString &aLayoutMap)
    : ViewPlaneT(new TResultaatGenereerRapportForm, true, QStringLiteral("RS.1"))
{
    fForm = static_cast<TResultaatGenereerRapportForm *>(ViewPlaneT::Form());
    btnAll = AddAction(fForm->btnAll);
    btnNone = AddAction(fForm->btnNone);
    btnAll->OnClick = [this](ControlAdapterT *) { ZetAlles(true); };
    btnNone->OnClick = [this](ControlAdapterT *) { ZetAlles(false); };
    if (!aLayoutMap.isEmpty()) {
        const QString klein = QDir(aLayoutMap).filePath(rapportgeneratiepagina::kLogoKlein);
        if (QFileInfo::exists(klein))
            fForm->lstvwBestanden->setProperty("logoKlein", klein);
        const QString groot = QDir(aLayoutMap).filePath(rapportgeneratiepagina::kLogoGroot);
        if (QFileInfo::exists(groot))
            fForm->lstvwBestanden->setProperty("logoGroot", groot);
    }
}

void ResultaatGenereerRapportViewPlaneT::ZetAlles(bool aGekozen)
{
    QTreeWidget *lijst = fForm->lstvwBestanden;
    for (int i = 0; i < lijst->topLevelItemCount(); ++i)
        lijst->topLevelItem(i)->setCheckState(0, aGekozen ? Qt::Checked : Qt::Unchecked);
}

void ResultaatGenereerRapportViewPlaneT::NeemKeuzesOver()
{
    QTreeWidget *lijst = fForm->lstvwBestanden;
    for (std::size_t i = 0; i < Documenten.size(); ++i) {
        const QTreeWidgetItem *rij = int(i) < lijst->topLevelItemCount() ? lijst->topLevelItem(int(i)) : nullptr;
        Documenten[i].Gekozen = rij && rij->checkState(0) == Qt::Checked;
    }
}

void ResultaatGenereerRapportViewPlaneT::ToonDocumenten()
{
    QTreeWidget *lijst = fForm->lstvwBestanden;
    lijst->clear();
    QPalette kleuren = lijst->palette();
    kleuren.setColor(QPalette::Base, QColor(0xC3, 0xDA, 0xF4));
    lijst->setPalette(kleuren);
    // The small logo shows in the detail view, the large one in the icon
    // view; the icon picks the file of the size the list asks for.
    QIcon icoon;
    if (const QString klein = lijst->property("logoKlein").toString(); !klein.isEmpty())
        icoon.addFile(klein, QSize(16, 16));
    if (const QString groot = lijst->property("logoGroot").toString(); !groot.isEmpty())
        icoon.addFile(groot, QSize(32, 32));
    for (const DocumentInfoT &document : Documenten) {
        auto *rij = new QTreeWidgetItem(lijst);
        rij->setText(0, document.Naam);
        rij->setText(1, document.Datum.toString(QStringLiteral("dd-MM-yyyy HH:mm:ss")));
        rij->setData(0, Qt::UserRole, document.Bestand);
        rij->setFlags(rij->flags() | Qt::ItemIsUserCheckable);
        rij->setCheckState(0, Qt::Unchecked);
        if (!icoon.isNull())
            rij->setIcon(0, icoon);
    }
}

// --- page ---------------------------------------------------------------------------

ResultaatRapportGeneratiePageControllerT::ResultaatRapportGeneratiePageControllerT(RapportGeneratieDienstenT aDiensten)
    : PlanePageControllerT(RapportGeneratieTeksten::kTitel, RapportGeneratieTeksten::kOmschrijving),
      fDiensten(std::move(aDiensten))
{
    if (!fDiensten.catalogus.namen)
        fDiensten.catalogus = ProgrammaDocumentCatalogus();
    if (!fDiensten.sjabloonMap)
        fDiensten.sjabloonMap = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportTemplateFolder(); };
    if (!fDiensten.uitvoerRoot)
        fDiensten.uitvoerRoot = [] { return EnvironmentInstellingenObjectT::getInstance().getRapportUitvoerFolder(); };
    if (!fDiensten.layoutMap)
        fDiensten.layoutMap = [] { return EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder(); };
    if (!fDiensten.aantalPFAHoofdstukken)
        fDiensten.aantalPFAHoofdstukken = &rapportgeneratiepagina::programmaPFAHoofdstukken;
    if (!fDiensten.leegModuleCache)
        fDiensten.leegModuleCache = &ResetVerzekeringBlackboxCache;
    if (!fDiensten.aowLeeftijd)
        fDiensten.aowLeeftijd = [](TDateTime aGeboorte) {
            return int(InstellingenObjectT::getInstance().getAOWLeeftijd(aGeboorte));
        };
    DocumentenAanmakenDienstenT programma = ProgrammaDocumentenAanmakenDiensten();
    DocumentenAanmakenDienstenT &a = fDiensten.aanmaken;
    if (!a.maakMedium)
        a.maakMedium = programma.maakMedium;
    if (!a.maakVoortgang)
        a.maakVoortgang = programma.maakVoortgang;
    if (!a.genereer)
        a.genereer = programma.genereer;
    if (!a.verwijderWerkbestanden)
        a.verwijderWerkbestanden = programma.verwijderWerkbestanden;
    if (!a.nu)
        a.nu = programma.nu;
    if (!a.fout)
        a.fout = [this](const QString &aTekst) { ShowErrorText(aTekst); };
    if (!a.mededeling)
        a.mededeling = [this](const QString &aTekst, const QString &) { ShowErrorText(aTekst); };
}

ResultaatRapportGeneratiePageControllerT::~ResultaatRapportGeneratiePageControllerT() = default;

std::unique_ptr<WizardPageViewT> ResultaatRapportGeneratiePageControllerT::CreateView()
{
    auto view = std::make_unique<WizardPageViewT>(
        std::make_unique<ResultaatGenereerRapportViewPlaneT>(fDiensten.layoutMap()));
    fAantalPFAHoofdstukken = fDiensten.aantalPFAHoofdstukken();
    return view;
}

void ResultaatRapportGeneratiePageControllerT::ZetGegevens(NewDossierDataT *aModusHouder,
                                                           HuidigeSituatieFieldT *aHuidigeSituatieField, int anOptie1,
                                                           int anOptie2, HypotheekBerekeningItemDataT *anAdviesItem)
{
    fModusHouder = aModusHouder;
    fHuidigeSituatieField = aHuidigeSituatieField;
    fGeneratorOptie1 = anOptie1;
    fGeneratorOptie2 = anOptie2;
    fAdviesItem = anAdviesItem;
    VulLijst();
}

void ResultaatRapportGeneratiePageControllerT::VulLijst()
{
    ResultaatGenereerRapportViewPlaneT &plane = Plane();
    plane.Documenten.clear();
    plane.ToonDocumenten();
    if (!fAdviesItem || !fHuidigeSituatieField)
        return;
    QString fout;
    try {
        const QStringList namen = fDiensten.catalogus.namen(*fAdviesItem, *fHuidigeSituatieField);
        fout = LeesDocumenten(namen, fDiensten.sjabloonMap(), fDiensten.catalogus, plane.Documenten);
    } catch (const std::exception &anError) {
        fout = QString::fromUtf8(anError.what());
    }
    plane.ToonDocumenten();
    if (!fout.isEmpty())
        ShowErrorText(RapportGeneratieTeksten::kFoutInspecteren + fout);
}

void ResultaatRapportGeneratiePageControllerT::Activate()
{
    PlanePageControllerT::Activate();
    fDiensten.leegModuleCache();
    Plane().ZetAlles(true);
}

int ResultaatRapportGeneratiePageControllerT::MaakDocumenten()
{
    ResultaatGenereerRapportViewPlaneT &plane = Plane();
    plane.NeemKeuzesOver();
    return maak(plane.Documenten, nullptr);
}

QStringList ResultaatRapportGeneratiePageControllerT::MaakAlleen(const QString &aNaam)
{
    std::vector<DocumentInfoT> documenten = Plane().Documenten;
    bool aangeboden = false;
    for (DocumentInfoT &d : documenten) {
        d.Gekozen = d.Naam == aNaam;
        aangeboden = aangeboden || d.Gekozen;
    }
    QStringList gemaakt;
    if (aangeboden)
        maak(documenten, &gemaakt);
    return gemaakt;
}

int ResultaatRapportGeneratiePageControllerT::maak(const std::vector<DocumentInfoT> &someDocumenten,
                                                   QStringList *aGemaakt)
{
    if (!fModusHouder)
        return 0;
    DocumentenAanmakenT run;
    run.uitvoerRoot = fDiensten.uitvoerRoot();
    run.hypotheekId = fModusHouder->HypotheekId.getValue();
    run.berekeningNaam = fModusHouder->BrowseOnlyOmschrijving.getValue();
    run.basis.wizard = fWizard;
    run.basis.situatie = fHuidigeSituatieField;
    run.basis.item = fAdviesItem;
    run.basis.optie1 = fGeneratorOptie1;
    run.basis.optie2 = fGeneratorOptie2;
    run.basis.tussenpersoon = fModusHouder->HKTPTPNR.getValue();
    run.basis.hdnKop = &fModusHouder->Status.getStatus().statusHDN.getStatusHDN().HDN;
    if (fHuidigeSituatieField)
        run.basis.aowLeeftijd = fDiensten.aowLeeftijd(
            fHuidigeSituatieField->getHuidigeSituatie().AlgemeneGegevens.getClientGegevens().GeboorteDatum.getValue());
    try {
        BeginWait();
        const int gemaakt = run.Maak(someDocumenten, fDiensten.aanmaken, aGemaakt);
        EndWait();
        return gemaakt;
    } catch (const ETarvoError &anError) {
        EndWait();
        ShowErrorText(anError.message());
        return 0;
    }
}
