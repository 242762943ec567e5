#pragma once

// "Berekening": the lines that explain how one amount of a result table was
// computed, with an "OK" button that closes the window.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

class TFormHint : public QDialog
{
public:
    explicit TFormHint(QWidget *aParent = nullptr);

    void SetLines(const QStringList &aLines);

    QPlainTextEdit *hintMemo() const { return fMemo; }
    QPushButton *BtnOk() const { return fOk; }

private:
    QPlainTextEdit *fMemo;
    QPushButton *fOk;
};
