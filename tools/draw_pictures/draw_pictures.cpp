// Draws the pictures of the start-up and version-information windows into PNG files:
//   torvi_draw_pictures <output folder>
// banner.png (411 x 123), title_general.png (353 x 233), title_japanese.png (769 x 313),
// title_english.png (769 x 305), icon.png (32 x 32). The drawing: a pavement section of layers on the
// subgrade under a wheel load, with the program's title. Run it with QT_QPA_PLATFORM=offscreen; the
// PNGs in resources/pictures/ were made by it.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Layer colours shared by drawSection and drawIcon, so the icon's bands match the large drawings.
const QColor kAsphalt(58, 58, 64);
const QColor kBase(196, 160, 104);
const QColor kSubbase(222, 198, 150);
const QColor kSubgrade(150, 112, 78);
const QColor kTitleBlue(0, 0, 192);
const QColor kLoadRed(200, 30, 30);

// Sizes are in pixels rather than points, so the lettering keeps the same size in the image
// whatever the screen resolution.
QFont designFont(const char* family, int px, bool bold = false) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Draws a line ending in a filled triangle whose point is at to; the triangle reaches head pixels
// back along the line and is head pixels wide. from and to must differ, since d is the unit
// direction found by dividing by their distance.
void drawArrow(QPainter& p, QPointF from, QPointF to, double head) {
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPolygonF tip;
    tip << to << to - d * head + n * head * 0.5 << to - d * head - n * head * 0.5;
    // The head is filled with the current pen colour, and the brush stays set to it after the
    // call.
    p.setBrush(p.pen().color());
    p.drawPolygon(tip);
}

// The pavement section with a wheel on it, drawn into rect r: surface course, base, subbase and the
// subgrade (hatched, without lower bound), the tyre pressing on the surface, the vertical load and the
// spread of the load through the layers.
void drawSection(QPainter& p, const QRectF& r, bool labels) {
    // The pen, brush, font and antialiasing set here are undone by the restore at the end, so the
    // caller's painter state comes back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The layers start 40% of the way down the rect, leaving room above for the tyre and load
    // arrow. The subgrade takes what is left below. For the banner's rect (8, 8, 110, 107): top =
    // 50.8, h1 = 10.7, h2 = h3 = 14.98, and the subgrade is 23.54 high.
    const double top = r.top() + r.height() * 0.40;
    const double h1 = r.height() * 0.10, h2 = r.height() * 0.14, h3 = r.height() * 0.14;
    const QRectF surface(r.left(), top, r.width(), h1);
    const QRectF base(r.left(), top + h1, r.width(), h2);
    const QRectF subbase(r.left(), top + h1 + h2, r.width(), h3);
    const QRectF subgrade(r.left(), top + h1 + h2 + h3, r.width(), r.bottom() - (top + h1 + h2 + h3));
    p.setPen(Qt::NoPen);
    p.fillRect(surface, kAsphalt);
    p.fillRect(base, kBase);
    p.fillRect(subbase, kSubbase);
    p.fillRect(subgrade, kSubgrade);
    // The hatching is a second pass over the subgrade's fill, with no outline because the pen is
    // still NoPen.
    p.setBrush(QBrush(QColor(120, 86, 58), Qt::BDiagPattern));
    p.drawRect(subgrade);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    for (double y : {top, top + h1, top + h1 + h2, top + h1 + h2 + h3})
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));

    // Stones in the base courses.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 120, 80));
    for (int i = 0; i < 40; ++i) {
        // A fixed scatter with no randomness, so each run gives the same image. For example, i = 3
        // gives 111.9, which wraps to 1.9 in a 110-wide rect.
        const double x = r.left() + std::fmod(i * 37.3, r.width());
        // Stones stay 3 px inside the base. The max with 1.0 keeps fmod's divisor positive when
        // the base is under 7 px high.
        const double y = base.top() + 3 + std::fmod(i * 13.7, std::max(1.0, base.height() - 6));
        p.drawEllipse(QPointF(x, y), 1.6, 1.2);
    }

    // Load spread: a cone from the contact circle downwards.
    const double cx = r.left() + r.width() * 0.45;
    // a is half the contact width. The cone's sides slope outward 0.55 px for each pixel of depth
    // down to the rect's bottom.
    const double a = r.width() * 0.07;
    QPainterPath cone;
    cone.moveTo(cx - a, top);
    cone.lineTo(cx + a, top);
    cone.lineTo(cx + a + (r.bottom() - top) * 0.55, r.bottom());
    cone.lineTo(cx - a - (r.bottom() - top) * 0.55, r.bottom());
    cone.closeSubpath();
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(QPen(QColor(255, 255, 255, 170), 1, Qt::DashLine));
    p.drawPath(cone);

    // The tyre, flattened where it meets the surface.
    const double R = r.height() * 0.15;
    // The hub sits R - 2 above the surface, so the circle dips 2 px into the road. Removing
    // everything below top then leaves a flat chord where the tyre meets the surface.
    const QPointF hub(cx, top - R + 2);
    QPainterPath tyre;
    tyre.addEllipse(hub, R, R);
    QPainterPath cut;
    cut.addRect(QRectF(r.left(), top, r.width(), R));
    tyre = tyre.subtracted(cut);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(tyre);
    p.setBrush(QColor(170, 170, 180));
    p.drawEllipse(hub, R * 0.5, R * 0.5);
    p.setBrush(QColor(90, 90, 100));
    p.drawEllipse(hub, R * 0.15, R * 0.15);

    // Vertical load and braking load.
    p.setPen(QPen(kLoadRed, 2.5));
    // The vertical load ends 2 px above the tyre's top (hub.y - R - 2 = top - 2R).
    drawArrow(p, QPointF(cx, r.top() + 3), QPointF(cx, hub.y() - R - 2), 8);
    p.setPen(QPen(kLoadRed, 2));
    // The braking arrow runs 4 px above the surface, from just left of the wheel's axis to well
    // past the contact edge.
    drawArrow(p, QPointF(cx - a * 0.4, top - 4), QPointF(cx + a * 2.6, top - 4), 7);

    // Points of interest.
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(255, 220, 0));
    // Three points sit at 25%, 55% and 85% of the depth below the surface, 0.6a to the right of
    // the axis.
    for (double f : {0.25, 0.55, 0.85}) p.drawEllipse(QPointF(cx + a * 0.6, top + (r.bottom() - top) * f), 3, 3);

    if (labels) {
        p.setPen(Qt::white);
        // Font size is 55% of the surface course, but never below 9 px. For generalTitle (height
        // 233): h1 = 23.3, giving 12 px.
        p.setFont(designFont("Liberation Sans", std::max(9, static_cast<int>(h1 * 0.55))));
        const double lx = r.right() - r.width() * 0.30;
        // Labels sit in the right 30% of the rect, right-aligned with a 1% margin. They are white
        // on the dark surface and subgrade, and black on the lighter base and subbase.
        p.drawText(QRectF(lx, surface.top(), r.width() * 0.29, surface.height()), Qt::AlignVCenter | Qt::AlignRight,
                   "E1, ν1, h1");
        p.setPen(Qt::black);
        p.drawText(QRectF(lx, base.top(), r.width() * 0.29, base.height()), Qt::AlignVCenter | Qt::AlignRight,
                   "E2, ν2, h2");
        p.drawText(QRectF(lx, subbase.top(), r.width() * 0.29, subbase.height()), Qt::AlignVCenter | Qt::AlignRight,
                   "E3, ν3, h3");
        p.setPen(Qt::white);
        p.drawText(QRectF(lx, subgrade.top(), r.width() * 0.29, subgrade.height()), Qt::AlignVCenter | Qt::AlignRight,
                   "E4, ν4, ∞");
    }
    p.restore();
}

// The canvas is ARGB32, filled with the background colour. Callers paint over it.
QImage blankCanvas(int w, int h, const QColor& background) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(background);
    return img;
}

QImage drawBanner() {
    QImage img = blankCanvas(411, 123, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs horizontally across the banner's full 411 px width, from pale blue at the
    // left to white.
    QLinearGradient g(0, 0, 411, 0);
    g.setColorAt(0, QColor(210, 225, 250));
    g.setColorAt(1, QColor(255, 255, 255));
    p.fillRect(img.rect(), g);
    // The section is drawn without labels, which would be too small here, and then framed by the
    // rectangle drawn after it.
    drawSection(p, QRectF(8, 8, 110, 107), false);
    p.setPen(QPen(QColor(0, 0, 120), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(8, 8, 110, 107));
    p.setPen(kTitleBlue);
    p.setFont(designFont("Liberation Sans", 58, true));
    p.drawText(QRectF(130, 4, 275, 72), Qt::AlignLeft | Qt::AlignVCenter, "TORVI");
    p.setPen(QColor(40, 40, 40));
    p.setFont(designFont("Liberation Sans", 13));
    p.drawText(QRectF(132, 74, 275, 20), Qt::AlignLeft | Qt::AlignVCenter, "Layered Elastic Analysis of Pavements");
    p.setFont(designFont("IPAPGothic", 13));
    p.drawText(QRectF(132, 95, 275, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("多層弾性理論による舗装構造解析"));
    return img;
}

QImage generalTitle() {
    QImage img = blankCanvas(353, 233, QColor(250, 250, 245));
    QPainter p(&img);
    // The section fills the whole picture. The version text in the top left is drawn over the area
    // above the road surface.
    drawSection(p, QRectF(0, 0, 353, 233), true);
    p.setPen(QColor(0, 0, 120));
    p.setFont(designFont("Liberation Sans", 13, true));
    p.drawText(QRectF(8, 4, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, "TORVI Ver2.3");
    return img;
}

// The height is the only difference in size between the two versions (313 and 305). The section
// sits in a 330-wide frame on the left, and the text sits in a column from x 360 to 760.
QImage languageTitle(int height, bool japanese) {
    QImage img = blankCanvas(769, height, QColor(250, 250, 245));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawSection(p, QRectF(10, 10, 330, height - 20), true);
    p.setPen(QPen(QColor(0, 0, 120), 2));
    p.drawRect(QRectF(10, 10, 330, height - 20));
    const QRectF text(360, 20, 400, height - 40);
    p.setPen(kTitleBlue);
    p.setFont(designFont("Liberation Sans", 54, true));
    p.drawText(QRectF(text.left(), text.top(), text.width(), 70), Qt::AlignLeft | Qt::AlignVCenter, "TORVI");
    p.setPen(QColor(40, 40, 40));
    if (japanese) {
        p.setFont(designFont("IPAPGothic", 24, true));
        p.drawText(QRectF(text.left(), text.top() + 80, text.width(), 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8("多層弾性理論による"));
        p.drawText(QRectF(text.left(), text.top() + 116, text.width(), 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8("舗装構造解析プログラム"));
        p.setFont(designFont("IPAPGothic", 16));
        p.drawText(QRectF(text.left(), text.top() + 166, text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromUtf8("変位・応力・ひずみ・主応力・等高線図"));
    } else {
        p.setFont(designFont("Liberation Sans", 22, true));
        p.drawText(QRectF(text.left(), text.top() + 80, text.width(), 34), Qt::AlignLeft | Qt::AlignVCenter,
                   "Multi-Layered Elastic Analysis");
        p.drawText(QRectF(text.left(), text.top() + 116, text.width(), 34), Qt::AlignLeft | Qt::AlignVCenter,
                   "of Road and Runway Pavements");
        p.setFont(designFont("Liberation Sans", 15));
        p.drawText(QRectF(text.left(), text.top() + 166, text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter,
                   "Displacements, stresses, strains, principal values, contours");
    }
    p.setFont(designFont("Liberation Sans", 16, true));
    p.setPen(QColor(0, 0, 120));
    // The version line is anchored 30 px above the text column's bottom, so it follows the height
    // passed in. For height 313 it spans y 263 to 289.
    p.drawText(QRectF(text.left(), text.bottom() - 30, text.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
               "Version 2.3");
    return img;
}

QImage drawIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Three bands, 4, 5 and 7 px high, fill the lower half of the icon. The subbase is left out.
    p.fillRect(QRectF(0, 16, 32, 4), kAsphalt);
    p.fillRect(QRectF(0, 20, 32, 5), kBase);
    p.fillRect(QRectF(0, 25, 32, 7), kSubgrade);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(30, 30, 30));
    // A chord over the full 360 × 16 sixteenths of a degree draws a whole circle of radius 8
    // centred at (16, 9). Its bottom at y 17 overlaps the asphalt band by 1 px.
    p.drawChord(QRectF(8, 1, 16, 16), 0, 360 * 16);
    p.setBrush(QColor(170, 170, 180));
    p.drawEllipse(QPointF(16, 9), 3.5, 3.5);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    // The application object must exist before any QPainter draws text into an image.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvi_draw_pictures <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // All five images are drawn before anything is saved, because the array initialisers run
    // before the loop.
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {
        {"banner.png", drawBanner()},
        {"title_general.png", generalTitle()},
        {"title_japanese.png", languageTitle(313, true)},
        {"title_english.png", languageTitle(305, false)},
        {"icon.png", drawIcon()},
    };
    for (const auto& pic : pictures) {
        // Saving stops at the first file that fails, exiting with status 2 and leaving the
        // remaining files unwritten. The file type comes from each name's .png ending.
        if (!pic.image.save(out.filePath(QString::fromLatin1(pic.name)))) {
            std::fprintf(stderr, "cannot write %s\n", pic.name);
            return 2;
        }
    }
    return 0;
}
