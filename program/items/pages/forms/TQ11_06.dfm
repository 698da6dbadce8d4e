object Q11_06: TQ11_06
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 726
  VertScrollBar.Range = 508
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 442
    Height = 40
    Text.Strings = (
      '<S12;T1>Reconciliation items<.>'
      'Enter a negative adjustment with a minus sign, for example -500.')
  end
  object PPTitle: TLabel
    Left = 280
    Top = 52
    Caption = 'PP'
  end
  object NPPTitle: TLabel
    Left = 390
    Top = 52
    Caption = 'NPP'
  end
  object IncomeLbl: TLabel
    Left = 8
    Top = 76
    Caption = 'Total business income'
  end
  object IncomePP: TTaxEdit
    Left = 250
    Top = 72
    Width = 90
    Height = 21
    TabOrder = 0
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    ReadOnly = True
    TabStop = False
  end
  object IncomeNPP: TTaxEdit
    Left = 360
    Top = 72
    Width = 90
    Height = 21
    TabOrder = 1
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    ReadOnly = True
    TabStop = False
  end
  object ExpensesLbl: TLabel
    Left = 8
    Top = 104
    Caption = 'Total business expenses'
  end
  object ExpensesPP: TTaxEdit
    Left = 250
    Top = 100
    Width = 90
    Height = 21
    TabOrder = 2
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    ReadOnly = True
    TabStop = False
  end
  object ExpensesNPP: TTaxEdit
    Left = 360
    Top = 100
    Width = 90
    Height = 21
    TabOrder = 3
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    ReadOnly = True
    TabStop = False
  end
  object Label352: TLabel
    Left = 8
    Top = 140
    Caption = 'Drought investment allowance'
  end
  object TaxEdit352: TTaxEdit
    Left = 250
    Top = 136
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 352
    MaxLength = 4
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 5000
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit353: TTaxEdit
    Left = 360
    Top = 136
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 353
    MaxLength = 4
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 5000
    Validate = True
    Visible = False
    OnChange = AmountChange
  end
  object Label355: TLabel
    Left = 8
    Top = 168
    Width = 235
    Height = 28
    AutoSize = False
    Caption = 'Environmental impact assessment and protection expenses'
    WordWrap = True
  end
  object TaxEdit355: TTaxEdit
    Left = 250
    Top = 164
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 355
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit356: TTaxEdit
    Left = 360
    Top = 164
    Width = 90
    Height = 21
    TabOrder = 7
    Tag = 356
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label358: TLabel
    Left = 8
    Top = 210
    Width = 235
    Height = 28
    AutoSize = False
    Caption = 'Landcare operations and water conservation expenses'
    WordWrap = True
  end
  object TaxEdit358: TTaxEdit
    Left = 250
    Top = 206
    Width = 90
    Height = 21
    TabOrder = 8
    Tag = 358
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit359: TTaxEdit
    Left = 360
    Top = 206
    Width = 90
    Height = 21
    TabOrder = 9
    Tag = 359
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label361: TLabel
    Left = 8
    Top = 252
    Caption = 'Income reconciliation adjustments'
  end
  object TaxEdit361: TTaxEdit
    Left = 250
    Top = 248
    Width = 90
    Height = 21
    TabOrder = 10
    Tag = 361
    MaxLength = 8
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit362: TTaxEdit
    Left = 360
    Top = 248
    Width = 90
    Height = 21
    TabOrder = 11
    Tag = 362
    MaxLength = 8
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object Label374: TLabel
    Left = 8
    Top = 280
    Caption = 'Expense reconciliation adjustments'
  end
  object TaxEdit374: TTaxEdit
    Left = 250
    Top = 276
    Width = 90
    Height = 21
    TabOrder = 12
    Tag = 374
    MaxLength = 8
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit375: TTaxEdit
    Left = 360
    Top = 276
    Width = 90
    Height = 21
    TabOrder = 13
    Tag = 375
    MaxLength = 8
    NumericType = ntCurrency
    MinVal = -99999999
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object NetLbl: TLabel
    Left = 8
    Top = 312
    Font.Style = [fsBold]
    Caption = 'NET INCOME OR LOSS:'
  end
  object NetPP: TLabel
    Left = 250
    Top = 312
    Tag = 163
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
  object NetNPP: TLabel
    Left = 360
    Top = 312
    Tag = 164
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
end
