#pragma once

#include <QLineEdit>
#include <QString>

namespace edit {

// The masked price box. It holds the amount as typed or as set by code
// (amountText); while it has no focus it shows a readable amount with two
// decimals and digit grouping, a negative one in brackets, in the locale's
// way of writing numbers ("1.234,50", "(2,50)" under nl_BE). A text that is
// no amount shows as it stands. An amount set by code, and the readable one,
// show from their first character.
class PriceBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit PriceBox(QWidget *parent = nullptr);

    QString amountText() const { return m_amount; }
    void setAmountText(const QString &text);

    // "#,##0.00;(#,##0.00)" in the locale's separators; a text that is no
    // amount as it stands.
    static QString displayed(const QString &amount);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void display(const QString &text);

    QString m_amount;
    bool m_showing = false;
};

} // namespace edit
