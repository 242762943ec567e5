#pragma once

// The HTML overviews of the comparer's tabs: a title, the disclaimer, the
// starting points of the calculation and the grid's rows. Every text that
// comes from the products or the adviser is escaped; only the page's own
// markup is written as markup. The files live in a private temporary folder
// (PrivateTempFiles.h) owned by the window and are removed with it.

#include "core/platform/PrivateTempFiles.h"
#include "tools/productcomparer/BeleggingVergelijking.h"
#include "tools/productcomparer/KapitaalVergelijking.h"
#include "tools/productcomparer/RisicoVergelijking.h"
#include "tools/productcomparer/SpaarVergelijking.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

using VergelijkerUitgangspuntT = QPair<QString, QString>;

// The starting points of the term-life overview.
QList<VergelijkerUitgangspuntT> RisicoUitgangspunten(const RisicoVergelijkingInvoerT &anInvoer, TDateTime anAanvang);
// The starting points of the capital overview.
QList<VergelijkerUitgangspuntT> KapitaalUitgangspunten(const KapitaalVergelijkingInvoerT &anInvoer,
                                                       TDateTime anAanvang);

// The starting points of the investment-account, savings-insurance and
// bank-savings overviews; the bank-savings ones name the tax choice's text.
QList<VergelijkerUitgangspuntT> BeleggingUitgangspunten(const BeleggingVergelijkingInvoerT &anInvoer,
                                                        TDateTime anAanvang);
QList<VergelijkerUitgangspuntT> SpaarUitgangspunten(const SpaarVergelijkingInvoerT &anInvoer, TDateTime anAanvang);
QList<VergelijkerUitgangspuntT> BankspaarUitgangspunten(const BankspaarVergelijkingInvoerT &anInvoer,
                                                        TDateTime anAanvang, const QString &aBelasting);

struct VergelijkerOverzichtT
{
    // The page's own markup of the title and disclaimer.
    QString kop;
    // The heading of the starting points.
    QString uitgangspuntenKop = QStringLiteral("UITGANGSPUNTEN premieberekeningen");
    QList<VergelijkerUitgangspuntT> uitgangspunten;
    QStringList kolommen;
    // Cells of a second header row, written as they are ("&nbsp" or text).
    QStringList tweedeKop;
    // The grid's cells; a cell shows the text after its last "##".
    QList<QStringList> rijen;
    // Columns whose non-empty cells are followed by "%".
    QList<int> procentKolommen;
};

QString VergelijkerHtml(const VergelijkerOverzichtT &anOverzicht);
// The heads of the two overviews.
QString RisicoOverzichtKop();
QString KapitaalOverzichtKop();
QString BeleggingOverzichtKop();
QString SpaarOverzichtKop();
QString BankspaarOverzichtKop();

// The folder of one window's overviews: each overview a new file in it,
// handed to the desktop to open; the folder goes when the window does.
class VergelijkerOverzichtMapT
{
public:
    using OpenerT = std::function<bool(const QString &aPad)>;
    explicit VergelijkerOverzichtMapT(OpenerT anOpener = {});

    // The file written and handed to the opener; empty when it could not be
    // written.
    QString toon(const QString &aHtml);
    const QStringList &bestanden() const { return fBestanden; }
    QString map() const { return fMap.path(); }

private:
    OpenerT fOpener;
    PrivateTempFolderT fMap{QStringLiteral("vergelijking-")};
    QStringList fBestanden;
};
