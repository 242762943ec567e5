#pragma once

// What the HDN history window and the offer forwarding window share: a card
// of caption, colon and value rows stacked 13 pixels apart, each row shown
// only with a value, a document value that is a web address shown as a
// link, the two background colours, and the way both windows open a
// document.

#include <QFrame>
#include <QList>
#include <QString>

#include <functional>

class QLabel;

// How the windows open what a card refers to; none: nothing opens.
struct HDNVensterOpenersT
{
    // A well-formed http or https address, in the desktop's browser.
    std::function<bool(const QString &anAdres)> openUrl;
    // A local file, with its program.
    std::function<bool(const QString &aPad)> openFile;
};

namespace HDNHistorieTeksten {
inline const QString kAlles = QStringLiteral("Alles");
inline const QString kLinkNaarExtranet = QStringLiteral("Link naar Extranet");
inline const QString kOpenDocument = QStringLiteral("Open document");
inline const QString kSluiten = QStringLiteral("&Sluiten");
inline const QString kToonDetails = QStringLiteral("Toon details");
// "Het bestand " + path + kNietBeschikbaar.
inline const QString kNietBeschikbaar = QStringLiteral(" met de gedetailleerde informatie is niet meer beschikbaar.");
} // namespace HDNHistorieTeksten

// Pixels per row of labels.
inline constexpr int kHDNKaartRegel = 13;

// Whether a document text is meant as a web address: its first four
// characters, in lower case, are "http".
bool IsHDNLinkTekst(const QString &aDocument);
// Whether it is a well-formed http or https address with a host, the only
// kind a card hands to the browser.
bool IsHDNWebadres(const QString &aDocument);

// "Het bestand <pad> met de gedetailleerde informatie is niet meer beschikbaar."
QString HDNBestandWegTekst(const QString &aPad);
// Opens a document's file through anOpeners when it is there, else tells
// the adviser it is gone.
void OpenHDNDocument(const HDNVensterOpenersT &anOpeners, const QString &aPad);

// The card's frame: rows of labels placed from the top, the background
// colour and a click on a link.
class HDNKaartT : public QFrame
{
    Q_OBJECT
public:
    explicit HDNKaartT(QWidget *aParent = nullptr);

    // Adds one row (caption, colon, value); rows are placed in order when
    // shown. Gives the value label.
    QLabel *addRegel(const QString &aCaption);
    QLabel *caption(int aRegel) const { return fRegels.at(aRegel).caption; }
    QLabel *waarde(int aRegel) const { return fRegels.at(aRegel).waarde; }
    int regels() const { return int(fRegels.size()); }
    // Shows or hides a whole row.
    void setRegelZichtbaar(int aRegel, bool aZichtbaar);
    bool isRegelZichtbaar(int aRegel) const { return fRegels.at(aRegel).zichtbaar; }
    int zichtbareRegels() const;
    // Places the visible rows from the top and gives the y below the last.
    int plaatsRegels();
    // $F8E4D8 with the alternate flag, $FFFDE6 without (as red, green, blue).
    void setAfwisselend(bool anAfwisselend);
    bool isAfwisselend() const { return fAfwisselend; }
    // Makes a value label a link: underlined in the active-caption colour,
    // hand cursor and red under the mouse; a click calls anOpen.
    void maakLink(QLabel *aWaarde, std::function<void()> anOpen);
    bool isLink(const QLabel *aWaarde) const;

protected:
    bool eventFilter(QObject *aWatched, QEvent *anEvent) override;

private:
    struct RegelT
    {
        QLabel *caption;
        QLabel *dubbelepunt;
        QLabel *waarde;
        bool zichtbaar;
    };
    QList<RegelT> fRegels;
    QList<std::pair<QLabel *, std::function<void()>>> fLinks;
    bool fAfwisselend = false;
};
