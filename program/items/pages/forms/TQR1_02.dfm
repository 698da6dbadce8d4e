object QR1_02: TQR1_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T1 - Tax Offsets  - Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1076
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 45
    Text.Strings = (
      '<S12;T1>Spouse details<.>'
      ''
      '<T1>You must complete the details below for your spouse.<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 69
    Caption = 'Spouse''s family name'
  end
  object TaxEdit1: TTaxEdit
    Left = 170
    Top = 65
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
    Top = 97
    Caption = 'First given name'
  end
  object TaxEdit2: TTaxEdit
    Left = 170
    Top = 93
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
    Top = 125
    Caption = 'Other given names'
  end
  object TaxEdit3: TTaxEdit
    Left = 170
    Top = 121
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
    Top = 153
    Width = 450
    Height = 17
    Caption = 'Click here if you had a spouse for the full year - 1/7/2000 to 30/6/2001'
    TabOrder = 3
    OnClick = CheckBox1Click
  end
  object Label4: TLabel
    Left = 8
    Top = 185
    Caption = 'Date from'
  end
  object TaxEdit4: TTaxEdit
    Left = 80
    Top = 181
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 268
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label5: TLabel
    Left = 200
    Top = 185
    Caption = 'Date to'
  end
  object TaxEdit5: TTaxEdit
    Left = 260
    Top = 181
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 269
    MaxLength = 10
    NumericType = ntDate
    ValidChars = '0..9,/'
    CorvathDataType = cvDate8
  end
  object Label6: TLabel
    Left = 8
    Top = 217
    Caption = 'Spouse''s 2000-2001 taxable income'
  end
  object TaxEdit6: TTaxEdit
    Left = 300
    Top = 213
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 270
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label7: TLabel
    Left = 8
    Top = 245
    Caption = 'Spouse''s separate net income (SNI)'
  end
  object TaxEdit7: TTaxEdit
    Left = 300
    Top = 241
    Width = 90
    Height = 21
    TabOrder = 7
    Tag = 464
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
end
