object SpouseScr2: TSpouseScr2
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Spouse Details'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 666
  VertScrollBar.Margin = 2
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>Spouse details<.>'
      ''
      'As you had a spouse at some time during 2000-2001, check the following'
      'amounts.')
  end
  object Label1: TLabel
    Left = 8
    Top = 80
    Caption = 'Spouse''s 2000-2001 taxable income:'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 76
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 270
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label2: TLabel
    Left = 8
    Top = 110
    Caption = 'Trust income assessed to the trustee (section 98):'
  end
  object TaxEdit2: TTaxEdit
    Left = 360
    Top = 106
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 809
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label3: TLabel
    Left = 8
    Top = 140
    Caption = 'Distributions on which family trust tax was paid:'
  end
  object TaxEdit3: TTaxEdit
    Left = 360
    Top = 136
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 810
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label4: TLabel
    Left = 8
    Top = 170
    Caption = 'Spouse''s total reportable fringe benefits amounts:'
  end
  object TaxEdit4: TTaxEdit
    Left = 360
    Top = 166
    Width = 90
    Height = 21
    TabOrder = 3
    Tag = 808
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label5: TLabel
    Left = 8
    Top = 200
    Caption = 'Australian government payments received by your spouse:'
  end
  object TaxEdit5: TTaxEdit
    Left = 360
    Top = 196
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 271
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label6: TLabel
    Left = 8
    Top = 230
    Caption = 'Exempt pension income received by your spouse:'
  end
  object TaxEdit6: TTaxEdit
    Left = 360
    Top = 226
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 272
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
  object Label7: TLabel
    Left = 8
    Top = 260
    Caption = 'Spouse''s separate net income:'
  end
  object TaxEdit7: TTaxEdit
    Left = 360
    Top = 256
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 464
    MaxLength = 8
    NumericType = ntNumeric
    ValidChars = '0..9'
    CorvathDataType = cvDollar
  end
end
