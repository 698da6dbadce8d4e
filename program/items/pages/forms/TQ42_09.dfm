object Q42_09: TQ42_09
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T10 - Tax Offsets - Other Tax Offsets'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 839
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 107
    Text.Strings = (
      '<S12;T1>T10 - Land transport facilities and infrastructure'
      'borrowings<.>'
      ''
      'Enter the eligible rebatable interest from the land transport'
      'facilities tax offset scheme and the interest from infrastructure'
      'borrowings included in your income. The tax offset is 34% of that'
      'interest.')
  end
  object Label1: TLabel
    Left = 8
    Top = 131
    Caption = 'Eligible rebatable interest'
  end
  object TaxEdit1: TTaxEdit
    Left = 300
    Top = 127
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 505
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999
    Validate = True
    CorvathDataType = cvAddressText
    OnKeyUp = AmountKeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 167
    Caption = 'Morvane has worked out your tax offset to be'
  end
  object OffsetLbl: TLabel
    Left = 300
    Top = 167
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
end
