object QR6_02a: TQR6_02a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T5 - Tax Offsets - Superannuation Contributions for Spouse'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 1080
  VertScrollBar.Margin = 2
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<S12;T1>Spouse details<.>'
      ''
      'Please complete the details below for your spouse.')
  end
  object Label1: TLabel
    Left = 8
    Top = 92
    Caption = 'Spouse''s family name'
  end
  object TaxEdit1: TTaxEdit
    Left = 170
    Top = 88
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
    Top = 120
    Caption = 'First given name'
  end
  object TaxEdit2: TTaxEdit
    Left = 170
    Top = 116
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
    Top = 148
    Caption = 'Other given names'
  end
  object TaxEdit3: TTaxEdit
    Left = 170
    Top = 144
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
    Top = 176
    Width = 450
    Height = 17
    Caption = 'Click here if you had a spouse for the full year 01/07/2000 to 30/06/2001'
    TabOrder = 3
    OnClick = CheckBox1Click
  end
  object Label4: TLabel
    Left = 8
    Top = 208
    Caption = 'Date from'
  end
  object TaxEdit4: TTaxEdit
    Left = 80
    Top = 204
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
    Top = 208
    Caption = 'Date to'
  end
  object TaxEdit5: TTaxEdit
    Left = 260
    Top = 204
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
    Top = 240
    Caption = 'Spouse''s taxable income'
  end
  object TaxEdit6: TTaxEdit
    Left = 300
    Top = 236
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
    Top = 268
    Caption = 'Spouse''s assessable income'
  end
  object TaxEdit7: TTaxEdit
    Left = 300
    Top = 264
    Width = 90
    Height = 21
    TabOrder = 7
    Tag = 856
    MaxLength = 8
NumericType = ntNumeric
ValidChars = '0..9'
CorvathDataType = cvDollar
  end
  object Label8: TLabel
    Left = 8
    Top = 296
    Caption = 'Spouse''s total reportable fringe benefits amounts'
  end
  object TaxEdit8: TTaxEdit
    Left = 300
    Top = 292
    Width = 90
    Height = 21
    TabOrder = 8
    Tag = 808
    MaxLength = 8
NumericType = ntNumeric
ValidChars = '0..9'
CorvathDataType = cvDollar
  end
end
