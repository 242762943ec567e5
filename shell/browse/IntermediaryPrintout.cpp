#include "shell/browse/IntermediaryPrintout.h"

#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"

#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kKolom = 20;
constexpr int kInfoKolom = 30;
constexpr int kLabel = 30;
constexpr int kStuk = 75;
const QString kTussenruimte = QStringLiteral("     ");

PrintLineT regel(const QString &aText, bool aBold = false, int aPointSize = 10)
{
    return PrintLineT{aText, aBold, aPointSize};
}

QString veld(const QString &aLabel, const QString &aWaarde)
{
    return LeftAligned(aLabel, kLabel) + QLatin1Char(':') + aWaarde;
}

QString samen(const QStringList &someParts)
{
    QStringList gevuld;
    for (const QString &part : someParts)
        if (!part.trimmed().isEmpty())
            gevuld << part.trimmed();
    return gevuld.join(QLatin1Char(' '));
}

void tussenpersoon(QList<PrintLineT> &aLines, const HKTPDataT &anApplication, KantoorDataT *anOffice)
{
    const QString nummer = anApplication.HKTPTPNR.getValue();
    HKTPTussenpersoonDataT *tp = anOffice ? anOffice->getTussenpersoon(nummer) : nullptr;
    if (!tp) {
        aLines << regel(QStringLiteral("Het tussenpersoonnummer (HKTPNUMMER) \"") + nummer +
                        QStringLiteral("\" is onbekend."));
        return;
    }
    const int groep = tp->HKTPGroepIndex.getValue();
    const bool bekend = groep >= 0 && groep < anOffice->HKTPTPGRPS.getCount();
    const QString groepnaam = bekend ? anOffice->HKTPTPGRPS.getHKTPTussenpersoonGroep(groep).groepnaam.getValue()
                                     : QStringLiteral("onbekend");
    aLines << regel(veld(QStringLiteral("Naam"), tp->bedrijfsnaam.getValue()))
           << regel(veld(QStringLiteral("Adres"), samen({tp->straatnaam.getValue(), tp->huisnummer.getValue(),
                                                        tp->huisnummertoevoeging.getValue()})))
           << regel(veld(QStringLiteral("Postcode + Plaats"),
                         samen({tp->postcode.getValue(), tp->plaatsnaam.getValue()})))
           << regel(veld(QStringLiteral("Telefoon"), tp->telefoon.getValue()))
           << regel(veld(QStringLiteral("Fax"), tp->fax.getValue()))
           << regel(veld(QStringLiteral("Email"), tp->email.getValue()))
           << regel(veld(QStringLiteral("hktpnummer"), tp->HKTPNummer.getValue()))
           << regel(veld(QStringLiteral("Ingedeeld in groep"), groepnaam));
}

// The information of one history item: every non-empty line cut into
// pieces of at most 75 characters.
QStringList stukken(const QString &anInfo)
{
    QStringList result;
    for (const QString &line : anInfo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts))
        for (int at = 0; at < line.size(); at += kStuk)
            result << line.mid(at, kStuk);
    return result;
}

void historie(QList<PrintLineT> &aLines, const HKTPDataT &anApplication)
{
    const auto *lijst = dynamic_cast<const HistoryArrayFieldT *>(anApplication.getFieldForPath(QStringLiteral("HistoryHK")));
    if (!lijst)
        return;
    QList<NewDossierHistoryDataT *> items;
    for (int i = 0; i < lijst->getCount(); ++i)
        if (auto *item = dynamic_cast<NewDossierHistoryDataT *>(&const_cast<HistoryArrayFieldT *>(lijst)->getObjects(i)))
            items << item;
    std::stable_sort(items.begin(), items.end(), [](const NewDossierHistoryDataT *a, const NewDossierHistoryDataT *b) {
        return a->Datum.getValue() < b->Datum.getValue();
    });
    for (const NewDossierHistoryDataT *item : std::as_const(items)) {
        const QStringList info = stukken(item->Info.getValue());
        QString eerste = RightAligned(item->Datum.isNull() ? QString() : DateTimeToText(item->Datum.getValue()), kKolom) +
                         RightAligned(item->HKStatus.getDisplayName(), kKolom) +
                         RightAligned(item->TPStatus.getDisplayName(), kKolom);
        if (!info.isEmpty())
            eerste += kTussenruimte + info.first();
        aLines << regel(eerste);
        for (int i = 1; i < info.size(); ++i)
            aLines << regel(QString(3 * kKolom + kTussenruimte.size(), QLatin1Char(' ')) + info.at(i));
    }
}

} // namespace

QString RightAligned(const QString &aText, int aWidth)
{
    return aText.left(aWidth).rightJustified(aWidth, QLatin1Char(' '));
}

QString LeftAligned(const QString &aText, int aWidth)
{
    return aText.left(aWidth).leftJustified(aWidth, QLatin1Char(' '));
}

QList<PrintLineT> IntermediaryInfoLines(const HKTPDataT &anApplication, KantoorDataT *anOffice,
                                        const QString &aNaamClient, bool aSchade, TDateTime aNu)
{
    QList<PrintLineT> lines;
    const QString soort = aSchade ? QStringLiteral("schadeaanvraag") : QStringLiteral("hypotheekaanvraag");
    lines << regel(QStringLiteral("Tussenpersoon informatie voor ") + soort + QStringLiteral(" van ") + aNaamClient, true)
          << regel(QString());
    lines << regel(QStringLiteral("Afdrukdatum: ") + DateTimeToText(aNu)) << regel(QString());
    tussenpersoon(lines, anApplication, anOffice);
    lines << regel(QString());
    lines << regel(RightAligned(QStringLiteral("Wijzigingsdatum"), kKolom) +
                       RightAligned(QStringLiteral("Hoofdkantoorstatus"), kKolom) +
                       RightAligned(QStringLiteral("Tussenpersoonstatus"), kKolom) + kTussenruimte +
                       RightAligned(QStringLiteral("Begeleidende informatie"), kInfoKolom),
                   true, 8);
    historie(lines, anApplication);
    return lines;
}

void PrintLines(QPrinter &aPrinter, const QList<PrintLineT> &someLines)
{
    const QPageLayout::Orientation orientation = aPrinter.pageLayout().orientation();
    aPrinter.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (painter.begin(&aPrinter)) {
        QFont font(QStringLiteral("Courier"), 10);
        font.setStyleHint(QFont::TypeWriter);
        painter.setFont(font);
        const QRect page = painter.viewport();
        const int hoogte = int(1.5 * QFontMetrics(font, &aPrinter).height());
        const int links = page.width() / 15;
        const int boven = page.height() / 10;
        int y = boven;
        for (const PrintLineT &line : someLines) {
            QFont f = font;
            f.setPointSize(line.pointSize);
            f.setBold(line.bold);
            painter.setFont(f);
            painter.drawText(links, y, line.text);
            // A line feed: the next line, or a new page.
            if (y < page.height() - boven - hoogte) {
                y += hoogte;
            } else {
                aPrinter.newPage();
                y = boven;
            }
        }
        painter.end();
    }
    aPrinter.setPageOrientation(orientation);
}
