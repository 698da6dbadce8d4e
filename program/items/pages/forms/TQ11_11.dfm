object Q11_11: TQ11_11
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 567
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 40
    Text.Strings = (
      '<S12;T1>13 month prepaid expenses<.>')
  end
  object Label247: TLabel
    Left = 8
    Top = 60
    Caption = 'Initial year 13 month prepaid expenses'
  end
  object TaxEdit247: TTaxEdit
    Left = 300
    Top = 56
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 247
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label248: TLabel
    Left = 8
    Top = 88
    Caption = 'Later year 13 month prepaid expenses'
  end
  object TaxEdit248: TTaxEdit
    Left = 300
    Top = 84
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 248
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
end
