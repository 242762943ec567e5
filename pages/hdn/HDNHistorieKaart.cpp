#include "pages/hdn/HDNHistorieKaart.h"

#include "ui/controls/TarvoShowMessage.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QUrl>

namespace {

constexpr int kKaartBoven = 8;
constexpr int kKaartCaptionX = 8;
constexpr int kKaartCaptionBreedte = 170;
constexpr int kKaartWaardeX = kKaartCaptionX + kKaartCaptionBreedte + 12;

QLabel *kaartRegelLabel(QWidget *aParent, const QString &aTekst, int aX, int aBreedte)
{
    auto *label = new QLabel(aTekst, aParent);
    label->setGeometry(aX, 0, aBreedte, kHDNKaartRegel);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void zetKaartLinkKleur(QLabel *aLabel, const QColor &aKleur)
{
    QPalette palet = aLabel->palette();
    palet.setColor(QPalette::WindowText, aKleur);
    aLabel->setPalette(palet);
}

} // namespace

bool IsHDNLinkTekst(const QString &aDocument) { return aDocument.left(4).toLower() == QLatin1String("http"); }

bool IsHDNWebadres(const QString &aDocument)
{
    const QUrl url(aDocument.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    return url.isValid() && (schema == QLatin1String("http") || schema == QLatin1String("https")) &&
           !url.host().isEmpty();
}

QString HDNBestandWegTekst(const QString &aPad)
{
    return QStringLiteral("Het bestand ") + QDir::toNativeSeparators(aPad) + HDNHistorieTeksten::kNietBeschikbaar;
}

void OpenHDNDocument(const HDNVensterOpenersT &anOpeners, const QString &aPad)
{
    // Asked at the click: the file may have gone since the card was filled.
    if (!aPad.isEmpty() && QFileInfo(aPad).isFile()) {
        if (anOpeners.openFile)
            anOpeners.openFile(aPad);
        return;
    }
    ShowMessageEx(HDNBestandWegTekst(aPad));
}

HDNKaartT::HDNKaartT(QWidget *aParent) : QFrame(aParent)
{
    setAutoFillBackground(true);
    setFrameShape(QFrame::StyledPanel);
    QFont klein = font();
    klein.setPixelSize(11);
    setFont(klein);
    setMinimumWidth(kKaartWaardeX + 260);
    setAfwisselend(false);
}

QLabel *HDNKaartT::addRegel(const QString &aCaption)
{
    RegelT regel{kaartRegelLabel(this, aCaption, kKaartCaptionX, kKaartCaptionBreedte), kaartRegelLabel(this, QStringLiteral(":"),
                                                                                     kKaartCaptionX + kKaartCaptionBreedte, 8),
                 kaartRegelLabel(this, QString(), kKaartWaardeX, 600), true};
    regel.waarde->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fRegels << regel;
    return regel.waarde;
}

void HDNKaartT::setRegelZichtbaar(int aRegel, bool aZichtbaar)
{
    RegelT &regel = fRegels[aRegel];
    regel.zichtbaar = aZichtbaar;
    regel.caption->setVisible(aZichtbaar);
    regel.dubbelepunt->setVisible(aZichtbaar);
    regel.waarde->setVisible(aZichtbaar);
}

int HDNKaartT::zichtbareRegels() const
{
    int n = 0;
    for (const RegelT &regel : fRegels)
        n += regel.zichtbaar ? 1 : 0;
    return n;
}

int HDNKaartT::plaatsRegels()
{
    int y = kKaartBoven;
    for (const RegelT &regel : std::as_const(fRegels)) {
        if (!regel.zichtbaar)
            continue;
        for (QLabel *label : {regel.caption, regel.dubbelepunt, regel.waarde})
            label->move(label->x(), y);
        y += kHDNKaartRegel;
    }
    return y;
}

void HDNKaartT::setAfwisselend(bool anAfwisselend)
{
    fAfwisselend = anAfwisselend;
    QPalette palet = palette();
    palet.setColor(QPalette::Window, anAfwisselend ? QColor(0xD8, 0xE4, 0xF8) : QColor(0xE6, 0xFD, 0xFF));
    setPalette(palet);
}

void HDNKaartT::maakLink(QLabel *aWaarde, std::function<void()> anOpen)
{
    QFont onderstreept = aWaarde->font();
    onderstreept.setUnderline(true);
    aWaarde->setFont(onderstreept);
    aWaarde->setTextInteractionFlags(Qt::NoTextInteraction);
    aWaarde->setCursor(Qt::PointingHandCursor);
    zetKaartLinkKleur(aWaarde, palette().color(QPalette::Highlight));
    aWaarde->installEventFilter(this);
    fLinks.append({aWaarde, std::move(anOpen)});
}

bool HDNKaartT::isLink(const QLabel *aWaarde) const
{
    for (const auto &link : fLinks)
        if (link.first == aWaarde)
            return true;
    return false;
}

bool HDNKaartT::eventFilter(QObject *aWatched, QEvent *anEvent)
{
    for (const auto &[label, open] : std::as_const(fLinks)) {
        if (label != aWatched)
            continue;
        switch (anEvent->type()) {
        case QEvent::Enter:
            zetKaartLinkKleur(label, Qt::red);
            break;
        case QEvent::Leave:
            zetKaartLinkKleur(label, palette().color(QPalette::Highlight));
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(anEvent)->button() == Qt::LeftButton && open) {
                open();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(aWatched, anEvent);
}
