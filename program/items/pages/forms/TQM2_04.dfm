object QM2_04: TQM2_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'M2 - Other Items - Medicare Levy Surcharge'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1082
  VertScrollBar.Margin = 2
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 36
    Text.Strings = (
      '<S12;T1>Spouse details<.>'
      'Please confirm and/or enter your spouse details below.')
  end
  object Label1: TLabel
    Left = 8
    Top = 52
    Caption = 'Spouse''s family name'
  end
  object TaxEdit1: TTaxEdit
    Left = 170
    Top = 48
    Width = 220
    Height = 21
    TabOrder = 0
    Tag = 262
    MaxLength = 30
    NumericType = ntSpecial
    ValidChars = 'A..Z,a..z,0..9,-, ,'''
    CorvathDataType = cvRestrictedNameText
  end
  object Label2: TLabel
    Left = 8
    Top = 78
    Caption = 'First given name'
  end
  object TaxEdit2: TTaxEdit
    Left = 170
    Top = 74
    Width = 150
    Height = 21
    TabOrder = 1
    Tag = 580
    MaxLength = 15
    NumericType = ntSpecial
    ValidChars = 'A..Z,a..z,0..9,-, ,'''
    CorvathDataType = cvRestrictedNameText
  end
  object Label3: TLabel
    Left = 8
    Top = 104
    Caption = 'Other given names'
  end
  object TaxEdit3: TTaxEdit
    Left = 170
    Top = 100
    Width = 220
    Height = 21
    TabOrder = 2
    Tag = 581
    MaxLength = 30
    NumericType = ntSpecial
    ValidChars = 'A..Z,a..z,0..9,-, ,'''
    CorvathDataType = cvRestrictedNameText
  end
  object CheckBox1: TCheckBox
    Left = 8
    Top = 128
    Width = 450
    Height = 17
    Caption = 'Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001'
    TabOrder = 3
    OnClick = CheckBox1Click
  end
  object Label4: TLabel
    Left = 8
    Top = 154
    Caption = 'Date from'
  end
  object TaxEdit4: TTaxEdit
    Left = 80
    Top = 150
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 268
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
    OnExit = DateEditExit
  end
  object Label5: TLabel
    Left = 200
    Top = 154
    Caption = 'Date to'
  end
  object TaxEdit5: TTaxEdit
    Left = 260
    Top = 150
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 269
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
    OnExit = DateEditExit
  end
  object HelpLbl: TTextLbl
    Left = 8
    Top = 178
    Width = 450
    Height = 44
    Color = 9502719
    Text.Strings = (
      '<s1>Enter your spouse''s income for 2000-2001 below. If an amount is zero,'
      'enter 0.'
      '<s2>Tick the box above if you had a spouse for the whole year: your'
      'spouse''s income is then asked for.')
  end
  object Label6: TLabel
    Left = 8
    Top = 232
    Visible = False
    Caption = 'Spouse''s 2000-2001 taxable income'
  end
  object TaxEdit6: TTaxEdit
    Left = 340
    Top = 228
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 270
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
    Visible = False
  end
  object Label7: TLabel
    Left = 8
    Top = 260
    Visible = False
    Caption = 'Trust income assessed to the trustee (section 98)'
  end
  object TaxEdit7: TTaxEdit
    Left = 340
    Top = 256
    Width = 90
    Height = 21
    TabOrder = 7
    Tag = 809
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
    Visible = False
  end
  object Label8: TLabel
    Left = 8
    Top = 288
    Visible = False
    Caption = 'Distributions on which family trust tax was paid'
  end
  object TaxEdit8: TTaxEdit
    Left = 340
    Top = 284
    Width = 90
    Height = 21
    TabOrder = 8
    Tag = 810
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
    Visible = False
  end
  object Label9: TLabel
    Left = 8
    Top = 316
    Visible = False
    Caption = 'Spouse''s total reportable fringe benefits amounts'
  end
  object TaxEdit9: TTaxEdit
    Left = 340
    Top = 312
    Width = 90
    Height = 21
    TabOrder = 9
    Tag = 808
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
    Visible = False
  end
end
