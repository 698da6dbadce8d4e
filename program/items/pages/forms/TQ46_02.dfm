object Q46_02: TQ46_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A1 - Other Items - Under 18 Excepted Net Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 685
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 60
    Text.Strings = (
      'You are not an excepted person. Enter the income you earned from'
      'excepted sources, such as your work, and the deductions that relate'
      'to it. Morvane works out your net excepted income.')
  end
  object Label1: TLabel
    Left = 8
    Top = 84
    Caption = 'Gross excepted income'
  end
  object TaxEdit1: TTaxEdit
    Left = 330
    Top = 80
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 511
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label2: TLabel
    Left = 8
    Top = 116
    Caption = 'Deductions relating to the excepted income'
  end
  object TaxEdit2: TTaxEdit
    Left = 330
    Top = 112
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 512
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object GainsLbl: TLabel
    Left = 8
    Top = 148
    Caption = 'Net capital gains in the excepted income'
  end
  object TaxEdit3: TTaxEdit
    Left = 330
    Top = 144
    Width = 100
    Height = 21
    TabOrder = 2
    Tag = 969
    Visible = False
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
end
