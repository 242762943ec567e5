#include "shell/dossier/DossierVenster.h"
#include "ui/controls/GridTeksten.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

template <class W> W *benoemd(W *aWidget, const QString &aName)
{
    aWidget->setObjectName(aName);
    return aWidget;
}

QTreeWidget *boomLijst(QWidget *aParent, const QString &aNaam, const QStringList &aKoppen = {})
{
    auto *l = benoemd(new QTreeWidget(aParent), aNaam);
    l->setRootIsDecorated(false);
    l->setColumnCount(std::max<int>(1, int(aKoppen.size())));
    if (aKoppen.isEmpty())
        l->header()->hide();
    else
        l->setHeaderLabels(aKoppen);
    return l;
}

QToolBar *werkbalk(QWidget *aParent, const QString &aNaam, const QStringList &aKnoppen)
{
    auto *t = benoemd(new QToolBar(aParent), aNaam);
    t->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString &tekst : aKnoppen) {
        QAction *actie = benoemd(t->addAction(tekst), aNaam + QLatin1Char('|') + tekst);
        // The button keeps its name; the adviser reads the menu's Dutch.
        if (tekst == QLatin1String("Unlock"))
            actie->setText(QStringLiteral("Vergrendeling opheffen"));
        actie->setToolTip(actie->text());
    }
    return t;
}

QMenu *menu(QMenuBar *aBalk, const QString &aTitel, const QStringList &anItems)
{
    QMenu *m = aBalk->addMenu(aTitel);
    m->setObjectName(QStringLiteral("mnu") + aTitel);
    for (const QString &tekst : anItems)
        benoemd(m->addAction(tekst), aTitel + QLatin1Char('|') + tekst);
    return m;
}

QWidget *groep(QWidget *aParent, const QString &aTitel, QToolBar *aWerkbalk, QWidget *aInhoud)
{
    auto *g = new QGroupBox(aTitel, aParent);
    auto *l = new QVBoxLayout(g);
    if (aWerkbalk)
        l->addWidget(aWerkbalk);
    l->addWidget(aInhoud);
    return g;
}

} // namespace

TfrmDossier::TfrmDossier(QWidget *aParent) : QMainWindow(aParent)
{
    setObjectName(QStringLiteral("frmDossier"));
    // A window of its own on the taskbar.
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose, false);
    pgcntrlMain = benoemd(new QTabWidget(this), QStringLiteral("pgcntrlMain"));
    setCentralWidget(pgcntrlMain);

    // -- Berekeningen
    tbshtHypBer = benoemd(new QWidget, QStringLiteral("tbshtHypBer"));
    auto *hyp = new QVBoxLayout(tbshtHypBer);
    tlbrHyp = werkbalk(tbshtHypBer, QStringLiteral("tlbrHyp"),
                       {QStringLiteral("Verversen"), QStringLiteral("Koppelen"), QStringLiteral("Nieuwe berekening"),
                        QStringLiteral("Openen"), QStringLiteral("Synchroniseer"), QStringLiteral("Kopiëren"),
                        QStringLiteral("Verwijderen"), QStringLiteral("Exporteren"), QStringLiteral("Unlock"),
                        QStringLiteral("Vergelijken")});
    hyp->addWidget(tlbrHyp);
    hyp->addWidget(new QLabel(
        QStringLiteral("De aan dit dossier verbonden hypotheekberekeningen / adviezen:"), tbshtHypBer));
    lstvwHyp = boomLijst(tbshtHypBer, QStringLiteral("lstvwHyp"));
    hyp->addWidget(lstvwHyp, 1);
    auto *noot = new QLabel(QStringLiteral("Selecteer m.b.v. een vinkje om hypotheekberekeningen te vergelijken. "
                                           "(Let op: er kunnen maximaal 3 hypotheekberekeningen gelijktijdig "
                                           "vergeleken worden.)"),
                            tbshtHypBer);
    noot->setWordWrap(true);
    hyp->addWidget(noot);
    auto *details = new QGroupBox(QStringLiteral(" Gegevens van de geselecteerde hypotheekberekening "), tbshtHypBer);
    auto *form = new QFormLayout(details);
    const std::pair<QLabel **, const char *> labels[] = {
        {&lblOmschrijving, "Omschrijving:"},       {&lblGeldverstrekker, "Geldverstrekker:"},
        {&lblSoortAanvraag, "Soort aanvraag:"},    {&lblWijzigingsdatum, "Wijzigingsdatum:"},
        {&lblNaamClient, "Naam cliënt:"},          {&lblGeboortedatumClient, "Geboortedatum cliënt:"},
        {&lblGeopend, "Geopend:"},                 {&lblAanmaakdatum, "Aanmaakdatum:"},
        {&lblKlantprofiel, "Klantprofiel:"}};
    for (const auto &[label, tekst] : labels) {
        *label = new QLabel(details);
        form->addRow(QString::fromUtf8(tekst), *label);
    }
    lblOmschrijving->setObjectName(QStringLiteral("lblOmschrijving"));
    lblGeopend->setObjectName(QStringLiteral("lblGeopend"));
    lblKlantprofiel->setObjectName(QStringLiteral("lblKlantprofiel"));
    hyp->addWidget(details);
    pgcntrlMain->addTab(tbshtHypBer, QStringLiteral("Berekeningen"));

    // -- Basisgegevens
    tbshtBasis = benoemd(new QWidget, QStringLiteral("tbshtBasis"));
    auto *basis = new QVBoxLayout(tbshtBasis);
    auto *naamGroep = new QGroupBox(QStringLiteral(" Dossiernaam "), tbshtBasis);
    auto *naam = new QHBoxLayout(naamGroep);
    edtDossierNaam = benoemd(new QLineEdit(naamGroep), QStringLiteral("edtDossierNaam"));
    btnSave = benoemd(new QPushButton(QStringLiteral("Opslaan"), naamGroep), QStringLiteral("btnSave"));
    naam->addWidget(edtDossierNaam, 1);
    naam->addWidget(btnSave);
    basis->addWidget(naamGroep);
    tlbrPersonen = werkbalk(tbshtBasis, QStringLiteral("tlbrPersonen"),
                            {QStringLiteral("Verversen"), QStringLiteral("Openen"), QStringLiteral("Nieuw"),
                             QStringLiteral("Verwijderen")});
    lstvwPersonen = boomLijst(tbshtBasis, QStringLiteral("lstvwPersonen"));
    basis->addWidget(groep(tbshtBasis, QStringLiteral(" Persoonsgegevens "), tlbrPersonen, lstvwPersonen));
    tlbrKlantprofiel = werkbalk(tbshtBasis, QStringLiteral("tlbrKlantprofiel"),
                                {QStringLiteral("Verversen"), QStringLiteral("Openen"), QStringLiteral("Verwijderen")});
    lstvwKlantprofiel = boomLijst(tbshtBasis, QStringLiteral("lstvwKlantprofiel"));
    basis->addWidget(groep(tbshtBasis, QStringLiteral(" Klantprofiel "), tlbrKlantprofiel, lstvwKlantprofiel));
    tlbrWoonsituatie = werkbalk(tbshtBasis, QStringLiteral("tlbrWoonsituatie"),
                                {QStringLiteral("Verversen"), QStringLiteral("Openen"), QStringLiteral("Verwijderen")});
    lstvwWoonSituatie = boomLijst(tbshtBasis, QStringLiteral("lstvwWoonSituatie"));
    basis->addWidget(groep(tbshtBasis, QStringLiteral(" Huidige woon-, hypotheek- en financiële situatie "),
                           tlbrWoonsituatie, lstvwWoonSituatie));
    pgcntrlMain->addTab(tbshtBasis, QStringLiteral("Basisgegevens"));

    // -- Documenten
    tbshtDoc = benoemd(new QWidget, QStringLiteral("tbshtDoc"));
    auto *doc = new QVBoxLayout(tbshtDoc);
    tlbrDocumenten = werkbalk(tbshtDoc, QStringLiteral("tlbrDocumenten"),
                              {QStringLiteral("Verversen"), QStringLiteral("Verkenner"), QStringLiteral("Openen"),
                               QStringLiteral("Hernoemen"), QStringLiteral("Printen"), QStringLiteral("Verwijderen")});
    doc->addWidget(tlbrDocumenten);
    lstvwBestanden = boomLijst(tbshtDoc, QStringLiteral("lstvwBestanden"),
                           {QStringLiteral("Naam"), QStringLiteral("Datum"), QStringLiteral("Grootte")});
    RichtDocumentenLijstIn(*lstvwBestanden);
    lstvwBestanden->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstvwBestanden->setAcceptDrops(true);
    lstvwBestanden->viewport()->setAcceptDrops(true);
    lstvwBestanden->viewport()->installEventFilter(this);
    doc->addWidget(lstvwBestanden, 1);
    pgcntrlMain->addTab(tbshtDoc, QStringLiteral("Documenten"));

    // -- Motivatie
    tbshtMotivatie = benoemd(new QWidget, QStringLiteral("tbshtMotivatie"));
    auto *motivatie = new QVBoxLayout(tbshtMotivatie);
    auto *motivatieNoot = new QLabel(QStringLiteral("Het motivatieveld hieronder kan maximaal 1.000 tekens bevatten en "
                                                    "wordt geprint in het vergelijkingsdocument"),
                                     tbshtMotivatie);
    motivatieNoot->setWordWrap(true);
    motivatie->addWidget(motivatieNoot);
    memoDossierMotivatie = benoemd(new QPlainTextEdit(tbshtMotivatie), QStringLiteral("memoDossierMotivatie"));
    motivatie->addWidget(memoDossierMotivatie, 1);
    btnBewaren = benoemd(new QPushButton(QStringLiteral("Bewaren"), tbshtMotivatie), QStringLiteral("btnBewaren"));
    motivatie->addWidget(btnBewaren, 0, Qt::AlignRight);
    pgcntrlMain->addTab(tbshtMotivatie, QStringLiteral("Motivatie"));

    // -- the main menu
    QMenuBar *balk = menuBar();
    mnuDossier = menu(balk, QStringLiteral("Dossier"),
                      {QStringLiteral("Verkenner openen"), QStringLiteral("Verwijderen"), QStringLiteral("Sluiten")});
    mnuPersonen = menu(balk, QStringLiteral("Personen"),
                       {QStringLiteral("Openen"), QStringLiteral("Nieuw"), QStringLiteral("Verwijderen"),
                        QStringLiteral("Verversen")});
    mnuWoonsituatie = menu(balk, QStringLiteral("Woonsituatie"),
                           {QStringLiteral("Openen"), QStringLiteral("Verwijderen"), QStringLiteral("Verversen")});
    mnuKlantprofiel = menu(balk, QStringLiteral("Klantprofiel"),
                           {QStringLiteral("Openen"), QStringLiteral("Verwijderen"), QStringLiteral("Verversen")});
    mnuBerekeningen = menu(balk, QStringLiteral("Berekeningen"),
                           {QStringLiteral("Openen"), QStringLiteral("Nieuwe hypotheekberekening"),
                            QStringLiteral("Bestaande berekening koppelen"),
                            QStringLiteral("Verbreek koppeling met dossier"), QStringLiteral("Kopiëren"),
                            QStringLiteral("Berekeningen vergelijken"), QStringLiteral("Verwijderen"),
                            QStringLiteral("Exporteren berekening"), QStringLiteral("Vergrendeling opheffen"),
                            QStringLiteral("Verversen")});
    mnuDocumenten = menu(balk, QStringLiteral("Documenten"),
                         {QStringLiteral("Verkenner openen"), QStringLiteral("Openen"), QStringLiteral("Hernoemen"),
                          QStringLiteral("Printen"), QStringLiteral("Verwijderen"), QStringLiteral("Verversen")});
    resize(760, 620);
}

QAction *TfrmDossier::actie(const QString &aPad) const { return findChild<QAction *>(aPad); }

void TfrmDossier::closeEvent(QCloseEvent *anEvent)
{
    if (magSluiten && !magSluiten()) {
        anEvent->ignore();
        return;
    }
    QMainWindow::closeEvent(anEvent);
}

void TfrmDossier::changeEvent(QEvent *anEvent)
{
    QMainWindow::changeEvent(anEvent);
    if (anEvent->type() == QEvent::ActivationChange && isActiveWindow() && weerActief)
        weerActief();
}

bool TfrmDossier::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    // Files dropped from the desktop on the documents list.
    if (aWatched == lstvwBestanden->viewport()) {
        if (anEvent->type() == QEvent::DragEnter || anEvent->type() == QEvent::DragMove) {
            auto *slepen = static_cast<QDropEvent *>(anEvent);
            if (slepen->mimeData()->hasUrls()) {
                slepen->acceptProposedAction();
                return true;
            }
        } else if (anEvent->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(anEvent);
            QStringList paden;
            for (const QUrl &url : drop->mimeData()->urls())
                if (url.isLocalFile())
                    paden << url.toLocalFile();
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            if (bestandenGedropt)
                bestandenGedropt(paden);
            return true;
        }
    }
    return QMainWindow::eventFilter(aWatched, anEvent);
}
