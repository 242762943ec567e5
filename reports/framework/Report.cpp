#include "reports/framework/Report.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include <algorithm>

ReportT::ReportT(std::unique_ptr<AbstractDocumentControllerT> aController) : fController(std::move(aController)) {}

ReportT::~ReportT() = default;

void ReportT::SetVariable(const QString &aName, const QVariant &aValue)
{
    if (!fController)
        return;
    const bool leeg = !aValue.isValid() || aValue.isNull();
    if (!leeg && BooleansAlsJaNee && aValue.typeId() == QMetaType::Bool) {
        fController->SetVariable(aName, aValue.toBool() ? QStringLiteral("Ja") : QStringLiteral("Nee"));
        return;
    }
    fController->SetVariable(aName, leeg ? QVariant(QStringLiteral(" ")) : aValue);
}

void ReportT::SetCheckBox(const QString &aName, bool aChecked)
{
    if (fController && fController->Contains(aName))
        fController->SetCheckBox(aName, aChecked);
}

void ReportT::UpdateFields()
{
    if (fController)
        fController->UpdateFields();
}

void ReportT::SetOutputFile(const QString &aFile)
{
    if (fController)
        fController->SetOutputFile(aFile);
}

void ReportT::Generate()
{
    if (fController)
        fController->Generate();
}

void ReportT::GeneratePdf()
{
    if (fController)
        fController->GeneratePdf();
}

void ReportT::Lock(const QString &aFile)
{
    if (fController)
        fController->Lock(aFile);
}

void ReportT::PasteIncomeExpenses()
{
    if (fController)
        fController->PasteIncomeExpenses();
}

void ReportT::InsertMetafile(const QString &aBookmark, const QImage &aPicture)
{
    if (fController)
        fController->InsertMetafile(aBookmark, aPicture);
}

void ReportT::InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag)
{
    if (fController)
        fController->InsertParagraph(aBookmark, std::move(aLines), aLayout, aFlag);
}

void ReportT::InsertChart(const QString &aBookmark, QWidget &aChart, bool aKeepProportions)
{
    // The size is the caller's either way; the flag only told the old chart
    // pack how to scale.
    Q_UNUSED(aKeepProportions);
    const QVariant zichtbaar = aChart.property(kGrafiekZichtbaarEigenschap);
    if (zichtbaar.isValid() && !zichtbaar.toBool())
        return;
    const QPointer<QWidget> vorigeOuder = aChart.parentWidget();
    const Qt::WindowFlags vorigeVlaggen = aChart.windowFlags();
    const QSize maat = aChart.size();
    QImage plaatje;
    {
        // A hidden window of our own to draw in; the chart goes back to its
        // own parent afterwards, also when drawing fails.
        QWidget verborgen;
        verborgen.setAttribute(Qt::WA_DontShowOnScreen);
        struct TerugT
        {
            QWidget &chart;
            const QPointer<QWidget> &ouder;
            Qt::WindowFlags vlaggen;
            QSize maat;
            ~TerugT()
            {
                chart.setParent(ouder.data(), vlaggen);
                chart.resize(maat);
            }
        } terug{aChart, vorigeOuder, vorigeVlaggen, maat};
        aChart.setParent(&verborgen);
        aChart.resize(maat);
        // A view never shown gets no resize event: its chart would keep the
        // size of the view's earlier drawing (a pie drawn where a 100 x 100
        // chart was) and be drawn in a corner of the picture, or clipped.
        QResizeEvent maatGezet(maat, maat);
        QCoreApplication::sendEvent(&aChart, &maatGezet);
        // The chart lays out its legend and plot area on a posted request,
        // which no event loop runs before the drawing below: a pie made on a
        // chart just resized from 100 x 100 was drawn at that old layout.
        if (auto *view = qobject_cast<QChartView *>(&aChart); view && view->chart()) {
            view->chart()->resize(QSizeF(view->viewport()->size()));
            if (QGraphicsLayout *indeling = view->chart()->layout())
                indeling->activate();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A chart drawn again removes its earlier axes' items with a deferred
        // delete; without an event loop they would be drawn over the new ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const double schaal = maat.width() > 0 ? std::max(1.0, double(kGrafiekDrukBreedte) / maat.width()) : 1.0;
        plaatje = QImage((QSizeF(maat) * schaal).toSize(), QImage::Format_ARGB32_Premultiplied);
        plaatje.fill(Qt::transparent);
        QPainter schilder(&plaatje);
        schilder.setRenderHint(QPainter::Antialiasing);
        schilder.scale(schaal, schaal);
        aChart.render(&schilder, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    InsertMetafile(aBookmark, plaatje);
}

void ReportT::InsertTable(const QString &aBookmark, const ReportTableT *aTable, bool anAutoFit, int anAlignment)
{
    if (fController && aTable)
        fController->InsertTable(aBookmark, *aTable, anAutoFit, anAlignment);
}

void ReportT::PrepareOWCChart(QChartView &aChart, bool aLarge)
{
    if (aLarge)
        aChart.resize(700, 700);
    else
        aChart.resize(350, 180);
    aChart.setBackgroundBrush(Qt::NoBrush);
    aChart.setStyleSheet(QStringLiteral("background: transparent"));
    if (aChart.chart())
        aChart.chart()->setBackgroundBrush(Qt::transparent);
}

void ReportT::SetBookmarkText(const QString &aBookmark, const QString &aText)
{
    if (fController)
        fController->SetBookmarkText(aBookmark, aText);
}

void ReportT::UpdateTablesOfContents()
{
    if (fController)
        fController->UpdateTablesOfContents();
}

bool ReportT::Contains(const QString &aName) const
{
    return fController && fController->Contains(aName);
}

void ReportT::LockFields()
{
    if (fController)
        fController->LockFields();
}

void ReportT::InsertPictureFile(const QString &aFile, const QString &aBookmark)
{
    if (fController && QFileInfo(aFile).isFile())
        fController->InsertPictureFile(aBookmark, aFile);
}

void ReportT::SaveDescription()
{
    if (fController)
        fController->SaveDescription();
}

void ReportT::placeTable(bool anEnabled, const QString &aBookmark, bool anAutoFit, int anAlignment,
                         const std::function<TablePtr()> &aBuild)
{
    if (!anEnabled || !Contains(aBookmark))
        return;
    const TablePtr tabel = aBuild();
    InsertTable(aBookmark, tabel.get(), anAutoFit, anAlignment);
}

void ReportT::placeChart(bool anEnabled, const QString &aBookmark, const std::function<ChartPtr()> &aBuild)
{
    if (!anEnabled || !Contains(aBookmark))
        return;
    const ChartPtr chart = aBuild();
    if (chart)
        InsertChart(aBookmark, *chart, false);
}
