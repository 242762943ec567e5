#include "pages/mortgage/maximum/MaximaalGrid.h"

#include "analysis/maximum/MaximaalCalculationResult.h"
#include "core/base/Numbers.h"
#include "ui/controls/GridTeksten.h"
#include "ui/controls/ScreenScaling.h"
#include "ui/wizard/GlyphsEnIconen.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

// ---- The cells ------------------------------------------------------------------------------

QString MaximaalGetal(double aWaarde, int aBreedte, int aDecimalen)
{
    QString tekst = FixedText(aWaarde, aDecimalen);
    // Thousands points, as every amount the adviser reads: "365.324".
    const qsizetype eind = tekst.contains(u',') ? tekst.indexOf(u',') : tekst.size();
    const qsizetype begin = tekst.startsWith(u'-') ? 1 : 0;
    for (qsizetype k = eind - 3; k > begin; k -= 3)
        tekst.insert(k, u'.');
    return tekst.rightJustified(aBreedte, u' ');
}

namespace {

bool isMogelijk(int aStatus)
{
    return aStatus == 0 || aStatus == 20 || aStatus == 23;
}

// A shortfall small enough to count as a near miss.
constexpr double kKleinTekort = 5000;

QString renteTekst(double aRente)
{
    return aRente > 0 ? MaximaalGetal(aRente, 3, 2) : QStringLiteral("-");
}

// A caption never has more lines than this: the header stays low enough to
// leave the rows their room.
constexpr int kKopRegels = 3;

// The lines a caption ("Leenbedrag op#basis van norm", '#' a line break)
// is drawn in: its words packed into the narrowest lines that keep to
// kKopRegels, so that a column of short figures under a long caption stays
// narrow on a laptop's width. A break after a hyphen ("Selectie-#criteria")
// stays a break; the caption's other breaks are only places where one may
// fall.
QStringList kopRegels(const QString &aKop, const QFontMetrics &aMaat)
{
    std::vector<QStringList> stukken;
    int breedste = 0;
    for (const QString &stuk : QString(aKop).replace(QStringLiteral("-#"), QStringLiteral("-\n")).split(u'\n')) {
        stukken.push_back(QString(stuk).replace(u'#', u' ').split(u' ', Qt::SkipEmptyParts));
        for (const QString &woord : stukken.back())
            breedste = std::max(breedste, aMaat.horizontalAdvance(woord));
    }
    const auto pak = [&](int aBreedte) {
        QStringList regels;
        for (const QStringList &woorden : stukken) {
            QString huidig;
            for (const QString &woord : woorden) {
                const QString langer = huidig.isEmpty() ? woord : huidig + u' ' + woord;
                if (!huidig.isEmpty() && aMaat.horizontalAdvance(langer) > aBreedte) {
                    regels << huidig;
                    huidig = woord;
                } else {
                    huidig = langer;
                }
            }
            regels << huidig;
        }
        return regels;
    };
    const int heel = aMaat.horizontalAdvance(QString(aKop).replace(u'#', u' '));
    for (int breedte = breedste; breedte < heel; breedte += 2)
        if (const QStringList regels = pak(breedte); regels.size() <= kKopRegels)
            return regels;
    return aKop.split(u'#');
}

} // namespace

QString MaximaalExplainCode(int aStatus, double aGevraagd, double aMaxLening)
{
    if (isMogelijk(aStatus))
        return aStatus == 23 ? QStringLiteral("5") : QStringLiteral("1");
    const bool bijnaStatus = aStatus == 1 || (aStatus >= 10 && aStatus <= 13) || aStatus == 21;
    if ((aGevraagd - aMaxLening < kKleinTekort && bijnaStatus) || aStatus == 16 || aStatus == 19 || aStatus == 21)
        return QStringLiteral("2");
    return aStatus == 15 ? QStringLiteral("4") : QStringLiteral("3");
}

QString MaximaalAdviesCode(int aStatus, double aGevraagd, double aMaxLening)
{
    return isMogelijk(aStatus) ? QStringLiteral("1") : MaximaalExplainCode(aStatus, aGevraagd, aMaxLening);
}

QString MaximaalGHFCode(int aStatus, double aGevraagd, double aMaxLeningGHF)
{
    if (aStatus == 0 || aStatus == 20)
        return QStringLiteral("1");
    if ((aGevraagd - aMaxLeningGHF < kKleinTekort && aStatus == 1) || aStatus == 16 || aStatus == 19 || aStatus == 21)
        return QStringLiteral("2");
    return aStatus == 15 ? QStringLiteral("4") : QStringLiteral("3");
}

bool MaximaalZonderBedragen(int aStatus)
{
    return !MaximaalCalculationResultT::StatusHeeftBedragen(aStatus);
}

QString MaximaalMarktwaardeTekst(double aBasis, double aMarktwaarde)
{
    if (aMarktwaarde <= 0)
        return QStringLiteral("n.v.t.");
    const double percentage = std::max(0.0, aBasis / aMarktwaarde * 100);
    if (percentage > 120)
        return QStringLiteral("> 120%");
    return MaximaalGetal(percentage, 8, 1) + QLatin1Char('%');
}

namespace {

// A bare "Validatiestop" leaves the adviser guessing what to mend, and the
// validation's reasons do not fit the column: the cell points at the row's
// button in the column "Advies", which shows them. The other statuses of 15
// and 16 ("NHG niet mogelijk") keep their own text, their explanation being
// the norm's.
QString informatieTekst(const MaximaalCalculationResultT &r)
{
    const bool validatie = (r.Status == 15 && r.StatusTekst == QLatin1String("Validatiestop"))
                           || (r.Status == 16 && r.StatusTekst == QLatin1String("Waarschuwing"));
    const bool heeftReden = std::any_of(r.Uitleg.cbegin(), r.Uitleg.cend(),
                                        [](const QString &aRegel) { return !aRegel.trimmed().isEmpty(); });
    if (!validatie || !heeftReden)
        return r.StatusTekst;
    return r.StatusTekst + QStringLiteral(": zie Advies");
}

} // namespace

MaximaalCellenT MaximaalCellen(const MaximaalCalculationResultT &r, const MaximaalCelInvoerT &anInvoer)
{
    MaximaalCellenT c;
    c[mkIcoon] = QString::number(anInvoer.logoIndex);
    c[mkProduct] = r.ProductNaam() + (anInvoer.productKenmerken ? QStringLiteral(" (*) ") : QString());
    c[mkMaxLening] = MaximaalGetal(r.MaxLening(), 8, 0);
    if (r.SelectieCriteriaAantal() >= 1) {
        const double deel = 100.0 * r.SelectieCriteriaVoldaan() / r.SelectieCriteriaAantal();
        c[mkSelectie] = QString::number(qint64(RoundHalfEven(deel))).rightJustified(3, u' ');
    }
    const int s = r.MaxStatus();
    c[mkExplain] = MaximaalExplainCode(s, anInvoer.gevraagd, r.MaxLening());
    c[mkAdvies] = MaximaalAdviesCode(s, anInvoer.gevraagd, r.MaxLening());
    c[mkGHF] = MaximaalGHFCode(r.GHFStatus(), anInvoer.gevraagd, r.MaxLeningGHF());
    c[mkAnnRente] = renteTekst(r.AnnuiteitenRente());
    c[mkVerplRisico] = MaximaalGetal(std::max(0.0, r.VerplichteRisicodekking), 8, 0);
    c[mkMarktwaarde] = MaximaalMarktwaardeTekst(anInvoer.marktwaardeBasis, r.MarktwaardeOnderpand());
    c[mkGHFNormInkomen] = MaximaalGetal(r.MaxLeningInkomen(), 8, 0);
    c[mkGHFNormOnderpand] = MaximaalGetal(r.GHFNormOnderpand(), 8, 0);
    c[mkMaxObvExplain] = MaximaalGetal(r.MaxLeningInkomen(), 8, 0);
    c[mkWoonlast] = MaximaalGetal(r.BeschikbareWoonlast(), 8, 0);
    c[mkToetsGHF] = renteTekst(r.ToetsRenteGHF());
    c[mkToetsrente] = renteTekst(r.ToetsRente());
    c[mkRenteEffect] = r.RenteEffect != 0 ? MaximaalGetal(r.RenteEffect, 3, 2) : QStringLiteral("-");
    c[mkInformatie] = informatieTekst(r);
    c[mkExtraInfo] = r.HeeftExtraInfo() ? QStringLiteral("1") : QStringLiteral("0");
    c[mkNieuweRente] = MaximaalGetal(std::max(0.0, r.NieuweRente()), 3, 2);
    c[mkID] = r.ArrangementCode;
    if (MaximaalZonderBedragen(s))
        for (int k : {mkMaxLening, mkWoonlast, mkAnnRente, mkRenteEffect, mkToetsrente})
            c[size_t(k)].clear();
    return c;
}

// ---- The sort ---------------------------------------------------------------------------------

bool MaximaalSorteertOpGetal(int aLogischeKolom)
{
    switch (aLogischeKolom) {
    case mkMaxLening:
    case mkAnnRente:
    case mkWoonlast:
    case mkSelectie:
    case mkRenteEffect:
    case mkToetsrente:
    case mkToetsGHF:
    case mkGHFNormInkomen:
    case mkMaxObvExplain:
    case mkMarktwaarde:
    case mkVerplRisico:
        return true;
    default:
        return false;
    }
}

bool MaximaalSorteertMetRente(int aLogischeKolom)
{
    switch (aLogischeKolom) {
    case mkMaxLening:
    case mkWoonlast:
    case mkSelectie:
    case mkGHFNormInkomen:
    case mkMaxObvExplain:
    case mkMarktwaarde:
        return true;
    default:
        return false;
    }
}

namespace {

// A text of the grid as a number: blanks around, thousands points and a
// trailing "%" allowed.
bool leesGetal(QString aTekst, double &aWaarde)
{
    aTekst = aTekst.trimmed().remove(u'.');
    if (aTekst.endsWith(u'%'))
        aTekst.chop(1);
    return TryTextToFloat(aTekst.trimmed(), aWaarde);
}

// The key of a row. Numbers compare by value and then by 100 less the
// row's annuity rate, so that equal amounts put the lower rate on the
// high side. An unreadable number counts as very large, the best row's a
// little less than a candidate's.
struct SleutelT
{
    bool getal = false;
    double waarde = 0;
    double rente = 0;
    QString tekst;
};

SleutelT sleutel(const MaximaalRijT &aRij, const MaximaalSorteringT &s, bool alsBeste)
{
    SleutelT k;
    const QString tekst = aRij.cellen.value(s.gridKolom);
    k.getal = MaximaalSorteertOpGetal(s.logischeKolom);
    if (!k.getal) {
        k.tekst = tekst;
        return k;
    }
    if (!leesGetal(tekst, k.waarde))
        k.waarde = alsBeste ? 1e37 : 1e38;
    if (MaximaalSorteertMetRente(s.logischeKolom)) {
        double rente = 0;
        if (s.renteKolom < 0 || !leesGetal(aRij.cellen.value(s.renteKolom), rente))
            rente = 0;
        k.rente = 100 - rente;
    }
    return k;
}

bool groter(const SleutelT &a, const SleutelT &b)
{
    if (!a.getal)
        return a.tekst.compare(b.tekst, Qt::CaseInsensitive) > 0;
    if (a.waarde != b.waarde)
        return a.waarde > b.waarde;
    return a.rente > b.rente;
}

// The outcome group of a row: possible rows first.
int groep(const MaximaalRijT &aRij, int anExplainKolom)
{
    const QString code = aRij.cellen.value(anExplainKolom);
    if (code == QLatin1String("5"))
        return 1;
    if (code == QLatin1String("2"))
        return 2;
    if (code == QLatin1String("3") || code == QLatin1String("4"))
        return 3;
    return 0;
}

} // namespace

void SorteerMaximaalRijen(std::vector<MaximaalRijT> &aRijen, const MaximaalSorteringT &aSortering)
{
    const size_t n = aRijen.size();
    for (size_t r = 0; r + 1 < n; ++r) {
        size_t beste = r;
        for (size_t c = r + 1; c < n; ++c) {
            const bool isGroter = groter(sleutel(aRijen[beste], aSortering, true), sleutel(aRijen[c], aSortering, false));
            // Ascending takes a smaller candidate, descending one that is
            // at least as large.
            if (aSortering.aflopend ? !isGroter : isGroter)
                beste = c;
        }
        if (beste != r)
            std::swap(aRijen[r], aRijen[beste]);
    }
}

void GroepeerMaximaalRijen(std::vector<MaximaalRijT> &aRijen, int anExplainKolom)
{
    if (anExplainKolom < 0)
        return;
    std::stable_sort(aRijen.begin(), aRijen.end(), [anExplainKolom](const MaximaalRijT &a, const MaximaalRijT &b) {
        return groep(a, anExplainKolom) < groep(b, anExplainKolom);
    });
}

// ---- The grid ---------------------------------------------------------------------------------

const QString MaximaalGridT::kVerplichteAflossing = QStringLiteral("Verplichte aflossing nodig !");

namespace {

constexpr int kObjectRol = Qt::UserRole + 1;

// The outcome glyphs and the Info buttons' images, by position: 0 possible,
// 1 a near miss or warning, 2 not possible, 3 possible for colour-blind
// eyes, 4 possible with a remark; 8 the Info button of a row that is not
// possible, 9 that of a possible row.
const TImageListT &dialoogGlyphs()
{
    static const TImageListT lijst(QStringLiteral("ilMaximaalDialoog"), ScaleToDPI(16),
                                   {QStringLiteral("status_green"), QStringLiteral("status_orange"),
                                    QStringLiteral("status_red"), QStringLiteral("ok"), QStringLiteral("status_blue"),
                                    QStringLiteral("question"), QStringLiteral("warning"), QStringLiteral("error"),
                                    QStringLiteral("warning"), QStringLiteral("info")});
    return lijst;
}

// The WFD column's images: 0 sent via the head office, 1 via the funder.
const TImageListT &communicatieGlyphs()
{
    static const TImageListT lijst(QStringLiteral("ilMaximaalCommunicatie"), ScaleToDPI(16),
                                   {QStringLiteral("send"), QStringLiteral("bank")});
    return lijst;
}

int glyphVoorCode(const QString &aCode, bool aKleurenblind)
{
    if (aCode == QLatin1String("1"))
        return aKleurenblind ? 3 : 0;
    if (aCode == QLatin1String("2"))
        return 1;
    if (aCode == QLatin1String("3") || aCode == QLatin1String("4"))
        return 2;
    if (aCode == QLatin1String("5"))
        return 4;
    return -1;
}

bool rechtsUitlijnen(const QString &aTekst)
{
    const QString kaal = aTekst.trimmed();
    return !kaal.isEmpty() && (kaal.front() == u'-' || kaal.front().isDigit());
}

} // namespace

// Draws the cells as the grid's owner wants them.
class MaximaalGridT::TekenaarT : public QStyledItemDelegate
{
public:
    explicit TekenaarT(MaximaalGridT &aGrid) : QStyledItemDelegate(aGrid.fGrid), fGrid(aGrid) {}

    // The text a cell shows, as paint draws it: amounts with thousands points.
    QString displayText(const QVariant &aWaarde, const QLocale &aLocale) const override
    {
        return MetDuizendtallen(QStyledItemDelegate::displayText(aWaarde, aLocale));
    }

    void paint(QPainter *aPainter, const QStyleOptionViewItem &anOptie, const QModelIndex &anIndex) const override
    {
        const int rij = anIndex.row() + 1;
        const int logisch = fGrid.LogischeKolom(anIndex.column());
        if (logisch < 0)
            return;
        QString tekst = anIndex.data(Qt::DisplayRole).toString();
        const bool gekozen = anOptie.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        QColor achter = gekozen ? anOptie.palette.highlight().color() : fGrid.fGridKleur;
        QColor voor = gekozen ? QColor(Qt::white) : QColor(Qt::black);
        QFont font = anOptie.font;
        if (logisch == mkInformatie && tekst.contains(kVerplichteAflossing)) {
            achter = fGrid.fKleurenblind ? QColor(Qt::black) : QColor(Qt::red);
            voor = Qt::white;
            font.setBold(fGrid.fKleurenblind);
        }
        aPainter->save();
        aPainter->fillRect(anOptie.rect, achter);
        const QRect r = anOptie.rect;
        switch (logisch) {
        case mkIcoon: {
            bool ok = false;
            const int index = tekst.toInt(&ok);
            if (ok && index >= 0 && index < int(fGrid.fLogos.size()))
                aPainter->drawPixmap(r.left() + 1, r.top() + 1, fGrid.fLogos[size_t(index)]);
            break;
        }
        case mkWFD: {
            const MaximaalCommunicatieT c = fGrid.Communicatie(rij);
            if (c.viaFunder)
                aPainter->drawPixmap(r.left() + 2, r.top() + 1, communicatieGlyphs().pixmap(1));
            if (c.viaHoofdkantoor)
                aPainter->drawPixmap(r.left() + 2, r.top() + 1, communicatieGlyphs().pixmap(0));
            break;
        }
        case mkExplain:
        case mkGHF: {
            const int glyph = glyphVoorCode(tekst.trimmed(), fGrid.fKleurenblind);
            if (glyph >= 0)
                aPainter->drawPixmap(r.left() + 6, r.top() + 1, dialoogGlyphs().pixmap(glyph));
            break;
        }
        case mkAdvies: // the row's Info button stands in the cell
            break;
        default: {
            if (logisch == mkSelectie && !tekst.trimmed().isEmpty())
                tekst += QLatin1Char('%');
            // Amounts with thousands points; the cell keeps the plain number
            // that the page reads and sorts on.
            tekst = MetDuizendtallen(tekst);
            aPainter->setFont(font);
            aPainter->setPen(voor);
            if (rechtsUitlijnen(tekst))
                aPainter->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, tekst.trimmed());
            else
                aPainter->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, tekst);
            break;
        }
        }
        aPainter->restore();
    }

    bool helpEvent(QHelpEvent *anEvent, QAbstractItemView *aView, const QStyleOptionViewItem &anOptie,
                   const QModelIndex &anIndex) override
    {
        if (anEvent->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(anEvent, aView, anOptie, anIndex);
        const QString hint = fGrid.Hint(anIndex.row() + 1);
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(anEvent->globalPos(), hint, aView);
        return true;
    }

private:
    MaximaalGridT &fGrid;
};

MaximaalGridT::MaximaalGridT(QTableWidget *aGrid) : QObject(aGrid), fGrid(aGrid)
{
    fGridKolom.fill(-1);
    fGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    fGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    fGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fGrid->verticalHeader()->hide();
    fGrid->verticalHeader()->setDefaultSectionSize(std::max(ScaleToDPI(22), fGrid->fontMetrics().height() + 4));
    fGrid->horizontalHeader()->setSectionsClickable(true);
    fGrid->horizontalHeader()->setMinimumSectionSize(0);
    fGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A chosen row would draw every caption in bold (the header highlights
    // the sections of a selection), wider than the columns are made for:
    // "Max. leenbedra". The row itself shows the choice.
    fGrid->horizontalHeader()->setHighlightSections(false);
    fGrid->setWordWrap(false);
    fGrid->setItemDelegate(new TekenaarT(*this));
    fGrid->setColumnCount(0);
    fGrid->setRowCount(1);
}

MaximaalGridT::~MaximaalGridT() = default;

void MaximaalGridT::ZetKolommen(const std::vector<int> &aLogischeKolommen, bool aNHG)
{
    fLogisch = aLogischeKolommen;
    fGridKolom.fill(-1);
    fGrid->setColumnCount(int(fLogisch.size()));
    for (int g = 0; g < int(fLogisch.size()); ++g) {
        fGridKolom[size_t(fLogisch[size_t(g)])] = g;
        setCells(g, 0, MaximaalKolomKop(fLogisch[size_t(g)], aNHG));
        const int l = fLogisch[size_t(g)];
        // The lenders' logos need no caption over them: its width would
        // be the column's; the tooltip names it.
        if (l == mkIcoon)
            fGrid->horizontalHeaderItem(g)->setText(QString());
        // The tooltip says what the column shows, not its caption again.
        fGrid->horizontalHeaderItem(g)->setToolTip(MaximaalKolomKopVoluit(MaximaalKolomKop(l, aNHG)) +
                                                   QStringLiteral(": ") + MaximaalKolomUitleg(l, aNHG));
        fGrid->setColumnHidden(g, l == mkID || l == mkExtraInfo || l == mkNieuweRente);
    }
}

int MaximaalGridT::GridKolom(int aLogischeKolom) const
{
    return aLogischeKolom >= 0 && aLogischeKolom < kMaximaalKolommen ? fGridKolom[size_t(aLogischeKolom)] : -1;
}

int MaximaalGridT::LogischeKolom(int aGridKolom) const
{
    return aGridKolom >= 0 && aGridKolom < int(fLogisch.size()) ? fLogisch[size_t(aGridKolom)] : -1;
}

int MaximaalGridT::RijAantal() const
{
    return fGrid->rowCount() + 1;
}

void MaximaalGridT::ZetRijAantal(int aRijen)
{
    fGrid->setRowCount(std::max(1, aRijen - 1));
}

QString MaximaalGridT::cells(int aKolom, int aRij) const
{
    if (aKolom < 0 || aKolom >= fGrid->columnCount() || aRij < 0 || aRij >= RijAantal())
        return QString();
    const QTableWidgetItem *item = aRij == 0 ? fGrid->horizontalHeaderItem(aKolom) : fGrid->item(aRij - 1, aKolom);
    if (!item)
        return QString();
    if (aRij == 0 && item->data(Qt::UserRole).isValid())
        return item->data(Qt::UserRole).toString();
    return aRij == 0 ? item->text().replace(u'\n', u'#') : item->text();
}

void MaximaalGridT::setCells(int aKolom, int aRij, const QString &aTekst)
{
    if (aKolom < 0 || aKolom >= fGrid->columnCount() || aRij < 0 || aRij >= RijAantal())
        return;
    if (aRij == 0) {
        // The caption as given stays the column's; the header draws it in
        // the lines that fit its column and names it whole in its tooltip.
        auto *kop = new QTableWidgetItem(kopRegels(aTekst, QFontMetrics(fGrid->horizontalHeader()->font()))
                                             .join(u'\n'));
        kop->setData(Qt::UserRole, aTekst);
        kop->setToolTip(MaximaalKolomKopVoluit(aTekst));
        fGrid->setHorizontalHeaderItem(aKolom, kop);
        return;
    }
    if (QTableWidgetItem *item = fGrid->item(aRij - 1, aKolom))
        item->setText(aTekst);
    else
        fGrid->setItem(aRij - 1, aKolom, new QTableWidgetItem(aTekst));
}

QVariant MaximaalGridT::objects(int aKolom, int aRij) const
{
    if (aRij < 1 || aRij >= RijAantal())
        return QVariant();
    const QTableWidgetItem *item = fGrid->item(aRij - 1, aKolom);
    return item ? item->data(kObjectRol) : QVariant();
}

void MaximaalGridT::setObjects(int aKolom, int aRij, const QVariant &anObject)
{
    if (aKolom < 0 || aKolom >= fGrid->columnCount() || aRij < 1 || aRij >= RijAantal())
        return;
    if (!fGrid->item(aRij - 1, aKolom))
        fGrid->setItem(aRij - 1, aKolom, new QTableWidgetItem);
    fGrid->item(aRij - 1, aKolom)->setData(kObjectRol, anObject);
}

QString MaximaalGridT::Cel(int aLogischeKolom, int aRij) const
{
    const int g = GridKolom(aLogischeKolom);
    return g < 0 ? QString() : cells(g, aRij);
}

void MaximaalGridT::ZetCel(int aLogischeKolom, int aRij, const QString &aTekst)
{
    const int g = GridKolom(aLogischeKolom);
    if (g >= 0)
        setCells(g, aRij, aTekst);
}

void MaximaalGridT::WisObjecten()
{
    for (int r = 1; r < RijAantal(); ++r)
        for (int k = 0; k < KolomAantal(); ++k)
            if (QTableWidgetItem *item = fGrid->item(r - 1, k))
                item->setData(kObjectRol, QVariant());
}

void MaximaalGridT::WisLogos()
{
    fLogos.clear();
}

int MaximaalGridT::VoegLogoToe(const QImage &aLogo)
{
    const int zijde = ScaleToDPI(16);
    QPixmap logo = aLogo.isNull() ? QPixmap() : QPixmap::fromImage(aLogo).scaled(zijde, zijde, Qt::KeepAspectRatio,
                                                                               Qt::SmoothTransformation);
    fLogos.push_back(logo);
    return int(fLogos.size()) - 1;
}

void MaximaalGridT::ZetKleuren(const QColor &aGrid, const QColor &aVast)
{
    fGridKleur = aGrid;
    fVastKleur = aVast;
    fGrid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: black; padding: 2px; }")
            .arg(aVast.name()));
    fGrid->viewport()->update();
}

void MaximaalGridT::ZetKleurenblind(bool anAan)
{
    fKleurenblind = anAan;
}

void MaximaalGridT::ZetCommunicatie(std::function<MaximaalCommunicatieT(const QString &)> aBron)
{
    fCommunicatie = std::move(aBron);
}

MaximaalCommunicatieT MaximaalGridT::Communicatie(int aRij) const
{
    const QString id = Cel(mkID, aRij);
    return fCommunicatie && !id.isEmpty() ? fCommunicatie(id) : MaximaalCommunicatieT{};
}

void MaximaalGridT::PlaatsInfoKnoppen()
{
    VerwijderInfoKnoppen();
    const int kolom = GridKolom(mkAdvies);
    if (kolom < 0)
        return;
    const int zijde = ScaleToDPI(20);
    for (int r = 1; r < RijAantal(); ++r) {
        const QString code = cells(kolom, r);
        if (code.isEmpty())
            continue;
        const bool mogelijk = code == QLatin1String("1");
        auto *knop = new QToolButton;
        knop->setObjectName(QStringLiteral("btnInfo%1").arg(r));
        knop->setToolTip(QStringLiteral("Info"));
        knop->setAutoRaise(true);
        knop->setFixedSize(zijde, zijde);
        knop->setIcon(dialoogGlyphs().icon(mogelijk ? 9 : 8));
        knop->setIconSize(QSize(zijde - 4, zijde - 4));
        knop->setProperty("Tag", r);
        connect(knop, &QToolButton::clicked, this, [this, knop, mogelijk] {
            if (OnInfo)
                OnInfo(knop->property("Tag").toInt(), mogelijk);
        });
        fGrid->setCellWidget(r - 1, kolom, knop);
    }
}

void MaximaalGridT::VerwijderInfoKnoppen()
{
    const int kolom = GridKolom(mkAdvies);
    for (int r = 0; r < fGrid->rowCount(); ++r)
        for (int k = 0; k < fGrid->columnCount(); ++k)
            if ((kolom < 0 || k == kolom) && fGrid->cellWidget(r, k))
                fGrid->removeCellWidget(r, k);
}

QToolButton *MaximaalGridT::InfoKnop(int aRij) const
{
    const int kolom = GridKolom(mkAdvies);
    if (kolom < 0 || aRij < 1 || aRij >= RijAantal())
        return nullptr;
    return qobject_cast<QToolButton *>(fGrid->cellWidget(aRij - 1, kolom));
}

int MaximaalGridT::KopBreedte(int aGridKolom) const
{
    // The header draws its text inside the style's margins: without them
    // "Leenbedrag" lost its last letter. It shows no sort arrow (the page
    // sorts on a click itself), so no room is kept for one.
    const QHeaderView *kop = fGrid->horizontalHeader();
    const QFontMetrics maat(kop->font());
    const QTableWidgetItem *item = fGrid->horizontalHeaderItem(aGridKolom);
    int breedte = 0;
    for (const QString &regel : (item ? item->text() : QString()).split(u'\n'))
        breedte = std::max(breedte, maat.horizontalAdvance(regel));
    const QStyle *stijl = kop->style();
    return breedte + 2 + 2 * stijl->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop);
}

void MaximaalGridT::ZetKopBreedtes()
{
    int regels = 1;
    for (int k = 0; k < KolomAantal(); ++k) {
        fGrid->setColumnWidth(k, KopBreedte(k));
        if (const QTableWidgetItem *item = fGrid->horizontalHeaderItem(k))
            regels = std::max(regels, int(item->text().count(u'\n')) + 1);
    }
    // Every line of the captions whole, descenders included.
    const QHeaderView *kop = fGrid->horizontalHeader();
    fGrid->horizontalHeader()->setMinimumHeight(
        regels * QFontMetrics(kop->font()).lineSpacing() +
        2 * kop->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kop) + 4);
}

void MaximaalGridT::PasBreedtesAan(int anAantalResultaten)
{
    const QFontMetrics maat(fGrid->font());
    for (int r = 1; r < RijAantal(); ++r)
        for (int k = 0; k < KolomAantal(); ++k) {
            const int tekst = maat.horizontalAdvance(MetDuizendtallen(cells(k, r)));
            if (fGrid->columnWidth(k) - 10 < tekst)
                fGrid->setColumnWidth(k, tekst + 10);
        }
    const struct
    {
        int kolom;
        int breedte;
        bool maximaal;
    } vast[] = {
        {mkID, 0, false},         {mkExtraInfo, 0, false},           {mkNieuweRente, 0, false},
        {mkIcoon, 18, false},     {mkWFD, 18, false},                {mkExplain, 30, false},
        {mkGHF, 30, false},       {mkAdvies, ScaleToDPI(20), false}, {mkInformatie, 120, false},
        {mkProduct, ScaleToDPI(175), true},
    };
    // A narrow column of signs still shows its whole header ("NHG",
    // "Advies"); only the hidden ones (width 0) stay shut.
    const auto kopBreedte = [this](int aGridKolom) { return KopBreedte(aGridKolom); };
    for (const auto &v : vast) {
        const int g = GridKolom(v.kolom);
        if (g < 0)
            continue;
        // The information column is at least its width and as wide as its
        // longest verdict ("Marktwaarde-norm overschreden: zie Advies").
        if (v.kolom == mkInformatie)
            fGrid->setColumnWidth(g, std::max({v.breedte, kopBreedte(g), fGrid->columnWidth(g)}));
        else if (!v.maximaal)
            fGrid->setColumnWidth(g, v.breedte > 0 ? std::max(v.breedte, kopBreedte(g)) : 0);
        else if (fGrid->columnWidth(g) > v.breedte)
            fGrid->setColumnWidth(g, std::max(v.breedte, kopBreedte(g)));
    }
    // The Info buttons need their full width.
    if (const int g = GridKolom(mkAdvies); g >= 0)
        fGrid->setColumnWidth(g, std::max(fGrid->columnWidth(g), ScaleToDPI(20) + 2));
    // The table adds its horizontal bar whenever the columns are wider than
    // it is, also after the window was resized.
    fGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    fGrid->setVerticalScrollBarPolicy(anAantalResultaten > kRijenZonderSchuifbalk ? Qt::ScrollBarAlwaysOn
                                                                                 : Qt::ScrollBarAlwaysOff);
}

std::vector<MaximaalRijT> MaximaalGridT::LeesRijen(int aVan, int aTot) const
{
    std::vector<MaximaalRijT> rijen;
    for (int r = aVan; r < aTot; ++r) {
        MaximaalRijT rij;
        for (int k = 0; k < KolomAantal(); ++k) {
            rij.cellen << cells(k, r);
            rij.objecten << objects(k, r);
        }
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

void MaximaalGridT::SchrijfRijen(int aVan, const std::vector<MaximaalRijT> &aRijen)
{
    for (int i = 0; i < int(aRijen.size()); ++i)
        for (int k = 0; k < KolomAantal(); ++k) {
            setCells(k, aVan + i, aRijen[size_t(i)].cellen.value(k));
            setObjects(k, aVan + i, aRijen[size_t(i)].objecten.value(k));
        }
}

void MaximaalGridT::Sorteer(int aGridKolom, bool anAflopend)
{
    int n = 1;
    for (int r = 1; r < RijAantal(); ++r)
        if (!cells(0, r).isEmpty())
            ++n;
    std::vector<MaximaalRijT> rijen = LeesRijen(1, n);
    MaximaalSorteringT sortering;
    sortering.gridKolom = aGridKolom;
    sortering.logischeKolom = LogischeKolom(aGridKolom);
    sortering.aflopend = anAflopend;
    sortering.renteKolom = GridKolom(mkAnnRente);
    sortering.explainKolom = GridKolom(mkExplain);
    SorteerMaximaalRijen(rijen, sortering);
    GroepeerMaximaalRijen(rijen, sortering.explainKolom);
    SchrijfRijen(1, rijen);
    PlaatsInfoKnoppen();
}

QString MaximaalGridT::Hint(int aRij) const
{
    return Toont(mkInformatie) ? Cel(mkInformatie, aRij) : QString();
}
