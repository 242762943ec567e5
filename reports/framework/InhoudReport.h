#pragma once

// One document being filled: texts, tables and pictures (charts, the office
// logo) at the bookmarks of its template, its output file and its
// description. The caller fills it, then generates: the contents are kept
// in the order given, and the medium behind the report (a subclass) turns
// them into the document. A bookmark filled twice keeps the last contents.

#include "reports/framework/AbstractDocumentController.h"
#include "reports/framework/ReportTable.h"

#include <QDateTime>
#include <QImage>
#include <QString>

#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class InhoudReportT
{
public:
    enum class SoortT
    {
        Tekst,
        Tabel,
        Plaatje,
        Regels
    };
    // One visible line of a paragraph: its texts (label, value, ...) and
    // its style bits (AbstactLineT).
    struct RegelT
    {
        QStringList delen;
        int stijl = 0;
    };
    struct InhoudT
    {
        SoortT soort = SoortT::Tekst;
        QString bookmark;
        QString tekst;
        bool enabled = true;
        // Every answer of the caller's table, taken when it was placed.
        std::shared_ptr<const StoredReportTableT> tabel;
        // The table's widths, asked when it was placed (the caller's table
        // may be gone by the time the document is made).
        std::vector<double> kolomBreedtes;
        // The pictures of the table's picture cells, by the cell's name.
        std::map<QString, QImage> celPlaatjes;
        std::vector<RegelT> regels;
        int opmaak1 = 0;
        int opmaak2 = 0;
        QImage plaatje;
        // The picture's PNG file as it came, when it came as one: written
        // unchanged instead of encoding the picture again.
        QByteArray plaatjePng;
    };

    explicit InhoudReportT(QString aTemplate) : fTemplate(std::move(aTemplate)) {}
    virtual ~InhoudReportT() = default;
    InhoudReportT(const InhoudReportT &) = delete;
    InhoudReportT &operator=(const InhoudReportT &) = delete;

    const QString &Template() const { return fTemplate; }

    // A text at a bookmark; "\r" (or "\n") starts a new line. A text that
    // is not enabled leaves the bookmark empty.
    void SetBookmarkText(const QString &aBookmark, const QString &aText, bool anEnabled = true);
    // A table at a bookmark: it takes the bookmark's paragraph. The pictures
    // of picture cells are read now; one that cannot be read raises
    // ETarvoError and places nothing. aLines 0
    // draws the cell borders, 1 leaves them out; aHeading 1 repeats the
    // first row on every page, 0 does not.
    void SetBookmarkTable(const QString &aBookmark, const ReportTableT &aTable, int aLines,
                          int aHeading);
    // The visible lines of a paragraph at a bookmark, one paragraph each
    // with the bookmark paragraph's layout.
    void SetBookmarkLines(const QString &aBookmark, const LineListT &aLines);
    // A picture (a chart drawn to an image, a logo) at a bookmark, at the
    // image's size in pixels of 1/96 inch. Option 0: inline with the text.
    void SetBookmarkChart(const QString &aBookmark, const QImage &anImage, int anOption = 0);

    void SetOutputFile(const QString &aFile) { fOutputFile = aFile; }
    const QString &OutputFile() const { return fOutputFile; }

    // The document gets its description (title, author, moment) in its
    // properties when it is generated.
    void SaveDescription(const QString &aTitle = QString(), const QString &anAuthor = QString());
    bool DescriptionSaved() const { return fDescription.has_value(); }

    const std::vector<InhoudT> &Inhoud() const { return fInhoud; }
    // The contents of a bookmark; none when it was not filled.
    const InhoudT *Bij(const QString &aBookmark) const;

    // Makes the document at the output file; raises ETarvoError with the
    // reason when that fails (no output file, an unreadable template, a
    // file that cannot be written).
    virtual void Generate() = 0;

protected:
    struct DescriptionT
    {
        QString title;
        QString author;
        QDateTime moment;
    };
    const std::optional<DescriptionT> &Description() const { return fDescription; }

private:
    InhoudT &plaats(const QString &aBookmark, SoortT aSoort);

    QString fTemplate;
    QString fOutputFile;
    std::vector<InhoudT> fInhoud;
    std::optional<DescriptionT> fDescription;
};
