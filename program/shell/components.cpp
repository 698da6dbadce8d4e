/*
 * Tells the form-resource reader which classes it may create and how each property in a resource
 * reaches the object. Each registration gives a class name, its parent's name and, where the class
 * adds properties, a builder callback that ties property names to setters, fields or events;
 * inherited properties come through the parent name. Simple values use typed entries, while
 * enumerations, colours, sets and string lists are converted by custom handlers.
 * RegisterShellComponentClasses runs the groups once, and the handlers do their work later, when a
 * form is read.
 */
#include "program/shell/components.h"

#include <string>
#include <vector>

#include "platform/vcl/streaming.h"
#include "program/shell/aboutbox.h"
#include "program/shell/childform.h"
#include "program/shell/instance.h"
#include "program/shell/xgrid.h"
#include "program/shell/xgridtotals.h"

// The names of the data-entry edit's enumerations, as form resources write them.
VCL_ENUM_NAMES(TNumericType, "ntNone", "ntCurrency", "ntCurrencyCnt", "ntPercentage", "ntDate", "ntSpecial",
               "ntNumeric", "ntPhone", "ntCPI", "ntTFN", "ntABN", "ntPCode")
VCL_ENUM_NAMES(TCorvathDataType, "cvAddressText", "cvDate", "cvDate8", "cvDollar", "cvDollarCents", "cvDollarNegative",
               "cvInteger", "cvNameText", "cvNone", "cvQuestion", "cvRestrictedNameText", "cvText")

namespace {

// The casts on AsEnum turn a name's position in these lists into the enumerator's value, so the
// order here has to follow the order in which the types declare their values: "dtMonday" is entry
// 1 and "bvRaised" entry 2. The two VCL_ENUM_NAMES lists above are bound by the same rule.
const std::vector<std::string> kBevelCuts{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
const std::vector<std::string> kFontStyles{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
const std::vector<std::string> kDayTypes{"dtSunday",   "dtMonday", "dtTuesday", "dtWednesday",
                                         "dtThursday", "dtFriday", "dtSaturday"};

// A resource writes a colour either as a number, which is taken as it stands, or as a named
// constant such as clBtnFace, which IdentToColor looks up. A name it does not know is reported
// through the reader with the offending text.
TColor ColorOf(const TPropValue& v, TReader& r) {
  if (v.kind == TPropValue::vaInt) return static_cast<TColor>(v.Int);
  TColor c = 0;
  if (!IdentToColor(r.AsIdent(v), c)) r.Error("Invalid property value '" + v.Str + "'");
  return c;
}

// Shared by the inner and the outer bevel of the mark-up label, so that both accept the same four
// names.
TBevelCut BevelOf(const TPropValue& v, TReader& r) { return static_cast<TBevelCut>(r.AsEnum(v, kBevelCuts)); }

// The page base form: the published properties that every page's form
// resource may carry.
void RegisterChildFormClass() {
  RegisterComponentClass<TChildForm>("TChildForm", "TForm", [](TClassBuilder<TChildForm>& b) {
    b.Int("ContextStop", [](TChildForm* o, int v) { o->ContextStop = v; });
    b.Int("ContextCaution", [](TChildForm* o, int v) { o->ContextCaution = v; });
    b.Int("ContextNeedToKnow", [](TChildForm* o, int v) { o->ContextNeedToKnow = v; });
    b.Bool("ShowDeleteButton", [](TChildForm* o, bool v) { o->ShowDeleteButton = v; });
    b.Bool("ShowNextButton", [](TChildForm* o, bool v) { o->ShowNextButton = v; });
    b.Bool("ShowPrevButton", [](TChildForm* o, bool v) { o->ShowPrevButton = v; });
    b.Bool("ShowYesButton", [](TChildForm* o, bool v) { o->ShowYesButton = v; });
    b.Bool("ShowNoButton", [](TChildForm* o, bool v) { o->ShowNoButton = v; });
    // Events are registered by the member that holds them and not by a setter, since a resource
    // carries only the name of the handler method and the reader has to bind it.
    b.Event("OnUserRemove", &TChildForm::OnUserRemove);
    b.Event("OnYesNoClick", &TChildForm::OnYesNoClick);
    b.Bool("HideNavigator", [](TChildForm* o, bool v) { o->HideNavigator = v; });
  });
}

// The data-entry edit: the properties of the edit itself, and those of the
// edit control that its rules touch (MaxLength, Text); the others come from
// the classes above.
void RegisterTaxEditClasses() {
  // Handlers here work in two stages: the outer function converts the streamed value, and the
  // function it returns makes the assignment. An entry added without prop or one of the helpers
  // built on it would be assigned at once, ahead of the values that are still waiting.
  RegisterComponentClass<TCustomNumEdit>("TCustomNumEdit", "TCustomEdit", [](TClassBuilder<TCustomNumEdit>& b) {
    using E = TCustomNumEdit;
    // Each value is read at once (so that errors name the property) and
    // assigned in published order once the edit is read.
    auto prop = [&b](const std::string& name,
                     std::function<std::function<void()>(E*, const TPropValue&, TReader&)> read) {
      // The call read(o, v, r) converts the value right here, and only the resulting assignment is
      // handed to the edit under the property's name. Name and read are captured by copy because
      // this handler is used after the builder callback has returned.
      b.Custom(name, [name, read](E* o, const TPropValue& v, TReader& r) { o->StreamedProperty(name, read(o, v, r)); });
    };
    // The three helpers below differ only in the type they read. Each takes a pointer to a setter,
    // so one body serves several properties; capturing prop by reference is enough, because the
    // helpers themselves are called only within this callback.
    auto real = [&prop](const std::string& name, void (E::*set)(long double)) {
      prop(name, [set](E* o, const TPropValue& v, TReader& r) {
        const long double x = r.AsFloat(v);
        return std::function<void()>([o, set, x]() { (o->*set)(x); });
      });
    };
    auto date = [&prop](const std::string& name, void (E::*set)(TDateTime)) {
      prop(name, [set](E* o, const TPropValue& v, TReader& r) {
        // A date is streamed as a floating-point number of days, so it is read like any real and
        // then narrowed to TDateTime.
        const auto x = static_cast<TDateTime>(r.AsFloat(v));
        return std::function<void()>([o, set, x]() { (o->*set)(x); });
      });
    };
    auto flag = [&prop](const std::string& name, void (E::*set)(bool)) {
      prop(name, [set](E* o, const TPropValue& v, TReader& r) {
        const bool x = r.AsBool(v);
        return std::function<void()>([o, set, x]() { (o->*set)(x); });
      });
    };
    prop("Alignment", [](E* o, const TPropValue& v, TReader& r) {
      static const std::vector<std::string> names{"taLeftJustify", "taRightJustify", "taCenter"};
      // The returned function captures the converted x and neither v nor r, which belong to the
      // read in progress and may be gone when the assignment runs.
      const auto x = static_cast<TAlignment>(r.AsEnum(v, names));
      return std::function<void()>([o, x]() { o->SetAlignment(x); });
    });
    prop("Decimals", [](E* o, const TPropValue& v, TReader& r) {
      const auto x = static_cast<unsigned short>(r.AsInt(v));
      return std::function<void()>([o, x]() { o->SetDecimals(x); });
    });
    real("MaxVal", &E::SetMaxVal);
    prop("MaxLength", [](E* o, const TPropValue& v, TReader& r) {
      const auto x = static_cast<int>(r.AsInt(v));
      // MaxLength is assigned as a plain member, yet it waits its turn like the others so that it
      // keeps its place among the setters.
      return std::function<void()>([o, x]() { o->MaxLength = x; });
    });
    real("MinVal", &E::SetMinVal);
    date("MaxDate", &E::SetMaxDate);
    date("MinDate", &E::SetMinDate);
    prop("NumericType", [](E* o, const TPropValue& v, TReader& r) {
      // The names come from the VCL_ENUM_NAMES list at the top: "ntDate" is entry 4, counted from
      // 0, and becomes the enumerator with that value.
      const auto x = static_cast<TNumericType>(r.AsEnum(v, TEnumNames<TNumericType>::Get()));
      return std::function<void()>([o, x]() { o->SetNumericType(x); });
    });
    real("NumValue", &E::SetNumValue);
    date("DateValue", &E::SetDateValue);
    prop("Text", [](E* o, const TPropValue& v, TReader& r) {
      // The string is copied into the closure, so the text survives until the assignment runs.
      const std::string x = r.AsString(v);
      return std::function<void()>([o, x]() { o->SetText(x); });
    });
    flag("UseRounding", &E::SetUseRounding);
    flag("Validate", &E::SetValidate);
    flag("ValidateDate", &E::SetValidateDate);
    prop("ValidChars", [](E* o, const TPropValue& v, TReader& r) {
      const std::string x = r.AsString(v);
      return std::function<void()>([o, x]() { o->SetValidChars(x); });
    });
    prop("CorvathDataType", [](E* o, const TPropValue& v, TReader& r) {
      const auto x = static_cast<TCorvathDataType>(r.AsEnum(v, TEnumNames<TCorvathDataType>::Get()));
      return std::function<void()>([o, x]() { o->SetCorvathDataType(x); });
    });
    flag("Mandatory", &E::SetMandatory);
    flag("ChangeFocusColor", &E::SetChangeFocusColor);
  });
  // Adds no properties, but resources name this class, so it needs an entry of its own to be
  // found; what it accepts comes from TCustomNumEdit.
  RegisterComponentClass<TTaxEdit>("TTaxEdit", "TCustomNumEdit");
}

// The mark-up label, the resizer, the colour button and the date edit.
void RegisterScreenComponentClasses() {
  RegisterComponentClass<TTextLbl>("TTextLbl", "TGraphicControl", [](TClassBuilder<TTextLbl>& b) {
    b.Int("LineSpacing", [](TTextLbl* o, int v) { o->SetLineSpacing(v); });
    // The label's text may come as a list of lines under this name or as one string under "Text";
    // both end in SetText. The list is local to the handler, so SetText has to take what it needs
    // before it returns.
    b.Custom("Text.Strings", [](TTextLbl* o, const TPropValue& v, TReader& r) {
      TStringList lines;
      for (const auto& s : r.AsStrings(v)) lines.Add(s);
      o->SetText(&lines);
    });
    b.String("Text", [](TTextLbl* o, const std::string& v) { o->SetText(v); });
    b.Bool("Transparent", [](TTextLbl* o, bool v) { o->SetTransparent(v); });
    b.Event("OnJumpClick", &TTextLbl::OnJumpClick);
    b.Event("OnScreenClick", &TTextLbl::OnScreenClick);
    b.Custom("BevelInner", [](TTextLbl* o, const TPropValue& v, TReader& r) { o->SetBevelInner(BevelOf(v, r)); });
    b.Custom("BevelOuter", [](TTextLbl* o, const TPropValue& v, TReader& r) { o->SetBevelOuter(BevelOf(v, r)); });
    b.Int("BevelWidth", [](TTextLbl* o, int v) { o->SetBevelWidth(v); });
    b.Event("OnScreenTag", &TTextLbl::OnScreenTag);
    b.Int("Section", [](TTextLbl* o, int v) { o->Section = v; });
    b.Int("CurrentSection", [](TTextLbl* o, int v) { o->SetCurrentSection(v); });
    b.Bool("CalculateHeight", [](TTextLbl* o, bool v) { o->SetCalculateHeight(v); });
    b.Int("BottomMargin", [](TTextLbl* o, int v) { o->SetBottomMargin(v); });
    b.Int("ParentBottomMargin", [](TTextLbl* o, int v) { o->SetParentBottomMargin(v); });
    b.Event("OnCheckTag", &TTextLbl::OnCheckTag);
    b.Event("OnColorTag", &TTextLbl::OnColorTag);
  });
  RegisterComponentClass<TFormResizer>("TFormResizer", "TComponent", [](TClassBuilder<TFormResizer>& b) {
    b.Bool("EnforceMinSize", [](TFormResizer* o, bool v) { o->EnforceMinSize = v; });
    b.Event("OnPostResize", &TFormResizer::OnPostResize);
  });
  // The C++ base is the TGroupButton template, while the parent registered here is TCustomControl.
  // The group's properties AllowAllUp, GroupIndex and Down are therefore listed with the button
  // itself.
  RegisterComponentClass<TColorButton>("TColorButton", "TCustomControl", [](TClassBuilder<TColorButton>& b) {
    b.Bool("AllowAllUp", [](TColorButton* o, bool v) { o->AllowAllUp = v; });
    b.Int("GroupIndex", [](TColorButton* o, int v) { o->SetGroupIndex(v); });
    b.Bool("Down", [](TColorButton* o, bool v) { o->SetDown(v); });
    b.Custom("ColorDown", [](TColorButton* o, const TPropValue& v, TReader& r) { o->SetColorDown(ColorOf(v, r)); });
  });
  // Comes before the popup edit, which names TCustomNumEdit as its parent, so that parents stand
  // ahead of their descendants.
  RegisterTaxEditClasses();
  RegisterComponentClass<TEsEdPopup>("TEsEdPopup", "TCustomNumEdit", [](TClassBuilder<TEsEdPopup>& b) {
    b.Bool("ShowButton", [](TEsEdPopup* o, bool v) { o->SetShowButton(v); });
  });
  // These handlers assign as soon as a value is read, unlike the properties inherited from
  // TCustomNumEdit, which wait in StreamedProperty. A setter added here that depends on one of the
  // waiting values would run before that value is in place.
  RegisterComponentClass<TEsCustomDateEdit>("TEsCustomDateEdit", "TEsEdPopup", [](TClassBuilder<TEsCustomDateEdit>& b) {
    b.Bool("AllowIncDec", [](TEsCustomDateEdit* o, bool v) { o->AllowIncDec = v; });
    b.Int("Epoch", [](TEsCustomDateEdit* o, int v) { o->Epoch = v; });
    b.Bool("ForceCentury", [](TEsCustomDateEdit* o, bool v) { o->ForceCentury = v; });
    // The dotted names each change one attribute of the same font object. An attribute that the
    // resource leaves out keeps what the constructor gave it, such as the name Arial.
    b.String("PopupCalFont.Name", [](TEsCustomDateEdit* o, const std::string& v) { o->PopupCalFont()->SetName(v); });
    b.Int("PopupCalFont.Height", [](TEsCustomDateEdit* o, int v) { o->PopupCalFont()->SetHeight(v); });
    b.Custom("PopupCalFont.Color",
             [](TEsCustomDateEdit* o, const TPropValue& v, TReader& r) { o->PopupCalFont()->SetColor(ColorOf(v, r)); });
    b.Custom("PopupCalFont.Style", [](TEsCustomDateEdit* o, const TPropValue& v, TReader& r) {
      if (v.kind != TPropValue::vaSet) r.Error("Invalid property value");
      TFontStyles style;
      // A set holds bare names, so each is wrapped as an identifier value that AsEnum can look up.
      // With fsBold and fsUnderline, entries 0 and 2 are included. The style is built from nothing
      // and then replaces the font's style, so an empty set removes all of them.
      for (const auto& m : v.Set) {
        TPropValue id;
        id.kind = TPropValue::vaIdent;
        id.Str = m;
        style.Include(static_cast<TFontStyle>(r.AsEnum(id, kFontStyles)));
      }
      o->PopupCalFont()->SetStyle(style);
    });
    b.Int("PopupCalHeight", [](TEsCustomDateEdit* o, int v) { o->PopupCalHeight = v; });
    b.Int("PopupCalWidth", [](TEsCustomDateEdit* o, int v) { o->PopupCalWidth = v; });
    b.String("TodayString", [](TEsCustomDateEdit* o, const std::string& v) { o->TodayString = v; });
    b.Custom("WeekStarts", [](TEsCustomDateEdit* o, const TPropValue& v, TReader& r) {
      o->WeekStarts = static_cast<TEsDayType>(r.AsEnum(v, kDayTypes));
    });
    b.Ignore("Version");  // fixed by the class
    b.Event("OnGetDate", &TEsCustomDateEdit::OnGetDate);
    b.Event("OnSetDate", &TEsCustomDateEdit::OnSetDate);
  });
  RegisterComponentClass<TEsDateEdit>("TEsDateEdit", "TEsCustomDateEdit");
}

// The components of the main window and the About box.
void RegisterWindowComponentClasses() {
  RegisterComponentClass<TLMDOneInstance>("TLMDOneInstance", "TComponent", [](TClassBuilder<TLMDOneInstance>& b) {
    b.Bool("Enabled", [](TLMDOneInstance* o, bool v) { o->Enabled = v; });
    b.Int("Mode", [](TLMDOneInstance* o, int v) { o->Mode = v; });
  });
  RegisterComponentClass<TDvInfoExe>("TDvInfoExe", "TComponent", [](TClassBuilder<TDvInfoExe>& b) {
    b.String("LangId", [](TDvInfoExe* o, const std::string& v) { o->LangId = v; });
    b.String("ExeName", [](TDvInfoExe* o, const std::string& v) { o->ExeName = v; });
  });
  RegisterComponentClass<TCustomUrlLabel>("TCustomUrlLabel", "TLabel");
  RegisterComponentClass<TUrlLabel>("TUrlLabel", "TCustomUrlLabel", [](TClassBuilder<TUrlLabel>& b) {
    b.Custom("HintMode", [](TUrlLabel* o, const TPropValue& v, TReader& r) {
      const std::string m = r.AsIdent(v);
      // Only two names are compared; whatever else the resource holds gives hmUseURL and raises no
      // error. JumpMode below falls back in the same way to jmJumpOnClick.
      o->SetHintMode(m == "hmNone" ? hmNone : m == "hmUseCaption" ? hmUseCaption : hmUseURL);
    });
    b.String("URL", [](TUrlLabel* o, const std::string& v) { o->SetURL(v); });
    b.Custom("JumpMode", [](TUrlLabel* o, const TPropValue& v, TReader& r) {
      o->JumpMode = r.AsIdent(v) == "jmJumpOnDblClick" ? jmJumpOnDblClick : jmJumpOnClick;
    });
    b.String("ActiveFont.Name", [](TUrlLabel* o, const std::string& v) { o->ActiveFont()->SetName(v); });
    b.Int("ActiveFont.Height", [](TUrlLabel* o, int v) { o->ActiveFont()->SetHeight(v); });
    b.Custom("ActiveFont.Color", [](TUrlLabel* o, const TPropValue& v, TReader& r) {
      TColor c = 0;
      // The same rule as in ColorOf: a number is used directly, a name is looked up, and an
      // unknown name is reported.
      if (v.kind == TPropValue::vaInt) {
        c = static_cast<TColor>(r.AsInt(v));
      } else if (!IdentToColor(r.AsIdent(v), c)) {
        r.Error("Invalid property value '" + v.Str + "'");
      }
      o->ActiveFont()->SetColor(c);
    });
    b.Custom("ActiveFont.Style", [](TUrlLabel* o, const TPropValue& v, TReader&) {
      TFontStyles s;
      // Here the names are compared directly, so a name outside these four is passed over, whereas
      // PopupCalFont.Style has AsEnum look up each one.
      for (const auto& m : v.Set) {
        if (m == "fsBold") s.Include(fsBold);
        if (m == "fsItalic") s.Include(fsItalic);
        if (m == "fsUnderline") s.Include(fsUnderline);
        if (m == "fsStrikeOut") s.Include(fsStrikeOut);
      }
      o->ActiveFont()->SetStyle(s);
    });
  });
}

// The table grid and its totals row, with their published properties in
// the order the grid declares them.
void RegisterGridComponentClasses() {
  RegisterComponentClass<TXGrid>("TXGrid", "TMyStringGrid", [](TClassBuilder<TXGrid>& b) {
    b.Bool("RowAutoInc", [](TXGrid* o, bool v) { o->RowAutoInc = v; });
    b.Custom("FixedFontColor", [](TXGrid* o, const TPropValue& v, TReader& r) { o->FixedFontColor = ColorOf(v, r); });
    b.Custom("FixedColor", [](TXGrid* o, const TPropValue& v, TReader& r) { o->SetFixedColor(ColorOf(v, r)); });
    b.Int("TempColCount", [](TXGrid* o, int v) { o->SetTempColCount(v); });
    // The cast keeps the low eight bits, so the property holds 0 to 255.
    b.Int("TitleLines", [](TXGrid* o, int v) { o->SetTitleLines(static_cast<unsigned char>(v)); });
    b.Custom("Display.Strings", [](TXGrid* o, const TPropValue& v, TReader& r) {
      TStringList lines;
      // Lines are added in resource order, and SetDisplay receives the whole list in one call, not
      // line by line.
      for (const auto& s : r.AsStrings(v)) lines.Add(s);
      o->SetDisplay(&lines);
    });
    b.Bool("ShowColHints", [](TXGrid* o, bool v) { o->ShowColHints = v; });
    b.Event("OnPicklistDropdown", &TXGrid::OnPicklistDropdown);
    b.Event("OnElippsisclicked", &TXGrid::OnElippsisclicked);
    b.Event("OnEnterCell", &TXGrid::OnEnterCell);
    b.Event("OnExitCell", &TXGrid::OnExitCell);
    b.Event("OnRowsChanged", &TXGrid::OnRowsChanged);
  });
  RegisterComponentClass<TXGridTotals>("TXGridTotals", "TCustomControl", [](TClassBuilder<TXGridTotals>& b) {
    // The value is another component, not data: the resource holds the grid's name, and the setter
    // receives the matching TXGrid pointer.
    b.Reference<TXGrid>("XGrid", [](TXGridTotals* o, TXGrid* grid) { o->SetXGrid(grid); });
  });
}

}  // namespace

void RegisterShellComponentClasses() {
  // A local static is initialised on the first call only, which makes later calls do nothing.
  // Should a registration throw, the static stays uninitialised and the next call starts again
  // from the first group.
  static const bool done = [] {
    RegisterChildFormClass();
    RegisterScreenComponentClasses();
    RegisterWindowComponentClasses();
    RegisterGridComponentClasses();
    return true;
  }();
  (void)done;
}
