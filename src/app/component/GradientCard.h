#pragma once

#include <QColor>
#include <QWidget>

// The prompts' card: 294 × 335 (taller for texts that need it), rounded, shaded from a colour at the top to white at
// the bottom.
class GradientCard : public QWidget
{
    Q_OBJECT
public:
    explicit GradientCard(const QColor& top, QWidget* parent = nullptr);

    static constexpr int kWidth = 294;
    static constexpr int kHeight = 335;

    // Taller than 335 only where a longer language's texts need the lines.
    QSize sizeHint() const override;

    // The outlined, fully rounded 55-high button of the prompts.
    static QString outlinedButtonStyle();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_top;
};
