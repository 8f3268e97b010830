// Drawing of engineering notation into a rectangle of a canvas: units written m2 / m3
// (an "m" with a raised small digit, "#" drawn smaller) and the six diameter symbols
// (a Phi with a letter, drawn from small bitmaps, the rest of the text beside them).
// TDrawSymbolManager lists the drawer classes; it is created and filled when the library
// loads and freed when it unloads.
#pragma once

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A target rectangle as the drawers take it: Right and Bottom lie just outside.
struct TDrawRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

// Horizontal alignment of the drawn text: 0 left, 1 right, 2 centre; any other value is a
// broken precondition.
using TAlignment = uint8_t;
constexpr TAlignment taLeftJustify = 0;
constexpr TAlignment taRightJustify = 1;
constexpr TAlignment taCenter = 2;

class TCustomDrawSymbol;

// A drawer class, as the registry keeps it: its name and how to make an instance.
struct TDrawSymbolClassInfo {
  const char* ClassName;
  std::unique_ptr<TCustomDrawSymbol> (*Create)();
};
using TDrawSymbolClass = const TDrawSymbolClassInfo*;

// Base of the drawers. Drawers keep no state; Text is UTF-8.
class TCustomDrawSymbol {
 public:
  virtual ~TCustomDrawSymbol() = default;
  // Draws Text into Rect of Canvas. Scale is a percentage (used by the diameter drawer).
  virtual void Draw(QPainter& Canvas, int Scale, const std::string& Text, TAlignment Alignment,
                    const TDrawRect& Rect);
  // True when this drawer draws Text.
  virtual bool CanDraw(const std::string& Text) = 0;
};

// Area and volume units: "m2"/"M2" and "m3"/"M3" become an "m" with a raised digit, "#"
// is drawn at 0.7 of the font size; the text is broken into lines within the width.
class TMeterDrawSymbol : public TCustomDrawSymbol {
 public:
  static TDrawSymbolClass ClassType();
  void Draw(QPainter& Canvas, int Scale, const std::string& Text, TAlignment Alignment,
            const TDrawRect& Rect) override;
  bool CanDraw(const std::string& Text) override;
};

// Diameter symbols: a text starting with Phi and one of A, B, C, D, L, N draws that
// symbol's bitmap (sized by Scale) and the rest of the text beside it, word-broken.
class TDiaDrawSymbol : public TCustomDrawSymbol {
 public:
  static TDrawSymbolClass ClassType();
  void Draw(QPainter& Canvas, int Scale, const std::string& Text, TAlignment Alignment,
            const TDrawRect& Rect) override;
  bool CanDraw(const std::string& Text) override;
};

// One row of the diameter table: the symbol text (UTF-8) and its bitmap resource.
struct TDiameterSymbolRec {
  std::string Symbol;
  std::string BitmapName;
};
// The six rows, searched in this order.
const std::vector<TDiameterSymbolRec>& DiameterSymbols();

// Loads a bitmap resource of this library by name ("SDIAA"); a null image when absent.
QImage LoadSymbolBitmap(const std::string& BitmapName);

// The registry of drawer classes, in registration order, without duplicates.
class TDrawSymbolManager {
 public:
  // Appends Class unless it is registered already.
  void Add(TDrawSymbolClass Class);
  const std::vector<TDrawSymbolClass>& SymbolClasses() const { return FSymbolClasses; }

 private:
  std::vector<TDrawSymbolClass> FSymbolClasses;
};

// The process-wide registry: created and filled (meter, then diameter drawer) when the
// library loads, freed when it unloads; nullptr outside that span.
extern TDrawSymbolManager* DrawSymbolManager;

// Draws the whole of Bitmap stretched onto (X, Y, Width, Height) of Dest, pixels copied
// unchanged. Coordinates and sizes are 16-bit unsigned, as the drawers hand them over.
void DrawDIB(QPainter& Dest, uint16_t X, uint16_t Y, uint16_t Width, uint16_t Height, const QImage& Bitmap);
void DrawDIB(QPainter& Dest, const TDrawRect& Rect, const QImage& Bitmap);

// Multiplies, then divides, rounding to the nearest integer (halves away from zero);
// -1 when Denominator is 0.
int MulDiv(int Number, int Numerator, int Denominator);
