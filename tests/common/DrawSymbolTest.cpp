// Drawing symbols: where the bitmaps, the raised digits and the lines land on an image.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <optional>

#include "DrawSymbol.h"
#include "SysUtils.h"

namespace {

// Kept as a plain C string, so the tests wrap it in std::string before joining text to it with +.
const char* const kPhi = "\u03A6";

// Bounding box of the non-white pixels inside Area, if any.
std::optional<QRect> Ink(const QImage& img, QRect Area = QRect()) {
  // A null rectangle, the default, stands for the whole image.
  if (Area.isNull()) Area = img.rect();
  // Callers pass areas that run past the canvas, such as 400 wide from x = 23; clipping keeps
  // pixel() within the image. An area wholly outside becomes empty and its loops do not run.
  Area &= img.rect();
  int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x)
      if (img.pixel(x, y) != 0xFFFFFFFFu) {
        // Anti-aliased grey counts as ink too, so edges may reach a pixel further than the solid
        // strokes.
        l = std::min(l, x);
        t = std::min(t, y);
        r = std::max(r, x);
        b = std::max(b, y);
      }
  // l moves off its start value as soon as one pixel is found, so an untouched l means a blank
  // area.
  if (l == INT_MAX) return std::nullopt;
  // Both corners are inclusive: right() and bottom() name the last inked column and row.
  return QRect(QPoint(l, t), QPoint(r, b));
}

// A white canvas with a black 12-point font, drawn on by one drawer call.
class Canvas {
 public:
  // RGB32 reads back with full alpha, so the white fill compares equal to 0xFFFFFFFF in Ink. A new
  // QImage has undefined pixels, hence the fill.
  Canvas(int w = 400, int h = 200) : Image(w, h, QImage::Format_RGB32) { Image.fill(Qt::white); }
  QFont Font() const { return QFont(QStringLiteral("DejaVu Sans"), 12); }
  QFontMetrics Metrics(int PointSize = 12) const {
    QFont f = Font();
    f.setPointSize(PointSize);
    // Measured against the image itself, so the metrics use the same resolution as the painter in
    // Draw.
    return QFontMetrics(f, &Image);
  }
  // The painter lives only for this call, so drawing has ended by the time a test reads Image.
  // Scale is a percentage.
  void Draw(TCustomDrawSymbol& d, const std::string& Text, TAlignment a, TDrawRect r, int Scale = 100) {
    QPainter p(&Image);
    p.setFont(Font());
    p.setPen(Qt::black);
    d.Draw(p, Scale, Text, a, r);
  }
  // The pen advance, not the ink width: glyphs have side bearings, which is why the tests allow a
  // margin around positions worked out from it.
  int W(const char* s, int PointSize = 12) const {
    return Metrics(PointSize).horizontalAdvance(QString::fromUtf8(s));
  }
  QImage Image;
};

}  // namespace

TEST(DrawSymbol, BitmapResourcesAre13By13At24Bits) {
  // Starts as a null image, so the first comparison below holds for any loaded bitmap.
  QImage previous;
  for (const auto& rec : DiameterSymbols()) {
    QFile f(QStringLiteral(":/DrawSymbol/") + QString::fromStdString(rec.BitmapName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << rec.BitmapName;
    const QByteArray b = f.readAll();
    // The two headers take 14 + 40 bytes. The check stops the test before the fixed offsets are
    // read.
    ASSERT_GE(b.size(), 54);
    EXPECT_EQ("BM", b.left(2).toStdString());
    // Little-endian read. The uint8_t casts come first because char may be signed, and a byte such
    // as 0xFF would otherwise spread ones over the upper bits.
    auto u32 = [&](int o) {
      return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 | uint32_t(uint8_t(b[o + 2])) << 16 |
             uint32_t(uint8_t(b[o + 3])) << 24;
    };
    EXPECT_EQ(13u, u32(18));                              // width
    EXPECT_EQ(13u, u32(22));                              // height
    EXPECT_EQ(24, uint8_t(b[28]) | uint8_t(b[29]) << 8);  // bits per pixel
    EXPECT_EQ(0u, u32(30));                               // uncompressed
    const QImage img = LoadSymbolBitmap(rec.BitmapName);
    ASSERT_EQ(QSize(13, 13), img.size());
    ASSERT_TRUE(Ink(img).has_value());
    EXPECT_NE(previous, img) << rec.BitmapName;  // each letter its own picture
    previous = img;
  }
  // An unknown name gives a null image rather than an exception.
  EXPECT_TRUE(LoadSymbolBitmap("SDIAX").isNull());
}

TEST(DrawSymbol, ManagerIsFilledAtLoadWithoutDuplicates) {
  ASSERT_NE(nullptr, DrawSymbolManager);
  const std::vector<TDrawSymbolClass> expected = {TMeterDrawSymbol::ClassType(), TDiaDrawSymbol::ClassType()};
  EXPECT_EQ(expected, DrawSymbolManager->SymbolClasses());
  // A repeated Add changes nothing, so the shared manager leaves this test as it came in.
  DrawSymbolManager->Add(TMeterDrawSymbol::ClassType());
  EXPECT_EQ(expected, DrawSymbolManager->SymbolClasses());

  // A manager of its own shows that the order is that of the first Add: the diameter class comes
  // first here, and its second Add neither moves nor repeats it.
  TDrawSymbolManager m;
  m.Add(TDiaDrawSymbol::ClassType());
  m.Add(TMeterDrawSymbol::ClassType());
  m.Add(TDiaDrawSymbol::ClassType());
  ASSERT_EQ(2u, m.SymbolClasses().size());
  EXPECT_STREQ("TDiaDrawSymbol", m.SymbolClasses()[0]->ClassName);
  EXPECT_TRUE(m.SymbolClasses()[1]->Create()->CanDraw("m2"));
}

TEST(DrawSymbol, CanDraw) {
  struct Case {
    std::string Text;
    bool Meter, Dia;
  };
  const std::string phi = kPhi;
  // The meter symbol accepts m2 or m3 in either case, or a #, anywhere in the text. The diameter
  // symbol needs the phi at the very start and a known letter right after it. One text can suit
  // both.
  const Case cases[] = {
      {"10m2", true, false},     {"5M3", true, false},
      {"m20", true, false},      {"3#", true, false},
      {"m4", false, false},      {"abc", false, false},
      {"", false, false},        {phi + "A12", false, true},
      {phi + "N", false, true},  {phi + "L" + "m2", true, true},
      {phi + "Z", false, false}, {"x" + phi + "A", false, false},
      {phi, false, false},
  };
  TMeterDrawSymbol meter;
  TDiaDrawSymbol dia;
  for (const auto& c : cases) {
    EXPECT_EQ(c.Meter, meter.CanDraw(c.Text)) << c.Text;
    EXPECT_EQ(c.Dia, dia.CanDraw(c.Text)) << c.Text;
  }
}

TEST(DrawSymbol, MulDivRoundsToNearest) {
  EXPECT_EQ(26, MulDiv(13, 200, 100));
  EXPECT_EQ(7, MulDiv(13, 50, 100));  // 6.5 rounds up
  EXPECT_EQ(6, MulDiv(13, 49, 100));  // 6.37
  // -6.5 goes away from zero, mirroring the positive half.
  EXPECT_EQ(-7, MulDiv(-13, 50, 100));
  // A zero divisor is answered with -1 instead of a division fault.
  EXPECT_EQ(-1, MulDiv(5, 5, 0));
}

// The bitmap lands at the rectangle's top left, scaled; the rest of the text starts at
// the bitmap's right edge.
TEST(DrawSymbol, DiameterBitmapAndTextPlacement) {
  const QImage bmp = LoadSymbolBitmap("SDIAA");
  for (int scale : {100, 200}) {
    SCOPED_TRACE(scale);
    Canvas c;
    TDiaDrawSymbol d;
    const TDrawRect r{10, 20, 300, 120};
    c.Draw(d, std::string(kPhi) + "A12", taLeftJustify, r, scale);
    // 13 pixels at 100 percent, 26 at 200.
    const int side = 13 * scale / 100;
    // Each target pixel is mapped back to its source: at 200 percent column 25 reads source column
    // 12, the last one, so every source pixel fills a 2 x 2 block.
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        ASSERT_EQ(bmp.pixel(x * 100 / scale, y * 100 / scale), c.Image.pixel(10 + x, 20 + y))
            << x << "," << y;
    // Nothing above or left of the bitmap, nothing below it in its own columns.
    EXPECT_FALSE(Ink(c.Image, QRect(0, 0, 400, 20)));
    EXPECT_FALSE(Ink(c.Image, QRect(0, 0, 10, 200)));
    EXPECT_FALSE(Ink(c.Image, QRect(10, 20 + side, side, 100)));
    auto text = Ink(c.Image, QRect(10 + side, 0, 400, 200));
    ASSERT_TRUE(text);
    EXPECT_GE(text->left(), 10 + side);
    // The first digit begins within one digit's advance of the bitmap.
    EXPECT_LT(text->left(), 10 + side + c.W("1"));
    // W measures at 12 points for both scales, so this also shows that the text keeps its size
    // while the bitmap doubles, and that the letter A is not drawn as text.
    EXPECT_LE(text->right(), 10 + side + c.W("12"));
    EXPECT_GE(text->top(), 20);
  }
}

TEST(DrawSymbol, DiameterAlignments) {
  const std::string text = std::string(kPhi) + "D40";
  // The right edge is exclusive: a right-aligned bitmap covers columns 198 to 210.
  const TDrawRect r{10, 20, 211, 120};
  {  // right: the bitmap ends at the right edge, the text is right-aligned before it
    Canvas c;
    TDiaDrawSymbol d;
    c.Draw(d, text, taRightJustify, r);
    // Source row 4 lands on image row 20 + 4.
    EXPECT_EQ(LoadSymbolBitmap("SDIAD").pixel(0, 4), c.Image.pixel(211 - 13, 24));
    auto ink = Ink(c.Image, QRect(0, 0, 211 - 13, 200));
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->right(), 211 - 13);
    EXPECT_GT(ink->right(), 211 - 13 - c.W("0"));
    EXPECT_FALSE(Ink(c.Image, QRect(211, 0, 200, 200)));
  }
  {  // centre: the bitmap centred by its width, the text left-aligned after it
    Canvas c;
    TDiaDrawSymbol d;
    c.Draw(d, text, taCenter, r);
    // (10 + 211 - 13) / 2 = 104, so the bitmap covers columns 104 to 116 and the text begins at
    // 117.
    const int left = (10 + 211 - 13) / 2;
    EXPECT_FALSE(Ink(c.Image, QRect(0, 0, left, 200)));
    EXPECT_TRUE(Ink(c.Image, QRect(left, 20, 13, 13)));
    auto ink = Ink(c.Image, QRect(left + 13, 0, 400, 200));
    ASSERT_TRUE(ink);
    EXPECT_LT(ink->left(), left + 13 + c.W("4"));
  }
}

TEST(DrawSymbol, DiameterTextIsWordBrokenInsideTheRectangle) {
  Canvas c;
  TDiaDrawSymbol d;
  // Beside the bitmap there is room for one "aaaa" and two spare pixels, so the second word has to
  // wrap. The B selects the bitmap and takes no text width.
  const TDrawRect r{0, 0, 13 + c.W("aaaa") + 2, 150};
  c.Draw(d, std::string(kPhi) + "Baaaa aaaa", taLeftJustify, r);
  auto ink = Ink(c.Image, QRect(13, 0, 400, 200));
  ASSERT_TRUE(ink);
  EXPECT_LT(ink->right(), r.Right);
  EXPECT_GT(ink->bottom(), c.Metrics().height());  // a second line
}

TEST(DrawSymbol, NonDiameterTextDrawsNothing) {
  TDiaDrawSymbol d;
  // Each text misses a different condition: the phi is not first, the letter has no bitmap, or
  // there is no phi at all.
  for (const std::string& t :
       {std::string("x") + kPhi + "A12", std::string(kPhi) + "Q1", std::string("12")}) {
    Canvas c;
    c.Draw(d, t, taLeftJustify, {0, 0, 300, 100});
    EXPECT_FALSE(Ink(c.Image)) << t;
  }
}

TEST(DrawSymbol, AlignmentOutOfRangeIsAssertionFailure) {
  TDiaDrawSymbol dia;
  TMeterDrawSymbol meter;
  for (TCustomDrawSymbol* d :
       {static_cast<TCustomDrawSymbol*>(&dia), static_cast<TCustomDrawSymbol*>(&meter)}) {
    Canvas c;
    try {
      // 3 lies outside the three alignments. The text holds both a diameter prefix and m2, so
      // either symbol has something to draw.
      c.Draw(*d, std::string(kPhi) + "A1m2", 3, {0, 0, 300, 100});
      ADD_FAILURE() << "no assertion";
    } catch (const EAssertionFailed& e) {
      // Both parts are checked, so an assertion raised by some other unit does not pass.
      EXPECT_NE(std::string::npos, e.Message().find("Assertion failure"));
      EXPECT_NE(std::string::npos, e.Message().find("DrawSymbol"));
    }
  }
}

// "m" then a raised small digit: the digit's ink sits in the upper part of the line.
TEST(DrawSymbol, MeterRaisesTheDigit) {
  struct Case {
    const char* Text;
    const char* Before;  // text drawn before the unit
    bool DigitAfter;     // a normal-size digit follows the unit
  };
  for (const Case& k : {Case{"10m2", "10", false}, Case{"5M3", "5", false}, Case{"m20", "", true}}) {
    SCOPED_TRACE(k.Text);
    Canvas c;
    TMeterDrawSymbol d;
    c.Draw(d, k.Text, taLeftJustify, {5, 10, 395, 190});
    const QFontMetrics fm = c.Metrics();
    const QFontMetrics small = c.Metrics(6);  // Ceil(12 x 0.5)
    // The line starts at the rectangle's top, 10, and normal glyphs stand one ascent below it.
    const int baseline = 10 + fm.ascent();
    const int digitX = 5 + c.W(k.Before) + c.W("m");
    // Measured with a "3" even where the digit is a 2, which relies on the font giving its digits
    // equal advances.
    const int unitEnd = digitX + small.horizontalAdvance(QStringLiteral("3"));
    // One column short of the full advance, to keep the edge of the neighbouring digit out of the
    // box.
    auto m = Ink(c.Image, QRect(5 + c.W(k.Before), 0, c.W("m") - 1, 200));
    ASSERT_TRUE(m);
    EXPECT_GE(m->bottom(), baseline - 2);  // the "m" stands on the baseline
    auto digit = Ink(c.Image, QRect(digitX, 0, unitEnd - digitX, 200));
    ASSERT_TRUE(digit);
    EXPECT_LE(digit->bottom(), 10 + small.ascent() + 1);  // raised: ends well above it
    EXPECT_LT(digit->height(), m->height() + fm.ascent() / 3);
    auto after = Ink(c.Image, QRect(unitEnd, 0, 400, 200));
    // For "m20" the unit ends after the 2, and the 0 must return to full size on the baseline; the
    // other texts leave this area blank.
    EXPECT_EQ(k.DigitAfter, after.has_value());
    if (after) {
      EXPECT_LT(after->left(), unitEnd + c.W("0"));
      EXPECT_GE(after->bottom(), baseline - 2);
    }
  }
}

TEST(DrawSymbol, MeterDrawsHashSmaller) {
  Canvas normal, meter;
  {
    QPainter p(&normal.Image);
    p.setFont(normal.Font());
    // drawText takes the baseline, so the ascent is added to put the top of the line at 10, as in
    // the rectangle used for the meter symbol.
    p.drawText(0, 10 + normal.Metrics().ascent(), QStringLiteral("#"));
  }
  TMeterDrawSymbol d;
  meter.Draw(d, "#", taLeftJustify, {0, 10, 300, 100});
  auto big = Ink(normal.Image), small = Ink(meter.Image);
  ASSERT_TRUE(big && small);
  EXPECT_LT(small->height(), big->height());
  EXPECT_LT(small->width(), big->width());
}

TEST(DrawSymbol, MeterLineFitting) {
  Canvas probe;
  const int h = probe.Metrics().height();
  // Summed letter by letter, because the cases below sit exactly on the limit and the advance of
  // the whole string could include kerning.
  const int abc = probe.W("a") + probe.W("b") + probe.W("c");
  struct Case {
    std::string Text;
    int Width;
    bool SecondLine;  // ink below the first line
  };
  const Case cases[] = {
      {"abcm2", abc + probe.W("m") + probe.Metrics(6).horizontalAdvance("3"), false},  // fits exactly
      {"abc", abc, false},
      {"abc", abc - 1, true},   // "c" moves to the next line
      {"ab\r\ncd", 300, true},  // CR LF breaks the line
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Text + " / " + std::to_string(k.Width));
    Canvas c;
    TMeterDrawSymbol d;
    // The rectangle is a single pixel high, from 10 to 11, yet whole lines are expected.
    c.Draw(d, k.Text, taLeftJustify, {20, 10, 20 + k.Width, 11});  // lines are not clipped
    EXPECT_FALSE(Ink(c.Image, QRect(0, 0, 20, 200)));
    EXPECT_TRUE(Ink(c.Image, QRect(0, 0, 400, 10 + h)));
    auto second = Ink(c.Image, QRect(0, 10 + h, 400, 200));
    EXPECT_EQ(k.SecondLine, second.has_value());
    if (second) {
      // The new line starts again at the rectangle's left edge, 20.
      EXPECT_LT(second->left(), 20 + c.W("c"));
      // The ink ends within the second line's height, so there is no third line.
      EXPECT_LT(second->bottom(), 10 + 2 * h);
    }
  }
  {  // the CR LF itself is not drawn: the first line ends after "ab"
    Canvas c;
    TMeterDrawSymbol d;
    c.Draw(d, "ab\r\ncd", taLeftJustify, {20, 10, 320, 100});
    auto first = Ink(c.Image, QRect(0, 0, 400, 10 + h));
    ASSERT_TRUE(first);
    // A box or blank glyph drawn for the CR or LF would push ink past this edge.
    EXPECT_LE(first->right(), 20 + c.W("ab"));
  }
  {  // a first character wider than the rectangle draws nothing at all
    Canvas c;
    TMeterDrawSymbol d;
    c.Draw(d, "Wm2", taLeftJustify, {20, 10, 20 + c.W("W") - 1, 100});
    EXPECT_FALSE(Ink(c.Image));
  }
}

TEST(DrawSymbol, MeterAlignment) {
  Canvas probe;
  const int blanks = 2 * probe.W(" ");
  struct Case {
    TAlignment Alignment;
    std::string Text;
    int ExpectedLeft;  // where the line starts
  };
  const int W = 300, used = probe.W("ab");
  // If "ab" were 16 wide, the centred line would start at 50 + (300 - 16) / 2 = 192 and the
  // right-aligned one at 334, less the two blanks where they trail.
  const Case cases[] = {
      {taLeftJustify, "ab  ", 50},
      {taRightJustify, "ab", 50 + W - used},
      {taRightJustify, "ab  ", 50 + W - used - blanks},  // the blanks' width stays free
      {taCenter, "ab", 50 + (W - used) / 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.Text + " / " + std::to_string(k.Alignment));
    Canvas c;
    TMeterDrawSymbol d;
    c.Draw(d, k.Text, k.Alignment, {50, 10, 50 + W, 100});
    auto ink = Ink(c.Image);
    ASSERT_TRUE(ink);
    EXPECT_GE(ink->left(), k.ExpectedLeft);
    // Up to two pixels are allowed for the first glyph's side bearing.
    EXPECT_LT(ink->left(), k.ExpectedLeft + 3);
    EXPECT_LE(ink->right(), k.ExpectedLeft + used);
  }
}
