#pragma once
// Small line icons drawn in code, so no icon font is needed: the QML type
// `Glyph`. Painted with QPainter rather than a Canvas, which would cost
// home a JavaScript drawing context at start-up.
// kind: up, down, close, back (erase), eye, eyeoff, check, plus, home, play,
// next, list, trash, save, load, heart

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ravi {

class glyph_item : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Glyph)
    Q_PROPERTY(QString kind READ kind WRITE set_kind NOTIFY kindChanged)
    Q_PROPERTY(QColor color READ color WRITE set_color NOTIFY colorChanged)
    // Line width in pixels; below 0 it follows the size.
    Q_PROPERTY(qreal stroke READ stroke WRITE set_stroke NOTIFY strokeChanged)
public:
    explicit glyph_item(QQuickItem* parent = nullptr);

    QString kind() const { return kind_; }
    void set_kind(const QString& k);
    QColor color() const { return color_; }
    void set_color(const QColor& c);
    qreal stroke() const { return stroke_; }
    void set_stroke(qreal s);

    void paint(QPainter* p) override;

signals:
    void kindChanged();
    void colorChanged();
    void strokeChanged();

private:
    QString kind_ = QStringLiteral("close");
    QColor color_ = QColor(0xf8, 0xf2, 0xe4);  // the theme's text colour
    qreal stroke_ = -1;
};

}  // namespace ravi
