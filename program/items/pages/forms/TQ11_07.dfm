object Q11_07: TQ11_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 731
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 24
    Text.Strings = (
      '<S12;T1>Business details<.>')
  end
  object Label365: TLabel
    Left = 8
    Top = 48
    Caption = 'Trade debtors'
  end
  object TaxEdit365: TTaxEdit
    Left = 250
    Top = 44
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 365
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label366: TLabel
    Left = 8
    Top = 76
    Caption = 'Trade creditors'
  end
  object TaxEdit366: TTaxEdit
    Left = 250
    Top = 72
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 366
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label367: TLabel
    Left = 8
    Top = 104
    Caption = 'Total salary and wages'
  end
  object TaxEdit367: TTaxEdit
    Left = 250
    Top = 100
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 367
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label368: TLabel
    Left = 350
    Top = 104
    Caption = 'Code'
  end
  object TaxEdit368: TTaxEdit
    Left = 390
    Top = 100
    Width = 16
    Height = 21
    TabOrder = 3
    Tag = 368
    MaxLength = 1
    CharCase = ecUpperCase
    ValidChars = 'C,A,B,O'
    CorvathDataType = cvNone
  end
  object Label369: TLabel
    Left = 8
    Top = 132
    Caption = 'Payments to related entities'
  end
  object TaxEdit369: TTaxEdit
    Left = 250
    Top = 128
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 369
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label370: TLabel
    Left = 8
    Top = 160
    Caption = 'Depreciable assets purchased'
  end
  object TaxEdit370: TTaxEdit
    Left = 250
    Top = 156
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 370
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
  object Label371: TLabel
    Left = 8
    Top = 188
    Caption = 'Depreciable assets sold'
  end
  object TaxEdit371: TTaxEdit
    Left = 250
    Top = 184
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 371
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
  end
end
