#include "shell/browse/OntvangenDocumentenVenster.h"

#include "core/base/Exceptions.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "exchange/headoffice/OntvangenDocumenten.h"
#include "ui/controls/FormRunner.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kNietOpenen = QStringLiteral(
    "Alleen documenten (pdf, doc, docx, odt, jpg en png) worden geopend. Dit bestand kunt u wel naar de uitvoermap "
    "verplaatsen en daar controleren: ");

QColor ontvangenVerplichtKleur()
{
    const quint32 bgr = EnvironmentInstellingenObjectT::getInstance().getVerplichtKleur();
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

TfrmOntvangenDocumenten::TfrmOntvangenDocumenten(OntvangenDocumentenT &aDocumenten, const QString &aCaption,
                                                 OpenerT anOpener, MeldT aMeld, QWidget *aParent)
    : QDialog(aParent), fDocumenten(aDocumenten), fOpener(std::move(anOpener)), fMeld(std::move(aMeld))
{
    setObjectName(QStringLiteral("TfrmOntvangenDocumenten"));
    setWindowTitle(aCaption);
    auto *layout = new QVBoxLayout(this);
    fLijst = new QTreeWidget(this);
    fLijst->setObjectName(QStringLiteral("lvDocumenten"));
    fLijst->setRootIsDecorated(false);
    fLijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    fLijst->setHeaderLabels({QStringLiteral("Naam"), QStringLiteral("Wijzigingsdatum")});
    fLijst->header()->resizeSection(0, 320);
    QPalette palet = fLijst->palette();
    palet.setColor(QPalette::Base, ontvangenVerplichtKleur());
    fLijst->setPalette(palet);
    layout->addWidget(fLijst, 1);
    auto *knoppen = new QHBoxLayout;
    fOpenen = new QPushButton(GlyphIcon(QStringLiteral("folder_open"), 16), QStringLiteral("&Openen"), this);
    fOpenen->setObjectName(QStringLiteral("btnOpenen"));
    fVerplaatsen = new QPushButton(GlyphIcon(QStringLiteral("export"), 16), QStringLiteral("&Verplaatsten naar uitvoermap"), this);
    fVerplaatsen->setObjectName(QStringLiteral("btnVerplaatsen"));
    fOK = new QPushButton(QStringLiteral("O&K"), this);
    fOK->setDefault(true);
    fOK->setObjectName(QStringLiteral("btnOK"));
    knoppen->addWidget(fOpenen);
    knoppen->addWidget(fVerplaatsen);
    knoppen->addStretch();
    knoppen->addWidget(fOK);
    layout->addLayout(knoppen);
    connect(fOpenen, &QPushButton::clicked, this, &TfrmOntvangenDocumenten::openen);
    connect(fVerplaatsen, &QPushButton::clicked, this, &TfrmOntvangenDocumenten::verplaatsen);
    connect(fOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(fLijst, &QTreeWidget::itemSelectionChanged, this, &TfrmOntvangenDocumenten::werkKnoppenBij);
    connect(fLijst, &QTreeWidget::itemDoubleClicked, this, [this] { openen(); });
    resize(600, 360);
    vulLijst();
}

void TfrmOntvangenDocumenten::vulLijst()
{
    fLijst->clear();
    for (const OntvangenDocumentT &document : fDocumenten.documenten())
        new QTreeWidgetItem(fLijst, {document.naam, document.gewijzigd.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))});
    werkKnoppenBij();
}

QList<int> TfrmOntvangenDocumenten::geselecteerd() const
{
    QList<int> rijen;
    for (QTreeWidgetItem *item : fLijst->selectedItems())
        rijen << fLijst->indexOfTopLevelItem(item);
    std::sort(rijen.begin(), rijen.end());
    return rijen;
}

void TfrmOntvangenDocumenten::werkKnoppenBij()
{
    const int aantal = int(fLijst->selectedItems().size());
    fOpenen->setEnabled(OntvangenDocumentenT::kanOpenen(aantal));
    fVerplaatsen->setEnabled(OntvangenDocumentenT::kanVerplaatsen(aantal));
}

void TfrmOntvangenDocumenten::openen()
{
    const QList<int> rijen = geselecteerd();
    if (rijen.size() != 1)
        return;
    const QString pad = fDocumenten.pad(rijen.first());
    if (!OntvangenDocumentenT::isDocument(pad)) {
        if (fMeld)
            fMeld(kNietOpenen + fDocumenten.documenten().at(rijen.first()).naam);
        return;
    }
    if (fOpener && !fOpener(pad) && fMeld)
        fMeld(QStringLiteral("Het document ") + pad + QStringLiteral(" kan niet worden geopend."));
}

void TfrmOntvangenDocumenten::verplaatsen()
{
    try {
        if (fDocumenten.verplaats(geselecteerd()))
            vulLijst();
    } catch (...) {
        if (fMeld)
            fMeld(ExceptionText(std::current_exception()));
    }
}

void ToonOntvangenDocumenten(OntvangenDocumentenT &aDocumenten, const QString &aCaption,
                             TfrmOntvangenDocumenten::OpenerT anOpener, TfrmOntvangenDocumenten::MeldT aMeld)
{
    TfrmOntvangenDocumenten venster(aDocumenten, aCaption, std::move(anOpener), std::move(aMeld));
    GetFormRunner().run(venster);
}
