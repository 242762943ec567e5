#include "ui/controls/FormHint.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

TFormHint::TFormHint(QWidget *aParent)
    : QDialog(aParent)
{
    setObjectName(QStringLiteral("FormHint"));
    setWindowTitle(QStringLiteral("Berekening"));
    auto *layout = new QVBoxLayout(this);
    fMemo = new QPlainTextEdit(this);
    fMemo->setObjectName(QStringLiteral("hintMemo"));
    fMemo->setReadOnly(true);
    layout->addWidget(fMemo);
    fOk = new QPushButton(QStringLiteral("OK"), this);
    fOk->setObjectName(QStringLiteral("BtnOk"));
    layout->addWidget(fOk, 0, Qt::AlignRight);
    connect(fOk, &QPushButton::clicked, this, &QDialog::accept);
    resize(420, 260);
}

void TFormHint::SetLines(const QStringList &aLines) { fMemo->setPlainText(aLines.join(QLatin1Char('\n'))); }
