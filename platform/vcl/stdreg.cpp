// The standard controls in the class registry, so that form resources can
// place them: their published properties with the library's defaults.
#include <cstring>

#include "platform/vcl/buttons.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/filectrl.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/streaming.h"

namespace {

using Names = std::vector<std::string>;

// The position of a name in these tables is the value its property receives: AsEnum returns the
// index and the setters below cast it to the enum. "taCenter" gives 2, so the names have to stay
// in the order of the enum's values; inserting or sorting names would change what existing form
// resources mean without raising an error.
const Names kAlignment{"taLeftJustify", "taRightJustify", "taCenter"};
// Two names, for TBorderStyle. Forms and edits take TBorderStyleItem with its longer list in
// streaming.cpp, so "bsSizeable" is accepted for a form and rejected for a list box, a panel or a
// grid.
const Names kBorderStyle{"bsNone", "bsSingle"};
const Names kCharCase{"ecNormal", "ecUpperCase", "ecLowerCase"};
const Names kScrollStyle{"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};
const Names kComboStyle{"csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable"};
const Names kCheckState{"cbUnchecked", "cbChecked", "cbGrayed"};
const Names kListStyle{"lbStandard", "lbOwnerDrawFixed", "lbOwnerDrawVariable"};
const Names kBevelCut{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
// The prefix "bs" also begins the names in kBorderStyle, kBevelShape and kBrushStyle. They do not
// clash, because a setter searches just the table it was registered with: "bsRaised" is 1 for a
// bevel's Style and an error for its Shape.
const Names kBevelStyle{"bsLowered", "bsRaised"};
const Names kBevelShape{"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"};
const Names kShapeType{"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"};
const Names kPenStyle{"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"};
const Names kBrushStyle{"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                        "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
const Names kLayout{"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
const Names kKind{"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                  "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
// These name the members of a set, not a single value: the index becomes the TGridOption included
// in the grid's Options, 10 for goEditing and 11 for goTabs.
const Names kGridOptions{"goFixedVertLine", "goFixedHorzLine",     "goVertLine",     "goHorzLine",
                         "goRangeSelect",   "goDrawFocusSelected", "goRowSizing",    "goColSizing",
                         "goRowMoving",     "goColMoving",         "goEditing",      "goTabs",
                         "goRowSelect",     "goAlwaysShowEditor",  "goThumbTracking"};
const Names kPopupAlignment{"paLeft", "paRight", "paCenter"};

// Registers an enum property whose setter looks the identifier up in names and passes the index to
// set as an int, leaving the cast to the caller's lambda. The setter keeps a reference to names,
// so the table must live as long as the registry: pass one of the constants above, not a
// temporary.
template <class T, class F>
void EnumProp(TClassBuilder<T>& b, const std::string& name, const Names& names, F set) {
  // AsEnum throws for an unknown name and for a value that is not an identifier, so set runs just
  // with an index from 0 to names.size() - 1, and the object keeps its former value after an
  // error.
  b.Custom(name, [&names, set](T* o, const TPropValue& v, TReader& r) { set(o, r.AsEnum(v, names)); });
}

// Reads a colour written as a number or as an identifier. The parser keeps numbers in 64 bits, and
// the cast takes the low 32: $FFFFFFFF arrives as 4294967295 and becomes -1. ColorValue in
// streaming.cpp applies the same rules to the properties registered there, so the two should
// change together.
int Color(const TPropValue& v, TReader& r) {
  if (v.kind == TPropValue::vaInt) return static_cast<int>(v.Int);
  TColor c = 0;
  // AsIdent rejects strings, lists and other kinds first; the message here is for an identifier
  // that IdentToColor does not know. Error throws, so the return below is reached just with c
  // filled in.
  if (!IdentToColor(r.AsIdent(v), c)) r.Error("Invalid property value '" + v.Str + "'");
  return c;
}

// Replaces the contents of target with the strings of a "( ... )" list. Clearing first means that
// lines put there earlier, for example by a constructor, do not mix with those of the resource; an
// empty list "()" leaves target empty.
void SetStrings(TStrings* target, const TPropValue& v, TReader& r) {
  target->BeginUpdate();
  target->Clear();
  // AsStrings builds the whole vector before the loop adds its first string, so a list with a
  // number among its strings fails without adding some of them.
  for (const auto& s : r.AsStrings(v)) target->Add(s);
  target->EndUpdate();
}

// Picture data as the library stores it: the class name (a length byte and
// the name) and the graphic's own data; a bitmap's data is its size (4 bytes)
// and the bitmap file.
void LoadGraphicData(TBitmap* bmp, const std::string& data, bool withClassName, TReader& r) {
  // A view that moves forward over the headers without copying the picture's bytes. It points into
  // data, which therefore has to stay unchanged until LoadFromData returns.
  std::string_view d(data);
  if (withClassName && !d.empty()) {
    // The length byte goes through unsigned char because a plain char may be signed: a length of
    // 200 would otherwise turn into a huge std::size_t.
    const std::size_t n = static_cast<unsigned char>(d[0]);
    // Checked before the name is taken, since substr would shorten it silently and remove_prefix
    // beyond the end is undefined. For "TBitmap" the length byte is 7 and 8 bytes are dropped;
    // with 5 bytes after that length, 6 is less than 8 and reading stops with an error.
    if (d.size() < 1 + n) r.Error("Invalid picture data");
    const std::string cls(d.substr(1, n));
    if (cls != "TBitmap") r.Error("Unsupported picture class " + cls);
    d.remove_prefix(1 + n);
  }
  // The size field is optional. Data that already begins with "BM" or with the byte 0x89 is taken
  // as the graphic itself and passed on whole, as are fewer than 4 bytes, which cannot hold a
  // size.
  if (d.size() >= 4 && !(d[0] == 'B' && d[1] == 'M') && static_cast<unsigned char>(d[0]) != 0x89) {
    std::uint32_t size = 0;
    // memcpy because the bytes have no particular alignment inside the string. The number is read
    // in the machine's own byte order: 36 01 00 00 gives 310 on a little-endian one.
    std::memcpy(&size, d.data(), 4);
    d.remove_prefix(4);
    // Bytes after the stated size are cut off: 310 with 400 bytes left keeps 310. A size larger
    // than the rest is no error here; with 200 bytes left, all 200 go to the bitmap, whose loader
    // decides about them.
    if (size < d.size()) d = d.substr(0, size);
  }
  // Empty data, or a size field with nothing after it, leaves the bitmap as it was, so a resource
  // may hold an empty picture.
  if (d.empty()) return;
  try {
    bmp->LoadFromData(d);
  } catch (const Exception& e) {
    // The loader knows nothing of forms. Passing its message through Error adds the component and
    // property, such as "Error reading Image1.Picture.Data: ...", and makes it an EReadError like
    // the other reading errors.
    r.Error(e.Message());
  }
}

// Converts a list of numbers completely before returning it. An item of another kind throws from
// AsInt, so callers such as ColWidths have not changed the grid at that point.
std::vector<int> Ints(const TPropValue& v, TReader& r) {
  if (v.kind != TPropValue::vaList) r.Error("Invalid property value");
  std::vector<int> out;
  for (const auto& item : v.List) out.push_back(static_cast<int>(r.AsInt(item)));
  return out;
}

}  // namespace

namespace vcl_internal {

// Runs at the end of RegisterStandardClasses, when the base classes exist. A parent has to be
// registered before its children, because TClassRegistry::Add throws when it cannot find the
// parent; that fixes the order below, such as TGroupBox before TRadioGroup. Names registered there
// already, such as TControl and TCustomEdit, keep their slot and properties and gain the ones
// given here.
void RegisterControlClasses() {
  // Components without a window keep their place on the designer's form only.
  RegisterComponentClass<TComponent>("TComponent", "", [](TClassBuilder<TComponent>& b) {
    // TControl registers its own Left and Top, and FindProperty searches from the object's class
    // upwards, so controls never reach these two entries. They serve components such as a timer or
    // a menu.
    b.Ignore("Left");
    b.Ignore("Top");
  });
  RegisterComponentClass<TControl>("TControl", "TComponent", [](TClassBuilder<TControl>& b) {
    b.Reference<TPopupMenu>("PopupMenu", [](TControl* o, TPopupMenu* m) { SetPopupMenu(o, m); });
    // Accepted without effect. A name with no entry makes SetProperty raise "Property ... does not
    // exist", which would stop the whole form from loading, so a property that is not supported
    // but occurs in resources needs its place in this list.
    for (const char* n :
         {"DragCursor", "DragMode", "DragKind", "BiDiMode", "Anchors", "Constraints", "ImeMode", "ImeName",
          "OnDragDrop", "OnDragOver", "OnEndDrag", "OnStartDrag", "OnEndDock", "OnStartDock", "OnContextPopup"})
      b.Ignore(n);
  });

  // ---- edits
  RegisterComponentClass<TCustomEdit>("TCustomEdit", "TWinControl", [](TClassBuilder<TCustomEdit>& b) {
    // Adds to the TCustomEdit entry that RegisterStandardClasses has begun with ReadOnly,
    // MaxLength and others; an edit's properties are the sum of both places.
    EnumProp(b, "CharCase", kCharCase, [](TCustomEdit* o, int v) { o->SetCharCase(static_cast<TEditCharCase>(v)); });
    b.Bool("HideSelection", [](TCustomEdit* o, bool v) { o->HideSelection = v; });
    b.Ignore("OEMConvert");
    b.Event("OnChange", &TCustomEdit::OnChange);
  });
  RegisterComponentClass<TCustomMemo>("TCustomMemo", "TCustomEdit", [](TClassBuilder<TCustomMemo>& b) {
    EnumProp(b, "Alignment", kAlignment, [](TCustomMemo* o, int v) { o->Alignment = static_cast<TAlignment>(v); });
    // The dotted name is one plain key. The parser reads "Lines.Strings" as a single identifier
    // and FindProperty looks that whole text up; no object named Lines is searched for along the
    // way.
    b.Custom("Lines.Strings", [](TCustomMemo* o, const TPropValue& v, TReader& r) { SetStrings(o->Lines(), v, r); });
    EnumProp(b, "ScrollBars", kScrollStyle,
             [](TCustomMemo* o, int v) { o->ScrollBars = static_cast<TScrollStyle>(v); });
    b.Bool("WantReturns", [](TCustomMemo* o, bool v) { o->WantReturns = v; });
    b.Bool("WantTabs", [](TCustomMemo* o, bool v) { o->WantTabs = v; });
    b.Bool("WordWrap", [](TCustomMemo* o, bool v) { o->WordWrap = v; });
  });
  RegisterComponentClass<TMemo>("TMemo", "TCustomMemo");
  RegisterComponentClass<TCustomRichEdit>("TCustomRichEdit", "TCustomMemo", [](TClassBuilder<TCustomRichEdit>& b) {
    b.Bool("PlainText", [](TCustomRichEdit* o, bool v) { o->PlainText = v; });
  });
  RegisterComponentClass<TRichEdit>("TRichEdit", "TCustomRichEdit");

  RegisterComponentClass<TCustomComboBox>("TCustomComboBox", "TWinControl", [](TClassBuilder<TCustomComboBox>& b) {
    EnumProp(b, "Style", kComboStyle, [](TCustomComboBox* o, int v) { o->SetStyle(static_cast<TComboBoxStyle>(v)); });
    b.Int("DropDownCount", [](TCustomComboBox* o, int v) { o->DropDownCount = v; });
    b.Int("ItemHeight", [](TCustomComboBox* o, int v) { o->ItemHeight = v; });
    b.Int("MaxLength", [](TCustomComboBox* o, int v) { o->MaxLength = v; });
    b.Bool("Sorted", [](TCustomComboBox* o, bool v) { o->SetSorted(v); });
    EnumProp(b, "CharCase", kCharCase, [](TCustomComboBox* o, int v) { o->CharCase = static_cast<TEditCharCase>(v); });
    b.Int("ItemIndex", [](TCustomComboBox* o, int v) { o->SetItemIndex(v); });
    b.Custom("Items.Strings", [](TCustomComboBox* o, const TPropValue& v, TReader& r) {
      // Items come after Text in a resource: the text read before is kept.
      const std::string text = o->Text();
      // SetStrings clears the list before filling it, which is why the text is taken before this
      // call and written back after it.
      SetStrings(o->Items(), v, r);
      // With no text read before, nothing is written back, so whatever the box shows after its
      // items are loaded is left alone.
      if (!text.empty()) o->SetText(text);
    });
    b.Event("OnChange", &TCustomComboBox::OnChange);
    b.Event("OnDropDown", &TCustomComboBox::OnDropDown);
  });
  RegisterComponentClass<TComboBox>("TComboBox", "TCustomComboBox");

  // ---- buttons
  RegisterComponentClass<TButtonControl>("TButtonControl", "TWinControl");
  // A second registration of TButton, which moves it from TWinControl to TButtonControl. Default,
  // Cancel and ModalResult from the first one stay in the slot, while its depth goes from 3 to 4.
  // It has to come before TBitBtn, whose own depth is computed from this one.
  RegisterComponentClass<TButton>("TButton", "TButtonControl");
  RegisterComponentClass<TCustomCheckBox>("TCustomCheckBox", "TButtonControl", [](TClassBuilder<TCustomCheckBox>& b) {
    EnumProp(b, "Alignment", kAlignment, [](TCustomCheckBox* o, int v) { o->Alignment = static_cast<TAlignment>(v); });
    b.Bool("AllowGrayed", [](TCustomCheckBox* o, bool v) { o->AllowGrayed = v; });
    b.Bool("Checked", [](TCustomCheckBox* o, bool v) { o->SetChecked(v); });
    EnumProp(b, "State", kCheckState, [](TCustomCheckBox* o, int v) { o->SetState(static_cast<TCheckBoxState>(v)); });
  });
  RegisterComponentClass<TCheckBox>("TCheckBox", "TCustomCheckBox");
  RegisterComponentClass<TRadioButton>("TRadioButton", "TButtonControl", [](TClassBuilder<TRadioButton>& b) {
    // TRadioButton descends from TButtonControl, not from TCustomCheckBox, so Alignment and
    // Checked have to be registered again here.
    EnumProp(b, "Alignment", kAlignment, [](TRadioButton* o, int v) { o->Alignment = static_cast<TAlignment>(v); });
    b.Bool("Checked", [](TRadioButton* o, bool v) { o->SetChecked(v); });
  });
  RegisterComponentClass<TCoolCheckRadioBox>(
      "TCoolCheckRadioBox", "TButtonControl", [](TClassBuilder<TCoolCheckRadioBox>& b) {
        EnumProp(b, "Alignment", kAlignment,
                 [](TCoolCheckRadioBox* o, int v) { o->Alignment = static_cast<TAlignment>(v); });
        b.Bool("AllowGrayed", [](TCoolCheckRadioBox* o, bool v) { o->AllowGrayed = v; });
        b.Bool("Checked", [](TCoolCheckRadioBox* o, bool v) { o->SetChecked(v); });
        b.Bool("Flat", [](TCoolCheckRadioBox* o, bool v) { o->Flat = v; });
        b.Int("GroupIndex", [](TCoolCheckRadioBox* o, int v) { o->SetGroupIndex(v); });
        EnumProp(b, "State", kCheckState,
                 [](TCoolCheckRadioBox* o, int v) { o->SetState(static_cast<TCheckBoxState>(v)); });
      });
  RegisterComponentClass<TSpeedButton>("TSpeedButton", "TGraphicControl", [](TClassBuilder<TSpeedButton>& b) {
    b.Bool("AllowAllUp", [](TSpeedButton* o, bool v) { o->AllowAllUp = v; });
    b.Int("GroupIndex", [](TSpeedButton* o, int v) { o->SetGroupIndex(v); });
    b.Bool("Down", [](TSpeedButton* o, bool v) { o->SetDown(v); });
    b.Bool("Flat", [](TSpeedButton* o, bool v) { o->Flat = v; });
    // A glyph's data has no class name in front, unlike Picture.Data of TImage: it starts with the
    // size field, hence the false.
    b.Custom("Glyph.Data",
             [](TSpeedButton* o, const TPropValue& v, TReader& r) { LoadGraphicData(o->Glyph(), v.Str, false, r); });
    EnumProp(b, "Layout", kLayout, [](TSpeedButton* o, int v) { o->Layout = static_cast<TButtonLayout>(v); });
    b.Int("Margin", [](TSpeedButton* o, int v) { o->Margin = v; });
    b.Int("NumGlyphs", [](TSpeedButton* o, int v) { o->NumGlyphs = v; });
    b.Int("Spacing", [](TSpeedButton* o, int v) { o->Spacing = v; });
    b.Bool("Transparent", [](TSpeedButton* o, bool v) { o->Transparent = v; });
  });
  // The parent is TButton, so Default, Cancel and ModalResult are found through the chain and are
  // not repeated.
  RegisterComponentClass<TBitBtn>("TBitBtn", "TButton", [](TClassBuilder<TBitBtn>& b) {
    b.Custom("Glyph.Data",
             [](TBitBtn* o, const TPropValue& v, TReader& r) { LoadGraphicData(o->Glyph(), v.Str, false, r); });
    EnumProp(b, "Kind", kKind, [](TBitBtn* o, int v) { o->SetKind(static_cast<TBitBtnKind>(v)); });
    EnumProp(b, "Layout", kLayout, [](TBitBtn* o, int v) { o->Layout = static_cast<TButtonLayout>(v); });
    b.Int("Margin", [](TBitBtn* o, int v) { o->Margin = v; });
    b.Int("NumGlyphs", [](TBitBtn* o, int v) { o->NumGlyphs = v; });
    b.Int("Spacing", [](TBitBtn* o, int v) { o->Spacing = v; });
  });

  // ---- lists
  RegisterComponentClass<TCustomListBox>("TCustomListBox", "TWinControl", [](TClassBuilder<TCustomListBox>& b) {
    EnumProp(b, "BorderStyle", kBorderStyle,
             [](TCustomListBox* o, int v) { o->BorderStyle = static_cast<TBorderStyle>(v); });
    b.Int("Columns", [](TCustomListBox* o, int v) { o->Columns = v; });
    b.Bool("IntegralHeight", [](TCustomListBox* o, bool v) { o->IntegralHeight = v; });
    b.Int("ItemHeight", [](TCustomListBox* o, int v) { o->SetItemHeight(v); });
    b.Custom("Items.Strings", [](TCustomListBox* o, const TPropValue& v, TReader& r) { SetStrings(o->Items(), v, r); });
    b.Bool("MultiSelect", [](TCustomListBox* o, bool v) { o->MultiSelect = v; });
    b.Bool("Sorted", [](TCustomListBox* o, bool v) { o->SetSorted(v); });
    EnumProp(b, "Style", kListStyle, [](TCustomListBox* o, int v) { o->Style = static_cast<TListBoxStyle>(v); });
    b.Event("OnDrawItem", &TCustomListBox::OnDrawItem);
  });
  RegisterComponentClass<TListBox>("TListBox", "TCustomListBox");
  RegisterComponentClass<TFileListBox>("TFileListBox", "TCustomListBox", [](TClassBuilder<TFileListBox>& b) {
    b.String("Directory", [](TFileListBox* o, const std::string& v) { o->SetDirectory(v); });
    b.String("Mask", [](TFileListBox* o, const std::string& v) { o->SetMask(v); });
    b.Bool("ShowGlyphs", [](TFileListBox* o, bool v) { o->ShowGlyphs = v; });
    // FileType and FileEdit are read and dropped: the list is filled from Directory and Mask, and
    // a FileEdit in the resource does not link an edit to it.
    b.Ignore("FileType");
    b.Ignore("FileEdit");
  });
  // No properties of its own; a group box gets Caption, Font and the rest through TCustomControl,
  // TWinControl and TControl. The entry is still needed, since the reader creates an object just
  // from a registered class.
  RegisterComponentClass<TGroupBox>("TGroupBox", "TCustomControl");

  // ---- panels, shapes, images, notebooks
  RegisterComponentClass<TCustomPanel>("TCustomPanel", "TCustomControl", [](TClassBuilder<TCustomPanel>& b) {
    EnumProp(b, "Alignment", kAlignment, [](TCustomPanel* o, int v) { o->Alignment = static_cast<TAlignment>(v); });
    EnumProp(b, "BevelInner", kBevelCut, [](TCustomPanel* o, int v) { o->BevelInner = static_cast<TBevelCut>(v); });
    EnumProp(b, "BevelOuter", kBevelCut, [](TCustomPanel* o, int v) { o->BevelOuter = static_cast<TBevelCut>(v); });
    b.Int("BevelWidth", [](TCustomPanel* o, int v) { o->BevelWidth = v; });
    b.Int("BorderWidth", [](TCustomPanel* o, int v) { o->BorderWidth = v; });
    EnumProp(b, "BorderStyle", kBorderStyle,
             [](TCustomPanel* o, int v) { o->BorderStyle = static_cast<TBorderStyle>(v); });
    b.Ignore("FullRepaint");
    b.Ignore("Locked");
  });
  RegisterComponentClass<TPanel>("TPanel", "TCustomPanel");
  RegisterComponentClass<TRadioGroup>("TRadioGroup", "TGroupBox", [](TClassBuilder<TRadioGroup>& b) {
    b.Int("Columns", [](TRadioGroup* o, int v) { o->SetColumns(v); });
    b.Int("ItemIndex", [](TRadioGroup* o, int v) { o->SetItemIndex(v); });
    b.Custom("Items.Strings", [](TRadioGroup* o, const TPropValue& v, TReader& r) { SetStrings(o->Items(), v, r); });
  });
  RegisterComponentClass<TBevel>("TBevel", "TGraphicControl", [](TClassBuilder<TBevel>& b) {
    EnumProp(b, "Shape", kBevelShape, [](TBevel* o, int v) { o->Shape = static_cast<TBevelShape>(v); });
    EnumProp(b, "Style", kBevelStyle, [](TBevel* o, int v) { o->Style = static_cast<TBevelStyle>(v); });
  });
  RegisterComponentClass<TShape>("TShape", "TGraphicControl", [](TClassBuilder<TShape>& b) {
    // Color accepts both notations, so an identifier known to IdentToColor and a number such as
    // $000000FF, which is 255, are equally valid.
    b.Custom("Brush.Color", [](TShape* o, const TPropValue& v, TReader& r) { o->Brush()->SetColor(Color(v, r)); });
    EnumProp(b, "Brush.Style", kBrushStyle,
             [](TShape* o, int v) { o->Brush()->SetStyle(static_cast<TBrushStyle>(v)); });
    b.Custom("Pen.Color", [](TShape* o, const TPropValue& v, TReader& r) { o->Pen()->SetColor(Color(v, r)); });
    EnumProp(b, "Pen.Style", kPenStyle, [](TShape* o, int v) { o->Pen()->SetStyle(static_cast<TPenStyle>(v)); });
    b.Int("Pen.Width", [](TShape* o, int v) { o->Pen()->SetWidth(v); });
    EnumProp(b, "Shape", kShapeType, [](TShape* o, int v) { o->SetShape(static_cast<TShapeType>(v)); });
  });
  RegisterComponentClass<TImage>("TImage", "TGraphicControl", [](TClassBuilder<TImage>& b) {
    b.Bool("AutoSize", [](TImage* o, bool v) { o->SetAutoSize(v); });
    b.Bool("Center", [](TImage* o, bool v) { o->Center = v; });
    b.Bool("IncrementalDisplay", [](TImage* o, bool v) { o->IncrementalDisplay = v; });
    b.Custom("Picture.Data", [](TImage* o, const TPropValue& v, TReader& r) {
      // v.Str also carries the text of strings and identifiers, so the kind is checked before its
      // contents are treated as picture bytes.
      if (v.kind != TPropValue::vaBinary) r.Error("Invalid property value");
      TBitmap bmp;
      LoadGraphicData(&bmp, v.Str, true, r);
      // bmp ends with this lambda, so SetGraphic has to take what it needs during the call and
      // must not keep the pointer.
      o->Picture()->SetGraphic(&bmp);
    });
    b.Bool("Stretch", [](TImage* o, bool v) { o->Stretch = v; });
    b.Bool("Transparent", [](TImage* o, bool v) { o->Transparent = v; });
  });
  RegisterComponentClass<TPage>("TPage", "TCustomControl");
  RegisterComponentClass<TNotebook>("TNotebook", "TCustomControl", [](TClassBuilder<TNotebook>& b) {
    b.Int("PageIndex", [](TNotebook* o, int v) { o->SetPageIndex(v); });
    b.Event("OnPageChanged", &TNotebook::OnPageChanged);
  });
  RegisterComponentClass<TTabSet>("TTabSet", "TCustomControl", [](TClassBuilder<TTabSet>& b) {
    b.Bool("AutoScroll", [](TTabSet* o, bool v) { o->AutoScroll = v; });
    b.Custom("BackgroundColor", [](TTabSet* o, const TPropValue& v, TReader& r) { o->BackgroundColor = Color(v, r); });
    b.Bool("DitherBackground", [](TTabSet* o, bool v) { o->DitherBackground = v; });
    b.Int("EndMargin", [](TTabSet* o, int v) { o->EndMargin = v; });
    b.Custom("SelectedColor", [](TTabSet* o, const TPropValue& v, TReader& r) { o->SelectedColor = Color(v, r); });
    b.Int("StartMargin", [](TTabSet* o, int v) { o->StartMargin = v; });
    b.Int("TabHeight", [](TTabSet* o, int v) { o->TabHeight = v; });
    // Properties take effect in the order of the text, so a TabIndex written after Tabs.Strings is
    // set when the tabs are already there.
    b.Custom("Tabs.Strings", [](TTabSet* o, const TPropValue& v, TReader& r) { SetStrings(o->Tabs(), v, r); });
    b.Int("TabIndex", [](TTabSet* o, int v) { o->SetTabIndex(v); });
    b.Custom("UnselectedColor", [](TTabSet* o, const TPropValue& v, TReader& r) { o->UnselectedColor = Color(v, r); });
    b.Event("OnChange", &TTabSet::OnChange);
  });

  // ---- grids
  RegisterComponentClass<TCustomGrid>("TCustomGrid", "TCustomControl", [](TClassBuilder<TCustomGrid>& b) {
    EnumProp(b, "BorderStyle", kBorderStyle,
             [](TCustomGrid* o, int v) { o->BorderStyle = static_cast<TBorderStyle>(v); });
    b.Int("ColCount", [](TCustomGrid* o, int v) { o->SetColCount(v); });
    b.Int("DefaultColWidth", [](TCustomGrid* o, int v) { o->SetDefaultColWidth(v); });
    b.Int("DefaultRowHeight", [](TCustomGrid* o, int v) { o->SetDefaultRowHeight(v); });
    b.Bool("DefaultDrawing", [](TCustomGrid* o, bool v) { o->DefaultDrawing = v; });
    b.Custom("FixedColor", [](TCustomGrid* o, const TPropValue& v, TReader& r) { o->FixedColor = Color(v, r); });
    b.Int("FixedCols", [](TCustomGrid* o, int v) { o->SetFixedCols(v); });
    b.Int("RowCount", [](TCustomGrid* o, int v) { o->SetRowCount(v); });
    b.Int("FixedRows", [](TCustomGrid* o, int v) { o->SetFixedRows(v); });
    b.Int("GridLineWidth", [](TCustomGrid* o, int v) { o->SetGridLineWidth(v); });
    // The set in the resource replaces the grid's options as a whole: an option that is not listed
    // ends up off, and "[]" turns off the entire set.
    b.Custom("Options", [](TCustomGrid* o, const TPropValue& v, TReader& r) {
      if (v.kind != TPropValue::vaSet) r.Error("Invalid property value");
      TGridOptions set;
      for (const auto& m : v.Set) {
        // AsEnum works on a value, while the members of a set are bare strings, so each is wrapped
        // as an identifier to share its lookup and error message. "[goEditing, goTabs]" includes
        // 10 and 11. An unknown name throws before SetOptions, which leaves the former options in
        // place.
        TPropValue id;
        id.kind = TPropValue::vaIdent;
        id.Str = m;
        set.Include(static_cast<TGridOption>(r.AsEnum(id, kGridOptions)));
      }
      o->SetOptions(set);
    });
    EnumProp(b, "ScrollBars", kScrollStyle,
             [](TCustomGrid* o, int v) { o->ScrollBars = static_cast<TScrollStyle>(v); });
    // The widths are matched to columns by position, and the loop stops at the shorter of the two.
    // Three widths for five columns set the first three; seven widths lose the last two. ColCount
    // is the count at this moment, so the resource has to give ColCount before ColWidths.
    b.Custom("ColWidths", [](TCustomGrid* o, const TPropValue& v, TReader& r) {
      const auto w = Ints(v, r);
      for (int i = 0; i < static_cast<int>(w.size()) && i < o->ColCount(); ++i)
        o->SetColWidths(i, w[static_cast<std::size_t>(i)]);
    });
    // The same matching for rows, limited by the RowCount read so far.
    b.Custom("RowHeights", [](TCustomGrid* o, const TPropValue& v, TReader& r) {
      const auto h = Ints(v, r);
      for (int i = 0; i < static_cast<int>(h.size()) && i < o->RowCount(); ++i)
        o->SetRowHeights(i, h[static_cast<std::size_t>(i)]);
    });
    b.Event("OnSelectCell", &TCustomGrid::OnSelectCell);
    b.Event("OnDrawCell", &TCustomGrid::OnDrawCell);
    b.Event("OnGetEditText", &TCustomGrid::OnGetEditText);
    b.Event("OnSetEditText", &TCustomGrid::OnSetEditText);
    b.Event("OnTopLeftChanged", &TCustomGrid::OnTopLeftChanged);
  });
  RegisterComponentClass<TDrawGrid>("TDrawGrid", "TCustomGrid");
  RegisterComponentClass<TStringGrid>("TStringGrid", "TDrawGrid");
  // The grid classes form a chain in which each adds one level, so ForObject, which prefers the
  // greatest depth, reports a TMyStringGrid as itself and not as a TStringGrid.
  RegisterComponentClass<TMyStringGrid>("TMyStringGrid", "TStringGrid");

  // ---- menus
  RegisterComponentClass<TMenuItem>("TMenuItem", "TComponent", [](TClassBuilder<TMenuItem>& b) {
    // A menu item is a TComponent and not a TControl, so Caption, Enabled, Visible, Hint and
    // OnClick do not come from TControl and have entries of their own.
    b.String("Caption", [](TMenuItem* o, const std::string& v) { o->SetCaption(v); });
    b.Bool("Checked", [](TMenuItem* o, bool v) { o->Checked = v; });
    b.Bool("Default", [](TMenuItem* o, bool v) { o->Default = v; });
    b.Bool("Enabled", [](TMenuItem* o, bool v) { o->Enabled = v; });
    b.Int("GroupIndex", [](TMenuItem* o, int v) { o->GroupIndex = v; });
    b.Int("HelpContext", [](TMenuItem* o, int v) { o->HelpContext = v; });
    b.String("Hint", [](TMenuItem* o, const std::string& v) { o->Hint = v; });
    b.Bool("RadioItem", [](TMenuItem* o, bool v) { o->RadioItem = v; });
    b.Int("ShortCut", [](TMenuItem* o, int v) { o->ShortCut = static_cast<TShortCut>(v); });
    b.Bool("Visible", [](TMenuItem* o, bool v) { o->Visible = v; });
    b.Event("OnClick", &TMenuItem::OnClick);
  });
  RegisterComponentClass<TMenu>("TMenu", "TComponent");
  RegisterComponentClass<TMainMenu>("TMainMenu", "TMenu");
  // Needs TMenu registered above. TControl's PopupMenu property refers to objects of this class by
  // their component name.
  RegisterComponentClass<TPopupMenu>("TPopupMenu", "TMenu", [](TClassBuilder<TPopupMenu>& b) {
    EnumProp(b, "Alignment", kPopupAlignment,
             [](TPopupMenu* o, int v) { o->Alignment = static_cast<TPopupAlignment>(v); });
    b.Bool("AutoPopup", [](TPopupMenu* o, bool v) { o->AutoPopup = v; });
    b.Event("OnPopup", &TPopupMenu::OnPopup);
  });
}

}  // namespace vcl_internal
