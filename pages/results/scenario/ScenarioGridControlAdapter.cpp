#include "pages/results/scenario/ScenarioGridControlAdapter.h"

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "pages/results/scenario/ScenarioGridAfdruk.h"
#include "pages/results/scenario/ScenarioGridColumnsHandler.h"
#include "pages/results/scenario/ScenarioKolomHint.h"
#include "ui/controls/FormRunner.h"
#include "ui/controls/QuantumGridViews.h"

#include <QHeaderView>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>

#include <algorithm>

#include <memory>

ScenarioGridControlAdapterT::ScenarioGridControlAdapterT(QuantumLayoutT *aLayout, QuantumPrinterT *aPrinter,
                                                         QuantumStyleRepositoryT *aRepository, QuantumGridT *aGrid)
    : QuantumGridControlAdapterT(aLayout, true, false, aPrinter, aRepository, aGrid)
{
    ShowNegativeAmounts = true;
}

void ScenarioGridControlAdapterT::ToonTabel(ScenarioGridColumnsHandlerT &aHandler)
{
    fHandler = &aHandler;
    fHint = nullptr; // went with the old table's header
    CreateData();
    const std::vector<ScenarioGridKolomT> &kolommen = aHandler.gridKolommen();
    // The grid's text rows hold the drawn columns side by side, so a header
    // reads the cell of its place rather than of its catalogue number.
    for (int i = 0; i < int(kolommen.size()); ++i) {
        auto header = std::make_unique<HeaderInfoT>(kolommen[size_t(i)].header);
        header->sourceColumn = i;
        SetHeader(i, std::move(header));
    }

    // The level's band points at this adapter's own copies of the headers.
    auto level = std::make_unique<LevelInfoT>(aHandler.getLevelInfo(aHandler.level()));
    for (BandInfoT &band : level->bands) {
        band.headers.clear();
        for (int i = 0; i < int(kolommen.size()); ++i)
            band.headers.push_back(GetHeader(i));
    }
    SetLevel(0, std::move(level));

    for (int rij = 0; rij < aHandler.rijAantal(); ++rij)
        for (int i = 0; i < int(kolommen.size()); ++i)
            SetCellText(i, rij, aHandler.gridCel(i, rij));
    Refresh();
    ColumnsPlaced();
    if (!aHandler.isPlain() && Tabel()) {
        QHeaderView *kop = Tabel()->horizontalHeader();
        kop->setSectionsMovable(true);
        QObject::connect(kop, &QHeaderView::sectionMoved, kop, [this] {
            if (OnKolomVerplaatst)
                OnKolomVerplaatst();
        });
    }
    if (aHandler.isHintsAan() && !aHandler.isPlain() && Tabel()) {
        ScenarioGridColumnsHandlerT *handler = &aHandler;
        fHint = new ScenarioKolomHintT(*Tabel()->horizontalHeader(),
                                       [handler](const QString &aCaption) { return handler->kolomHint(aCaption); });
    }
}

void ScenarioGridControlAdapterT::BewaarIndeling()
{
    QTableView *tabel = Tabel();
    if (!fHandler || !tabel)
        return;
    const QHeaderView *kop = tabel->horizontalHeader();
    std::vector<ScenarioGridKolomT> &kolommen = fHandler->gridKolommen();
    for (int i = 0; i < int(kolommen.size()) && i < kop->count(); ++i) {
        ScenarioGridKolomT &kolom = kolommen[size_t(i)];
        kolom.zichtbaar = !tabel->isColumnHidden(i);
        kolom.positie = kop->visualIndex(i);
        if (kolom.zichtbaar)
            kolom.breedte = tabel->columnWidth(i);
    }
    fHandler->saveColumnLayout();
}

void ScenarioGridControlAdapterT::PrintTabel()
{
    if (!fHandler)
        return;
    ScenarioGridColumnsHandlerT *handler = fHandler;
    const QDateTime moment = QDateTimeFromDate(Now());
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, Grid() ? Grid()->window() : nullptr);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [handler, moment](QPrinter *aPrinter) {
        ScenarioGridAfdrukT(*handler, moment).druk(*aPrinter);
    });
    GetFormRunner().run(dialog);
}

QTableView *ScenarioGridControlAdapterT::Tabel() const { return ViewCount() > 0 ? View(0)->Table() : nullptr; }

void ScenarioGridControlAdapterT::ColumnCreated(ColumnInfoT &aColumn)
{
    if (!fHandler || !aColumn.header || aColumn.header->sourceColumn >= fHandler->kolomAantal())
        return;
    const ScenarioGridKolomT &kolom = fHandler->gridKolommen()[size_t(aColumn.header->sourceColumn)];
    if (kolom.breedte != -1)
        aColumn.width = kolom.breedte;
}

void ScenarioGridControlAdapterT::ColumnsPlaced()
{
    QTableView *tabel = Tabel();
    if (!fHandler || !tabel)
        return;
    QHeaderView *kop = tabel->horizontalHeader();
    // The columns were built in the handler's order, so the logical index of
    // the handler's column i is i.
    const std::vector<ScenarioGridKolomT> &kolommen = fHandler->gridKolommen();
    for (int i = 0; i < int(kolommen.size()); ++i) {
        tabel->setColumnHidden(i, !kolommen[size_t(i)].zichtbaar);
        // Never narrower than the caption: a clipped header ("flossing")
        // reads as another word.
        tabel->setColumnWidth(i, std::max(tabel->columnWidth(i), kop->sectionSizeHint(i)));
    }
    int plek = 0;
    for (const ScenarioGridKolomT *kolom : fHandler->getoondeKolommen()) {
        const int logisch = int(kolom - kolommen.data());
        kop->moveSection(kop->visualIndex(logisch), plek++);
    }
}
