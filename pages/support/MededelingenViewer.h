#pragma once

// "Mededelingen van het hoofdkantoor": the modal window that shows one web
// page or local HTML file: the head office's notices, the column help of the
// scenario result page, links of the office settings. Local files and the
// program's own resources show in the window; a web address (and a link to
// one) goes to the desktop's browser. "Vorige" goes back one page and does
// nothing when there is none.

#include <QDialog>
#include <QUrl>

#include <functional>

class QPushButton;
class QTextBrowser;

class TfrmMededelingen : public QDialog
{
    Q_OBJECT
public:
    // Hands a web address to the desktop; tests give their own.
    using OpenerT = std::function<bool(const QUrl &)>;

    explicit TfrmMededelingen(QWidget *aParent = nullptr, OpenerT anOpener = {});

    QTextBrowser *WebBrowser1() const { return fBrowser; }
    QPushButton *SluitenButton() const { return fSluiten; }
    QPushButton *btnVorige() const { return fVorige; }

    // Shows a local file or resource (with its anchor), or sends a web
    // address to the desktop; false when there is nothing to show.
    bool Navigeer(const QUrl &anAdres);
    // Back one page; nothing without history.
    void Vorige();

    // Runs the window modally through the program's form runner.
    int execute();

private:
    void linkGeklikt(const QUrl &anAdres);

    QTextBrowser *fBrowser;
    QPushButton *fSluiten;
    QPushButton *fVorige;
    OpenerT fOpener;
};
