#pragma once

// A document being built from one template. Every operation goes to the
// document controller of a back end (the OpenXML description or Word), so
// the same calls make the same document through either. A generator asks
// Contains first and fills only the bookmarks the template has; the placing
// operations do that for it and call a table's or chart's builder only when
// the template asks for it.
//
// A report without document (the back end could not open the template)
// does nothing at all: every operation is then skipped and Contains answers
// false, so a generator that forgot to test HasDocument cannot crash.

#include "reports/framework/AbstractDocumentController.h"
#include "reports/framework/ReportTable.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>

class QChartView;
class QWidget;

// The property by which a chart's plotter says whether the chart is worth
// showing (false: it has nothing to show). A document leaves such a chart
// out rather than print an empty frame.
inline constexpr const char *kGrafiekZichtbaarEigenschap = "tarvoGrafiekZichtbaar";
// The least width in pixels a chart is drawn at for a document: wider than
// any page's text, so the picture spans the text width (the back end
// shrinks a picture to it) and prints sharp.
inline constexpr int kGrafiekDrukBreedte = 1300;

class ReportT
{
public:
    // Takes the controller over; null when the back end failed to open the
    // template.
    explicit ReportT(std::unique_ptr<AbstractDocumentControllerT> aController);
    virtual ~ReportT();
    ReportT(const ReportT &) = delete;
    ReportT &operator=(const ReportT &) = delete;

    // The document's name in the generator's own messages; the report does
    // not read it.
    QString DocumentName;

    bool HasDocument() const { return fController != nullptr; }
    // Whether the document goes through the OpenXML description (false
    // without document).
    bool IsOpenXML() const { return fController && fController->DescribesDocument(); }
    AbstractDocumentControllerT *Controller() const { return fController.get(); }

    // Yes/no variables are written "Ja"/"Nee" (the adviser's documents)
    // rather than as the back end writes a Boolean.
    bool BooleansAlsJaNee = false;

    // A null (or invalid) value is written as one space.
    virtual void SetVariable(const QString &aName, const QVariant &aValue);
    // Only for a form field the template has.
    virtual void SetCheckBox(const QString &aName, bool aChecked);
    virtual void UpdateFields();
    virtual void SetOutputFile(const QString &aFile);
    virtual void Generate();
    virtual void GeneratePdf();
    virtual void Lock(const QString &aFile);
    virtual void PasteIncomeExpenses();
    virtual void InsertMetafile(const QString &aBookmark, const QImage &aPicture);
    // The back end takes the lines over.
    virtual void InsertParagraph(const QString &aBookmark, LineListT aLines, int aLayout, bool aFlag);
    // Draws the chart offscreen with the layout of its own size, scaled up
    // to at least kGrafiekDrukBreedte pixels wide, and places the picture;
    // a chart its plotter marked as having nothing to show is left out.
    // The chart stays its caller's, with its size and parent as they were.
    virtual void InsertChart(const QString &aBookmark, QWidget &aChart, bool aKeepProportions);
    // A null table places nothing.
    virtual void InsertTable(const QString &aBookmark, const ReportTableT *aTable, bool anAutoFit,
                             int anAlignment);
    // Sizes a chart for export: 700 x 700 when large, else 350 wide and 180
    // high, on a transparent background.
    virtual void PrepareOWCChart(QChartView &aChart, bool aLarge);
    virtual void SetBookmarkText(const QString &aBookmark, const QString &aText);
    virtual void UpdateTablesOfContents();
    virtual bool Contains(const QString &aName) const;

    void LockFields();
    // A missing file is skipped without a message.
    void InsertPictureFile(const QString &aFile, const QString &aBookmark);
    // Commits what was collected (OpenXML: writes the description).
    void SaveDescription();

    // ---- Placing operations. Each is skipped when not enabled, when its
    // extra condition fails (a calculation item absent, a negative year
    // index) or when the template lacks the bookmark; only then is the
    // builder called. A builder answering null places nothing. The report
    // frees what its builder made once it is placed.
    using TablePtr = std::unique_ptr<ReportTableT>;
    using ChartPtr = std::unique_ptr<QWidget>;

    template <class Dossier, class Builder>
    void InsertTableFromDossier(bool anEnabled, const QString &aBookmark, const Dossier &aDossier,
                                Builder &&aBuilder, bool anAutoFit = false, int anAlignment = 0)
    {
        placeTable(anEnabled, aBookmark, anAutoFit, anAlignment, [&] { return aBuilder(aDossier); });
    }
    template <class Field, class Builder>
    void InsertTableFromField(bool anEnabled, const QString &aBookmark, const Field &aField, Builder &&aBuilder,
                              bool anAutoFit = false, int anAlignment = 0)
    {
        placeTable(anEnabled, aBookmark, anAutoFit, anAlignment, [&] { return aBuilder(aField); });
    }
    template <class Field, class Item, class Builder>
    void InsertTableFromFieldItem(bool anEnabled, const QString &aBookmark, const Field &aField, const Item *anItem,
                                  Builder &&aBuilder, bool anAutoFit = false, int anAlignment = 0)
    {
        if (anItem)
            placeTable(anEnabled, aBookmark, anAutoFit, anAlignment, [&] { return aBuilder(aField, *anItem); });
    }
    template <class Dossier, class Item, class Builder>
    void InsertTableFromDossierItem(bool anEnabled, const QString &aBookmark, const Dossier &aDossier,
                                    const Item *anItem, Builder &&aBuilder, bool anAutoFit = false,
                                    int anAlignment = 0)
    {
        if (anItem)
            placeTable(anEnabled, aBookmark, anAutoFit, anAlignment, [&] { return aBuilder(aDossier, *anItem); });
    }
    template <class Results, class Builder>
    void InsertTableFromResults(bool anEnabled, const QString &aBookmark, const Results &aResults,
                                Builder &&aBuilder, bool anAutoFit = false, int anAlignment = 0)
    {
        placeTable(anEnabled, aBookmark, anAutoFit, anAlignment, [&] { return aBuilder(aResults); });
    }
    template <class Info, class Builder>
    void InsertTableFromMaximum(bool anEnabled, const QString &aBookmark, const Info &anInfo, int anIndex,
                                Builder &&aBuilder, bool anAutoFit = false, int anAlignment = 0)
    {
        placeTable(anEnabled, aBookmark, anAutoFit, anAlignment, [&] { return aBuilder(anInfo, anIndex); });
    }
    template <class Results, class Builder>
    void InsertTableFromTwoResults(bool anEnabled, const QString &aBookmark, const Results &aFirst,
                                   const Results &aSecond, bool aFlag, int aYearIndex, Builder &&aBuilder,
                                   bool anAutoFit = false, int anAlignment = 0)
    {
        placeTable(anEnabled, aBookmark, anAutoFit, anAlignment,
                   [&] { return aBuilder(aFirst, aSecond, aFlag, aYearIndex); });
    }
    template <class Objects, class Builder>
    void InsertChartFromObjects(bool anEnabled, const QString &aBookmark, const Objects &anObjects,
                                Builder &&aBuilder)
    {
        placeChart(anEnabled, aBookmark, [&] { return aBuilder(anObjects); });
    }
    template <class Field, class Builder>
    void InsertChartFromField(bool anEnabled, const QString &aBookmark, const Field &aField, Builder &&aBuilder)
    {
        placeChart(anEnabled, aBookmark, [&] { return aBuilder(aField); });
    }
    // aFurther is passed to the builder unchanged.
    template <class Dossier, class Further, class Field, class Item, class Builder>
    void InsertChartFromDossierItem(bool anEnabled, const QString &aBookmark, const Dossier &aDossier,
                                    const Further &aFurther, const Field &aField, const Item *anItem,
                                    Builder &&aBuilder)
    {
        if (anItem)
            placeChart(anEnabled, aBookmark, [&] { return aBuilder(aDossier, aFurther, aField, *anItem); });
    }
    template <class Results, class Builder>
    void InsertChartFromResults(bool anEnabled, const QString &aBookmark, const Results &aResults,
                                Builder &&aBuilder)
    {
        placeChart(anEnabled, aBookmark, [&] { return aBuilder(aResults); });
    }
    template <class Results, class Builder>
    void InsertChartFromResultsYear(bool anEnabled, const QString &aBookmark, const Results &aResults,
                                    int aYearIndex, Builder &&aBuilder)
    {
        if (aYearIndex >= 0)
            placeChart(anEnabled, aBookmark, [&] { return aBuilder(aResults, aYearIndex); });
    }

private:
    void placeTable(bool anEnabled, const QString &aBookmark, bool anAutoFit, int anAlignment,
                    const std::function<TablePtr()> &aBuild);
    void placeChart(bool anEnabled, const QString &aBookmark, const std::function<ChartPtr()> &aBuild);

    std::unique_ptr<AbstractDocumentControllerT> fController;
};
