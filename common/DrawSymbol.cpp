// Unit and diameter drawers, their registry and the bitmap blit they share.
#include "DrawSymbol.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

#include "SysUtils.h"
#include "UnitInit.h"

// Paints texts containing engineering notation onto a QPainter. One drawer breaks the text into
// lines and places it character by character from font metrics; the other finds a symbol at the
// start of the text, blits its bitmap through DrawDIB and lets Qt wrap what follows. Each drawer
// publishes a static class info whose address serves as its identity in the registry. The registry
// pointer is set by InitDrawSymbol and cleared by FiniDrawSymbol, so the list can be used only
// between the two.
TDrawSymbolManager* DrawSymbolManager = nullptr;

namespace {

// Inside the unit drawer, m2 and m3 are carried as these two characters.
constexpr char32_t kMeter2 = U'\u5F0D';  // 弍
constexpr char32_t kMeter3 = U'\u5F0E';  // 弎
// The same two characters as strings, for the replacement that runs before the text is decoded. A
// single character per unit keeps the line fitting from splitting "m2" across lines.
const char* const kMeter2Text = "\u5F0D";
const char* const kMeter3Text = "\u5F0E";

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement is not itself searched again.
  // The pattern must not be empty, since an empty one matches at every position.
  for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
    s.replace(p, from.size(), to);
}

// The font's size in its own unit (points, or pixels for a pixel-sized font).
int FontSize(const QFont& f) { return f.pointSize() > 0 ? f.pointSize() : f.pixelSize(); }

// Keeps the unit FontSize reported, points or pixels, and never goes below 1 because Qt rejects
// sizes of zero or less.
QFont Resized(const QFont& f, int Size) {
  QFont r(f);
  if (f.pointSize() > 0)
    r.setPointSize(std::max(1, Size));
  else
    r.setPixelSize(std::max(1, Size));
  return r;
}

QString Char(char32_t c) { return QString::fromUcs4(&c, 1); }

}  // namespace

int MulDiv(int Number, int Numerator, int Denominator) {
  if (Denominator == 0) return -1;
  // The product is formed in 64 bits, so two int factors cannot overflow it.
  const long long p = (long long)Number * Numerator;
  long long q = p / Denominator;
  // Division truncates toward zero and the remainder takes the sign of p, hence the absolute
  // values below. The step's direction comes from the operands because q may be 0: for -1 * 1 / 2,
  // q is 0 and r is -1, which gives -1.
  const long long r = p % Denominator;
  // Round half away from zero.
  if (2 * std::llabs(r) >= std::llabs((long long)Denominator)) q += ((p < 0) != (Denominator < 0)) ? -1 : 1;
  return int(q);
}

void TCustomDrawSymbol::Draw(QPainter&, int, const std::string&, TAlignment, const TDrawRect&) {}

// ---------------------------------------------------------------------------------------
// Units

TDrawSymbolClass TMeterDrawSymbol::ClassType() {
  // A function-local static gives the same address on every call, which TDrawSymbolManager::Add
  // relies on to recognise a class it already holds.
  static const TDrawSymbolClassInfo info{
      "TMeterDrawSymbol", [] { return std::unique_ptr<TCustomDrawSymbol>(new TMeterDrawSymbol); }};
  return &info;
}

bool TMeterDrawSymbol::CanDraw(const std::string& Text) {
  for (const char* s : {"m2", "m3", "M2", "M3", "#"})
    if (Text.find(s) != std::string::npos) return true;
  return false;
}

void TMeterDrawSymbol::Draw(QPainter& Canvas, int, const std::string& Text, TAlignment Alignment,
                            const TDrawRect& Rect) {
  std::string s = Text;
  ReplaceAll(s, "m2", kMeter2Text);
  ReplaceAll(s, "M2", kMeter2Text);
  ReplaceAll(s, "m3", kMeter3Text);
  ReplaceAll(s, "M3", kMeter3Text);
  // Decoded to whole code points, so one index is one character and no surrogate pair is split.
  const QList<uint> chars = QString::fromStdString(s).toUcs4();

  const QFont font = Canvas.font();
  const int size = FontSize(font);
  // Rounded up: a font of size 9 gets digits of size 5 and a "#" of size 7.
  const QFont digitFont = Resized(font, int(std::ceil(size * 0.5)));
  const QFont hashFont = Resized(font, int(std::ceil(size * 0.7)));
  // Measured for the canvas's device, so that widths match the resolution the text is painted at.
  const QFontMetrics fm(font, Canvas.device());
  const QFontMetrics digitFm(digitFont, Canvas.device());
  const QFontMetrics hashFm(hashFont, Canvas.device());
  const int mWidth = fm.horizontalAdvance(QStringLiteral("m"));
  // The "3" stands in for both digits, so both units take the same room.
  const int unitWidth = mWidth + digitFm.horizontalAdvance(QStringLiteral("3"));
  auto charWidth = [&](char32_t c) {
    return (c == kMeter2 || c == kMeter3) ? unitWidth : fm.horizontalAdvance(Char(c));
  };

  const int width = Rect.Width();
  const qsizetype len = chars.size();
  qsizetype pos = 0;
  int top = Rect.Top;
  while (true) {
    // Fit one line: CR LF ends it (both belong to it); a character wider than the room
    // left ends it before that character.
    qsizetype n = 0;
    int used = 0, room = width;
    while (pos + n < len) {
      const char32_t c = chars[pos + n];
      // The pair adds no width but makes n non-zero, so an empty line does not end the outer loop.
      // A lone CR or LF is measured like any other character.
      if (c == U'\r' && pos + n + 1 < len && chars[pos + n + 1] == U'\n') {
        n += 2;
        break;
      }
      const int w = charWidth(c);
      if (w > room) break;
      room -= w;
      used += w;
      ++n;
    }
    // Reached at the end of the text, or when the next character is wider than the whole
    // rectangle; without this exit the loop would never advance.
    if (n == 0) break;

    int x = 0;
    switch (Alignment) {
      case taLeftJustify:
        x = Rect.Left;
        break;
      case taRightJustify:
        // With a width of 100 and 40 used, right alignment starts 60 from the left edge and
        // centring 30.
        x = Rect.Left + width - used;
        break;
      case taCenter:
        x = Rect.Left + (width - used) / 2;
        break;
      default:
        MIREL_ASSERT(false);
    }

    // Trailing blanks and control characters count for the placement but are not drawn.
    qsizetype drawn = n;
    while (drawn > 0 && chars[pos + drawn - 1] <= U' ') --drawn;
    int lineHeight = 0;
    for (qsizetype i = 0; i < drawn; ++i) {
      const char32_t c = chars[pos + i];
      if (c == kMeter2 || c == kMeter3) {
        Canvas.drawText(x, top + fm.ascent(), QStringLiteral("m"));
        // The digit font's smaller ascent gives a higher baseline, so the digit hangs from the top
        // of the line.
        Canvas.setFont(digitFont);
        Canvas.drawText(x + mWidth, top + digitFm.ascent(),
                        c == kMeter2 ? QStringLiteral("2") : QStringLiteral("3"));
        Canvas.setFont(font);
        x += unitWidth;
      } else if (c == U'#') {
        Canvas.setFont(hashFont);
        Canvas.drawText(x, top + hashFm.ascent(), QStringLiteral("#"));
        Canvas.setFont(font);
        // Advances by the full-size width, as charWidth measured it, so the characters that follow
        // stay where the alignment put them.
        x += fm.horizontalAdvance(QStringLiteral("#"));
      } else {
        Canvas.drawText(x, top + fm.ascent(), Char(c));
        x += fm.horizontalAdvance(Char(c));
      }
      lineHeight = std::max(lineHeight, fm.height());
    }
    // Skips the whole fitted line, including the blanks and CR LF that were not drawn.
    pos += n;
    top += lineHeight;
  }
}

// ---------------------------------------------------------------------------------------
// Diameters

const std::vector<TDiameterSymbolRec>& DiameterSymbols() {
  static const std::vector<TDiameterSymbolRec> table = {
      {"\u03A6A", "SDIAA"}, {"\u03A6B", "SDIAB"}, {"\u03A6C", "SDIAC"},
      {"\u03A6D", "SDIAD"}, {"\u03A6L", "SDIAL"}, {"\u03A6N", "SDIAN"},
  };
  return table;
}

QImage LoadSymbolBitmap(const std::string& BitmapName) {
  return QImage(QStringLiteral(":/DrawSymbol/") + QString::fromStdString(BitmapName));
}

TDrawSymbolClass TDiaDrawSymbol::ClassType() {
  static const TDrawSymbolClassInfo info{
      "TDiaDrawSymbol", [] { return std::unique_ptr<TCustomDrawSymbol>(new TDiaDrawSymbol); }};
  return &info;
}

namespace {

// Matches only at the start of the text; a text shorter than the symbol compares unequal. The
// result points into the static table and must not be freed.
const TDiameterSymbolRec* FindDiameterSymbol(const std::string& Text) {
  for (const auto& rec : DiameterSymbols())
    if (Text.compare(0, rec.Symbol.size(), rec.Symbol) == 0) return &rec;
  return nullptr;
}

}  // namespace

bool TDiaDrawSymbol::CanDraw(const std::string& Text) { return FindDiameterSymbol(Text) != nullptr; }

void TDiaDrawSymbol::Draw(QPainter& Canvas, int Scale, const std::string& Text, TAlignment Alignment,
                          const TDrawRect& Rect) {
  const TDiameterSymbolRec* rec = FindDiameterSymbol(Text);
  if (!rec) return;
  const QImage bitmap = LoadSymbolBitmap(rec->BitmapName);
  // Without its bitmap nothing is drawn, not even the rest of the text.
  if (bitmap.isNull()) return;

  // Placed by the bitmap's own width, sized by Scale.
  TDrawRect b;
  switch (Alignment) {
    case taLeftJustify:
      b.Left = Rect.Left;
      break;
    case taRightJustify:
      b.Left = Rect.Right - bitmap.width();
      break;
    case taCenter:
      b.Left = (Rect.Left + Rect.Right - bitmap.width()) / 2;
      break;
    default:
      MIREL_ASSERT(false);
  }
  b.Top = Rect.Top;
  // A bitmap 20 wide at Scale 150 covers MulDiv(20, 150, 100) = 30.
  b.Right = b.Left + MulDiv(bitmap.width(), Scale, 100);
  b.Bottom = b.Top + MulDiv(bitmap.height(), Scale, 100);
  DrawDIB(Canvas, b, bitmap);

  // The size counts UTF-8 bytes, two for Phi and one for the letter, so the cut falls between
  // characters.
  const std::string rest = Text.substr(rec->Symbol.size());
  if (rest.empty()) return;
  int flags = Qt::TextWordWrap | Qt::AlignTop;
  int left = b.Right, right = Rect.Right;
  switch (Alignment) {
    case taLeftJustify:
    case taCenter:
      flags |= Qt::AlignLeft;
      break;
    case taRightJustify:
      flags |= Qt::AlignRight;
      // Right-aligned text goes between the rectangle's left edge and the bitmap instead of after
      // it.
      left = Rect.Left;
      right = b.Left;
      break;
    default:
      MIREL_ASSERT(false);
  }
  Canvas.drawText(QRect(left, Rect.Top, right - left, Rect.Height()), flags, QString::fromStdString(rest));
}

// ---------------------------------------------------------------------------------------

void DrawDIB(QPainter& Dest, uint16_t X, uint16_t Y, uint16_t Width, uint16_t Height, const QImage& Bitmap) {
  // Saved and restored so that the composition mode and render hint do not affect the caller's
  // later drawing.
  Dest.save();
  Dest.setCompositionMode(QPainter::CompositionMode_Source);  // a plain copy
  Dest.setRenderHint(QPainter::SmoothPixmapTransform, false);
  Dest.drawImage(QRect(X, Y, Width, Height), Bitmap, Bitmap.rect());
  Dest.restore();
}

void DrawDIB(QPainter& Dest, const TDrawRect& Rect, const QImage& Bitmap) {
  // Values must lie within 0 to 65535, since the casts keep only the low 16 bits.
  DrawDIB(Dest, uint16_t(Rect.Left), uint16_t(Rect.Top), uint16_t(Rect.Width()), uint16_t(Rect.Height()),
          Bitmap);
}

void TDrawSymbolManager::Add(TDrawSymbolClass Class) {
  if (std::find(FSymbolClasses.begin(), FSymbolClasses.end(), Class) == FSymbolClasses.end())
    FSymbolClasses.push_back(Class);
}

namespace {

void InitDrawSymbol() {
  // Running this again reuses the existing registry, and Add ignores the classes it already has.
  if (!DrawSymbolManager) DrawSymbolManager = new TDrawSymbolManager;
  DrawSymbolManager->Add(TMeterDrawSymbol::ClassType());
  DrawSymbolManager->Add(TDiaDrawSymbol::ClassType());
}

void FiniDrawSymbol() {
  delete DrawSymbolManager;
  DrawSymbolManager = nullptr;
}

}  // namespace

MIREL_UNIT(100, InitDrawSymbol, FiniDrawSymbol);
