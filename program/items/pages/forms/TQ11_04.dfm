object Q11_04: TQ11_04
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = '14 - Income - Net Income or Loss from Business'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  HelpContext = 702
  VertScrollBar.Range = 534
  OnShow = FormShow
  OnDestroy = FormDestroy
  PixelsPerInch = 96
  TextHeight = 13
  object TextLbl1: TTextLbl
    Left = 8
    Top = 8
    Width = 442
    Height = 24
    Text.Strings = (
      '<S12;T1>Business income<.>')
  end
  object PPTitle: TLabel
    Left = 280
    Top = 36
    Caption = 'PP'
  end
  object NPPTitle: TLabel
    Left = 390
    Top = 36
    Caption = 'NPP'
  end
  object Label285: TLabel
    Left = 8
    Top = 60
    Caption = 'Gross payments where ABN not quoted'
  end
  object TaxEdit285: TTaxEdit
    Left = 250
    Top = 56
    Width = 90
    Height = 21
    TabOrder = 0
    Tag = 285
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    ReadOnly = True
    OnChange = AmountChange
  end
  object TaxEdit286: TTaxEdit
    Left = 340
    Top = 56
    Width = 90
    Height = 21
    TabOrder = 1
    Tag = 286
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    ReadOnly = True
    OnChange = AmountChange
  end
  object Label288: TLabel
    Left = 8
    Top = 88
    Caption = 'Gross payments - voluntary agreement'
  end
  object TaxEdit288: TTaxEdit
    Left = 250
    Top = 84
    Width = 90
    Height = 21
    TabOrder = 2
    Tag = 288
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    ReadOnly = True
    OnChange = AmountChange
  end
  object TaxEdit289: TTaxEdit
    Left = 340
    Top = 84
    Width = 90
    Height = 21
    TabOrder = 3
    Tag = 289
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    ReadOnly = True
    OnChange = AmountChange
  end
  object Label593: TLabel
    Left = 8
    Top = 116
    Width = 235
    Height = 28
    AutoSize = False
    Caption = 'Gross payments - labour hire or other specified payments'
    WordWrap = True
  end
  object TaxEdit593: TTaxEdit
    Left = 250
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 4
    Tag = 593
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    ReadOnly = True
    OnChange = AmountChange
  end
  object TaxEdit594: TTaxEdit
    Left = 340
    Top = 112
    Width = 90
    Height = 21
    TabOrder = 5
    Tag = 594
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    ReadOnly = True
    OnChange = AmountChange
  end
  object Label291: TLabel
    Left = 8
    Top = 158
    Caption = 'Assessable government industry payments'
  end
  object TaxEdit291: TTaxEdit
    Left = 250
    Top = 154
    Width = 90
    Height = 21
    TabOrder = 6
    Tag = 291
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit292: TTaxEdit
    Left = 342
    Top = 154
    Width = 16
    Height = 21
    TabOrder = 7
    Tag = 292
    MaxLength = 1
    CharCase = ecUpperCase
    ValidChars = 'D'
    CorvathDataType = cvNone
  end
  object TaxEdit293: TTaxEdit
    Left = 340
    Top = 154
    Width = 90
    Height = 21
    TabOrder = 8
    Tag = 293
    MaxLength = 8
    NumericType = ntCurrency
    ValidChars = '0..9'
    MaxVal = 99999999
    Validate = True
    OnChange = AmountChange
  end
  object TaxEdit294: TTaxEdit
    Left = 432
    Top = 154
    Width = 16
    Height = 21
    TabOrder = 9
    Tag = 294
    MaxLength = 1
    CharCase = ecUpperCase
    ValidChars = 'D'
    CorvathDataType = cvNone
  end
  object GridTitle: TLabel
    Left = 8
    Top = 186
    Caption = 'Other business income'
  end
  object XGrid1: TXGrid
    Tag = 425
    Left = 8
    Top = 204
    Width = 434
    Height = 110
    ColCount = 4
    DefaultRowHeight = 20
    FixedCols = 0
    RowCount = 6
    Font.Name = 'Arial'
    Font.Height = -12
    ParentFont = False
    ParentShowHint = False
    TabOrder = 10
    TitleLines = 2
    ColWidths = (
      182
      105
      19
      105)
    Display.Strings = (
      'Description'#13'(not sent to Corvath)|0|0|30|0|F|F|0|||||-1|0|F|F|'
      'PP'#13'Amount|1|1|8|0|F|F|0|T|-99999999|99999999||-1|0|F|F|'
      '|0|0|1|0|T|F|0|||||-1|0|T|F|'
      'NPP'#13'Amount|1|1|8|0|F|F|0|T|-99999999|99999999||-1|0|F|F|')
    OnSetEditText = XGrid1SetEditText
  end
  object XGridTotals1: TXGridTotals
    Left = 7
    Top = 314
    Width = 436
    Height = 22
    XGrid = XGrid1
  end
  object ProfitLbl: TLabel
    Left = 8
    Top = 344
    Visible = False
    Caption = 'Profit on sale of depreciable assets'
  end
  object Profit952: TLabel
    Left = 290
    Top = 344
    Tag = 952
    Alignment = taRightJustify
    AutoSize = False
    Width = 50
    Caption = ''
  end
  object Profit953: TLabel
    Left = 380
    Top = 344
    Tag = 953
    Alignment = taRightJustify
    AutoSize = False
    Width = 50
    Caption = ''
  end
  object TotalLbl: TLabel
    Left = 8
    Top = 370
    Font.Style = [fsBold]
    Caption = 'Total business income:'
  end
  object TotalPP: TLabel
    Left = 250
    Top = 370
    Tag = 299
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
  object TotalNPP: TLabel
    Left = 340
    Top = 370
    Tag = 300
    Alignment = taRightJustify
    AutoSize = False
    Width = 90
    Caption = ''
  end
end
