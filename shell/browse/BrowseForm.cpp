#include "shell/browse/BrowseForm.h"

#include "shell/browse/BrowseLinks.h"
#include "shell/browse/BrowseTableModel.h"
#include "shell/login/FormRunner.h"
#include "core/catalogue/DossierEnums.h"
#include "ui/controls/DateEdit.h"
#include "ui/controls/SchermRuimte.h"
#include "ui/controls/StatusPaneel.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

BrowseDialogRunnerT &BrowseDialogRunner()
{
    static BrowseDialogRunnerT runner = [](QDialog &aDialog) { return GetFormRunner().run(aDialog); };
    return runner;
}

int RunBrowseDialog(QDialog &aDialog) { return BrowseDialogRunner()(aDialog); }

// ---- search window -----------------------------------------------------------------------------

TfrmZoekenInBrowser::TfrmZoekenInBrowser(QWidget *aParent) : QDialog(aParent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Zoeken"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Zoeken naar "), this));
    fEdit = new QLineEdit(this);
    fEdit->setMinimumWidth(220);
    row->addWidget(fEdit);
    layout->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    fZoeken = new QPushButton(QStringLiteral("Zoeken!"), this);
    fZoeken->setDefault(true);
    fSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    buttons->addWidget(fZoeken);
    buttons->addWidget(fSluiten);
    layout->addLayout(buttons);
    connect(fZoeken, &QPushButton::clicked, this, [this] {
        if (onSearch)
            onSearch(fEdit->text());
        hide();
    });
    connect(fSluiten, &QPushButton::clicked, this, &QDialog::hide);
}

void TfrmZoekenInBrowser::showEvent(QShowEvent *anEvent)
{
    QDialog::showEvent(anEvent);
    if (parentWidget())
        CentreerOver(this, parentWidget()->window());
    else
        HoudOpScherm(this);
    fEdit->setFocus();
    fEdit->selectAll();
}

// ---- column dialog ----------------------------------------------------------------------------------

TfrmKolommenInstellingen::TfrmKolommenInstellingen(const BaseColumnHandlerT &aHandler, QWidget *aParent)
    : QDialog(aParent)
{
    setWindowTitle(QStringLiteral("Kolommen instellen"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *text = new QLabel(QStringLiteral("Selecteer de kolommen die u wilt laten zien in het browserscherm."), this);
    text->setWordWrap(true);
    left->addWidget(text);
    auto *caption = new QLabel(QStringLiteral("Omschrijving"), this);
    left->addWidget(caption);
    fList = new QListWidget(this);
    fList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fList->setMinimumSize(260, 320);
    left->addWidget(fList);
    left->addWidget(new QLabel(QStringLiteral("Breedte van geselecteerde kolom in pixels"), this));
    fWidth = new QSpinBox(this);
    fWidth->setRange(0, 2000);
    left->addWidget(fWidth);
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    const auto button = [&](const QString &aCaption, auto aSlot) {
        auto *b = new QPushButton(aCaption, this);
        connect(b, &QPushButton::clicked, this, aSlot);
        right->addWidget(b);
        return b;
    };
    button(QStringLiteral("Naar Boven"), [this] { moveUp(); });
    button(QStringLiteral("Naar Beneden"), [this] { moveDown(); });
    button(QStringLiteral("Tonen"), [this] { showSelected(true); });
    button(QStringLiteral("Verbergen"), [this] { showSelected(false); });
    button(QStringLiteral("Selecteer alles"), [this] { selectAll(); });
    right->addStretch();
    button(QStringLiteral("OK"), [this] { accept(); })->setDefault(true);
    button(QStringLiteral("Annuleren"), [this] { reject(); });
    layout->addLayout(right);

    for (const auto &row : aHandler.columnSettings()) {
        auto *item = new QListWidgetItem(aHandler.getCaption(row.number), fList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, row.number);
        item->setData(Qt::UserRole + 1, row.width);
    }
    connect(fList, &QListWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    connect(fWidth, &QSpinBox::valueChanged, this, [this](int aValue) { widthChanged(aValue); });
}

QList<BaseColumnHandlerT::ColumnSettingT> TfrmKolommenInstellingen::rows() const
{
    QList<BaseColumnHandlerT::ColumnSettingT> rows;
    for (int i = 0; i < fList->count(); ++i) {
        const QListWidgetItem *item = fList->item(i);
        rows << BaseColumnHandlerT::ColumnSettingT{item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked,
                                                   item->data(Qt::UserRole + 1).toInt()};
    }
    return rows;
}

void TfrmKolommenInstellingen::moveUp()
{
    const int row = fList->currentRow();
    if (row <= 0)
        return;
    QListWidgetItem *item = fList->takeItem(row);
    fList->insertItem(row - 1, item);
    fList->clearSelection();
    fList->setCurrentItem(item);
}

void TfrmKolommenInstellingen::moveDown()
{
    const int row = fList->currentRow();
    if (row < 0 || row >= fList->count() - 1)
        return;
    QListWidgetItem *item = fList->takeItem(row);
    fList->insertItem(row + 1, item);
    fList->clearSelection();
    fList->setCurrentItem(item);
}

void TfrmKolommenInstellingen::showSelected(bool aShow)
{
    for (QListWidgetItem *item : fList->selectedItems())
        item->setCheckState(aShow ? Qt::Checked : Qt::Unchecked);
}

void TfrmKolommenInstellingen::selectAll()
{
    fList->selectAll();
    fList->setFocus();
}

void TfrmKolommenInstellingen::selectionChanged()
{
    const auto selected = fList->selectedItems();
    if (selected.isEmpty())
        return;
    fUpdating = true;
    fWidth->setValue(selected.first()->data(Qt::UserRole + 1).toInt());
    fUpdating = false;
}

void TfrmKolommenInstellingen::widthChanged(int aValue)
{
    if (fUpdating)
        return;
    for (QListWidgetItem *item : fList->selectedItems())
        item->setData(Qt::UserRole + 1, aValue);
}

// ---- filter dialog ---------------------------------------------------------------------------------

namespace {
const QString kFilterColour = QStringLiteral("background-color: #C3DAF4;"); // RGB F4 DA C3 as the form wrote it
}

TfrmBrowserFilter::TfrmBrowserFilter(BaseColumnHandlerT &aHandler, QWidget *aParent)
    : QDialog(aParent), fHandler(aHandler)
{
    setWindowTitle(QStringLiteral("Filteren van de hypotheekberekeningen"));
    auto *layout = new QVBoxLayout(this);
    auto *panels = new QHBoxLayout;
    auto *columnScroll = new QScrollArea(this);
    auto *columnPanel = new QWidget;
    const auto &columns = aHandler.columns();
    for (int i = 0; i < columns.size(); ++i) {
        const int number = columns.at(i).number;
        auto *button = new QPushButton(aHandler.getCaption(number), columnPanel);
        button->setCheckable(true);
        button->setGeometry(10, 10 + 27 * i, 150, 25);
        button->setEnabled(!BrowseColumnDef(number).icon);
        connect(button, &QPushButton::clicked, this, [this, number] { pressColumn(number); });
        fButtons.insert(number, button);
        colourButton(number);
    }
    columnPanel->setMinimumSize(170, 20 + 27 * int(columns.size()));
    columnScroll->setWidget(columnPanel);
    columnScroll->setFixedWidth(195);
    panels->addWidget(columnScroll);
    fScroll = new QScrollArea(this);
    fScroll->setWidgetResizable(true);
    fScroll->setMinimumSize(320, 360);
    panels->addWidget(fScroll, 1);
    layout->addLayout(panels);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *apply = new QPushButton(QStringLiteral("Filter toepassen"), this);
    auto *clear = new QPushButton(QStringLiteral("Filter verwijderen"), this);
    auto *close = new QPushButton(QStringLiteral("Sluiten"), this);
    buttons->addWidget(apply);
    buttons->addWidget(clear);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(apply, &QPushButton::clicked, this, [this] { applyEditor(); });
    connect(clear, &QPushButton::clicked, this, [this] {
        clearEditor();
        applyEditor();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmBrowserFilter::colourButton(int aColumnNumber)
{
    QPushButton *button = fButtons.value(aColumnNumber);
    const int index = fHandler.indexOfColumn(aColumnNumber);
    if (button && index >= 0)
        button->setStyleSheet(fHandler.columns().at(index).hasFilter() ? kFilterColour : QString());
}

void TfrmBrowserFilter::pressColumn(int aColumnNumber)
{
    if (!fButtons.contains(aColumnNumber) || !fButtons.value(aColumnNumber)->isEnabled())
        return;
    for (auto it = fButtons.cbegin(); it != fButtons.cend(); ++it)
        it.value()->setChecked(it.key() == aColumnNumber);
    fPressed = aColumnNumber;
    buildEditor();
}

void TfrmBrowserFilter::buildEditor()
{
    fChecks.clear();
    fCheckValues.clear();
    fRadios.clear();
    fText = nullptr;
    fDate1 = fDate2 = nullptr;
    fOffices = nullptr;
    // The editor is filled before it goes into the scroll area: controls
    // added to a panel that is already on screen would stay hidden.
    fEditor = new QWidget;
    const auto plaatsEditor = qScopeGuard([this] { fScroll->setWidget(fEditor); }); // frees the previous editor
    const int index = fHandler.indexOfColumn(fPressed);
    if (index < 0)
        return;
    const ColumnItemT &column = fHandler.columns().at(index);
    int top = 10;
    const auto place = [&](QWidget *aWidget, int aWidth = 280) {
        aWidget->setGeometry(10, top, aWidth, 20);
        top += 20;
    };
    const auto addCheck = [&](const QString &aName, int aValue) {
        auto *box = new QCheckBox(aName.isEmpty() ? QStringLiteral("<geen waarde>") : aName, fEditor);
        box->setChecked(column.selected.contains(aValue));
        place(box);
        fChecks << box;
        fCheckValues << aValue;
    };
    switch (column.kind) {
    case FilterKindT::Enumeration:
        if (const EnumerationT *enumeration = BrowseColumnEnumeration(column.number))
            for (int i = 0; i < enumeration->count(); ++i)
                addCheck(enumeration->displayNameForIndex(i), enumeration->valueForIndex(i));
        break;
    case FilterKindT::Groups: {
        const QStringList &groups = fHandler.officeInfo().groups;
        for (int i = 0; i < groups.size(); ++i)
            addCheck(groups.at(i), i + 1);
        break;
    }
    case FilterKindT::Text: {
        const EnumerationT &kinds = FilterStringTypeEnumerationT::getInstance();
        const int match = column.text.isEmpty() ? kMatchContains : EffectiveTextMatch(column.textMatch);
        for (int i = 0; i < kinds.count(); ++i) {
            auto *radio = new QRadioButton(kinds.displayNameForIndex(i), fEditor);
            radio->setChecked(kinds.valueForIndex(i) == match);
            place(radio);
            fRadios << radio;
        }
        fText = new QLineEdit(column.text, fEditor);
        fText->setGeometry(10, top + 4, 280, 24);
        top += 30;
        break;
    }
    case FilterKindT::Date: {
        auto *tussen = new QLabel(QStringLiteral("Tussen"), fEditor);
        tussen->setGeometry(10, 10, 120, 20);
        fDate1 = new TDateEdit(fEditor);
        fDate1->setObjectName(QStringLiteral("dte1"));
        fDate1->setGeometry(10, 30, 160, 24);
        fDate1->setDatum(column.lower);
        auto *en = new QLabel(QStringLiteral("en"), fEditor);
        en->setGeometry(10, 55, 120, 20);
        fDate2 = new TDateEdit(fEditor);
        fDate2->setObjectName(QStringLiteral("dte2"));
        fDate2->setGeometry(10, 75, 160, 24);
        fDate2->setDatum(column.upper);
        top = 110;
        break;
    }
    case FilterKindT::Office: {
        auto *label = new QLabel(QStringLiteral("Tussenpersoon kantoor"), fEditor);
        place(label);
        fOffices = new QComboBox(fEditor);
        for (const auto &office : fHandler.officeInfo().intermediaries) {
            fOffices->addItem(office.second, office.first);
            if (office.first.compare(column.text, Qt::CaseInsensitive) == 0)
                fOffices->setCurrentIndex(fOffices->count() - 1);
        }
        if (column.text.isEmpty())
            fOffices->setCurrentIndex(-1);
        fOffices->setGeometry(10, top + 4, 280, 24);
        top += 30;
        break;
    }
    }
    fEditor->setMinimumSize(300, top + 10);
}

void TfrmBrowserFilter::clearEditor()
{
    for (QCheckBox *box : fChecks)
        box->setChecked(false);
    if (fText)
        fText->clear();
    if (fDate1)
        fDate1->setDatum(0);
    if (fDate2)
        fDate2->setDatum(0);
    if (fOffices)
        fOffices->setCurrentIndex(-1);
}

void TfrmBrowserFilter::applyEditor()
{
    const int index = fHandler.indexOfColumn(fPressed);
    if (index < 0)
        return;
    if (QPushButton *button = fButtons.value(fPressed))
        button->setStyleSheet(QString());
    ColumnItemT edited = fHandler.columns().at(index);
    switch (edited.kind) {
    case FilterKindT::Enumeration:
    case FilterKindT::Groups:
        edited.selected = ValueSetT();
        for (int i = 0; i < fChecks.size(); ++i)
            if (fChecks.at(i)->isChecked())
                edited.selected.include(fCheckValues.at(i));
        break;
    case FilterKindT::Text: {
        edited.text = fText ? TypedFilterText(fText->text()) : QString();
        edited.textMatch = 0;
        const EnumerationT &kinds = FilterStringTypeEnumerationT::getInstance();
        for (int i = 0; i < fRadios.size(); ++i)
            if (fRadios.at(i)->isChecked())
                edited.textMatch = 1 << kinds.valueForIndex(i);
        break;
    }
    case FilterKindT::Date:
        edited.lower = fDate1 ? fDate1->Datum() : 0;
        edited.upper = fDate2 ? fDate2->Datum() : 0;
        break;
    case FilterKindT::Office:
        if (fOffices && fOffices->currentIndex() >= 0) {
            edited.text = fOffices->currentData().toString().toLower();
            edited.textMatch = 1 << kMatchExact;
        } else {
            edited.text.clear();
        }
        break;
    }
    fHandler.filters().applyFilter(fPressed, edited);
    colourButton(fPressed);
}

// ---- the browse window -------------------------------------------------------------------------------

namespace {

// Tabs drawn on their own colour (the page control's tabs carry image and
// colour as tab data).
class ColouredTabBarT : public QTabBar
{
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            const QVariant colour = tabData(i).toMap().value(QStringLiteral("colour"));
            if (colour.isValid()) {
                const quint32 c = colour.toUInt();
                QColor fill(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
                painter.fillRect(option.rect.adjusted(2, 2, -2, -1), fill);
            }
            painter.drawControl(QStyle::CE_TabBarTabLabel, option);
        }
    }
};

class BrowsePageControlT : public QTabWidget
{
public:
    explicit BrowsePageControlT(QWidget *aParent) : QTabWidget(aParent) { setTabBar(new ColouredTabBarT(this)); }
};

QString tabGlyph(int anImage)
{
    static const char *glyphs[] = {"document", "document", "person", "person", "folder", "folder", "view", "list"};
    return QString::fromLatin1(glyphs[qBound(0, anImage, 7)]);
}

} // namespace

TbrowseForm::TbrowseForm(QWidget *aParent) : QMainWindow(aParent)
{
    setWindowTitle(QStringLiteral("Tarvo - Hypotheekberekeningen"));
    setAcceptDrops(true);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    buildPages();
    buildMenus();
    resize(1180, 680);
}

TbrowseForm::~TbrowseForm() = default;

void TbrowseForm::buildPages()
{
    fPages = new BrowsePageControlT(this);
    fPages->setObjectName(QStringLiteral("PageController"));
    setCentralWidget(fPages);

    fListPanel = new QWidget;
    fListPanel->setObjectName(QStringLiteral("listPanel"));
    auto *listLayout = new QVBoxLayout(fListPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    fToolBar = new QToolBar(fListPanel);
    fToolBar->setObjectName(QStringLiteral("BrowseToolBar"));
    fToolBar->setIconSize(QSize(24, 24));
    listLayout->addWidget(fToolBar);
    fGrid = new QTableView(fListPanel);
    fGrid->setObjectName(QStringLiteral("grid"));
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->verticalHeader()->setVisible(false);
    fGrid->verticalHeader()->setDefaultSectionSize(20);
    fGrid->horizontalHeader()->setObjectName(QStringLiteral("BrowseHeaderControl"));
    fGrid->horizontalHeader()->setSectionsMovable(true);
    fGrid->horizontalHeader()->setSectionsClickable(true);
    fGrid->horizontalHeader()->setHighlightSections(false);
    fGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fGrid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    fGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    fGrid->setShowGrid(true);
    fGrid->setWordWrap(false);
    fGrid->installEventFilter(this);
    listLayout->addWidget(fGrid, 1);
    fStatus = new QStatusBar(fListPanel);
    fStatus->setObjectName(QStringLiteral("BrowseStatusBar"));
    fStatus->setSizeGripEnabled(false);
    // Panels 4 and 5 carry the HDN communication's texts, panel 6 what went
    // wrong at the start.
    const int widths[] = {160, 160, 200, 160, 0, 0, 0};
    for (int i = 0; i < 7; ++i) {
        auto *panel = new TStatusPaneel(fStatus);
        if (widths[i] > 0) {
            panel->setMinimumWidth(widths[i]);
            fStatus->addWidget(panel);
        } else {
            fStatus->addWidget(panel, 1);
        }
        fPanels << panel;
    }
    listLayout->addWidget(fStatus);
    // The list lives on the first tab and moves to the intermediary tab's
    // group box while that tab shows it.
    fListPage = new QWidget;
    fListPage->setObjectName(QStringLiteral("tabHypotheekberekeningen"));
    auto *listPageLayout = new QVBoxLayout(fListPage);
    listPageLayout->setContentsMargins(0, 0, 0, 0);
    listPageLayout->addWidget(fListPanel);
    fPages->addTab(fListPage, GlyphIcon(QStringLiteral("document"), 16), QStringLiteral("Hypotheekberekeningen"));

    fTpPanel = new QGroupBox;
    fTpPanel->setObjectName(QStringLiteral("gbTussenpersoon"));
    auto *tpLayout = new QVBoxLayout(fTpPanel);
    tpLayout->setContentsMargins(0, 0, 0, 0);
    fPages->addTab(fTpPanel, QStringLiteral("Tussenpersoonoverzicht"));

    auto *dossierTab = new QWidget;
    auto *dossierLayout = new QVBoxLayout(dossierTab);
    dossierLayout->setContentsMargins(0, 0, 0, 0);
    fDossierPanel = new QGroupBox(dossierTab);
    fDossierPanel->setObjectName(QStringLiteral("pnlDossier"));
    fDossierPanel->setLayout(new QVBoxLayout);
    // Until the dossier manager fills the panel, it says why it is empty.
    fDossierNote = new QLabel(kNogNietBeschikbaarDossier, fDossierPanel);
    fDossierNote->setObjectName(QStringLiteral("lblDossierNietBeschikbaar"));
    QFont dossierNoteFont = fDossierNote->font();
    dossierNoteFont.setItalic(true);
    fDossierNote->setFont(dossierNoteFont);
    fDossierNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fDossierPanel->layout()->addWidget(fDossierNote);
    dossierLayout->addWidget(fDossierPanel, 1);
    auto *dossierStatus = new QStatusBar(dossierTab);
    dossierStatus->setObjectName(QStringLiteral("stbrDossier"));
    dossierStatus->setSizeGripEnabled(false);
    // Panel 5, as panel 6 of the list's, what went wrong at the start.
    for (int i = 0; i < 6; ++i) {
        auto *panel = new TStatusPaneel(dossierStatus);
        panel->setMinimumWidth(i < 4 ? 160 : 0);
        dossierStatus->addWidget(panel, i < 4 ? 0 : 1);
        fDossierPanels << panel;
    }
    dossierLayout->addWidget(dossierStatus);
    fPages->addTab(dossierTab, GlyphIcon(QStringLiteral("folder"), 16), QStringLiteral("Dossier"));

    buildSchadeTab();

    connect(fGrid, &QTableView::doubleClicked, this, [this] {
        if (onDoubleClick)
            onDoubleClick();
    });
    connect(fGrid, &QTableView::clicked, this, [this](const QModelIndex &anIndex) {
        if (onCellClicked && fModel)
            onCellClicked(anIndex.row(), fModel->columnNumberAt(anIndex.column()));
    });
    connect(fGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &aPos) { fPopup->popup(fGrid->viewport()->mapToGlobal(aPos)); });
}

// The non-life tab: the insurer's collective offer for the office's
// clients, one button per quotation page of the insurer's online service.
// Without a handler (no service configured) the buttons show, disabled.
void TbrowseForm::buildSchadeTab()
{
    auto *schade = new QWidget;
    schade->setObjectName(QStringLiteral("tabSchade"));
    auto *page = new QVBoxLayout(schade);
    page->setContentsMargins(16, 16, 16, 16);
    page->setSpacing(12);

    auto *title = new QLabel(QStringLiteral("Schadeverzekeringen voor uw klanten"), schade);
    QFont titleFont = title->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    title->setFont(titleFont);
    page->addWidget(title);

    auto *intro = new QLabel(
        QStringLiteral("Naast de hypotheek kunt u uw klanten de schadeverzekeringen uit het collectieve aanbod van "
                       "uw kantoor aanbieden, met de collectieve korting. Kies hieronder de verzekering: de "
                       "offertepagina van de verzekeraar opent in uw browser."),
        schade);
    intro->setWordWrap(true);
    intro->setMaximumWidth(820);
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    page->addWidget(intro);

    auto *offer = new QGroupBox(QStringLiteral("Collectief schadeaanbod"), schade);
    auto *grid = new QVBoxLayout(offer);
    grid->setSpacing(8);
    const char *glyphs[] = {"key", "key", "house", "agreement", "umbrella", "help_book"};
    int index = 0;
    for (const SchadeKnopT &knop : SchadeKnoppen()) {
        auto *button = new QPushButton(GlyphIcon(QString::fromLatin1(glyphs[index % 6]), 24), knop.hint, offer);
        button->setObjectName(QStringLiteral("btnSchade%1").arg(index));
        button->setIconSize(QSize(24, 24));
        button->setMinimumHeight(34);
        button->setStyleSheet(QStringLiteral("text-align: left; padding-left: 8px;"));
        const QString hint = knop.hint;
        connect(button, &QPushButton::clicked, this, [this, hint] {
            if (fSchadeHandler)
                fSchadeHandler(hint);
        });
        grid->addWidget(button);
        fSchadeButtons << button;
        ++index;
    }
    offer->setMaximumWidth(820);
    page->addWidget(offer);
    fSchadeNote = new QLabel(kSchadeNietIngesteld, schade);
    fSchadeNote->setObjectName(QStringLiteral("lblSchadeNietBeschikbaar"));
    // The note names the settings tab; it wraps rather than widening the
    // window past a laptop's screen.
    fSchadeNote->setWordWrap(true);
    fSchadeNote->setMaximumWidth(820);
    QFont noteFont = fSchadeNote->font();
    noteFont.setItalic(true);
    fSchadeNote->setFont(noteFont);
    page->addWidget(fSchadeNote);
    page->addStretch();
    setSchadeHandler(nullptr);
    fSchadePage = schade;
    fPages->addTab(schade, GlyphIcon(QStringLiteral("insurance"), 16), QStringLiteral("Schade"));
}

void TbrowseForm::setSchadeHandler(std::function<void(const QString &)> aHandler)
{
    fSchadeHandler = std::move(aHandler);
    fSchadeNote->setVisible(!fSchadeHandler);
    for (QPushButton *button : std::as_const(fSchadeButtons)) {
        button->setEnabled(bool(fSchadeHandler));
        button->setToolTip(fSchadeHandler ? button->text() : kSchadeNietIngesteld);
    }
}

void TbrowseForm::buildMenus()
{
    // Nineteen top-level menus: in the window's font with the style's own
    // item spacing the last ones would hide behind the overflow button on a
    // 1280-pixel screen. A point smaller and tighter, they all fit.
    menuBar()->setObjectName(QStringLiteral("BrowseMenuBar"));
    menuBar()->setStyleSheet(QStringLiteral("QMenuBar#BrowseMenuBar { font-size: 8pt; spacing: 0px; padding: 0px; }"
                                            "QMenuBar#BrowseMenuBar::item { padding: 3px 3px; }"));
    for (const QString &menu : BrowseTopMenus())
        fMenus.insert(menu, menuBar()->addMenu(menu));
    fPopup = new QMenu(this);
    fHeaderMenu = new QMenu(this);
    QHash<QString, QMenu *> subMenus;
    for (const BrowseLayoutItemT &item : BrowseLayout()) {
        QMenu *menu = nullptr;
        if (item.menu == kPopup)
            menu = item.parent.isEmpty() ? fPopup : subMenus.value(item.parent);
        else if (item.menu == kToolbar)
            menu = item.parent.isEmpty() ? nullptr : subMenus.value(item.parent);
        else
            menu = fMenus.value(item.menu);
        if (item.caption == QLatin1String("-")) {
            if (menu)
                menu->addSeparator();
            continue;
        }
        if (item.menu == kPopup && item.caption == QLatin1String("Helpdesk")) {
            QMenu *sub = fPopup->addMenu(item.caption);
            subMenus.insert(item.caption, sub);
            fActions.insert(BrowseItemName(item.menu, item.caption), sub->menuAction());
            continue;
        }
        auto *action = new QAction(item.caption, this);
        if (!item.glyph.isEmpty())
            action->setIcon(GlyphIcon(item.glyph, 24));
        fActions.insert(BrowseItemName(item.menu, item.caption), action);
        if (item.menu == kToolbar && item.parent.isEmpty()) {
            action->setToolTip(item.caption);
            fToolBar->addAction(action);
            if (item.caption == QLatin1String("Klant Tevredenheids Onderzoek")) {
                auto *sub = new QMenu(this);
                action->setMenu(sub);
                subMenus.insert(item.caption, sub);
            }
        } else if (menu) {
            menu->addAction(action);
        }
    }
    // A menu whose items all belong to parts still to come shows, disabled.
    for (QMenu *menu : std::as_const(fMenus))
        if (menu->actions().isEmpty())
            menu->menuAction()->setEnabled(false);
}

QAction *TbrowseForm::action(const QString &aMenu, const QString &aCaption) const
{
    return fActions.value(BrowseItemName(aMenu, aCaption));
}

void TbrowseForm::bind(BrowseTableModelT *aModel, BaseColumnHandlerT *aColumns)
{
    fModel = aModel;
    fColumns = aColumns;
    fGrid->setModel(aModel);
    QHeaderView *header = fGrid->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this](int aSection, int, int aNew) {
        if (!fRebuilding && fModel)
            fColumns->resizeSection(fModel->columnNumberAt(aSection), aNew);
    });
    connect(header, &QHeaderView::sectionClicked, this, [this](int aSection) {
        if (fModel)
            fColumns->clickSection(fModel->columnNumberAt(aSection));
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] {
        if (!fRebuilding)
            headerSectionMoved();
    });
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](const QPoint &aPos) { fHeaderMenu->popup(header->mapToGlobal(aPos)); });
    rebuildHeader();
}

void TbrowseForm::headerSectionMoved()
{
    QHeaderView *header = fGrid->horizontalHeader();
    QList<int> numbers;
    for (int visual = 0; visual < header->count(); ++visual)
        numbers << fModel->columnNumberAt(header->logicalIndex(visual));
    fColumns->moveSections(numbers);
}

void TbrowseForm::rebuildHeader()
{
    if (!fModel || !fColumns)
        return;
    fRebuilding = true;
    QHeaderView *header = fGrid->horizontalHeader();
    // Sections follow the handler's display order; undo any visual move.
    for (int logical = 0; logical < header->count(); ++logical)
        header->moveSection(header->visualIndex(logical), logical);
    const auto &columns = fColumns->columns();
    for (int i = 0; i < columns.size(); ++i)
        header->resizeSection(i, columns.at(i).width);
    fRebuilding = false;
    rebuildHeaderMenu();
}

void TbrowseForm::rebuildHeaderMenu()
{
    fHeaderMenu->clear();
    const QList<int> separators = BrowsePopupSeparatorsAfter(fColumns->view());
    for (int number : BrowseColumnListOrder()) {
        if (!fColumns->available().contains(number))
            continue;
        QAction *item = fHeaderMenu->addAction(fColumns->getCaption(number));
        item->setCheckable(true);
        item->setChecked(fColumns->isVisible(number));
        item->setData(number);
        connect(item, &QAction::triggered, this, [this, number](bool) {
            if (fColumns->isVisible(number))
                fColumns->hideColumn(number);
            else
                fColumns->showColumn(number);
        });
        if (separators.contains(number))
            fHeaderMenu->addSeparator();
    }
}

bool TbrowseForm::showsDossierTab() const { return fPages->currentIndex() == dossierTabIndex(); }

void TbrowseForm::setTabLook(int aTab, int anImage, quint32 aColour)
{
    if (aTab < 0 || aTab >= fPages->count())
        return;
    QVariantMap look;
    look.insert(QStringLiteral("image"), anImage);
    look.insert(QStringLiteral("colour"), aColour);
    fPages->tabBar()->setTabData(aTab, look);
    fPages->setTabIcon(aTab, GlyphIcon(tabGlyph(anImage), 16));
    fPages->tabBar()->update();
}

int TbrowseForm::tabImage(int aTab) const
{
    return fPages->tabBar()->tabData(aTab).toMap().value(QStringLiteral("image"), -1).toInt();
}

quint32 TbrowseForm::tabColour(int aTab) const
{
    return fPages->tabBar()->tabData(aTab).toMap().value(QStringLiteral("colour"), 0).toUInt();
}

void TbrowseForm::showListOn(int aTabIndex)
{
    QWidget *host = aTabIndex == tussenpersoonTabIndex() ? static_cast<QWidget *>(fTpPanel) : fListPage;
    if (fListPanel->parentWidget() == host)
        return;
    host->layout()->addWidget(fListPanel);
    fListPanel->show();
}

int TbrowseForm::currentRow() const
{
    const QModelIndex current = fGrid->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TbrowseForm::selectRow(int aRow)
{
    if (!fModel || aRow < 0 || aRow >= fModel->rowCount())
        return;
    fGrid->setCurrentIndex(fModel->index(aRow, 0));
    fGrid->selectRow(aRow);
}

void TbrowseForm::searchClient(const QString &aText)
{
    const QString text = TypedFilterText(aText).trimmed();
    if (!fModel || fModel->rowCount() <= 1 || text.isEmpty())
        return;
    const auto rows = fModel->rowCount();
    int found = -1;
    for (int pass = 0; pass < 2 && found < 0; ++pass)
        for (int row = 0; row < rows; ++row) {
            const BrowseRowT *record = fModel->rowAt(row);
            if (!record)
                break;
            const QString client = fModel->cellText(1, *record);
            const bool match = pass == 0 ? client.left(text.size()).compare(text, Qt::CaseInsensitive) == 0
                                         : client.contains(text, Qt::CaseInsensitive);
            if (match) {
                found = row;
                break;
            }
        }
    if (found >= 0)
        selectRow(found);
}

TfrmZoekenInBrowser *TbrowseForm::searchWindow()
{
    if (!fSearch) {
        fSearch = new TfrmZoekenInBrowser(this);
        fSearch->onSearch = [this](const QString &aText) {
            searchClient(aText);
            fGrid->setFocus();
        };
    }
    return fSearch;
}

void TbrowseForm::showSearchWindow() { searchWindow()->show(); }

void TbrowseForm::keepOnScreen()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect frame = frameGeometry();
    const bool outside = frame.left() >= area.right() || frame.right() < area.left() ||
                         frame.top() >= area.bottom() || frame.bottom() < area.top();
    if (outside)
        move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
    HoudOpScherm(this);
}

void TbrowseForm::showEvent(QShowEvent *anEvent)
{
    QMainWindow::showEvent(anEvent);
    keepOnScreen();
    // Once the window manager has framed the window, its title bar and
    // lower edge are checked again.
    QTimer::singleShot(0, this, [this] { HoudOpScherm(this); });
}

void TbrowseForm::dragEnterEvent(QDragEnterEvent *anEvent)
{
    if (anEvent->mimeData()->hasUrls())
        anEvent->acceptProposedAction();
}

void TbrowseForm::dropEvent(QDropEvent *anEvent)
{
    QStringList files;
    for (const QUrl &url : anEvent->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (files.isEmpty())
        return;
    anEvent->acceptProposedAction();
    if (onFilesDropped)
        onFilesDropped(files);
}

void TbrowseForm::closeEvent(QCloseEvent *anEvent)
{
    if (onClose)
        onClose(anEvent);
    else
        QMainWindow::closeEvent(anEvent);
}

void TbrowseForm::keyPressEvent(QKeyEvent *anEvent)
{
    if (anEvent->key() == Qt::Key_F && anEvent->modifiers() == Qt::ControlModifier) {
        showSearchWindow();
        return;
    }
    QMainWindow::keyPressEvent(anEvent);
}

bool TbrowseForm::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    if (aWatched == fGrid && anEvent->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(anEvent);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ShiftModifier) {
            if (onShiftDelete)
                onShiftDelete();
            return true;
        }
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
            showSearchWindow();
            return true;
        }
        const QString text = key->text();
        if (text.size() == 1 && text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z')) {
            searchClient(text);
            return true;
        }
        // Other typed characters search nothing (not the view's own search).
        if (!text.isEmpty() && text.at(0).isPrint())
            return true;
    }
    return QMainWindow::eventFilter(aWatched, anEvent);
}
