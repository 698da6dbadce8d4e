object QR11_01: TQR11_01
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T9 - Tax Offsets - Landcare and/or Water Facility'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 628
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      '<S12;T1>T9 - Landcare and water facility tax offset<.>'
      ''
      'Enter the parts of the tax offset you are claiming.')
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Caption = 'Part A - landcare operations tax offset'
  end
  object TaxEdit881: TTaxEdit
    Left = 300
    Top = 80
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 881
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 1500
    Validate = True
    CorvathDataType = cvDollar
    OnKeyUp = AmountKeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 116
    Caption = 'Part B - water facility tax offset'
  end
  object TaxEdit882: TTaxEdit
    Left = 300
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 882
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 1500
    Validate = True
    CorvathDataType = cvDollar
    OnKeyUp = AmountKeyUp
  end
  object Label3: TLabel
    Left = 8
    Top = 148
    Caption = 'Part C - tax offset brought forward from earlier years'
  end
  object TaxEdit955: TTaxEdit
    Left = 300
    Top = 144
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 955
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 8600
    Validate = True
    CorvathDataType = cvDollar
    OnKeyUp = AmountKeyUp
  end
  object Label4: TLabel
    Left = 8
    Top = 188
    Caption = 'Total tax offset claimed'
  end
  object TotalLbl: TLabel
    Left = 300
    Top = 188
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 220
    Width = 450
    Height = 60
    Text.Strings = (
      'The amount brought forward at part C is not added to the total'
      'claimed.')
  end
end
