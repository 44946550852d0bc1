/*
 * Keeps the amount in m_amount and switches the box's text between it and its readable form as
 * focus comes and goes. display raises m_showing for its own setText, so these switches never
 * reach m_amount through textChanged.
 */
#include "PriceBox.h"

#include "platform/dao/Currency.h"
#include "platform/dao/DaoError.h"

#include <QFocusEvent>
#include <QLocale>

#include <optional>

namespace edit {

PriceBox::PriceBox(QWidget *parent)
    : QLineEdit(parent)
{
    // Any other text change, by typing or by a setText from code, becomes the amount; without
    // focus it is shown readable at once.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_showing)
            return;
        m_amount = text;
        if (!hasFocus()) {
            display(displayed(m_amount));
            setCursorPosition(0);
        }
    });
}

void PriceBox::setAmountText(const QString &text)
{
    m_amount = text;
    // With focus the raw text is shown, so editing goes on from what was set.
    display(hasFocus() ? text : displayed(text));
    setCursorPosition(0);
}

QString PriceBox::displayed(const QString &amount)
{
    if (amount.isEmpty())
        return amount;
    std::optional<dao::Currency> value;
    try {
        value = dao::Currency::parse(amount);
    } catch (const dao::DaoError &) {
        return amount; // too large for an amount: shown as typed
    }
    if (!value)
        return amount;
    const QLocale locale;
    const qint64 units = value->units();
    const bool negative = units < 0;
    // Whole hundredths, a half away from zero.
    const qint64 hundredths = ((negative ? -units : units) + 50) / 100;
    const QString text = locale.toString(hundredths / 100) + locale.decimalPoint()
                         + QString::number(hundredths % 100).rightJustified(2, QLatin1Char('0'));
    // An amount that rounds to zero, such as -49 units, shows as "0,00" without brackets.
    return negative && hundredths != 0 ? QStringLiteral("(") + text + QStringLiteral(")") : text;
}

void PriceBox::focusInEvent(QFocusEvent *event)
{
    display(m_amount);
    QLineEdit::focusInEvent(event);
}

void PriceBox::focusOutEvent(QFocusEvent *event)
{
    // The base handler runs first, then the readable text replaces the typed one.
    QLineEdit::focusOutEvent(event);
    display(displayed(m_amount));
    setCursorPosition(0);
}

void PriceBox::display(const QString &text)
{
    m_showing = true;
    setText(text);
    m_showing = false;
}

} // namespace edit
