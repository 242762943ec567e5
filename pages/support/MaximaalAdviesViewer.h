#pragma once

// "Adviezen voor de tussenpersoon": the modal viewer of up to six local HTML
// advice pages an opener has written beforehand, one per view button
// (validation messages, the lender's norm, the code of conduct, the
// selection criteria, the test income and the rate alert). The page of a
// button is Map + the button's prefix + Bestandsnaam; a button is enabled
// only when its page exists, and the first enabled page is shown as soon as
// the window is. Openers name (and later remove) their files with the
// static prefixes, so both sides agree.

#include <QDialog>
#include <QString>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QPagedPaintDevice;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QWidget;

class TfrmMaximaalAdvies : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kKnoppen = 6;

    explicit TfrmMaximaalAdvies(QWidget *aParent = nullptr);
    ~TfrmMaximaalAdvies() override;

    static QString PrefixVal();
    static QString PrefixNorm();
    static QString PrefixChf();
    static QString PrefixSel();
    static QString PrefixToets();
    static QString PrefixNr();
    // The prefix of view button k (1 to 6).
    static QString Prefix(int aKnop);

    // The folder of the pages (a path separator is added when missing) and
    // their common file name.
    void SetMap(const QString &aMap);
    const QString &Map() const { return fMap; }
    QString Bestandsnaam;

    // The page file of view button k (1 to 6).
    QString PaginaBestand(int aKnop) const;
    // View button k (1 to 6) and the row that holds the six.
    QToolButton *SpeedButton(int aKnop) const { return fKnoppen[size_t(aKnop - 1)]; }
    QWidget *KnoppenRij() const { return fKnoppenRij; }
    // Hides (or shows) the row of view buttons, for openers with one page.
    void SetKnoppenZichtbaar(bool aZichtbaar);
    // A page the opener hands over as text rather than as a file: shown when
    // the window is, in place of the files' pages.
    void SetHtml(const QString &aHtml) { fHtml = aHtml; }
    QTextBrowser *WebBrowser1() const { return fBrowser; }
    QPushButton *Button1() const { return fSluiten; }
    QPushButton *btnPrint() const { return fPrinten; }
    // The number (1 to 6) of the page on display; 0 for none.
    int Getoond() const { return fGetoond; }

    // What the window does when it is shown: the page handed over as text,
    // else every button whose page exists is enabled, and the first of them
    // is shown. Without any page nothing is shown.
    void BijTonen();
    // Shows the page of button k, unless it is already on display.
    void KnopGeklikt(int aKnop);
    // Prints the page on display without asking; on the printer given (a
    // test's file), else on the default printer.
    void Printen();
    void SetPrinter(QPagedPaintDevice *aPrinter) { fPrinter = aPrinter; }

    // Runs the window modally through the program's form runner.
    int execute();

protected:
    void showEvent(QShowEvent *anEvent) override;

private:
    QString fMap;
    QString fHtml;
    int fGetoond = 0;
    std::array<QToolButton *, kKnoppen> fKnoppen{};
    QButtonGroup *fGroep;
    QWidget *fKnoppenRij;
    QTextBrowser *fBrowser;
    QPushButton *fSluiten;
    QPushButton *fPrinten;
    QPagedPaintDevice *fPrinter = nullptr;
};
