object Q21_12: TQ21_12
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'D1 - Deductions - Work Related Car Expenses'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 154
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object IntroLbl: TTextLbl
    Left = 8
    Top = 8
    Width = 450
    Height = 90
    Text.Strings = (
      '<T1>Balancing adjustment<.>'
      ''
      'When the car was sold, lost or destroyed for less than its written'
      'down value, the difference is a deduction; when for more, the'
      'difference up to the depreciation claimed is income. Enter the'
      'balancing adjustment of your car below.')
  end
  object DeductionLbl: TLabel
    Left = 8
    Top = 114
    Width = 100
    Height = 16
    Caption = 'Deduction:'
  end
  object DeductionEdit: TTaxEdit
    Left = 330
    Top = 110
    Width = 100
    Height = 21
    TabOrder = 0
    Tag = 562
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
  end
  object IncomeLbl: TLabel
    Left = 8
    Top = 146
    Width = 100
    Height = 16
    Caption = 'Income:'
  end
  object IncomeEdit: TTaxEdit
    Left = 330
    Top = 142
    Width = 100
    Height = 21
    TabOrder = 1
    Tag = 563
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
  end
end
