object Q19_06: TQ19_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '22 - Income - Special Professional Income'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 0
  VertScrollBar.Margin = 2
  OnCreate = FormCreate
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 50
    Text.Strings = (
      '<S12;T1>Item 22 - Special professional income<.>'
      ''
      'Enter your income as a special professional and the deductions against it.')
  end
  object Label1: TLabel
    Left = 8
    Top = 74
    Caption = 'Special professional income not shown elsewhere'
  end
  object TaxEdit412: TTaxEdit
    Tag = 412
    Left = 340
    Top = 70
    Width = 100
    Height = 21
    TabOrder = 0
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnKeyUp = AmountKeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 104
    Caption = 'Deductions against that income'
  end
  object TaxEdit413: TTaxEdit
    Tag = 413
    Left = 340
    Top = 100
    Width = 100
    Height = 21
    TabOrder = 1
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnKeyUp = AmountKeyUp
  end
  object Label3: TLabel
    Left = 8
    Top = 134
    Caption = 'Special professional income shown at other items'
  end
  object TaxEdit414: TTaxEdit
    Tag = 414
    Left = 340
    Top = 130
    Width = 100
    Height = 21
    TabOrder = 2
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnKeyUp = AmountKeyUp
  end
  object Label4: TLabel
    Left = 8
    Top = 164
    Caption = 'Deductions against that income'
  end
  object TaxEdit415: TTaxEdit
    Tag = 415
    Left = 340
    Top = 160
    Width = 100
    Height = 21
    TabOrder = 3
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnKeyUp = AmountKeyUp
  end
  object Label5: TLabel
    Left = 8
    Top = 204
    Caption = 'L1 Professional taxable income'
  end
  object L1Lbl: TLabel
    Left = 340
    Top = 204
    Width = 100
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = '$0'
  end
  object Label6: TLabel
    Left = 8
    Top = 230
    Caption = 'L2 Taxable professional income for income averaging'
  end
  object L2Lbl: TLabel
    Left = 340
    Top = 230
    Width = 100
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = '$0'
  end
end
