object QA4_02: TQA4_02
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'A4 - Other Items - Ultimate Beneficiary non-disclosure tax '
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 589
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 20
    Caption = 'Distributions received'
  end
  object TaxEdit1: TTaxEdit
    Left = 330
    Top = 16
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 144
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnKeyUp = TaxEdit1KeyUp
  end
  object Label2: TLabel
    Left = 8
    Top = 52
    Caption = 'Expenses relating to the distributions'
  end
  object TaxEdit2: TTaxEdit
    Left = 330
    Top = 48
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 145
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnKeyUp = TaxEdit1KeyUp
  end
  object Label3: TLabel
    Left = 8
    Top = 92
    Width = 310
    Height = 32
    AutoSize = False
    WordWrap = True
    Caption = 'Amount on which ultimate beneficiary non-disclosure tax was imposed:'
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
  object AmountLbl: TLabel
    Left = 330
    Top = 92
    Width = 100
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Font.Name = 'Arial'
    Font.Height = -12
    Font.Style = [fsBold]
    ParentFont = False
  end
end
