// interface settled
// Colours, fonts, pens, brushes, the canvas, bitmaps and pictures.
// Everything draws through cairo: a bitmap is a cairo image surface, the
// printer's canvas a cairo PDF surface (printers.h). Text is measured from the
// font files themselves (the Liberation faces, loaded by path, unhinted), so a
// text measures the same on every machine. Texts are Windows-1252; they are
// converted to Unicode only when drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/classes.h"
#include "platform/win32/wintypes.h"

// cairo's own handle types, so that users of this header need no cairo headers.
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

using TColor = int;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clNone = 0x1FFFFFFF, clDefault = 0x20000000;
// System colours: the high byte marks an index into the system colour table.
constexpr TColor clSystemColor = static_cast<int>(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1, clActiveCaption = clSystemColor | 2,
                 clInactiveCaption = clSystemColor | 3, clMenu = clSystemColor | 4, clWindow = clSystemColor | 5,
                 clWindowFrame = clSystemColor | 6, clMenuText = clSystemColor | 7, clWindowText = clSystemColor | 8,
                 clCaptionText = clSystemColor | 9, clActiveBorder = clSystemColor | 10,
                 clInactiveBorder = clSystemColor | 11, clAppWorkSpace = clSystemColor | 12,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14, clBtnFace = clSystemColor | 15,
                 clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17, clBtnText = clSystemColor | 18,
                 clInactiveCaptionText = clSystemColor | 19, clBtnHighlight = clSystemColor | 20,
                 cl3DDkShadow = clSystemColor | 21, cl3DLight = clSystemColor | 22, clInfoText = clSystemColor | 23,
                 clInfoBk = clSystemColor | 24;
constexpr TColor RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }
// The colour of a name ("clRed") and back; false / empty for an unknown one.
bool IdentToColor(const std::string& ident, TColor& color);
std::string ColorToIdent(TColor color);

using TCursor = short;
constexpr TCursor crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNESW = -6, crSizeNS = -7,
                  crSizeNWSE = -8, crSizeWE = -9, crUpArrow = -10, crHourGlass = -11, crDrag = -12, crNoDrop = -13,
                  crHSplit = -14, crVSplit = -15, crMultiDrag = -16, crSQLWait = -17, crNo = -18, crAppStart = -19,
                  crHelp = -20, crHandPoint = -21, crSizeAll = -22;
bool IdentToCursor(const std::string& ident, TCursor& cursor);

// The red, green and blue parts of a colour (COLORREF order: red in the low byte).
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
// The colour a system colour stands for (the classic desktop scheme); any
// other colour is returned as it is.
TColor ColorToRGB(TColor color);
// The system colour table by index (COLOR_BTNFACE = 15 ...): an RGB value.
DWORD GetSysColor(int index);

// Windows-1252 text to UTF-8 (every byte maps to one character; the five
// unassigned bytes become U+FFFD).
std::string AnsiToUtf8(std::string_view text);
// The Unicode character of one Windows-1252 byte.
char32_t AnsiCharToUnicode(unsigned char c);

class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
 public:
  using Exception::Exception;
};

// ------------------------------------------------------------ pens, brushes

// Pens, brushes and fonts tell their owner (a canvas, a control) of every change.
class TGraphicsObject : public TPersistent {
 public:
  TNotifyEvent OnChange;

 protected:
  void Changed();
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Width in device pixels; 0 and 1 both draw one pixel.
  int Width() const { return width_; }
  void SetWidth(int width);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  void Assign(TPersistent* source) override;

 private:
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
};

// bsSolid fills; bsClear leaves the background; the hatch styles draw lines
// in the brush colour over a transparent background. Text is drawn with an
// opaque background only while the brush is solid.
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);
  void Assign(TPersistent* source) override;

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// --------------------------------------------------------------------- fonts

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = unsigned char;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SYMBOL_CHARSET = 2, OEM_CHARSET = 255;

// A font by face name. The faces drawn are the Liberation fonts: "Arial" and
// any other sans-serif name -> Liberation Sans, "Arial Narrow" -> Liberation
// Sans Narrow, "Times New Roman" (and serif names) -> Liberation Serif,
// "Courier New" (and fixed-pitch names) -> Liberation Mono.
class TFont : public TGraphicsObject {
 public:
  TFont();
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // Height in pixels of PixelsPerInch: negative, the character height (the
  // em size); positive, the cell height (ascent + descent). Size in points.
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int size);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return pitch_; }
  void SetPitch(TFontPitch pitch);
  int PixelsPerInch = 96;
  void Assign(TPersistent* source) override;
  bool SameAs(const TFont& other) const;

 private:
  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TColor color_ = clWindowText;
  TFontStyles style_;
  TFontCharset charset_ = DEFAULT_CHARSET;
  TFontPitch pitch_ = fpDefault;
};

// The font file a face name and style are drawn with (full path); raises
// EInvalidGraphicOperation when the Liberation fonts are not installed.
std::string FontFileFor(const std::string& name, TFontStyles style);

// ------------------------------------------------------- device-style types

// The handle of a canvas's device, for the Win32-style calls below.
struct HDC__;
using HDC = HDC__*;

struct SIZE {
  int cx = 0;
  int cy = 0;
};

// Text metrics in device pixels (the font's cell: ascent above the baseline,
// descent below; internal leading = cell height - em size).
struct TEXTMETRIC {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 400;
  BYTE tmItalic = 0;
  BYTE tmUnderlined = 0;
  BYTE tmStruckOut = 0;
  BYTE tmPitchAndFamily = 0;
};

// Device capabilities (GetDeviceCaps indexes).
constexpr int HORZSIZE = 4;  // width in millimetres
constexpr int VERTSIZE = 6;  // height in millimetres
constexpr int HORZRES = 8;   // printable / drawable width in pixels
constexpr int VERTRES = 10;  // printable / drawable height in pixels
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;  // the paper, in pixels
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;  // the unprintable margin at the left, in pixels
constexpr int PHYSICALOFFSETY = 113;  // ... at the top

// What a canvas's device is: resolution and size in device pixels.
struct TDeviceCaps {
  int HorzRes = 0;
  int VertRes = 0;
  int LogPixelsX = 96;
  int LogPixelsY = 96;
  int PhysicalWidth = 0;
  int PhysicalHeight = 0;
  int PhysicalOffsetX = 0;
  int PhysicalOffsetY = 0;
  int BitsPixel = 24;
};

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;  // with DT_SINGLELINE
constexpr UINT DT_BOTTOM = 0x0008;   // with DT_SINGLELINE
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_EXTERNALLEADING = 0x0200;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;

// ------------------------------------------------------------------- canvas

class TGraphic;

// A drawing surface in device pixels. A canvas without a device (created on
// its own) measures text at the screen's resolution and draws nowhere; a
// bitmap's canvas draws into the bitmap, the printer's into the PDF page.
// Rectangles exclude their right and bottom edges, as on Windows.
class TCanvas : public TPersistent {
 public:
  TCanvas();
  ~TCanvas() override;

  TFont* Font() const { return font_.get(); }
  void SetFont(TFont* font) { font_->Assign(font); }
  TPen* Pen() const { return pen_.get(); }
  void SetPen(TPen* pen) { pen_->Assign(pen); }
  TBrush* Brush() const { return brush_.get(); }
  void SetBrush(TBrush* brush) { brush_->Assign(brush); }

  POINT PenPos() const { return pen_pos_; }
  void SetPenPos(POINT p) { pen_pos_ = p; }
  void MoveTo(int x, int y);
  // A line from the pen position to (x, y), the last point left out; the pen moves there.
  void LineTo(int x, int y);
  void Polyline(const std::vector<POINT>& points);
  // Outlined with the pen and filled with the brush (alternate filling).
  void Polygon(const std::vector<POINT>& points);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const RECT& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const RECT& r) { Ellipse(r.left, r.top, r.right, r.bottom); }
  // Fills with the brush, no outline.
  void FillRect(const RECT& r);
  // A one-pixel frame in the brush colour.
  void FrameRect(const RECT& r);
  // The dotted focus rectangle (drawn by inverting, so drawing it twice removes it).
  void DrawFocusRect(const RECT& r);
  TColor Pixel(int x, int y) const;  // -1 outside the device
  void SetPixel(int x, int y, TColor color);

  // Text with its top-left corner at (x, y), in Font; the background is
  // filled with the brush colour only while the brush is solid. The pen
  // position moves to the end of the text.
  void TextOut(int x, int y, const std::string& text);
  // Text at (x, y) clipped to r; with a solid brush r is filled first.
  void TextRect(const RECT& r, int x, int y, const std::string& text);
  SIZE TextExtent(const std::string& text) const;
  int TextWidth(const std::string& text) const { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) const { return TextExtent(text).cy; }
  TEXTMETRIC TextMetrics() const;
  // Text in a rectangle by DT_ format: alignment, word wrapping, prefix
  // characters ("&" underlines the next one, "&&" is an "&"), clipping;
  // returns the height of the text. DT_CALCRECT measures only: r.bottom (and
  // r.right) are set to bound the text.
  int DrawText(const std::string& text, RECT& r, UINT format);
  // Extra pixels after every character of the texts that follow; returns the old value.
  int SetTextCharacterExtra(int extra);
  int TextCharacterExtra() const { return char_extra_; }

  // The clip rectangle (the whole device unless narrowed).
  RECT ClipRect() const;
  void IntersectClipRect(const RECT& r);
  void ResetClipRect();

  // Pictures: drawn at (x, y) in their own size, or stretched into r.
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const RECT& r, TGraphic* graphic);
  void CopyRect(const RECT& dest, TCanvas* source, const RECT& src);

  int GetDeviceCaps(int index) const;
  const TDeviceCaps& DeviceCaps() const { return caps_; }
  HDC Handle() const { return reinterpret_cast<HDC>(const_cast<TCanvas*>(this)); }
  static TCanvas* FromHandle(HDC dc) { return reinterpret_cast<TCanvas*>(dc); }

  // Drawing through cairo: the context and surface the canvas draws on
  // (null without a device). Device pixels map to surface units by
  // (pixel + physical offset) * scale, across and down.
  cairo_t* CairoContext() const { return cr_; }
  cairo_surface_t* CairoSurface() const { return surface_; }
  double SurfaceScaleX() const { return scale_x_; }
  double SurfaceScaleY() const { return scale_y_; }
  // Binds the canvas to a surface (null unbinds; the device caps stay): used
  // by bitmaps, the printer and the display mirror. The canvas keeps its own
  // reference to the surface; the clip rectangle is reset.
  void Attach(cairo_surface_t* surface, const TDeviceCaps& caps, double scaleX = 1.0, double scaleY = 1.0);

  // Raised around every drawing operation (a bitmap repaints its image on OnChange).
  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 private:
  struct Impl;
  void Changing();
  void Changed();
  std::unique_ptr<TFont> font_;
  std::unique_ptr<TPen> pen_;
  std::unique_ptr<TBrush> brush_;
  POINT pen_pos_;
  int char_extra_ = 0;
  TDeviceCaps caps_;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
  double scale_x_ = 1.0;
  double scale_y_ = 1.0;
  bool clipped_ = false;
  RECT clip_;
};

// Win32-style calls on a canvas's handle.
int GetDeviceCaps(HDC dc, int index);
int SetTextCharacterExtra(HDC dc, int extra);
int GetTextCharacterExtra(HDC dc);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
BOOL GetTextExtentPoint32(HDC dc, const char* text, int length, SIZE* size);
// length -1: up to the terminating zero.
int DrawText(HDC dc, const char* text, int length, RECT* r, UINT format);

// ----------------------------------------------------------------- pictures

class TGraphic : public TPersistent {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int width) = 0;
  virtual void SetHeight(int height) = 0;
  virtual bool Empty() const = 0;
  // EInvalidGraphic when the file cannot be read or is not a picture this
  // class reads; the graphic is then left as it was.
  virtual void LoadFromFile(const std::string& fileName) = 0;
  virtual void SaveToFile(const std::string& fileName) const = 0;
  bool Transparent = false;
  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  virtual void DrawOn(TCanvas* canvas, const RECT& r) = 0;
  void Changed();
};

// A 24-bit image (a cairo image surface). A new or enlarged area is filled
// with the canvas's brush colour (white unless changed).
class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int width) override { SetSize(width, height_); }
  void SetHeight(int height) override { SetSize(width_, height); }
  void SetSize(int width, int height);
  bool Empty() const override { return width_ == 0 || height_ == 0; }
  TCanvas* Canvas();

  // PNG or BMP (1, 4, 8, 24 or 32 bits, uncompressed), told by content.
  void LoadFromFile(const std::string& fileName) override;
  void LoadFromData(std::string_view data);
  // A "BITMAP" resource compiled into the program. A PNG resource is
  // decoded when its pixels are first needed (drawn, read, saved or drawn
  // on); its size comes from its header, and the copies made by Assign before
  // then share the undecoded picture and decode it once between them.
  void LoadFromResourceName(const std::string& name);
  // PNG when the name ends in ".png", else a 24-bit BMP.
  void SaveToFile(const std::string& fileName) const override;
  void Assign(TPersistent* source) override;

  // Transparent drawing leaves out the pixels of this colour (default: the
  // colour of the bottom-left pixel).
  TColor TransparentColor() const;
  void SetTransparentColor(TColor color) { transparent_color_ = color; }

  // The pixels (a compiled-in picture decoded now if it is not yet).
  cairo_surface_t* Surface() const;

 protected:
  void DrawOn(TCanvas* canvas, const RECT& r) override;

 private:
  struct TPendingPng;
  void Adopt(cairo_surface_t* surface);  // takes over a surface of the right format
  void AdoptPending(std::shared_ptr<TPendingPng> png, int width, int height);  // shares an undecoded picture
  void AttachCanvas() const;
  void DecodePending() const;
  void CanvasChanged(TObject* sender);
  int width_ = 0;
  int height_ = 0;
  mutable cairo_surface_t* surface_ = nullptr;
  // A compiled-in PNG not decoded yet (surface_ is then null).
  mutable std::shared_ptr<TPendingPng> pending_png_;
  std::unique_ptr<TCanvas> canvas_;
  TColor transparent_color_ = clDefault;
};

// A picture holding one graphic (a bitmap here).
class TPicture : public TPersistent {
 public:
  TPicture();
  ~TPicture() override;
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(TGraphic* graphic);  // copied
  // The bitmap; one is made (replacing any other graphic) when there is none.
  TBitmap* Bitmap();
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;
  void Assign(TPersistent* source) override;
  TNotifyEvent OnChange;

 private:
  void GraphicChanged(TObject* sender);
  std::unique_ptr<TGraphic> graphic_;
};
