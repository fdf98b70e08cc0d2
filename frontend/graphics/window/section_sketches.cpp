/*
 * Draws each sketch onto a transparent square pixmap. The section plane is filled first with no
 * pen, then both squares and their four joining edges are stroked in black over it, so the outline
 * stays visible on the fill.
 */
#include "frontend/graphics/window/section_sketches.h"

#include <QPainter>
#include <QPolygonF>

namespace torvi::graphics {

QPixmap sectionSketch(SketchPlane plane, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const double side = s * 0.62;  // the squares' side
    const double depth = s * 0.3;  // offset of the back square (up and to the right)
    // At size 52 the side is 32.24 and the depth 15.6, so f0 is (2.08, 17.68) and f2 is (34.32,
    // 49.92). The back square's top right, f1 + back, lands at (49.92, 2.08), still inside the
    // pixmap.
    const QPointF f0(s * 0.04, s * 0.34), f1 = f0 + QPointF(side, 0), f2 = f1 + QPointF(0, side),
                                          f3 = f0 + QPointF(0, side);
    const QPointF back(depth, -depth);

    QPolygonF area;
    QColor fill(Qt::red);
    switch (plane) {
        case SketchPlane::Horizontal: {
            // These are the midpoints of the left and right edges; at size 52 both lie at y 33.8,
            // halfway down the front square.
            const QPointF m0 = (f0 + f3) / 2, m1 = (f1 + f2) / 2;
            area << m0 << m1 << m1 + back << m0 + back;
            break;
        }
        case SketchPlane::Front:
            area << f0 << f1 << f2 << f3;
            fill = QColor(0, 0, 192);
            break;
        case SketchPlane::Lengthwise: {
            const QPointF t = (f0 + f1) / 2, b = (f3 + f2) / 2;
            area << t << t + back << b + back << b;
            break;
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(area);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF() << f0 << f1 << f2 << f3);
    p.drawPolygon(QPolygonF() << f0 + back << f1 + back << f2 + back << f3 + back);
    for (const QPointF& c : {f0, f1, f2, f3}) p.drawLine(c, c + back);
    return pixmap;
}

}  // namespace torvi::graphics
