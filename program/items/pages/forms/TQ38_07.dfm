object Q38_07: TQ38_07
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'T6 - Tax Offsets - Zone or Overseas Forces'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 837
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 70
    Text.Strings = (
      '<S12;T1>Overseas forces tax offset<.>'
      ''
      '<T1>Enter your days of overseas service in the 2001 tax year.<.>')
  end
  object Label1: TLabel
    Left = 8
    Top = 92
    Caption = 'Defence Force: days in a prescribed overseas locality (income not exempt)'
  end
  object TaxEdit1: TTaxEdit
    Left = 360
    Top = 106
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 454
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = FirstPairKeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 124
    Caption = 'Defence Force: days in a remote area while on service'
  end
  object TaxEdit2: TTaxEdit
    Left = 360
    Top = 138
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 455
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = FirstPairKeyUp
  end
  object Label3: TLabel
    Left = 8
    Top = 163
    Width = 450
    Height = 28
    AutoSize = False
    Caption = 'United Nations armed force: days in a prescribed overseas locality (income not exempt)'
    WordWrap = True
  end
  object TaxEdit3: TTaxEdit
    Left = 360
    Top = 191
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 456
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = SecondPairKeyUp
  end
  object Label4: TLabel
    Left = 8
    Top = 209
    Caption = 'United Nations armed force: days in a remote area'
  end
  object TaxEdit4: TTaxEdit
    Left = 360
    Top = 223
    Width = 90
    Height = 21
    TabOrder = 3
    Tag = 457
    MaxLength = 3
    NumericType = ntNumeric
    MaxVal = 366
    Validate = True
    ValidChars = '0..9'
    CorvathDataType = cvInteger
    OnKeyUp = SecondPairKeyUp
  end
end
